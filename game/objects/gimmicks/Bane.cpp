/*
 * Runs the spring. Act launches the heroine when her feet are exactly on its top, with an upward
 * speed set by dir, and switches it to the bouncing look. DrawSprite plays three bounce cells and
 * then returns to rest. Adjust sets dir from the kind it was made as.
 */
#include "game/objects/gimmicks/Bane.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

Bane::Bane() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    solid = 1;
    look = 0;
    animFrame = 0;
}

float Bane::Launch(int32_t d) {
    // Any dir other than 1 or 2, out-of-range values included, gets the weak -17.
    if (d == 1) return -22.0f;
    if (d == 2) return -28.0f;
    return -17.0f;
}

void Bane::Act() {
    if (!GimmickHelpers::StandingOnTop(*this)) return;
    // A crouching pose is swapped for the matching rising pose so she leaves the spring rising.
    if (player.anim == cPlayer::kPoseCrouchLeft) player.anim = cPlayer::kPoseRiseLeft;
    if (player.anim == cPlayer::kPoseCrouchRight) player.anim = cPlayer::kPoseRiseRight;
    player.vy = Launch(dir);
    look = kBouncing;
    animFrame = 0;
    ObjectHelpers::Sound("SE/bane.wav");
    player.jumpCount = player.jumpHoldFrames + 4;
    player.onGround = 0;
}

void Bane::DrawSprite() {
    const float base = static_cast<float>(dir) * 120.0f;
    if (look == kBouncing && animFrame > 11) look = 0;
    // Each spring's cells start at dir * 120; bouncing steps through animFrame / 4 over 0-11, so
    // dir 2 at animFrame 9 gives x 240 + 80 = 320.
    const float cx = look == kBouncing ? static_cast<float>(animFrame / 4) * 40.0f + base : base;
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, cx, 120.0f, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}

void Bane::Adjust(cEnemyObjectBase& o, KindPlacement& at) { o.dir = at.kind - kKind; }
