/*
 * Runs the carryable block. Act tests the map and picks the block up when her edge meets its side,
 * her top or bottom lies within its height, DASH is held and no magic is active. It drops the
 * block on hurt, on releasing DASH, on crouching or on rolling. Move either applies friction or
 * pins the block beside her. Carrying clears solid and sets player.carrying; Drop restores both.
 */
#include "game/objects/gimmicks/CareerBlock.h"

#include "game/core/GameInput.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

namespace {

// Poses 1, 3, 5, 7, 9 and 15 put the block on her left, and 0, 2, 4, 6, 8 and 14 on her right; any
// other pose leaves x where it was.
bool FacingLeftPose(int32_t pose) {
    switch (pose) {
        case 1: case 3: case 5: case 7: case 9: case 15: return true;
        default: return false;
    }
}

bool FacingRightPose(int32_t pose) {
    switch (pose) {
        case 0: case 2: case 4: case 6: case 8: case 14: return true;
        default: return false;
    }
}

}  // namespace

CareerBlock::CareerBlock() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    solid = 1;
    look = 1;
}

void CareerBlock::Move() {
    if (dir == 0) {
        MoveFriction();
    } else if (dir == 1) {
        // The block follows her height every frame, but x moves only for a listed pose.
        y = player.lastY;
        if (FacingLeftPose(player.anim)) {
            x = player.lastX - kCarryOffset;
        } else if (FacingRightPose(player.anim)) {
            x = player.lastX + kCarryOffset;
        }
    }
}

void CareerBlock::Drop(bool step) {
    dir = 0;
    solid = 1;
    player.carrying = 0;
    if (step) x += player.FacingRight() ? kDropStep : -kDropStep;
    // The block keeps her horizontal speed, which friction then slows once dir is back to 0.
    vx = player.vx;
}

void CareerBlock::Act() {
    HitMap();

    const float top = player.lastY - static_cast<float>(player.halfHeight);
    const float bottom = player.lastY + static_cast<float>(player.halfHeight);
    const float low = y - static_cast<float>(halfHeight);
    const float high = y + static_cast<float>(halfHeight);
    // Only her top or her bottom edge lying inside the block's vertical span counts, edges
    // included.
    const bool spans = (low <= top && top <= high) || (low <= bottom && bottom <= high);
    // This is exact equality, so a gap of any fraction of a pixel fails.
    const bool besideHer = boxLeft == player.hitRight || boxRight == player.hitLeft;
    if (spans && besideHer && (heldButtons & kButtonDash) != 0 && !player.magicActive) {
        dir = 1;
        vy = 0.0f;
        solid = 0;
        player.carrying = 1;
    }

    if (dir == 1) {
        // Being hurt drops the block in place, while the other reasons also push it 5 pixels the
        // way she faces.
        if (player.hurt) {
            Drop(false);
        } else if ((idleButtons & kButtonDash) != 0 || player.Crouching() ||
                   player.magic == cPlayer::kMagicRolling) {
            Drop(true);
        }
    }
    UpdateBox();
}

void CareerBlock::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, 720.0f, 40.0f, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}
