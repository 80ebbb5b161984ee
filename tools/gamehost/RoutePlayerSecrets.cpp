// The route player's way to a stage's secret goal: the door whose room holds it (known from the
// area's object file, which the program reads from its data folder), then the goal itself.
#include <vector>

#include "game/core/AreaFiles.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/objects/goals/StageClear_Secret.h"
#include "tools/gamehost/RoutePlayer.h"

namespace gamehost {

namespace {

// The secret goal takes her in a narrow band just past its pole: she aims at its middle.
constexpr float kSecretBandMiddle = 45.0f;
// Below the goal's top, as the road's goal takes her.
constexpr float kGoalBelow = 40.0f;

}  // namespace

bool RoutePlayer::AreaHoldsSecretGoal(int32_t area) {
    const int32_t key = (areaInfo.world * 100 + areaInfo.stage) * 100 + area;
    if (const auto it = secretAreas_.find(key); it != secretAreas_.end()) return it->second;
    bool holds = false;
    std::vector<char> buffer;
    if (AreaFiles::ReadFileToBuffer(AreaFiles::ObjectFileName(areaInfo.world, areaInfo.stage, area),
                                    &buffer)) {
        AreaFiles::ReadObjectLines(
            std::string_view(buffer.data(), buffer.size() - 1),
            [&](const AreaFiles::ObjectLine& o) { holds = holds || o.kind == StageClear_Secret::kKind; });
    }
    secretAreas_[key] = holds;
    return holds;
}

bool RoutePlayer::FindSecretWay() {
    if (!secretRun_) return false;
    const cEnemyObjectBase* door = nullptr;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove) continue;
        if (o->kind == StageClear_Secret::kKind) {
            targetX_ = o->x + kSecretBandMiddle;
            targetY_ = o->y + kGoalBelow;
            targetFound_ = true;
            return true;
        }
        // A door keeps the area it leads to as its direction.
        if (o->kind == ObjectKinds::kNormalDoor && o->dir != areaInfo.area && AreaHoldsSecretGoal(o->dir))
            door = o;
    }
    if (door == nullptr) return false;
    TargetDoor(door->x, door->y);
    return true;
}

}  // namespace gamehost
