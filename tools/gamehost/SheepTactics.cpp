#include "tools/gamehost/SheepTactics.h"

#include "game/core/GameInput.h"
#include "game/core/cPlayer.h"

namespace gamehost {

FightPlayer::TargetFinder SheepStation::Target() const {
    const float x = stationX_ - kStandOff;
    return [x](float* tx, float* ty) {
        *tx = x;
        // Far above her: no blow of hers reaches it, so the player never swings at it.
        *ty = player.lastY - 10000.0f;
        return true;
    };
}

bool SheepStation::Buttons(uint16_t last, uint16_t* buttons) const {
    if (player.lastX > stationX_ + kRoom || player.onGround == 0) return false;
    if (player.castFrames > 0 || player.actionLock != 0) {
        // The swing runs: nothing held, so that she stays where she is.
        *buttons = 0;
    } else if (!player.FacingRight()) {
        // One frame's tap turns her toward the sheep.
        *buttons = kButtonRight;
    } else {
        // A new press each time.
        *buttons = (last & kButtonMagic) != 0 ? 0 : kButtonMagic;
    }
    return true;
}

void SheepStation::Teach(FightPlayer& keys) const {
    keys.SetOverride([this](uint16_t last, uint16_t* b) { return Buttons(last, b); });
}

}  // namespace gamehost
