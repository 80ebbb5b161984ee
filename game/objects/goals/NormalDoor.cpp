#include "game/objects/goals/NormalDoor.h"

#include <algorithm>

#include "game/core/AreaFiles.h"
#include "game/core/SpriteSlots.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"

namespace {

// The exit cell comes from the object file: any number there must give a point on the map's scale
// rather than overflow.
int32_t TargetPixel(int32_t cell) {
    const int64_t limit = static_cast<int64_t>(AreaFiles::kCoordinateLimit);
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{40} * cell, -limit, limit));
}

}  // namespace

NormalDoor::NormalDoor() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 40;
}

void NormalDoor::Act() {
    // Not while a magic still holds her, and not twice while one door entry runs.
    if (player.magicTimer >= 1 || stagePlay.enterDoor != 0 || !ObjectHelpers::PlayerEntering(*this)) return;
    stagePlay.enterDoor = 1;
    stagePlay.doorTimer = 0;
    areaInfo.targetArea = dir;
    areaInfo.targetX = TargetPixel(param3);
    areaInfo.targetY = TargetPixel(param4);
    StartWipe(kWipeStripes);
    ObjectHelpers::Sound("SE/dooropen.wav");
}

void NormalDoor::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonMapChips, vx == 0.0f ? 0.0f : 40.0f, 40.0f, 40.0f, 80.0f,
                             x - 20.0f, y - 40.0f);
}
