/*
 * Black rabbit: small-rabbit setup, a falling walk, a spawn jump of param3 set after moving,
 * turning at ledges, and walk-cycle row 32.
 */
#include "game/objects/rabbits/KuroUsagi.h"

#include "game/objects/rabbits/WalkCycle.h"

KuroUsagi::KuroUsagi() { WalkCycle::MakeSmallRabbit(*this, kKind); }

void KuroUsagi::Move() {
    MoveFall();
    if (frame == 1 && param3 > 0) vy = static_cast<float>(-param3);
}

void KuroUsagi::Act() { HitMapTurnAtLedge(); }

void KuroUsagi::DrawSprite() { WalkCycle::Draw(*this, 32.0f); }
