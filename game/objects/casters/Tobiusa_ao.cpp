#include "game/objects/casters/Tobiusa_ao.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

Tobiusa_ao::Tobiusa_ao() { MakeFlyer(*this, 142, 3); }

void Tobiusa_ao::Move() {
    FlyStraight(*this);
    if (dir != kCasting) return;
    if (frame == 0) Charge(*this);
    if (frame == 10) Sound("SE/ice.wav");
    // Three rings, on 30, 40 and 50: the cast is over before frame 60's ring.
    if (frame >= 30 && frame <= 59 && frame % 10 == 0) {
        // Six shots a sixth of a turn apart, the first a sixth round from straight right.
        for (int32_t k = 1; k <= 6; ++k) Shot(x, y, 4, 4.0f, 10922 * k, 0);
    }
    EndCast(*this, 59);
}

void Tobiusa_ao::Act() { EmptyVirtual(); }

void Tobiusa_ao::DrawSprite() { DrawFlyer(*this, 96.0f); }
