/*
 * Move swings the lift along x, refreshes its box and moves her by the lift's vx when the standing
 * flag from the previous Act is set. Act only recomputes that flag.
 */
#include "game/objects/gimmicks/Lift_sayuu.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

Lift_sayuu::Lift_sayuu() {
    kind = kKind;
    halfWidth = 60;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    solid = 1;
}

void Lift_sayuu::Move() {
    MoveSwingX(kSwingStep);
    UpdateBox();
    if (standing) player.x += vx;
}

void Lift_sayuu::Act() { standing = GimmickHelpers::StandingOnTop(*this) ? 1 : 0; }

void Lift_sayuu::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, 0.0f, 0.0f, 120.0f, 40.0f, x - 60.0f, y - 20.0f);
}

// The placement's p2 goes straight into maxFall, unconverted.
void Lift_sayuu::Adjust(cEnemyObjectBase& o, KindPlacement& at) { o.maxFall = at.p2; }
