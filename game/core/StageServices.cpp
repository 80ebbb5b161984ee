/*
 * Fills the stage-services table with lambdas that forward to the object manager, the player, the
 * camera, the area, stage play, the boss, the sprite and font batches, the sounds and the random
 * numbers, and routes the shop entries through hooks installed at start-up. A static object calls
 * Reset when this file's statics are initialised; tests replace entries and call Reset to restore
 * them. BatchSprite and BatchFont turn a batch id into a sprite-table or font-table entry, and
 * sounds are found by file name in the start-up tables. Quad packs its arguments into a StageQuad
 * and sends it through queueQuad.
 */
#include "game/core/StageServices.h"

#include <cstring>

#include "engine/core/Vela3D.h"
#include "engine/core/VelaInput.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaSprite.h"
#include "game/core/Bgm.h"
#include "game/core/GameRandom.h"
#include "game/core/GameResources.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cBossBase.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"

// Defined above `install`, so within this file the table is constructed before Install's
// constructor assigns to it.
StageServices stageServices;

namespace {

// Plain pointers, set before or after the table's own start-up without an order to keep.
constinit ShopHooks shopHooks{};

// Constructing this object fills the table, so code that reads stageServices before any explicit
// Reset finds the program's operations.
struct Install {
    Install() { stageServices.Reset(); }
} install;

// The font sprite of a font batch; null for every other batch.
CFontSprite2D* BatchFont(int32_t batch) {
    // Font batch ids count up from kBatchFont0: batch 302 is font 2, while any id below 300 gives
    // a negative index and so null.
    const int32_t font = batch - kBatchFont0;
    if (font < 0 || static_cast<size_t>(font) >= fontTable.size()) return nullptr;
    return fontTable[static_cast<size_t>(font)];
}

// The sprite of a batch: a sprite slot, or the slot of a background layer; null for the font
// batches.
CSprite2D* BatchSprite(int32_t batch) {
    // The three background-layer ids become sprite slots 5, 6 and 7; any other id is used as a
    // slot index directly, and one outside the table gives null.
    switch (batch) {
        case kBatchBackgroundBack:
            batch = 5;
            break;
        case kBatchBackgroundMiddle:
            batch = 6;
            break;
        case kBatchBackgroundFront:
            batch = 7;
            break;
        default:
            break;
    }
    if (batch < 0 || static_cast<size_t>(batch) >= spriteTable.size()) return nullptr;
    return spriteTable[static_cast<size_t>(batch)].sprite;
}

// The first entry of a sound table that holds the file (a file loaded twice plays from its first).
const VelaSound::SoundHandle* FindSound(const char* file, const char* const* files,
                                        const VelaSound::SoundHandle* handles, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        // Null names in the table are skipped; a file not in the table yields null, so nothing
        // plays or stops.
        if (files[i] && std::strcmp(files[i], file) == 0) return &handles[i];
    }
    return nullptr;
}

void PlayFile(const char* file, const char* const* files, const VelaSound::SoundHandle* handles,
              int32_t count) {
    if (const VelaSound::SoundHandle* h = FindSound(file, files, handles, count)) VelaSound::Play(*h, 0);
}

// A voice of the start-up table, else one the live boss loaded under that name.
const VelaSound::SoundHandle* FindVoice(const char* file) {
    if (const VelaSound::SoundHandle* h = FindSound(file, kVoiceFiles, voiceHandles, kVoiceCount)) return h;
    // Not in the start-up table: the boss's names are checked index by index, and a match returns
    // the handle at that same index of voiceHandles.
    for (int32_t i = 0; i < kVoiceCount; ++i) {
        const char* name = BossVoiceFile(i);
        if (name != nullptr && std::strcmp(name, file) == 0) return &voiceHandles[i];
    }
    return nullptr;
}

}  // namespace

