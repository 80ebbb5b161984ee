/*
 * Sets its fields directly rather than through WalkCycle::MakeSmallRabbit, and draws from the
 * rabbit sheet's 96 by 100 cells.
 */
#include "game/objects/rabbits/BigBallUsagi.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/rabbits/WalkCycle.h"

namespace {

constexpr int32_t kRollingMagic = 8;

}  // namespace

BigBallUsagi::BigBallUsagi() {
    kind = kKind;
    hp = 10.0f;
    coins = 10.0f;
    hitRadius = 25;
    halfWidth = 46;
    halfHeight = 47;
    harmful = 1;
    killable = 1;
    bounceTop = 1;
    carriesMagic = 1;
    magicId = kRollingMagic;
}

void BigBallUsagi::Move() { MoveFallOnly(); }

void BigBallUsagi::Act() { HitMapOnly(); }

void BigBallUsagi::DrawSprite() {
    if (animFrame > 55) animFrame = 0;
    // animFrame wraps after 55, giving cells 0 to 7, and the cell is drawn centred on x, y.
    const int32_t cell = animFrame < 0 ? 0 : animFrame / 7;
    ObjectHelpers::QueueCell(WalkCycle::kRabbitSheet, static_cast<float>(cell * 96), vx < 0.0f ? 288.0f : 388.0f,
                             96.0f, 100.0f, x - 48.0f, y - 50.0f);
}
