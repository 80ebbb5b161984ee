#include "game/objects/field/MiniTekkyuu.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cMapBase.h"
#include "game/objects/ShotHelpers.h"

namespace {


}  // namespace

MiniTekkyuu::MiniTekkyuu() {
    kind = kKind;
    hitRadius = 10;
    harmful = 1;
    alwaysActive = 1;
}

void MiniTekkyuu::Move() {
    if (vx < 8.0f) vx += 0.1f;
    y += vx;
    // Always active and never stopped by the map, a ball would otherwise stay in the list until the
    // area is left, one more every few seconds for each dog.
    if (y + static_cast<float>(halfHeight) >= static_cast<float>(mapBase.height) + 200.0f) remove = 1;
}

void MiniTekkyuu::DrawSprite() {
    spin = ShotHelpers::Wrap(ShotHelpers::AddAngle(spin, 400));
    ShotHelpers::QueueTurned(SpriteSlots::kCommonEnemy, 920.0f, 230.0f, 27.0f, 27.0f, x - 13.0f, y - 13.0f,
                             27.0f, 27.0f, 0xFFFFFFFF, spin);
}
