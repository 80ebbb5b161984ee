/*
 * Reuses the left-right lift's box, picture and standing flag but swings along y. Move carries her
 * up while it rises and she stood on it at the last Act; Act pins her feet to its top while it
 * sinks or rests.
 */
#include "game/objects/gimmicks/JougeLift.h"

#include "game/core/cPlayer.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

JougeLift::JougeLift() {
    kind = kKind;
    vx = 0.0f;
    dir = 0;
    alwaysActive = 1;
}

void JougeLift::Move() {
    MoveSwingY(kSwingStep);
    UpdateBox();
    if (standing && vy < 0.0f) {
        player.y += vy;
        player.lastY += vy;
    }
}

void JougeLift::Act() {
    if (!GimmickHelpers::FeetWithin(*this)) {
        standing = 0;
        return;
    }
    standing = 1;
    if (vy >= 0.0f) {
        player.vy += vy;
        player.y = boxTop - static_cast<float>(player.halfHeight);
        player.hitTop = player.y - static_cast<float>(player.halfHeight);
        player.hitBottom = player.y + static_cast<float>(player.halfHeight);
    }
}
