#include "game/core/cStagePlay.h"

#include "engine/graphics/VelaTexture.h"
#include "game/core/ObjectKindTable.h"
#include "game/core/StageServices.h"
#include "game/core/StageSheets.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"

cStagePlay stagePlay;

namespace {

constexpr int32_t kKindAppearBlock = 27;
constexpr int32_t kKindHiddenBlock = 29;

// Blending presets of the render pass.
constexpr int32_t kAlpha = 1;
constexpr int32_t kAdditive = 2;
constexpr int32_t kSubtractive = 4;

// The sprite slots, in the order their batches are begun (and ended).
constexpr int32_t kPlaySlots[] = {36, 8,  11, 22, 12, 13, 14, 15, 16, 17, 18, 19, 20, 44, 39, 42, 45,
                                  49, 24, 25, 40, 41, 43, 21, 46, 35, 23, 52, 29, 26, 28, 27, 30};
constexpr int32_t kTalkSlots[] = {55, 53, 54, 56, 57, 58, 59, 60, 61, 62, 63, 64};
constexpr int32_t kOverlaySlots[] = {34, 10, 68, 65, 66, 38};
constexpr int32_t kBackgroundLayers[] = {kBatchBackgroundBack, kBatchBackgroundMiddle, kBatchBackgroundFront};

// The front background layer adds its light in these two sets.
bool AdditiveFront(int32_t set) { return set == 70 || set == 89; }

template <typename F>
void ForEachBatch(const cStagePlay& sp, F&& f) {
    for (int32_t layer : kBackgroundLayers) {
        if (stageServices.hasBackgroundLayer(layer)) f(layer);
    }
    for (int32_t slot : kPlaySlots) f(slot);
    if (sp.talkMode) {
        for (int32_t slot : kTalkSlots) f(slot);
    }
    for (int32_t slot : kOverlaySlots) f(slot);
    if (sp.gameOver) f(31);
    f(kBatchFont0);
    f(kBatchFont2);
    f(9);
}

void Render(const cStagePlay& sp) {
    auto& s = stageServices;
    if (s.hasBackgroundLayer(kBatchBackgroundBack)) s.renderBatch(kBatchBackgroundBack, kAlpha);
    if (s.hasBackgroundLayer(kBatchBackgroundMiddle)) s.renderBatch(kBatchBackgroundMiddle, kAlpha);
    if (s.hasBackgroundLayer(kBatchBackgroundFront)) {
        s.renderBatch(kBatchBackgroundFront, AdditiveFront(s.backgroundSet()) ? kAdditive : kAlpha);
    }
    s.renderBatch(36, kAdditive);
    for (int32_t slot :
         {8, 11, 22, 12, 14, 13, 15, 16, 17, 18, 19, 20, 44, 39, 42, 45, 49, 24, 25, 40, 41, 43, 21, 46}) {
        s.renderBatch(slot, kAlpha);
    }
    s.renderBatch(35, kAdditive);
    s.renderBatch(52, kSubtractive);
    for (int32_t slot : {23, 29, 26, 28, 27, 30}) s.renderBatch(slot, kAlpha);
    if (sp.gameOver) s.renderBatch(31, kAlpha);
    s.renderBatch(34, kAdditive);
    s.renderBatch(10, kAlpha);
    if (sp.talkMode) {
        for (int32_t slot : kTalkSlots) s.renderBatch(slot, kAlpha);
    }
    for (int32_t slot : {68, 65, 66, 38}) s.renderBatch(slot, kAlpha);
    s.renderBatch(kBatchFont0, kAlpha);
    s.renderBatch(kBatchFont2, kAlpha);
    s.renderBatch(9, kAlpha);
}

// A switch timer that runs out puts every block of its kind back.
void CountDownSwitch(int32_t& timer, int32_t kind, bool withEffect) {
    if (timer <= 0) return;
    if (--timer != 0) return;
    stageServices.forEachObject([&](StageObjectRef& o) {
        if (o.kind != kind) return;
        if (o.direction != nullptr) *o.direction = 0;
        if (withEffect) stageServices.spawnEffect(o.x, o.y, 9, 1, 0);
    });
}

}  // namespace

void cStagePlay::Update() {
    auto& s = stageServices;
    s.updateActivation();
    Draw();
    s.updateStageClear();

    if (!pauseOpen && talkMode == 0 && eventLock == 0) {
        // With an exit request pending only the exit handlers below run.
        if (!toWorldMap && !toTitle && !enterDoor) PlayFrame();
    } else if (eventLock > 0) {
        if (hitStopFrames > 0) --hitStopFrames;
        if (miss) eventLock = 0;
    }

    if (shopOpen == 1) s.shopUpdate();

    // Exits and pause. The exit checks run in every frame that reaches them, so a request made by the
    // stage clear or the game over (which keep their own flags set) is carried through to its end.
    bool doorOnly = false;
    if (talkMode == 0 && stageClear == 0 && eventLock == 0 && !toWorldMap && !toTitle) {
        if (gameOver || enterDoor) {
            doorOnly = true;
        } else if (player.life <= 0) {
            return;  // no pause menu while the player is down
        } else {
            UpdatePauseMenu();
        }
    }
    if (doorOnly) {
        if (enterDoor) s.enterDoor();
        return;
    }
    if (toWorldMap) {
        s.exitToWorldMap();
    } else if (toTitle) {
        s.exitToTitle();
    } else if (enterDoor) {
        s.enterDoor();
    }
}

