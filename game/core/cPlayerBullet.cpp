#include "game/core/cPlayerBullet.h"

void cPlayerBullet::SetPosition(int32_t px, int32_t py) {
    x = static_cast<float>(px);
    y = static_cast<float>(py);
}

void cPlayerBullet::Update() { ++frame; }

void cPlayerBullet::Draw() {}
