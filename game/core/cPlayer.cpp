#include "game/core/cPlayer.h"

cPlayer player;

void cPlayer::SetPosition(int32_t px, int32_t py) {
    x = lastX = static_cast<float>(px);
    y = lastY = static_cast<float>(py);
    hitLeft = lastX - static_cast<float>(halfWidth);
    hitTop = lastY - static_cast<float>(halfHeight);
    hitRight = lastX + static_cast<float>(halfWidth);
    hitBottom = lastY + static_cast<float>(halfHeight);
}
