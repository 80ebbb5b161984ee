#include "game/core/StageServices.h"

#include "engine/core/Vela3D.h"
#include "engine/core/VelaInput.h"
#include "game/core/Bgm.h"
#include "game/core/GameRandom.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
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
    updateActivation = [] { objectManager.UpdateActivation(); };
    drawObjects = [] { objectManager.DrawObjects(); };
    updateObjects = [] { objectManager.UpdateObjects(); };
    resetObjects = [] { objectManager.ResetObjects(); };
    forEachObject = [](const std::function<void(StageObjectRef&)>& visit) {
        // By index: the visit may spawn objects, which reallocates the list.
        for (size_t i = 0; i < objectManager.objects.size(); ++i) {
            cEnemyObjectBase* o = objectManager.objects[i];
            StageObjectRef ref{o->x, o->y, o->kind, o->killable != 0, &o->dir, &o->remove};
            visit(ref);
        }
    };
    spawnEffect = [](float x, float y, int32_t kind, int32_t subKind, int32_t angle) {
        objectManager.CreateEffect(x, y, kind, subKind, angle);
    };
    stopAllEffects = [] {
        for (cEffectObjectBase* e : objectManager.effects) e->active = 0;
    };
    playerUpdate = Nothing;
    playerCollide = Nothing;
    playerPostUpdate = Nothing;
    playerLeaveSmallForm = Nothing;
    playerUpdateHitBox = Nothing;
    placePlayer = [](int32_t x, int32_t y) {
        player.x = player.lastX = static_cast<float>(x);
        player.y = player.lastY = static_cast<float>(y);
    };
    cameraUpdate = Nothing;
    cameraReset = Nothing;
    cameraShake = [](float, int32_t) {};
    cameraX = [] { return 0.0f; };
    cameraY = [] { return 0.0f; };
    clearStageObjects = Nothing;
    loadArea = Nothing;
    updateTransition = Nothing;
    drawTransition = Nothing;
    drawBackground = Nothing;
    hasBackgroundLayer = [](int32_t) { return false; };
    backgroundSet = [] { return 0; };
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
    random = [] { return GameRandom::Next(); };
    escapeDown = [] { return VelaInput::GetKeyData(1); };
}
