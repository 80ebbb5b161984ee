/*
 * The pink jumping rabbit flies straight until frame passes 150, then, inside the window, keeps
 * flying while casting. Rocks come on frames 30, 60, 90, 120 and 150, each with its own charge,
 * until frame passes 174.
 */
#include "game/objects/casters/Tobiusa_pink.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

Tobiusa_pink::Tobiusa_pink() { MakeFlyer(*this, 144, 14); }

void Tobiusa_pink::Move() {
    if (dir == kWalking) {
        angle = param3;
        MoveStraight();
        look = 0;
        if (frame > 150) {
            dir = kCasting;
            look = 1;
            frame = 0;
        }
    }
    // Outside the window it neither moves nor casts, and its cast does not end.
    if (dir != kCasting || !InWindow(*this)) return;
    MoveStraight();  // it keeps flying while it casts
    if (frame == 0) Charge(*this);
    if (frame >= 30 && frame % 30 == 0) {
        Charge(*this);
        Sound("SE/shot_m.wav");
        const int32_t r = Random() % 1000;
        // r runs from 0 to 999. Facing right gives angles 54152 to 55151, and facing left gives
        // 43153 to 44152, a mirror around 49152.
        Shot(x, y, 8, 6.0f, FlyerFacesRight(*this) ? 54152 + r : 44152 - r, 0);
    }
    EndCast(*this, 174);
}

void Tobiusa_pink::Act() { EmptyVirtual(); }

void Tobiusa_pink::DrawSprite() { DrawFlyer(*this, 192.0f); }
