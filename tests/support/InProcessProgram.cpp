/*
 * Starts and stops the game inside the test process. Start sends SDL to offscreen video and dummy
 * audio, points the runtime and data folders into `folder` and enters it. It then brings up the
 * file system, the game, both pack files, the engine and its camera, and the game's resources, in
 * that order. Stop releases what the game holds, shuts the engine and file system down, clears the
 * clock and input script and returns to the folder saved by Start.
 */
#include "tests/support/InProcessProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Vela.h"
#include "engine/runtime/VelaRun.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaCamera.h"
#include "engine/core/VelaFile.h"
#include "game/core/GameInput.h"
#include "game/app/GameMain.h"
#include "game/core/GameResources.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cObjectManager.h"
#include "game/core/cStageList.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/PadSource.h"
#include "platform/win/Window.h"

namespace testsupport {

namespace fs = std::filesystem;

void InProcessProgram::Start(const fs::path& folder, const std::string& inputScript) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "home").c_str(), 1);
    setenv("NURIHA_INPUT", inputScript.c_str(), 1);
    // The folder is saved before it is changed, so that Stop can go back to it.
    saved_ = fs::current_path();
    fs::current_path(folder);

    plat::input::SetSystemPadsEnabled(false);
    // The engine uses the fixture's clock until Stop sets it back to null.
    plat::win::SetClock(&clock_);
    plat::win::ResetMessageQueue();
    Vela::ResetDefaults();
    // A failing ASSERT returns from Start at once, so the steps after it are never done.
    ASSERT_TRUE(VelaFile::Initialize());
    ASSERT_TRUE(GameBoot());
    // Slot 0 takes data2 and slot 1 takes data, each as a folder plus its .bin file.
    VelaFile::SetPackFile(0, (folder / "data2").c_str(), (folder / "data2.bin").c_str());
    VelaFile::SetPackFile(1, (folder / "data").c_str(), (folder / "data.bin").c_str());
    ASSERT_TRUE(Vela3D::Initialize());
    ASSERT_TRUE(Vela::Initialize());
    // Set before Vela::Start, so a Start that fails still gets Vela::End and the class
    // unregistered in Stop.
    started_ = true;
    ASSERT_TRUE(Vela::Start());
    Vela3D::SetAlphaTestEnable(true);
    Vela3D::SetFilterEnable(true);
    Vela3D::SetBlendingType(1);
    Vela3D::SetZBufferEnable(true);
    velaCamera = VelaCamera::Create();
    VelaCamera::CreateProjection(velaCamera, 1.0471976f, 1.0f, 1000.0f, 1.3333334f);
    ASSERT_TRUE(LoadGameResources());
    LoadKeyMap();
}

void InProcessProgram::Stop() {
    ClearStageObjects();
    objectManager.DeleteAll();
    // Sprite slots are released only when the table was ever filled, which a Start that stopped
    // early may not have done.
    if (!spriteTable.empty()) {
        for (int32_t slot = 0; slot < kSpriteCount; ++slot) releaseSprite(slot);
    }
    ReleaseFontSprites();
    if (velaCamera != kNoCamera) VelaCamera::Release(velaCamera);
    velaCamera = kNoCamera;
    if (started_) {
        Vela::End();
        plat::win::UnregisterClass(Vela::GetApplicationName());
        started_ = false;
    }
    Vela3D::Uninitialize();
    VelaFile::Uninitialize();
    if (stageList) stageList->Clear();
    sceneId = 0;
    plat::win::SetClock(nullptr);
    plat::input::ClearScript();
    unsetenv("NURIHA_INPUT");
    // An empty saved path means Start never reached the folder change, so the current folder is
    // left alone.
    if (!saved_.empty()) fs::current_path(saved_);
}

}  // namespace testsupport
