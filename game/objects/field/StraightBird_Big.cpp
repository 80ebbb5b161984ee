/*
 * Flies the big bird with the shared fall movement. Whenever frame is a multiple of 180 it spawns
 * a diving bird at its centre, passing twice its own vx as the new bird's speed.
 */
#include "game/objects/field/StraightBird_Big.h"

#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/field/FieldEnemySheet.h"
#include "game/objects/field/StraightBird.h"

StraightBird_Big::StraightBird_Big() {
    FieldEnemySheet::MakeEnemy(*this, kKind, 20);
    halfWidth = 30;
    halfHeight = 16;
    maxFall = 0.0f;
}

void StraightBird_Big::Move() {
    MoveFall();
    // Frame 0 also counts as a multiple, as do 180, 360 and so on.
    if (frame % kReleaseEvery == 0) objectManager.CreateObject(x, y, StraightBird::kKind, 0, 2.0f * vx, 0, 0);
}

void StraightBird_Big::DrawSprite() {
    if (animFrame > 7) animFrame = 0;
    // There are two cells per facing (animFrame / 4 over 0-7); facing right adds 2, giving cells
    // 2-3 at x 110 and 165.
    const int32_t cell = (animFrame < 0 ? 0 : animFrame / 4) + (vx < 0.0f ? 0 : 2);
    ObjectHelpers::QueueCell(FieldEnemySheet::kCommonEnemies, 55.0f * static_cast<float>(cell), 265.0f, 55.0f,
                             40.0f, x - 26.0f, y - 20.0f);
}
