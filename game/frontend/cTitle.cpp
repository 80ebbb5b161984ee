#include "game/frontend/cTitle.h"

#include <algorithm>

#include "engine/core/Vela3D.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaTexture.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/GameRandom.h"
#include "game/core/GameResources.h"
#include "game/core/Scene.h"
#include "game/core/SpriteSlots.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cStagePlay.h"
#include "game/frontend/TitleServices.h"

cTitle titleScreen;

namespace {
void EnterTitle() {
    titleScreen.LoadSprites();
    titleScreen.Reset();
}
}  // namespace

void InstallTitle() { Scene::enterTitle = &EnterTitle; }

namespace {

constexpr float kDepth = 32767.0f;
constexpr int32_t kCapacity = 600;
constexpr int32_t kFrameCounterCap = 100000;

// Sprite slots of the title and of the sheets it shares with the rest of the game.
constexpr int32_t kFont = 0;

// Blending presets.
constexpr uint32_t kAlpha = 1;
constexpr uint32_t kAdditive = 2;

// The slots in the order their batches are begun (the font between 65 and the wipe).
constexpr int32_t kBatchSlots[] = {0, 1, 24, 42, 2, 3, 4, 35, 65};

// By menu item: the centre the cursor sparks rise from and the highlight bar's top-left.
struct ItemPlace {
    float particleX, particleY;
    float barX, barY;
};
constexpr ItemPlace kItems[5] = {
    {398, 378, 305, 368},  // start
    {398, 313, 305, 303},  // options
    {197, 378, 104, 368},  // achievements, left of start
    {581, 378, 488, 368},  // archive room, right of start
    {398, 443, 305, 433},  // quit
};

// The achievement that opens the archive room: the normal scenario cleared.
constexpr int32_t kArchiveAchievement = 20;

CSprite2D* Sprite(int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= spriteTable.size()) return nullptr;
    return spriteTable[static_cast<size_t>(slot)].sprite;
}

CFontSprite2D* Font() {
    return static_cast<size_t>(kFont) < fontTable.size() ? fontTable[static_cast<size_t>(kFont)] : nullptr;
}

uint32_t White(int32_t alpha) { return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0xFFFFFFu; }

void TitleQuad(int32_t slot, SpriteRect dst, SpriteRect src, uint32_t color) {
    VelaSprite::DrawSquare(Sprite(slot), &dst, kDepth, &src, color, 1);
}

}  // namespace

void cTitle::Update() {
    if (frameCounter < kFrameCounterCap) ++frameCounter;
    Draw();

    if (!startChosen && !SubScreenOpen()) {
        subScreenSlide = -50.0f;
        // DOWN before UP: both in one frame make both moves.
        static constexpr int32_t kDown[5] = {4, 0, 4, 4, 1};
        static constexpr int32_t kUp[5] = {1, 4, 1, 1, 0};
        // A cursor outside the menu (written from elsewhere) starts over on start.
        if (menuCursor > kItemQuit || menuCursor < 0) menuCursor = kItemStart;
        if (pressedButtons & kButtonDown) MoveCursor(kDown[menuCursor]);
        if (pressedButtons & kButtonUp) MoveCursor(kUp[menuCursor]);
        // Achievements lie left of start and the archive room right of it; the opposite button
        // comes back to start. Elsewhere LEFT and RIGHT do nothing.
        if (pressedButtons & kButtonLeft) {
            if (menuCursor == kItemStart) {
                MoveCursor(kItemAchievements);
            } else if (menuCursor == kItemArchive) {
                MoveCursor(kItemStart);
            }
        }
        if (pressedButtons & kButtonRight) {
            if (menuCursor == kItemStart) {
                MoveCursor(kItemArchive);
            } else if (menuCursor == kItemAchievements) {
                MoveCursor(kItemStart);
            }
        }
    }

    auto& s = titleServices;
    if (achievementsOpen == 1) s.updateAchievements();
    if (archiveOpen == 1) s.updateArchive();
    if (optionsOpen == 1 && keyConfigOpen == 0) s.updateOptions();
    // The press that opened the key configuration from the options must not act in it.
    if (frameCounter > 1 && keyConfigOpen == 1 && optionsOpen == 0) s.updateKeyConfig();
    if (!optionsOpen && !keyConfigOpen && !achievementsOpen && !startChosen) {
        if (archiveOpen) return;
        Decide();
    }
    if (startChosen == 1 && menuCursor == kItemStart) StartGame();
}

