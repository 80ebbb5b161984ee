/*
 * Draws one wing-beat cell of the flying dog from sheet slot 12, choosing the cell from animFrame
 * and the sign of vx.
 */
#include "game/objects/FlyingDogCells.h"

#include "game/core/cEnemyObjectBase.h"
#include "game/objects/ObjectHelpers.h"

namespace FlyingDogCells {

void Draw(cEnemyObjectBase& o, float left) {
    if (o.animFrame > 35) o.animFrame = 0;
    // animFrame 0-35 gives poses 0-3 (35 / 9 = 3), and vx >= 0 adds 4. So animFrame 20 with vx 1
    // picks cell 6, at source x 330.
    const int32_t cell = o.animFrame / 9 + (o.vx >= 0.0f ? 4 : 0);
    ObjectHelpers::QueueCell(12, 55.0f * static_cast<float>(cell), 230.0f, 55.0f, 35.0f, o.x - left, o.y - 17.0f);
}

}  // namespace FlyingDogCells
