/*
 * Runs the archer as a two-state machine on dir. Act wakes her after a rest and a range check,
 * holds the draw pose and fires on the release frame. DrawSprite ends the shot by returning her to
 * waiting once the animation runs out.
 */
#include "game/objects/field/ArrowGirl.h"

#include <cmath>

#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"
#include "game/objects/field/FieldEnemySheet.h"

namespace {

constexpr int32_t kArrowMagic = 13;
constexpr int32_t kAimEffect = 35;
constexpr int32_t kHoldFrame = 20;  // the animation frame held while the bow is drawn

}  // namespace

ArrowGirl::ArrowGirl() {
    FieldEnemySheet::MakeEnemy(*this, kKind, 20);
    carriesMagic = 1;
    magicId = kArrowMagic;
}

void ArrowGirl::Act() {
    // More than 190 counts must pass since the last state change, which also spaces her shots; a
    // param4 other than 0 or 1 never wakes her.
    if (dir == kWaiting && frame > 190) {
        const float d = std::fabs(player.lastX - x);
        const bool near = (param4 == 0 && d <= 350.0f) || (param4 == 1 && d <= 800.0f);
        if (near) {
            // vx is set to plus or minus 1 to store which way she faces; the arrow's direction and
            // the drawn cells read its sign.
            vx = player.lastX > x ? 1.0f : -1.0f;
            dir = kShooting;
            frame = 0;
            animFrame = 0;
        }
    }
    if (dir != kShooting) return;
    // Pinning animFrame to 20 from frame 20 to 160 holds the drawn bow; after 160 it runs on and
    // later reaches kReleaseFrame 26, where the arrow is fired.
    if (frame >= 20 && frame <= 160) animFrame = kHoldFrame;
    if (frame == 140) ObjectHelpers::Effect(x, y, kAimEffect, 0, 0);
    if (animFrame == kReleaseFrame) {
        ObjectHelpers::Sound("SE/shot_s.wav");
        CasterFrame::Shot(x, y, kArrowPattern, vx >= 0.0f ? kArrowSpeed : -kArrowSpeed, 0, 0);
    }
}

void ArrowGirl::DrawSprite() {
    constexpr float kRow = 565.0f;
    const bool left = vx < 0.0f;
    float sx;
    if (dir == kShooting) {
        // The drawing ends the shot: past the last frame she waits again.
        if (animFrame > 38) {
            animFrame = 39;
            dir = kWaiting;
        }
        // Cells are 60 wide: animFrame 26 facing right gives 6 + 12 = 18, source x 1080.
        const int32_t cell = (animFrame < 0 ? 0 : animFrame / 4) + (left ? 1 : 12);
        sx = 60.0f * static_cast<float>(cell);
    } else {
        sx = left ? 0.0f : 660.0f;
    }
    ObjectHelpers::QueueCell(FieldEnemySheet::kCommonEnemies, sx, kRow, 60.0f, 80.0f, x - 30.0f, y - 40.0f);
}

// Only the placed point moves up; the object itself is left unchanged.
void ArrowGirl::Adjust(cEnemyObjectBase& /*o*/, KindPlacement& at) { at.y -= 20.0f; }
