// What the castle's and the angels' classes share: distances and angles to the heroine, and the
// angle arithmetic they use.
#pragma once

#include <cstdint>

class cEnemyObjectBase;

namespace CastleFrame {

// |heroine's last x − x| and |last y − y|.
float PlayerDx(const cEnemyObjectBase& o);
float PlayerDy(const cEnemyObjectBase& o);
// The straight-line distance to her last position.
float PlayerDistance(const cEnemyObjectBase& o);
// The 16-bit angle to her last position, and to her chest (30 pixels below it).
int32_t AngleToPlayer(const cEnemyObjectBase& o);
int32_t AngleToChest(const cEnemyObjectBase& o);
// Whether she stands right of the object or level with it.
bool PlayerRightOrLevel(const cEnemyObjectBase& o);

}  // namespace CastleFrame
