/*
 * Pink rabbit: small-rabbit setup, hop movement at 6.55, plain map collision, and walk-cycle row
 * 96.
 */
#include "game/objects/rabbits/PinkUsagi.h"

#include "game/objects/rabbits/WalkCycle.h"

PinkUsagi::PinkUsagi() { WalkCycle::MakeSmallRabbit(*this, kKind); }

void PinkUsagi::Move() { MoveHop(6.55f); }

void PinkUsagi::Act() { HitMapOnly(); }

void PinkUsagi::DrawSprite() { WalkCycle::Draw(*this, 96.0f); }
