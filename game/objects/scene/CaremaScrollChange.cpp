#include "game/objects/scene/CaremaScrollChange.h"

#include "game/core/cGameCamera.h"

CaremaScrollChange::CaremaScrollChange() {
    kind = kKind;
    activeRange = 0;
}

void CaremaScrollChange::Move() {
    switch (param4) {
        case kLeft: gameCamera.scrollAngle = 32768; break;
        case kUp: gameCamera.scrollAngle = 49152; break;
        case kDown:
            // Only the turn downward sets a speed: the others keep the area's own.
            gameCamera.scrollAngle = 16384;
            gameCamera.scrollSpeed = 1.0f;
            break;
        case kRight: gameCamera.scrollAngle = 0; break;
        default: break;
    }
}
