/*
 * Shared steps for the wizard and jumping-rabbit casters. Each caster's Move runs a two-state
 * cycle kept in dir and frame: it walks or flies until frame passes a limit, turns to casting at
 * frame 0 with pose 1, fires on chosen frames, and goes back to walking through EndCast. The
 * drawing helpers choose a sheet cell from animFrame, pose and facing, and wrap animFrame
 * themselves.
 */
#include "game/objects/casters/CasterFrame.h"

#include "engine/core/VelaMath.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"

namespace CasterFrame {

bool InWindow(const cEnemyObjectBase& o) {
    return gameCamera.x - 250.0f <= o.x && o.x < gameCamera.x + 1050.0f && gameCamera.y - 200.0f <= o.y &&
           o.y < gameCamera.y + 800.0f;
}

bool InShotWindow(const cEnemyObjectBase& o) {
    return gameCamera.x - 200.0f <= o.x && o.x < gameCamera.x + 1000.0f;
}

// Returns true on every call made while casting, not only on the turn, so callers use it to gate
// the whole cast. On the turning call frame is already 0, so a caller's frame 0 step runs in that
// same call.
bool WizardWalk(cEnemyObjectBase& o, int32_t walkTime, bool still) {
    if (o.dir == kWalking) {
        if (!still) o.MoveFall();
        o.look = 0;
        if (o.frame > walkTime) {
            o.dir = kCasting;
            o.look = 1;
            o.frame = 0;
        }
    }
    return o.dir == kCasting;
}

void FlyStraight(cEnemyObjectBase& o) {
    if (o.dir != kWalking) return;
    // param3 is copied again on every flying call, so nothing done during a cast changes the
    // course.
    o.angle = o.param3;
    o.MoveStraight();
    o.look = 0;
    if (o.frame > 240) {
        o.dir = kCasting;
        o.look = 1;
        o.frame = 0;
    }
}

void EndCast(cEnemyObjectBase& o, int32_t endAfter, int32_t restartFrame) {
    if (o.frame > endAfter) {
        o.dir = kWalking;
        o.look = 0;
        o.frame = restartFrame;
    }
}

void Charge(const cEnemyObjectBase& o) { ObjectHelpers::Effect(o.x, o.y, 9, 0, 0); }

int32_t AngleToPlayer(const cEnemyObjectBase& o) { return VelaMath::Atan2(player.lastX - o.x, player.lastY - o.y); }

void Shot(float x, float y, int32_t pattern, float speed, int32_t angle, int32_t p4) {
    objectManager.CreateObject(x, y, EnemyBullet::kKind, pattern, speed, angle, p4);
}

// A wizard whose vx is exactly 0 counts as facing left.
bool WizardFacesRight(const cEnemyObjectBase& o) { return o.vx > 0.0f; }

bool FlyerFacesRight(const cEnemyObjectBase& o) {
    return VelaMath::Cos(static_cast<uint16_t>(o.angle)) > 0.0f;
}

void DrawWizard(cEnemyObjectBase& o, float rowTop) {
    int32_t cell;
    // While walking, animFrame wraps past 35, giving cells 0 to 3. While casting it sticks at 10,
    // so cell 4 shows first and cell 5 stays after. Facing right adds 7: walking animFrame 20
    // facing right gives cell 9 at x 459.
    if (o.look == 0) {
        if (o.animFrame > 35) o.animFrame = 0;
        cell = o.animFrame / 9;
    } else {
        if (o.animFrame > 9) o.animFrame = 10;
        cell = o.animFrame / 10 + 4;
    }
    if (cell < 0) cell = 0;
    if (WizardFacesRight(o)) cell += 7;
    ObjectHelpers::QueueCell(SpriteSlots::kMahoutukai, static_cast<float>(cell * 51), rowTop, 51.0f, 80.0f,
                             o.x - 25.0f, o.y - 48.0f);
}

void DrawFlyer(cEnemyObjectBase& o, float rowTop) {
    // animFrame wraps past 27, giving cells 0 to 3. Casting adds 8 and facing right adds 4:
    // animFrame 14, casting, facing right gives cell 14 at x 630.
    if (o.animFrame > 27) o.animFrame = 0;
    int32_t cell = o.animFrame < 0 ? 0 : o.animFrame / 7;
    if (o.look == 1) cell += 8;
    if (FlyerFacesRight(o)) cell += 4;
    ObjectHelpers::QueueCell(SpriteSlots::kTobiusa, static_cast<float>(cell * 45), rowTop, 45.0f, 48.0f,
                             o.x - 22.0f, o.y - 23.0f);
}

namespace {

void EnemyFlags(cEnemyObjectBase& o, int32_t kind, int32_t magic) {
    o.kind = kind;
    o.harmful = 1;
    o.killable = 1;
    o.stompable = 1;
    o.bounceTop = 1;
    o.carriesMagic = 1;
    o.magicId = magic;
}

}  // namespace

void MakeWizard(cEnemyObjectBase& o, int32_t kind, int32_t magic) {
    EnemyFlags(o, kind, magic);
    o.hitRadius = 17;
    o.halfWidth = 15;
    o.halfHeight = 30;
    o.angle = 0;
    o.look = 1;
}

void MakeFlyer(cEnemyObjectBase& o, int32_t kind, int32_t magic) {
    EnemyFlags(o, kind, magic);
    o.halfWidth = 25;
    o.halfHeight = 14;
    o.dir = 0;
    o.solid = 0;
}

}  // namespace CasterFrame
