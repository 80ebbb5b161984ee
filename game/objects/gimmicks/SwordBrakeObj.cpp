/*
 * Uses the ivy's Give with the sword shot, reach 60, effect 11 and 12 every 4 frames, and removal
 * once frame passes 20.
 */
#include "game/objects/gimmicks/SwordBrakeObj.h"

#include "game/core/cPlayerBullet.h"

SwordBrakeObj::SwordBrakeObj() {
    kind = kKind;
    immuneShotKind = cPlayerBullet::kSword;
}

void SwordBrakeObj::Act() { Give({cPlayerBullet::kSword, 60.0f, 11, 12, 4, 20}); }
