// The route player in a world's world-select hall (stage 9 of each world, entered from the map's
// world-select node): she walks to the door of the world the route goes on in and goes through it.
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/objects/goals/WorldSelectDoor.h"
#include "tools/gamehost/RoutePlayer.h"

namespace gamehost {

bool RoutePlayer::FindWorldDoor() {
    if (areaInfo.stage != kWorldSelectStage) return false;
    // The world of the list's next entry, or the one she came from when the list ends here.
    int32_t world = next_ < stages_.size() ? stages_[next_].world : areaInfo.world;
    if (!WorldSelectDoor::WorldOpen(world)) world = areaInfo.world;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        // A door keeps its world as its direction.
        if (o->remove || o->kind != WorldSelectDoor::kKind || o->dir != world) continue;
        TargetDoor(o->x, o->y);
        return true;
    }
    return false;
}

}  // namespace gamehost
