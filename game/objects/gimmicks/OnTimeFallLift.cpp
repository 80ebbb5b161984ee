/*
 * Move acts on the state Act picks. Falling speeds up y; resting rises back to the height stored
 * when frame was 0. States 2 and 3 never reach Act's logic.
 */
#include "game/objects/gimmicks/OnTimeFallLift.h"

#include "game/core/cPlayer.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

OnTimeFallLift::OnTimeFallLift() {
    kind = kKind;
    alwaysActive = 1;
}

void OnTimeFallLift::RiseBack(float step) {
    // The height at frame 0 is kept as its rest, and rising stops there: from 100.5 with step 0.6
    // it lands on 100, not 99.9.
    if (frame == 0) spawnY = y;
    if (y > spawnY) {
        y -= step;
        if (y < spawnY) y = spawnY;
    }
}

void OnTimeFallLift::Move() {
    switch (dir) {
        case 0:
            RiseBack(0.6f);
            break;
        case 1:
            if (vx <= 4.0f) vx += 0.05f;
            y += vx;
            break;
        case 2:
            RiseBack(0.8f);
            break;
        case 3:
            if (vx <= 6.0f) vx += 0.2f;
            y += vx;
            break;
        default:
            break;
    }
}

void OnTimeFallLift::Act() {
    if (dir >= 2) return;
    if (GimmickHelpers::StandingOnTop(*this)) {
        dir = 1;
        player.vy += vx;
    } else {
        dir = 0;  // the fall speed is kept: the next fall starts at it
    }
}
