// The walk cycle of the small walking enemies: five cells of 41 x 32 in one row of a sheet, the cells
// of the right-facing walk five further along, stepped faster the faster the walker goes. Also the
// make-up every small rabbit shares.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class cEnemyObjectBase;

namespace WalkCycle {

constexpr int32_t kCellWidth = 41;
constexpr int32_t kCellHeight = 32;
constexpr int32_t kRightFacingCells = 6;  // cells 6-10 face right; 0-4 face left
constexpr int32_t kRabbitSheet = SpriteSlots::kUsagi;  // "img/usagi.png"

// Frames per cell at a horizontal speed: 9 − t for t = |trunc(vx)| up to 7, 3 from 8 on.
int32_t Period(float vx);

// The cell of the walk for the object's animFrame and vx; wraps animFrame back to 0 after five cells.
int32_t Cell(cEnemyObjectBase& o);

// Queues the walk's cell from the row at `rowTop` of a sheet, drawn 20 left of and 12 above the
// object's centre.
void Draw(cEnemyObjectBase& o, float rowTop, int32_t slot = kRabbitSheet);

// The small rabbits' shared make-up: hit radius 10, harmful, killable, stompable, bounced off.
void MakeSmallRabbit(cEnemyObjectBase& o, int32_t kind);

}  // namespace WalkCycle
