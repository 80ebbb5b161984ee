/*
 * Starts the texture, sprite, font-sprite and sound modules, then the resource tables and the
 * installed game pieces, and stops them in reverse. Each ASSERT_TRUE returns from StartGameModules
 * at the first failed start, leaving later modules unstarted.
 */
#include "tests/support/GameModules.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/VelaSound.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaTexture.h"
#include "game/app/InstallGame.h"
#include "game/core/GameResources.h"
#include "platform/sound/SoundDevice.h"

namespace testsupport {

void StartGameModules() {
    ASSERT_TRUE(VelaTexture::Initialize());
    ASSERT_TRUE(VelaSprite::Initialize());
    ASSERT_TRUE(VelaFontSprite::Initialize());
    plat::sound::SetDefaultOutputMode(plat::sound::OutputMode::Manual);
    VelaSound::SetMax(240);
    ASSERT_TRUE(VelaSound::Initialize());
    CreateResourceTables();
    InstallGame();
}

void StopGameModules() {
    // Standard output from the sprite releases is captured and thrown away.
    testing::internal::CaptureStdout();
    ReleaseFontSprites();
    for (int32_t i = 0; i < kSpriteCount; ++i) releaseSprite(i);
    testing::internal::GetCapturedStdout();
    // Each handle is reset to kNoSound as it is released, so the tables keep no released handle.
    for (auto& h : seHandles) VelaSound::Release(std::exchange(h, VelaSound::kNoSound));
    for (auto& h : voiceHandles) VelaSound::Release(std::exchange(h, VelaSound::kNoSound));
    VelaSound::Uninitialize();
    VelaSound::SetMax(0);
    VelaFontSprite::Uninitialize();
    VelaSprite::Uninitialize();
    VelaTexture::Uninitialize();
}

}  // namespace testsupport
