// The sheets the field enemies draw from, and the make-up most of them share.
#pragma once

#include <cstdint>

class cEnemyObjectBase;

namespace FieldEnemySheet {

constexpr int32_t kCommonEnemies = 12;  // "img/commonenemy01.png"
constexpr int32_t kDesertEnemies = 16;  // "img/sabakuenemy.png"

// Harmful, killable, stompable and bounced off; the kind and hit radius given.
void MakeEnemy(cEnemyObjectBase& o, int32_t kind, int32_t hitRadius);

}  // namespace FieldEnemySheet
