#include "game/core/GameResources.h"

#include <cstdio>

#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaTexture.h"
#include "game/core/Scene.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cStageList.h"
#include "game/core/cGameData.h"

std::vector<SpriteSlot> spriteTable;
std::vector<CFontSprite2D*> fontTable;

VelaSound::SoundHandle seHandles[kSeCount] = {};
VelaSound::SoundHandle voiceHandles[kVoiceCount] = {};

namespace {

const char* bossVoiceFiles[kVoiceCount] = {};

bool BossVoiceEntry(int32_t entry) { return entry == 21 || (entry >= 87 && entry < kVoiceCount); }

}  // namespace

const char* BossVoiceFile(int32_t entry) { return BossVoiceEntry(entry) ? bossVoiceFiles[entry] : nullptr; }

const char* VoiceFile(int32_t entry) {
    if (entry < 0 || entry >= kVoiceCount) return nullptr;
    return kVoiceFiles[entry] != nullptr ? kVoiceFiles[entry] : BossVoiceFile(entry);
}

namespace {

// Images and font sheets are loaded in the engine's image format kind and without a colour key.
constexpr uint32_t kImageFormatKind = 14;
// Each sheet of a font sprite queues up to this many vertices a frame.
constexpr uint32_t kFontVertexCount = 1024;

// Every entry is "none" until the resources are loaded.
struct HandleInit {
    HandleInit() {
        for (auto& h : seHandles) h = VelaSound::kNoSound;
        for (auto& h : voiceHandles) h = VelaSound::kNoSound;
    }
} handleInit;

VelaSound::SoundHandle LoadSound(const char* file) {
    // One playback layer; the decoder library may take the file when it is present.
    return VelaSound::CreateFromFile(file, 0, true, true, 1);
}

}  // namespace

void LoadVoice(int32_t entry, const char* file) {
    if (entry < 0 || entry >= kVoiceCount) return;
    VelaSound::Release(voiceHandles[entry]);
    voiceHandles[entry] = LoadSound(file);
    // Named as it is filled, so that the name always tells the sound the entry holds, whichever boss
    // filled it last.
    if (BossVoiceEntry(entry)) bossVoiceFiles[entry] = file;
}

void PlaySe(int32_t id) {
    if (id < 0 || id >= kSeCount) return;
    VelaSound::Play(seHandles[id], 0);
}

void CreateResourceTables() {
    spriteTable.assign(kSpriteCount, SpriteSlot{});
    fontTable.assign(kFontCount, nullptr);
}

void loadSprite(const std::string& name, SpriteSlot& slot, int32_t capacity, SheetDecode decode) {
    std::printf("【loadSprite】 filename: %s\n\n", name.c_str());
    CTexture* texture = VelaTexture::CreateFromFile(name.c_str(), kImageFormatKind, 0,
                                                    decode == SheetDecode::kAtLoad
                                                        ? CTextureManager::Decode::kAtOnce
                                                        : CTextureManager::Decode::kOnFirstUse);
    CSprite2D* sprite = VelaSprite::Create(static_cast<uint32_t>(capacity), 1, false);
    if (!texture) std::printf("【 ! loadSprite Failed】");
    VelaSprite::SetTexture(sprite, 0, texture);
    // Loading over a slot that still holds something used to orphan the old texture and sprite (one
    // reference each that nobody could release). They go now, after the new ones are made, so that a
    // reload of the same file shares the texture instead of reading the file again.
    VelaTexture::Release(slot.texture);
    VelaSprite::Release(slot.sprite);
    slot.texture = texture;
    slot.sprite = sprite;
}

void loadSpriteById(const char* name, int32_t slot, int32_t capacity, SheetDecode decode) {
    if (slot < 0 || static_cast<size_t>(slot) >= spriteTable.size()) return;
    loadSprite(name ? name : "", spriteTable[static_cast<size_t>(slot)], capacity, decode);
}

void releaseSprite(int32_t slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < spriteTable.size()) {
        SpriteSlot& s = spriteTable[static_cast<size_t>(slot)];
        if (s.texture) {
            VelaTexture::Release(s.texture);
            s.texture = nullptr;
        }
        if (s.sprite) {
            VelaSprite::Release(s.sprite);
            s.sprite = nullptr;
        }
    }
    std::printf("【releaseSprite】\n");
}

