/*
 * Measures the heroine from an object using her last recorded position, player.lastX and lastY,
 * rather than her current one.
 */
#include "game/objects/castle/CastleFrame.h"

#include <cmath>

#include "engine/core/VelaMath.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cPlayer.h"

namespace CastleFrame {

float PlayerDx(const cEnemyObjectBase& o) { return std::fabs(player.lastX - o.x); }

float PlayerDy(const cEnemyObjectBase& o) { return std::fabs(player.lastY - o.y); }

float PlayerDistance(const cEnemyObjectBase& o) {
    const float dx = player.lastX - o.x;
    const float dy = player.lastY - o.y;
    return std::sqrt(dx * dx + dy * dy);
}

int32_t AngleToPlayer(const cEnemyObjectBase& o) { return VelaMath::Atan2(player.lastX - o.x, player.lastY - o.y); }

// Adding 30 to her y aims at a point 30 pixels below her recorded position.
int32_t AngleToChest(const cEnemyObjectBase& o) {
    return VelaMath::Atan2(player.lastX - o.x, player.lastY + 30.0f - o.y);
}

// The test is >=, so an object at exactly her x counts her as on its right.
bool PlayerRightOrLevel(const cEnemyObjectBase& o) { return player.lastX >= o.x; }

}  // namespace CastleFrame
