/*
 * Falls and walks through Move; in Act it turns at ledges and, every kTurnPeriod frames, flips vx
 * when the heroine is within kTurnReach across.
 */
#include "game/objects/rabbits/AoUsagi.h"

#include <cmath>

#include "game/core/cPlayer.h"
#include "game/objects/rabbits/WalkCycle.h"

AoUsagi::AoUsagi() { WalkCycle::MakeSmallRabbit(*this, kKind); }

void AoUsagi::Move() { MoveFallOnly(); }

void AoUsagi::Act() {
    HitMap();
    TurnAtLedge();
    if (frame % kTurnPeriod == 0 && std::fabs(player.lastX - x) < kTurnReach) vx = -vx;
}

void AoUsagi::DrawSprite() { WalkCycle::Draw(*this, 160.0f); }