namespace {

CTexture* SlotTexture(int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= spriteTable.size()) return nullptr;
    return spriteTable[static_cast<size_t>(slot)].texture;
}

}  // namespace

bool SpriteWaiting(int32_t slot) {
    const CTexture* texture = SlotTexture(slot);
    return texture != nullptr && texture->IsDecodePending();
}

void DecodeSpriteSoon(int32_t slot) {
    if (CTexture* texture = SlotTexture(slot)) texture->DecodeSoon();
}

void DrawSpriteRotate(int32_t slot, const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                      int32_t angle, float pivotX, float pivotY) {
    if (slot < 0 || static_cast<size_t>(slot) >= spriteTable.size()) return;
    VelaSprite::DrawSquareRotate(spriteTable[static_cast<size_t>(slot)].sprite, dst, z, src, color, angle, 1,
                                 pivotX, pivotY);
}

void LoadFontSprites() {
    fontTable.resize(kFontCount, nullptr);
    for (int32_t i = 0; i < kFontCount; ++i) {
        // A font that was loaded before goes first; a missing file leaves the entry none.
        VelaFontSprite::Release(fontTable[static_cast<size_t>(i)]);
        fontTable[static_cast<size_t>(i)] = VelaFontSprite::CreateFromFile(
            kFontFiles[i], ".tga", 0, kFontVertexCount, false, kImageFormatKind);
        std::printf("【loadFontSprite】 FontFileName: %s\n", kFontFiles[i]);
    }
}

void ReleaseFontSprites() {
    for (CFontSprite2D*& font : fontTable) {
        VelaFontSprite::Release(font);
        font = nullptr;
        std::printf("【releaseFontSprite】\n");
    }
}

void DrawFontText(int32_t font, const char* text, int32_t x, int32_t y, float z, uint32_t color) {
    if (font < 0 || static_cast<size_t>(font) >= fontTable.size()) return;
    VelaFontSprite::DrawString(fontTable[static_cast<size_t>(font)], text, x, y, z, color);
}

bool ApplySoundVolumes() {
    const float se = static_cast<float>(gameData.seVolume);
    const float voice = static_cast<float>(gameData.voiceVolume);
    for (VelaSound::SoundHandle h : seHandles) VelaSound::SetVolume(h, se, 0);
    for (int32_t i = 0; i < kVoiceCount; ++i) {
        if (i != 43) VelaSound::SetVolume(voiceHandles[i], voice, 0);
    }
    return true;
}

bool LoadGameResources() {
    // The title's pictures and the shared sheets are decoded together, on several threads.
    VelaTexture::DecodeBatch batch;
    // Every stage root is read once and kept for the whole run.
    cStageList::Create();
    stageList->Load();
    // The settings and totals, before anything uses a volume.
    gameData.LoadGlobal();
    // The player-shot and effect rings, built once for the whole run (spawning never allocates); the
    // title's sprites and state before the shared sheets, as the title is where the run begins.
    if (objectManager.playerBullets.empty()) objectManager.BuildPlayerBulletPool();
    if (objectManager.effects.empty()) objectManager.BuildEffectPool();
    Scene::EnterTitle();
    for (const SpriteFile& s : kCommonSprites) loadSpriteById(s.file, s.slot, s.capacity, s.decode);
    LoadFontSprites();
    for (int32_t i = 0; i < kSeCount; ++i) seHandles[i] = LoadSound(kSeFiles[i]);
    for (int32_t i = 0; i < kVoiceCount; ++i) {
        if (kVoiceFiles[i]) voiceHandles[i] = LoadSound(kVoiceFiles[i]);
    }
    const bool result = ApplySoundVolumes();
    sceneId = 0;
    return result;
}

void LoadStageSprites() {
    for (const SpriteFile& s : kStageSprites) loadSpriteById(s.file, s.slot, s.capacity, s.decode);
}

void ReleaseStageSprites() {
    for (const SpriteFile& s : kStageSprites) releaseSprite(s.slot);
    releaseSprite(68);
    // Nothing of the stage may outlive its sheets: shots and effects off, stage objects and map chips
    // gone.
    stageServices.clearStageObjects();
    objectManager.effectIndex = 0;
    // The title and the world map draw their effects through the game camera: left where the stage's
    // view stood, the title's cursor sparks were drawn that far off screen.
    gameCamera.x = 0.0f;
    gameCamera.y = 0.0f;
}
