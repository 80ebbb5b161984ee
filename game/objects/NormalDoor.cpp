/*
 * A door that starts stage play's door entry when the heroine presses up in front of it on its
 * floor. The entry uses the target area and position held in the door's own fields, with a stripe
 * wipe and a sound.
 */
#include "game/objects/NormalDoor.h"

#include "game/core/cAreaInfo.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/frontend/Wipe.h"
#include "game/objects/ObjectHelpers.h"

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
    // dir is the target area. param3 and param4 are multiplied by 40, so param3 5 gives targetX
    // 200.
    areaInfo.targetArea = dir;
    areaInfo.targetX = 40 * param3;
    areaInfo.targetY = 40 * param4;
    StartWipe(kWipeStripes);
    ObjectHelpers::Sound("SE/dooropen.wav");
}

void NormalDoor::DrawSprite() {
    // vx of zero picks the first 40 x 80 cell; any other value picks the one beside it.
    ObjectHelpers::QueueCell(11, vx == 0.0f ? 0.0f : 40.0f, 40.0f, 40.0f, 80.0f, x - 20.0f, y - 40.0f);
}