void cTitle::MoveCursor(int32_t to) {
    menuCursor = to;
    PlaySe(kSeSubMenuOpen);
    SpawnCursorParticles();
}

void cTitle::LoadSprites() {
    VelaTexture::DecodeBatch batch;
    loadSpriteById(gameData.highestWorld > 7 ? "img/system/title02.png" : "img/system/title.png",
                   SpriteSlots::kTitle, kCapacity);
    loadSpriteById("img/system/title.png", SpriteSlots::kTitleGlow, kCapacity);
    loadSpriteById("img/system/config.png", SpriteSlots::kConfig, kCapacity);
    loadSpriteById("img/system/collection.png", SpriteSlots::kCollection, kCapacity);
    loadSpriteById("img/system/special.png", SpriteSlots::kSpecial, kCapacity);
    loadSpriteById("img/hina.png", SpriteSlots::kHina, kCapacity);
}

void cTitle::ReleaseSprites() {
    for (cEffectObjectBase* e : objectManager.effects) e->active = 0;
    for (int32_t slot : {0, 1, 3, 2, 4, SpriteSlots::kHina}) releaseSprite(slot);
}

void cTitle::Reset() {
    StartWipe(kWipeFadeIn);
    menuCursor = frameCounter = drawCounter = logoAlpha = glowAlpha = 0;
    optionsOpen = keyConfigOpen = achievementsOpen = archiveOpen = startChosen = 0;
    subScreenSlide = -50.0f;
    gameData.LoadSlotHeaders();
    titleServices.resetAchievementsCursor();
}

void cTitle::Decide() {
    if (!(pressedButtons & kButtonMagic)) return;
    auto& s = titleServices;
    switch (menuCursor) {
        case kItemStart:
            // Start answers at once; the other items wait out the press that opened the title.
            startChosen = 1;
            frameCounter = 0;
            PlaySe(kSeTitleDecide);
            break;
        case kItemOptions:
            if (frameCounter <= 2) break;
            frameCounter = 0;
            s.openOptions();
            optionsOpen = 1;
            PlaySe(kSeTitleDecide);
            break;
        case kItemAchievements:
            if (frameCounter <= 2) break;
            frameCounter = 0;
            s.resetAchievementsCursor();
            s.evaluateAchievements();
            achievementsOpen = 1;
            PlaySe(kSeTitleDecide);
            break;
        case kItemArchive:
            if (frameCounter <= 2 || achievementStates[kArchiveAchievement] != kAchievementAchieved) break;
            frameCounter = 0;
            archiveOpen = 1;
            s.openArchive();
            PlaySe(kSeTitleDecide);
            break;
        case kItemQuit:
            s.exitProgram();
            break;
        default:
            break;
    }
}

void cTitle::StartGame() {
    // Set every frame without restarting: the shape keeps growing until the stage starts.
    wipeMode = kWipeGrow;
    if (frameCounter < kStartFrames) return;
    // Every picture the stage's start loads (the stage sheets, the map's, the first area's) is
    // decoded in one batch.
    VelaTexture::DecodeBatch batch;
    ReleaseSprites();
    LoadStageSprites();
    titleServices.loadWorldMapSprites();
    mapBase.SetDefaultLayerSizes();
    // A game begun here begins where a fresh program's does (stage 1-1, area 1, no moon shard taken),
    // whatever the run did before. The area record used to keep the stage the last way back to the
    // title left from (the dark Hina's 6-6 after the normal ending, 8-7 after Falilina's results, the
    // stage quit from the pause menu or lost in a game over), and a start without checkpoint keeps
    // the caller's stage, so Start led straight back into it, and the moon shard taken there before
    // a quit counted for the next stage cleared. The world map sets its chosen stage itself.
    areaInfo.world = 1;
    areaInfo.stage = 1;
    areaInfo.area = 1;
    areaInfo.secretStarTaken = 0;
    gameData.LoadSlot();
    stagePlay.StartStage();
    sceneId = 5;
}

