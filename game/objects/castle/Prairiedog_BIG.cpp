/*
 * A pop-up enemy with three states kept in dir. It stays hidden until frame reaches param3, shoots
 * for 100 frames with fireballs at frames 40 and 50, then hides for 70 frames before going back to
 * hidden. DrawSprite plays the rising cells forward and the sinking ones backward.
 */
#include "game/objects/castle/Prairiedog_BIG.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

namespace {

constexpr int32_t kHidden = 0;
constexpr int32_t kShooting = 1;
constexpr int32_t kHiding = 2;
constexpr int32_t kFireball = 8;
// This is three quarters of the 65536-unit turn.
constexpr int32_t kUp = 49152;

}  // namespace

Prairiedog_BIG::Prairiedog_BIG() {
    kind = kKind;
    hp = 3.0f;
    coins = 3.0f;
    halfWidth = 25;
    halfHeight = 14;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
    carriesMagic = 1;
    magicId = 14;
}

void Prairiedog_BIG::Move() {
    if (dir == kHidden) {
        if (frame >= param3) {
            dir = kShooting;
            frame = 0;
            animFrame = 0;
        }
    } else if (dir == kShooting) {
        if (frame == 40 || frame == 50) {
            ObjectHelpers::Sound("SE/magic_fire.wav");
            // An offset of up to 4999 units leans the shot toward her side: it is added when she
            // is right of the dog and taken away otherwise.
            const int32_t r = ObjectHelpers::Random() % 5000;
            CasterFrame::Shot(x, y, kFireball, vx, player.lastX > x ? kUp + r : kUp - r, 0);
        }
        if (frame > 99) {
            dir = kHiding;
            frame = 0;
        }
    } else if (dir == kHiding) {
        if (frame > 69) {
            dir = kHidden;
            frame = 0;
        }
    }
}

void Prairiedog_BIG::Act() { EmptyVirtual(); }

void Prairiedog_BIG::DrawSprite() {
    float sx = 440.0f;
    if (dir == kShooting) {
        // Clamped at 35, the cell index stops at 3 (35 / 9), holding the last of four cells.
        if (animFrame > 35) animFrame = 35;
        sx += 50.0f * static_cast<float>(animFrame / 9);
    } else if (dir == kHiding) {
        // animFrame is not reset on entering hiding, so it starts from the held cell and steps
        // back 2 per draw, playing the rise in reverse down to cell 0.
        animFrame = animFrame > 2 ? animFrame - 2 : 0;
        sx += 50.0f * static_cast<float>(animFrame / 9);
    }
    ObjectHelpers::QueueCell(SpriteSlots::kCommonEnemy, sx, 230.0f, 50.0f, 55.0f, x - 25.0f, y - 23.0f);
}

void Prairiedog_BIG::Adjust(cEnemyObjectBase& /*o*/, KindPlacement& at) { at.y -= 10.0f; }
