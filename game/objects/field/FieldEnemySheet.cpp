/*
 * Gives an enemy its kind and hit radius and sets the four flags most field enemies share, leaving
 * every other field as it is.
 */
#include "game/objects/field/FieldEnemySheet.h"

#include "game/core/cEnemyObjectBase.h"

namespace FieldEnemySheet {

void MakeEnemy(cEnemyObjectBase& o, int32_t kind, int32_t hitRadius) {
    o.kind = kind;
    o.hitRadius = hitRadius;
    o.harmful = 1;
    o.killable = 1;
    o.stompable = 1;
    o.bounceTop = 1;
}

}  // namespace FieldEnemySheet
