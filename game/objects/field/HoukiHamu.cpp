/*
 * Moves the broom hamster straight by vx each Move and drops its magic while dir is 0. It draws
 * one of four 60 by 40 cells picked by dir and facing.
 */
#include "game/objects/field/HoukiHamu.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/field/FieldEnemySheet.h"

namespace {

constexpr int32_t kBroomMagic = 6;

}  // namespace

HoukiHamu::HoukiHamu() {
    FieldEnemySheet::MakeEnemy(*this, kKind, 10);
    carriesMagic = 1;
    magicId = kBroomMagic;
}

void HoukiHamu::Move() {
    x += vx;
    if (dir == 0) {
        carriesMagic = 0;
        magicId = 0;
    }
}

void HoukiHamu::DrawSprite() {
    const float sx = (dir == 0 ? 320.0f : 440.0f) + (vx < 0.0f ? 0.0f : 60.0f);
    ObjectHelpers::QueueCell(FieldEnemySheet::kCommonEnemies, sx, 0.0f, 60.0f, 40.0f, x - 30.0f, y - 20.0f);
}
