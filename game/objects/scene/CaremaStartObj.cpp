/*
 * A marker with a 40 half-size box whose placement hook moves the camera and its start to the
 * placed point and marks the start as placed.
 */
#include "game/objects/scene/CaremaStartObj.h"

#include "game/core/cGameCamera.h"

CaremaStartObj::CaremaStartObj() {
    kind = kKind;
    halfWidth = 40;
    halfHeight = 40;
}

void CaremaStartObj::Adjust(cEnemyObjectBase& /*o*/, KindPlacement& at) {
    gameCamera.x = at.x;
    gameCamera.y = at.y;
    gameCamera.startX = at.x;
    gameCamera.startY = at.y;
    gameCamera.startPlaced = 1;
}
