#include "game/objects/rabbits/WalkCycle.h"

#include <cstdlib>

#include "game/core/cEnemyObjectBase.h"
#include "game/objects/ObjectHelpers.h"

namespace WalkCycle {

int32_t Period(float vx) {
    // Truncated toward zero before the magnitude is taken; speeds beyond an int's range count as fast.
    const float a = vx < 0.0f ? -vx : vx;
    if (!(a < 8.0f)) return 3;
    return 9 - static_cast<int32_t>(a);
}

int32_t Cell(cEnemyObjectBase& o) {
    const int32_t p = Period(o.vx);
    if (o.animFrame >= 5 * p) o.animFrame = 0;
    // A negative count (never made by the draw pass) would pick a cell before the row.
    const int32_t step = o.animFrame < 0 ? 0 : o.animFrame / p;
    return o.vx < 0.0f ? step : step + kRightFacingCells;
}

void Draw(cEnemyObjectBase& o, float rowTop, int32_t slot) {
    const int32_t cell = Cell(o);
    ObjectHelpers::QueueCell(slot, static_cast<float>(cell * kCellWidth), rowTop, kCellWidth, kCellHeight,
                             o.x - 20.0f, o.y - 12.0f);
}

void MakeSmallRabbit(cEnemyObjectBase& o, int32_t kind) {
    o.kind = kind;
    o.hitRadius = 10;
    o.harmful = 1;
    o.killable = 1;
    o.stompable = 1;
    o.bounceTop = 1;
}

}  // namespace WalkCycle