// Reassigns every entry, so any entry a test replaced is restored; the lambdas reach the global
// modules only when called, not when assigned.
void StageServices::Reset() {
    updateActivation = [] { objectManager.UpdateActivation(); };
    drawObjects = [] { objectManager.DrawObjects(); };
    updateObjects = [] { objectManager.UpdateObjects(); };
    resetObjects = [] { objectManager.ResetObjects(); };
    forEachObject = [](const std::function<void(StageObjectRef&)>& visit) {
        // By index: the visit may spawn objects, which reallocates the list.
        for (size_t i = 0; i < objectManager.objects.size(); ++i) {
            // The size is re-read on each pass, so objects spawned during a visit are also visited
            // in the same walk.
            cEnemyObjectBase* o = objectManager.objects[i];
            // Position, kind and killable are copied, but direction and the remove flag are
            // pointers into the object, so a visitor can turn or remove it; changes to ref.x or
            // ref.y are lost.
            StageObjectRef ref{o->x, o->y, o->kind, o->killable != 0, &o->dir, &o->remove};
            visit(ref);
        }
    };
    spawnEffect = [](float x, float y, int32_t kind, int32_t subKind, int32_t angle) {
        objectManager.CreateEffect(x, y, kind, subKind, angle);
    };
    stopAllEffects = [] {
        // Stopping only clears the active flag; the effects stay in the list.
        for (cEffectObjectBase* e : objectManager.effects) e->active = 0;
    };
    stopPlayerShots = [] {
        for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;
    };
    playerUpdate = [] { player.Update(); };
    playerCollide = [] { player.Collide(); };
    playerPostUpdate = [] { player.PostUpdate(); };
    playerLeaveSmallForm = [] { player.LeaveSmallForm(); };
    playerUpdateHitBox = [] { player.UpdateHitBox(); };
    placePlayer = [](int32_t x, int32_t y) { player.SetPosition(x, y); };
    cameraUpdate = [] { gameCamera.Update(); };
    // Back to following, with no scroll, look-ahead, saved scroll, start point or stop; the shake
    // fields are left as they are.
    cameraReset = [] {
        gameCamera.scrollSpeed = 0.0f;
        gameCamera.mode = cGameCamera::kFollow;
        gameCamera.lookAhead = 0.0f;
        gameCamera.scrollAngle = 0;
        gameCamera.savedScrollSpeed = 0.0f;
        gameCamera.savedScrollAngle = 0;
        gameCamera.scrollTimer = 0;
        gameCamera.startX = gameCamera.startY = 0.0f;
        gameCamera.startPlaced = 0;
        gameCamera.stopped = 0;
    };
    // Reads the player's lastX and lastY, so it belongs after the player stands at her arrival
    // point.
    cameraSettle = [] { gameCamera.SettleOnArrival(player.lastX, player.lastY); };
    cameraShake = [](float amount, int32_t frames) {
        gameCamera.shakeAmount = amount;
        gameCamera.shakeFrames = frames;
    };
    clearStageObjects = ClearStageObjects;
    loadArea = [] { areaInfo.Load(); };
    updateTransition = [] { areaInfo.UpdateTransition(); };
    drawTransition = [] { areaInfo.DrawTransition(); };
    drawBackground = [] { mapBase.DrawBackground(); };
    hasBackgroundLayer = [](int32_t batch) {
        // Any id other than the three layers answers false.
        if (batch == kBatchBackgroundBack) return areaInfo.bgBackShown != 0;
        if (batch == kBatchBackgroundMiddle) return areaInfo.bgMiddleShown != 0;
        if (batch == kBatchBackgroundFront) return areaInfo.bgFrontShown != 0;
        return false;
    };
    backgroundSet = [] { return backgroundId; };
    updateStageClear = [] { stagePlay.UpdateStageClear(); };
    drawStageClear = [] { stagePlay.DrawStageClear(); };
    exitToWorldMap = [] { stagePlay.ExitToWorldMap(); };
    exitToTitle = [] { stagePlay.ExitToTitle(); };
    enterDoor = [] { stagePlay.EnterDoor(); };
    releaseEventImages = ReleaseEventImages;
    // With no live boss nothing is drawn.
    bossDrawFrame = [] {
        if (currentBoss != nullptr) currentBoss->DrawFrame();
    };
    shopUpdate = [] {
        if (shopHooks.update != nullptr) shopHooks.update();
    };
    shopDraw = [] {
        if (shopHooks.draw != nullptr) shopHooks.draw();
    };
    shopStart = [](int32_t shopId) {
        if (shopHooks.start != nullptr) shopHooks.start(shopId);
    };
    // True only when all three hooks are set; a partly installed shop counts as absent, though
    // each shop entry still calls whatever hook it has.
    shopPresent = [] {
        return shopHooks.start != nullptr && shopHooks.update != nullptr && shopHooks.draw != nullptr;
    };
    drawWipe = DrawWipe;
    // Both kinds are begun for every batch; the kind a batch does not have is passed as null.
    beginBatch = [](int32_t batch) {
        VelaSprite::Begin(BatchSprite(batch));
        VelaFontSprite::Begin(BatchFont(batch), 0);
    };
    endBatch = [](int32_t batch) {
        VelaSprite::End(BatchSprite(batch));
        VelaFontSprite::End(BatchFont(batch));
    };
    renderBatch = [](int32_t batch, int32_t preset) {
        // The preset is set as the blending type before either kind renders, so it applies to the
        // whole batch.
        Vela3D::SetBlendingType(static_cast<uint32_t>(preset));
        VelaSprite::Rendering(BatchSprite(batch));
        VelaFontSprite::Rendering(BatchFont(batch));
    };
    queueQuad = [](const StageQuad& q) {
        const SpriteRect dst{q.dst.x, q.dst.y, q.dst.w, q.dst.h};
        const SpriteRect src{q.src.x, q.src.y, q.src.w, q.src.h};
        // Both draws use depth 32767. The plain draw passes the slot through BatchSprite, so
        // background ids 200-202 reach slots 5-7, while the turned draw takes the slot as given.
        if (q.angle == 0) {
            VelaSprite::DrawSquare(BatchSprite(q.slot), &dst, 32767.0f, &src, q.color, 1);
        } else {
            DrawSpriteRotate(q.slot, &dst, 32767.0f, &src, q.color, q.angle, 0.0f, 0.0f);
        }
    };
    queueText = [](int32_t font, const char* text, int32_t x, int32_t y, uint32_t color) {
        DrawFontText(font, text, x, y, 32767.0f, color);
    };
    beginScene = [] { return Vela3D::BeginScene(); };
    endScene = [] { Vela3D::EndScene(); };
    // An unknown file name plays nothing.
    playSe = [](const char* file) { PlayFile(file, kSeFiles, seHandles, kSeCount); };
    playVoice = [](const char* file) {
        if (const VelaSound::SoundHandle* h = FindVoice(file)) VelaSound::Play(*h, 0);
    };
    // A switch's ticking stops when its timer runs out.
    stopSe = [](const char* file) {
        if (const VelaSound::SoundHandle* h = FindSound(file, kSeFiles, seHandles, kSeCount)) VelaSound::Stop(*h, 0);
    };
    stopVoice = [](const char* file) {
        if (const VelaSound::SoundHandle* h = FindVoice(file)) VelaSound::Stop(*h, 0);
    };
    stopMusic = [] {
        // Without a music stream there is nothing to stop.
        if (bgmStream != nullptr) bgmStream->Stop();
    };
    random = [] { return GameRandom::Next(); };
    escapeDown = [] { return VelaInput::GetKeyData(1); };
}

// Copies the three pointers; installing again replaces all of them, and a null pointer makes its
// entry a no-op.
void InstallShop(const ShopHooks& hooks) { shopHooks = hooks; }

void Quad(int32_t slot, float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
          uint32_t color, int32_t angle) {
    StageQuad q;
    q.slot = slot;
    q.src = {sx, sy, sw, sh};
    q.dst = {dx, dy, dw, dh};
    q.color = color;
    q.angle = angle;
    // Always goes through the table entry, so a test that replaced queueQuad sees every Quad call.
    stageServices.queueQuad(q);
}
