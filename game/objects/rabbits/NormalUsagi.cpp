/*
 * Plain rabbit: small-rabbit setup as kind 1, a param3 spawn jump set before falling on frame 1,
 * plain map collision, and walk-cycle row 0.
 */
#include "game/objects/rabbits/NormalUsagi.h"

#include "game/objects/rabbits/WalkCycle.h"

NormalUsagi::NormalUsagi() { WalkCycle::MakeSmallRabbit(*this, 1); }

void NormalUsagi::Move() {
    if (frame == 1 && param3 > 0) vy = static_cast<float>(-param3);
    MoveFall();
}

void NormalUsagi::Act() { HitMapOnly(); }

void NormalUsagi::DrawSprite() { WalkCycle::Draw(*this, 0.0f); }
