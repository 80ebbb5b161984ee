/*
 * Each frame it acts, it marks the camera stopped and zeroes its scroll speed.
 */
#include "game/objects/scene/CaremaStopObj.h"

#include "game/core/cGameCamera.h"

CaremaStopObj::CaremaStopObj() {
    kind = kKind;
    activeRange = 0;
}

void CaremaStopObj::Move() {
    gameCamera.stopped = 1;
    gameCamera.scrollSpeed = 0.0f;
}
