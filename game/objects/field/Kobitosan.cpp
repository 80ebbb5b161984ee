/*
 * Sets up the dwarf as an enemy with a hit radius of 20, no fall and magic id 5. It draws it by
 * animFrame in cells 36 pixels wide, 0 to 8 facing left and 9 to 17 otherwise.
 */
#include "game/objects/field/Kobitosan.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/field/FieldEnemySheet.h"

namespace {

constexpr int32_t kMagic = 5;

}  // namespace

Kobitosan::Kobitosan() {
    FieldEnemySheet::MakeEnemy(*this, kKind, 20);
    halfWidth = 14;
    halfHeight = 18;
    maxFall = 0.0f;
    carriesMagic = 1;
    magicId = kMagic;
}

void Kobitosan::DrawSprite() {
    if (animFrame > 62) animFrame = 0;
    const int32_t cell = (animFrame < 0 ? 0 : animFrame / 7) + (vx < 0.0f ? 0 : 9);
    ObjectHelpers::QueueCell(FieldEnemySheet::kCommonEnemies, 36.0f * static_cast<float>(cell), 305.0f, 36.0f,
                             36.0f, x - 18.0f, y - 15.0f);
}
