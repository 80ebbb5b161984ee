#include "game/objects/rabbits/RibonUsagi.h"

#include <cmath>

#include "game/core/cPlayer.h"
#include "game/objects/rabbits/WalkCycle.h"

RibonUsagi::RibonUsagi() { WalkCycle::MakeSmallRabbit(*this, 8); }

void RibonUsagi::Move() { MoveFallOnly(); }

void RibonUsagi::Act() {
    HitMap();
    // It jumps with her: she is near across, rising fast, not below it, and it stands.
    if (frame % 10 == 0 && std::fabs(player.lastX - x) < 300.0f && player.vy <= -3.0f && y >= player.lastY &&
        onGround) {
        vy = -10.0f;
    }
}

void RibonUsagi::DrawSprite() { WalkCycle::Draw(*this, 192.0f); }
