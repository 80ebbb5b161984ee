/*
 * Makes the snake a harmful enemy with a hit radius of 20 that only falls and hits the map. It
 * draws a 66 by 14 cell from the desert sheet, chosen by facing and animFrame.
 */
#include "game/objects/field/Hebisan.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/field/FieldEnemySheet.h"

Hebisan::Hebisan() {
    FieldEnemySheet::MakeEnemy(*this, kKind, 20);
    halfHeight = 8;
    maxFall = 4.0f;
}

void Hebisan::Move() { MoveFallOnly(); }

void Hebisan::Act() { HitMapOnly(); }

void Hebisan::DrawSprite() {
    if (animFrame > 27) animFrame = 0;
    const int32_t cell = (animFrame < 0 ? 0 : animFrame / 7) + (vx < 0.0f ? 0 : 4);
    ObjectHelpers::QueueCell(FieldEnemySheet::kDesertEnemies, 370.0f, 14.0f * static_cast<float>(cell), 66.0f,
                             14.0f, x - 33.0f, y - 7.0f);
}
