/*
 * Runs the rock block. Act breaks it when the heroine in the ball form comes within 65 pixels, or
 * when an active rock or explosion shot touches it. Break plays the sound, flags removal and
 * scatters the effects; the ground-strike block reuses it with its own debris kind.
 */
#include "game/objects/gimmicks/BrakeBlock.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

BrakeBlock::BrakeBlock() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    solid = 1;
    dir = 0;
}

void BrakeBlock::Break(int32_t debris) {
    ObjectHelpers::Sound("SE/rockbrake.wav");
    remove = 1;
    // Four bursts of effect 12 and six of the debris kind are scattered, each at a random angle.
    for (int32_t i = 0; i < 4; ++i) ObjectHelpers::Effect(x, y, 12, 7, ShotHelpers::RandomAngle());
    for (int32_t i = 0; i < 6; ++i) ObjectHelpers::Effect(x, y, debris, 6, ShotHelpers::RandomAngle());
}

void BrakeBlock::Act() {
    if (player.magic == cPlayer::kMagicRolling && ObjectHelpers::PlayerWithin(*this, kBallReach)) Break();
    GimmickHelpers::ForEachActiveShot([this](cPlayerBullet& shot) {
        if (shot.style != cPlayerBullet::kRock && shot.style != cPlayerBullet::kExplosion) return;
        if (!GimmickHelpers::ShotTouches(shot, *this)) return;
        // The touching shot pays one of its hits for the block.
        --shot.hitsLeft;
        Break();
    });
}

void BrakeBlock::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonMapChips, 0.0f, 0.0f, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}