void cStagePlay::PlayFrame() {
    auto& s = stageServices;
    if (hitStopFrames > 0) --hitStopFrames;
    if (!stageClear && !miss && !gameOver && hitStopFrames <= 0) s.playerUpdate();
    if (slowFrames > 0) --slowFrames;
    if (timeStopFrames <= 0) {
        if (slowFrames <= 0 || slowDivisor == 0 || slowFrames % slowDivisor == 0) {
            if (hitStopFrames <= 0 && !stageClear) s.updateObjects();
            UpdateSwitchTimers();
        }
    } else {
        --timeStopFrames;
    }
    if (!miss && !gameOver && hitStopFrames <= 0) s.playerCollide();
    s.cameraUpdate();
    if (timeStopFrames <= 0 && hitStopFrames <= 0 && !stageClear) s.resetObjects();
    if (hitStopFrames <= 0) s.playerPostUpdate();
    s.updateTransition();
    UpdateMiss();
    UpdateGameOver();
}

void cStagePlay::Draw() {
    auto& s = stageServices;
    ++drawClock;
    ForEachBatch(*this, [&](int32_t batch) { s.beginBatch(batch); });

    s.drawBackground();
    s.drawObjects();
    DrawHud();
    player.Draw();
    if (bossPresent) s.bossDrawFrame();
    DrawPauseMenu();
    DrawGameOver();
    s.drawTransition();
    s.drawStageClear();
    if (shopOpen) s.shopDraw();
    s.drawWipe();

    ForEachBatch(*this, [&](int32_t batch) { s.endBatch(batch); });

    if (s.beginScene()) {
        Render(*this);
        s.endScene();
    }
}

void cStagePlay::UpdateSwitchTimers() {
    CountDownSwitch(appearBlockTimer, kKindAppearBlock, true);
    CountDownSwitch(hiddenBlockTimer, kKindHiddenBlock, false);
}

void cStagePlay::StartStage() {
    auto& s = stageServices;
    player.ResetForStage();
    player.Stop();
    s.clearStageObjects();

    logoY = -200.0f;
    confirmCursor = pauseCursor = pauseFrames = 0;
    bannerX[0] = -300.0f;
    bannerX[1] = 820.0f;
    pauseOpen = quitConfirm = gameOver = miss = bossPresent = talkMode = stageClear = 0;
    toWorldMap = toTitle = enterDoor = shopOpen = 0;
    exitTimer = eventLock = doorTimer = clearState = clearTimer = 0;
    gameOverTimer = gameOverState = rouletteState = riseCounter = missTimer = hitStopFrames = 0;

    const cGameData::Checkpoint& cp = gameData.checkpoint;
    if (cp.set) {
        areaInfo.world = cp.world;
        areaInfo.stage = cp.stage;
        areaInfo.area = cp.area;
        if (cp.secretStarTaken) areaInfo.secretStarTaken = 1;
    } else {
        // The stage the caller chose (the world map's node, or the stage being retried) is kept.
        areaInfo.area = 1;
        player.unhurt = 1;
    }

    // The stage's object sheets are decoded before its first area is built, not in its play frames,
    // together with the area's pictures.
    {
        VelaTexture::DecodeBatch batch;
        StageSheets::Prepare(areaInfo.world, areaInfo.stage);
        s.cameraReset();
        s.loadArea();
    }
    if (cp.set) s.placePlayer(static_cast<int32_t>(cp.x), static_cast<int32_t>(cp.y));
    // Her first collision here must measure her against this area's view, not the last one's.
    s.cameraSettle();

    timeStopFrames = slowDivisor = slowFrames = 0;
    appearBlockTimer = hiddenBlockTimer = 0;
    StartWipe(0);

    s.releaseEventImages();
    drawClock = 0;
}

void DestroyAllEnemies() {
    stageServices.forEachObject([](StageObjectRef& o) {
        if (!o.killable && o.kind < ObjectKindTable::kFirstShot) return;
        for (int i = 0; i < 5; ++i) {
            const float x = o.x - 50.0f + static_cast<float>(stageServices.random() % 100);
            stageServices.spawnEffect(x, o.y, 28, 2, 0);
        }
        if (o.removeFlag != nullptr) *o.removeFlag = 1;
    });
}
