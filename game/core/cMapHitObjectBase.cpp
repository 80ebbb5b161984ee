#include "game/core/cMapHitObjectBase.h"

void cMapHitObjectBase::SetPosition(int32_t ix, int32_t iy) {
    x = static_cast<float>(ix);
    y = static_cast<float>(iy);
    boxTop = y - static_cast<float>(halfSize);
    boxLeft = x - static_cast<float>(halfSize);
    boxRight = x + static_cast<float>(halfSize);
    boxBottom = y + static_cast<float>(halfSize);
}

void cMapHitObjectBase::Draw() {}
