/*
 * Sets the heroine's invincible flag on every draw. At frame 0 it also zeroes the event picture's
 * alpha and sets her anim to 1.
 */
#include "game/objects/items/PlayerMuteki.h"

#include "game/core/cEventImages.h"
#include "game/core/cPlayer.h"

PlayerMuteki::PlayerMuteki() { kind = kKind; }

void PlayerMuteki::DrawSprite() {
    player.invincible = 1;
    if (frame == 0) {
        eventImages.alpha1 = 0;
        player.anim = 1;
    }
}
