/*
 * A rock block that ignores the ball and rock shots: only a ground-strike shot within 40 pixels,
 * edge included, breaks it, with debris effect 55. Its picture comes from row 280 of the map
 * chips.
 */
#include "game/objects/gimmicks/BrakeBlock_acs.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

BrakeBlock_acs::BrakeBlock_acs() { kind = kKind; }

void BrakeBlock_acs::Act() {
    GimmickHelpers::ForEachActiveShot([this](cPlayerBullet& shot) {
        if (shot.kind == cPlayerBullet::kGroundStrike && GimmickHelpers::ShotWithin(shot, *this, kReach, true)) {
            Break(55);
        }
    });
}

void BrakeBlock_acs::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonMapChips, 0.0f, 280.0f, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}
