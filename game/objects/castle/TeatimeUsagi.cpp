/*
 * A stationary rabbit whose Move and Act do nothing. Its two-state sip cycle lives in DrawSprite,
 * so its state changes only when it is drawn.
 */
#include "game/objects/castle/TeatimeUsagi.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"

namespace {

constexpr int32_t kResting = 0;
constexpr int32_t kSipping = 1;

}  // namespace

TeatimeUsagi::TeatimeUsagi() {
    kind = kKind;
    maxFall = 0.0f;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
    carriesMagic = 1;
    magicId = 22;
}

void TeatimeUsagi::Move() { EmptyVirtual(); }

void TeatimeUsagi::Act() { EmptyVirtual(); }

void TeatimeUsagi::DrawSprite() {
    // Only the drawing acts: a sip every 160 frames.
    if (dir == kResting && frame > 159) {
        dir = kSipping;
        frame = 0;
        animFrame = 0;
    }
    // Sipping lasts 48 frames, four 58-pixel cells of 12 frames each, and then it returns to rest
    // with both counters cleared.
    if (dir == kSipping && animFrame > 47) {
        dir = kResting;
        frame = 0;
        animFrame = 0;
    }
    const float sx = dir == kSipping ? 665.0f + 58.0f * static_cast<float>(animFrame / 12) : 665.0f;
    ObjectHelpers::QueueCell(SpriteSlots::kCommonEnemy, sx, 49.0f, 58.0f, 60.0f, x - 29.0f, y - 30.0f);
}

void TeatimeUsagi::Adjust(cEnemyObjectBase& /*o*/, KindPlacement& at) { at.y -= 10.0f; }
