#include "game/objects/rabbits/MurasakiUsagi.h"

#include "game/objects/rabbits/WalkCycle.h"

MurasakiUsagi::MurasakiUsagi() { WalkCycle::MakeSmallRabbit(*this, 6); }

void MurasakiUsagi::Move() {
    MoveFall();
    if (dir == 1 && frame > 60 && onGround) dir = 0;
}

void MurasakiUsagi::Act() {
    HitMap();
    if (dir == 0 && !onGround) {
        // It walked off a ledge: a hop off the edge.
        dir = 1;
        vy = -8.0f;
    }
}

void MurasakiUsagi::DrawSprite() { WalkCycle::Draw(*this, 128.0f); }
