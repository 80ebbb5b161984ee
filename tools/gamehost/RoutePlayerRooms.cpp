// The route player in a room of a stage that the route names, one with no way back (the staff roll):
// she goes through its door, stands and watches it, and once its results show she presses MAGIC,
// which leaves for the title.
#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/objects/scene/StaffRollEnd.h"
#include "tools/gamehost/RoutePlayer.h"

namespace gamehost {

bool RoutePlayer::FindRoomDoor() {
    if (room_ == 0 || areaInfo.area == room_) return false;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        // A door keeps the area it leads to as its direction.
        if (o->remove || o->kind != ObjectKinds::kNormalDoor || o->dir != room_) continue;
        TargetDoor(o->x, o->y);
        return true;
    }
    return false;
}

uint16_t RoutePlayer::InRoom() {
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove || o->kind != StaffRollEnd::kKind || o->frame < StaffRollEnd::kResultsFrame) continue;
        // The results take a press, one frame after one let go.
        return (last_ & kButtonMagic) != 0 ? 0 : kButtonMagic;
    }
    // Its pictures come past her where she came in: she waits for them there.
    return 0;
}

void RoutePlayer::RoomLeft() {
    room_ = 0;
    if (next_ >= stages_.size()) done_ = true;
}

}  // namespace gamehost
