/*
 * Shared set-up, shooting and drawing for the angel enemies. Make gives an object the common size
 * and flags, and Shot and Ring create enemy bullets through the object manager. The two draw
 * functions pick a cell from animFrame and facing on the lake enemies' sheet.
 */
#include "game/objects/angels/AngelFrame.h"

#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"

namespace AngelFrame {

void Make(cEnemyObjectBase& o, int32_t kind, float hp, float coins) {
    o.hitRadius = 33;
    o.halfWidth = 38;
    o.halfHeight = 41;
    o.dir = 0;
    o.kind = kind;
    o.hp = hp;
    o.coins = coins;
    o.harmful = 1;
    o.killable = 1;
    o.stompable = 1;
    o.bounceTop = 1;
    o.solid = 0;
    o.carriesMagic = 0;
}

void Shot(float x, float y, int32_t pattern, float speed, int32_t angle) {
    objectManager.CreateObject(x, y, EnemyBullet::kKind, pattern, speed, angle, 0);
}

void Ring(const cEnemyObjectBase& o, int32_t count, int32_t step, int32_t pattern, float speed) {
    // Directions start at k = 1, so the last shot is at count x step. For example, 8 shots at 8192
    // end at 65536.
    for (int32_t k = 1; k <= count; ++k) Shot(o.x, o.y, pattern, speed, k * step);
}

void DrawRabbit(cEnemyObjectBase& o, float rowTop) {
    if (o.animFrame > 34) o.animFrame = 0;
    // Five poses of 7 frames each (animFrame 0-34), and facing right adds 5. So animFrame 20
    // facing right picks cell 7, at source x 546.
    const int32_t cell = o.animFrame / 7 + (ShotHelpers::Cos(o.angle) > 0.0f ? 5 : 0);
    ObjectHelpers::QueueCell(kSheet, 78.0f * static_cast<float>(cell), rowTop, 78.0f, 83.0f, o.x - 39.0f, o.y - 41.0f);
}

void DrawGirl(cEnemyObjectBase& o, float rowTop) {
    if (o.animFrame > 27) o.animFrame = 0;
    // Four poses of 7 frames each (animFrame 0-27); facing right adds 4.
    const int32_t cell = o.animFrame / 7 + (ShotHelpers::Cos(o.angle) > 0.0f ? 4 : 0);
    ObjectHelpers::QueueCell(kSheet, 80.0f * static_cast<float>(cell), rowTop, 80.0f, 100.0f, o.x - 40.0f, o.y - 50.0f);
}

}  // namespace AngelFrame
