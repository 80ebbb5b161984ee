#include "game/core/StageServices.h"

#include "engine/core/Vela3D.h"
#include "engine/core/VelaInput.h"
#include "engine/core/VelaRand.h"
#include "game/core/Bgm.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"
#include "game/frontend/Wipe.h"

StageServices stageServices;

namespace {

// The entries whose module is not part of the program yet do nothing (or report nothing there).
void Nothing() {}

struct Install {
    Install() { stageServices.Reset(); }
} install;

}  // namespace

void StageServices::Reset() {
    updateActivation = Nothing;
    drawObjects = Nothing;
    updateObjects = Nothing;
    resetObjects = Nothing;
    forEachObject = [](const std::function<void(StageObjectRef&)>&) {};
    spawnEffect = [](float, float, int32_t, int32_t, int32_t) {};
    stopAllEffects = Nothing;
    playerUpdate = Nothing;
    playerCollide = Nothing;
    playerPostUpdate = Nothing;
    playerLeaveSmallForm = Nothing;
    playerUpdateHitBox = Nothing;
    placePlayer = [](int32_t x, int32_t y) {
        player.x = player.lastX = static_cast<float>(x);
        player.y = player.lastY = static_cast<float>(y);
    };
    cameraUpdate = [] { gameCamera.Update(); };
    cameraReset = [] {
        gameCamera.scrollSpeed = 0.0f;
        gameCamera.mode = cGameCamera::kFollow;
        gameCamera.lookAhead = 0.0f;
        gameCamera.scrollAngle = 0;
        gameCamera.savedScrollSpeed = 0.0f;
        gameCamera.savedScrollAngle = 0;
        gameCamera.scrollTimer = 0;
        gameCamera.startX = gameCamera.startY = 0.0f;
        gameCamera.stopped = 0;
    };
    cameraShake = [](float amount, int32_t frames) {
        gameCamera.shakeAmount = amount;
        gameCamera.shakeFrames = frames;
    };
    cameraX = [] { return gameCamera.x; };
    cameraY = [] { return gameCamera.y; };
    clearStageObjects = ClearStageObjects;
    loadArea = [] { areaInfo.Load(); };
    updateTransition = [] { areaInfo.UpdateTransition(); };
    drawTransition = [] { areaInfo.DrawTransition(); };
    drawBackground = [] { mapBase.DrawBackground(); };
    hasBackgroundLayer = [](int32_t batch) {
        if (batch == kBatchBackgroundBack) return areaInfo.bgBackShown != 0;
        if (batch == kBatchBackgroundMiddle) return areaInfo.bgMiddleShown != 0;
        if (batch == kBatchBackgroundFront) return areaInfo.bgFrontShown != 0;
        return false;
    };
    backgroundSet = [] { return backgroundId; };
    updateStageClear = Nothing;
    drawStageClear = Nothing;
    exitToWorldMap = Nothing;
    exitToTitle = Nothing;
    enterDoor = Nothing;
    releaseEventImages = Nothing;
    bossDrawFrame = Nothing;
    shopUpdate = Nothing;
    shopDraw = Nothing;
    drawWipe = DrawWipe;
    beginBatch = [](int32_t) {};
    endBatch = [](int32_t) {};
    renderBatch = [](int32_t, int32_t preset) { Vela3D::SetBlendingType(static_cast<uint32_t>(preset)); };
    queueQuad = [](const StageQuad&) {};
    beginScene = [] { return Vela3D::BeginScene(); };
    endScene = [] { Vela3D::EndScene(); };
    playSe = [](const char*) {};
    playVoice = [](const char*) {};
    stopMusic = [] {
        if (bgmStream != nullptr) bgmStream->Stop();
    };
    random = [] { return static_cast<int32_t>(VelaRand::Next() % 65535u); };
    escapeDown = [] { return VelaInput::GetKeyData(1); };
}
