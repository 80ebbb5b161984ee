/*
 * Shared helpers for stage objects. The distance and entrance tests read the player's last
 * position, and the hanging-item motion steps the object's own state. The queue functions turn map
 * coordinates into screen coordinates by subtracting the game camera before handing a quad to
 * stage services. The remaining helpers pass effects, sounds and random numbers straight through
 * to stage services.
 */
#include "game/objects/ObjectHelpers.h"

#include <cmath>

#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"

namespace ObjectHelpers {

bool PlayerWithin(const cEnemyObjectBase& o, float distance) {
    const float dx = player.lastX - o.x;
    const float dy = player.lastY - o.y;
    // Compares squared distances, so no square root is needed; a player exactly at `distance`
    // counts as within.
    return dx * dx + dy * dy <= distance * distance;
}

bool PlayerEntering(const cEnemyObjectBase& o) {
    return (pressedButtons & kButtonUp) != 0 && player.onGround && std::fabs(o.x - player.lastX) <= 20.0f &&
           o.boxBottom == player.hitBottom;
}

void MoveHangingItem(cEnemyObjectBase& o) {
    // State 1 is folded into 0, so only state 2 ever moves.
    if (o.dir == 1) o.dir = 0;
    if (o.dir == 2) {
        // Only frame 1 seeds the fall speed from param3; later frames leave vy to MoveFall.
        if (o.frame == 1) o.vy = static_cast<float>(o.param3);
        o.MoveFall();
    }
}

void QueueCell(int32_t slot, float sx, float sy, float w, float h, float mx, float my, uint32_t color) {
    StageQuad q;
    q.slot = slot;
    q.src = {sx, sy, w, h};
    // Only the top-left is shifted by the camera. Width and height stay the cell's own, so the
    // cell is drawn unscaled.
    q.dst = {mx - gameCamera.x, my - gameCamera.y, w, h};
    q.color = color;
    stageServices.queueQuad(q);
}

void QueueCellScaled(int32_t slot, float sx, float sy, float sw, float sh, float mx, float my, float w,
                     float h) {
    StageQuad q;
    q.slot = slot;
    q.src = {sx, sy, sw, sh};
    q.dst = {mx - gameCamera.x, my - gameCamera.y, w, h};
    stageServices.queueQuad(q);
}

void Effect(float x, float y, int32_t kind, int32_t subKind, int32_t angle) {
    stageServices.spawnEffect(x, y, kind, subKind, angle);
}

void Sound(const char* file) { stageServices.playSe(file); }

void Voice(const char* file) { stageServices.playVoice(file); }

int32_t Random() { return stageServices.random(); }

}  // namespace ObjectHelpers