void cTitle::SpawnCursorParticles() {
    if (menuCursor < 0 || menuCursor > kItemQuit) return;
    const ItemPlace& p = kItems[menuCursor];
    for (int i = 0; i < 14; ++i) {
        const float x = p.particleX - 90.0f + static_cast<float>(GameRandom::Next() % 160);
        objectManager.CreateEffect(x, p.particleY, 28, 2, 0);
    }
}

void cTitle::Draw() {
    ++drawCounter;
    for (int32_t slot : kBatchSlots) VelaSprite::Begin(Sprite(slot));
    VelaFontSprite::Begin(Font(), 0);
    VelaSprite::Begin(Sprite(kWipeSpriteSlot));

    TitleQuad(SpriteSlots::kTitle, {0, 0, 800, 600}, {0, 0, 800, 600}, White(255));
    auto& s = titleServices;
    if (!SubScreenOpen()) {
        DrawBackground();
        DrawMenu();
    }
    if (optionsOpen) s.drawOptions();
    if (keyConfigOpen) s.drawKeyConfig();
    if (achievementsOpen) s.drawAchievements();
    if (archiveOpen) s.drawArchive();
    DrawWipe();

    for (int32_t slot : kBatchSlots) VelaSprite::End(Sprite(slot));
    VelaFontSprite::End(Font());
    VelaSprite::End(Sprite(kWipeSpriteSlot));
    if (!Vela3D::BeginScene()) return;
    auto render = [](int32_t slot, uint32_t preset) {
        Vela3D::SetBlendingType(preset);
        VelaSprite::Rendering(Sprite(slot));
    };
    render(SpriteSlots::kTitle, kAlpha);
    render(SpriteSlots::kTitleGlow, kAdditive);
    for (int32_t slot : {SpriteSlots::kNuriha, SpriteSlots::kHina, 2, 3, 4}) render(slot, kAlpha);
    render(SpriteSlots::kAddEffect, kAdditive);
    render(SpriteSlots::kEventImage1, kAlpha);
    Vela3D::SetBlendingType(kAlpha);
    VelaFontSprite::Rendering(Font());
    render(kWipeSpriteSlot, kAlpha);
    Vela3D::EndScene();
}

void cTitle::DrawBackground() {
    if (frameCounter < 160) logoAlpha = std::min(logoAlpha + 2, 235);
    const SpriteRect logoDst{10, 39, 800, 186};
    const SpriteRect logoSrc{0, 761, 800, 186};
    TitleQuad(SpriteSlots::kTitle, logoDst, logoSrc, White(logoAlpha));
    if (frameCounter < 80) ++glowAlpha;
    if (frameCounter > 80) --glowAlpha;
    glowAlpha = std::clamp(glowAlpha, 0, 80);
    // The glow pulses on a 241-frame cycle: the counter starts over while the menu shows.
    if (frameCounter > 240) frameCounter = 0;
    TitleQuad(SpriteSlots::kTitleGlow, logoDst, logoSrc, White(glowAlpha));
}

void cTitle::DrawMenu() {
    if (drawCounter >= 30) drawCounter = 0;
    const ItemPlace& p = kItems[std::clamp(menuCursor, 0, kItemQuit)];
    TitleQuad(SpriteSlots::kTitle, {p.barX, p.barY, 187, 20},
              {521, static_cast<float>((30 + drawCounter / 6) * 20), 187, 20}, White(255));
    TitleQuad(SpriteSlots::kTitle, {121, 298, 521, 161}, {0, 600, 521, 161}, White(255));
    // The cursor sparks move only while the menu shows.
    for (cEffectObjectBase* e : objectManager.effects) {
        if (e->active) e->Update();
    }
}
