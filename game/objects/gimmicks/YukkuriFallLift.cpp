/*
 * Sinks only while she stands on it, speeding up by 0.1 a frame to about 5 and adding its speed to
 * her fall; when she leaves it stops and loses its speed. An object file's dir 3 sinks on its own
 * up to about 3, and dir 2 never moves.
 */
#include "game/objects/gimmicks/YukkuriFallLift.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

YukkuriFallLift::YukkuriFallLift() {
    kind = kKind;
    halfWidth = 60;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    solid = 1;
    vx = 0.0f;
    dir = 0;
}

void YukkuriFallLift::Move() {
    if (dir == 1) {
        if (vx <= 5.0f) vx += 0.1f;
        y += vx;
    } else if (dir == 3) {
        if (vx <= 3.0f) vx += 0.05f;
        y += vx;
    }
}

void YukkuriFallLift::Act() {
    if (dir >= 2) return;
    if (GimmickHelpers::StandingOnTop(*this)) {
        dir = 1;
        player.vy += vx;
    } else {
        // Unlike the timed falling lift, the speed is cleared here, so each new fall starts from
        // rest.
        dir = 0;
        vx = 0.0f;
    }
}

void YukkuriFallLift::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, 120.0f, 80.0f, 120.0f, 40.0f, x - 60.0f, y - 20.0f);
}
