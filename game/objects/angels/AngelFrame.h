// What the angels of the sky share: their make-up (size, flags, life), their shots, and their
// drawing on the lake enemies' sheet, the rabbits' row by colour and pose, the girls' by colour.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class cEnemyObjectBase;

namespace AngelFrame {

constexpr int32_t kSheet = SpriteSlots::kMizuumiEnemy;

// Hit radius 33, 38 x 41, state 0, the enemy flags; hp and coins as given.
void Make(cEnemyObjectBase& o, int32_t kind, float hp, float coins);

// An enemy shot (kind 400) at (x, y): pattern, speed, direction.
void Shot(float x, float y, int32_t pattern, float speed, int32_t angle);
// A ring of `count` shots from the object, the k-th (k = 1..count) at k × step.
void Ring(const cEnemyObjectBase& o, int32_t count, int32_t step, int32_t pattern, float speed);

// The angel rabbit's 78 x 83 cell of the row at `rowTop`; it faces right while cos(angle) > 0.
void DrawRabbit(cEnemyObjectBase& o, float rowTop);
// The angel girl's 80 x 100 cell of the row at `rowTop`.
void DrawGirl(cEnemyObjectBase& o, float rowTop);

}  // namespace AngelFrame
