/*
 * Green rabbit: small-rabbit setup with 5 hp and 5 coins, fall-only movement, plain map collision,
 * and walk-cycle row 224.
 */
#include "game/objects/rabbits/MidoriUsagi.h"

#include "game/objects/rabbits/WalkCycle.h"

MidoriUsagi::MidoriUsagi() {
    WalkCycle::MakeSmallRabbit(*this, kKind);
    hp = 5.0f;
    coins = 5.0f;
}

void MidoriUsagi::Move() { MoveFallOnly(); }

void MidoriUsagi::Act() { HitMapOnly(); }

void MidoriUsagi::DrawSprite() { WalkCycle::Draw(*this, 224.0f); }
