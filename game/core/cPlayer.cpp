#include "game/core/cPlayer.h"

cPlayer player;

void cPlayer::SetPosition(int32_t px, int32_t py) {
    x = static_cast<float>(px);
    y = static_cast<float>(py);
    lastX = x;
    lastY = y;
}
