/*
 * A flying ball that moves along its angle each frame, reverses at floor or ceiling, and flings
 * the heroine straight away from its centre when she comes within reach. If she is invincible when
 * she touches it, it sets its hp to 0 instead, and Move destroys it the next frame.
 */
#include "game/objects/castle/BiriUsa.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/castle/CastleFrame.h"

BiriUsa::BiriUsa() {
    kind = kKind;
    hp = 3.0f;
    coins = 1.0f;
    halfWidth = 35;
    halfHeight = 35;
    hitRadius = 40;
    maxFall = 0.0f;
    carriesMagic = 1;
    magicId = 12;
}

void BiriUsa::Move() {
    MoveStraight();
    // The staff wears it down (it is not killable by shots).
    if (hp <= 0.0f) Die();
}

void BiriUsa::Act() {
    if (param4 == 0) {
        HitMap();
        // 32768 is half of the 16-bit turn, so a hit on floor or ceiling sends it back the way it
        // came.
        if (onGround || hitCeiling) angle = ShotHelpers::Wrap(angle + 32768);
    }
    // A ball already going to pieces throws no one.
    if (hp <= 0.0f) return;
    // Touch reach is both radii added together, the ball's 40 and her hurt radius.
    const float reach = static_cast<float>(hitRadius + player.hurtRadius);
    if (CastleFrame::PlayerDistance(*this) > reach) return;
    ObjectHelpers::Effect(x, y, 15, 9, ShotHelpers::RandomAngle());
    if (player.invincible) {
        hp = 0.0f;
        return;
    }
    // Even anim values get the left falling pose and odd ones the right.
    player.anim = player.anim % 2 == 0 ? cPlayer::kPoseFallLeft : cPlayer::kPoseFallRight;
    player.onLadder = 0;
    player.hurt = 0;
    player.unhurt = 0;
    ObjectHelpers::Sound("SE/bane.wav");
    const int32_t a = CastleFrame::AngleToPlayer(*this);
    // The angle runs from the ball to her, so she is thrown at 15 a frame directly away from it.
    player.vx = kThrowSpeed * ShotHelpers::Cos(a);
    player.vy = kThrowSpeed * ShotHelpers::Sin(a);
}

void BiriUsa::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kUsagi, 492.0f, 0.0f, 98.0f, 98.0f, x - 49.0f, y - 49.0f);
    // At 6000 of the 65536-unit turn per drawn frame, the glow goes round once in about 11 frames.
    spin = ShotHelpers::Wrap(spin + 6000);
    ShotHelpers::QueueTurned(SpriteSlots::kAddEffect, 861.0f, 60.0f, 98.0f, 98.0f, x - 49.0f, y - 49.0f,
                             98.0f, 98.0f, 0xFFFFFFFFu, spin);
}

void BiriUsa::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    at.x += 20.0f;
    at.y += 40.0f;
    o.angle = at.p3;
}
