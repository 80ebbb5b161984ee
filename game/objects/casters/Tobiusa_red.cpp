/*
 * The red jumping rabbit flies, then fires on frames 30, 40, 50 and 60 while inside the narrow
 * shot window, and ends the cast after frame 69.
 */
#include "game/objects/casters/Tobiusa_red.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

Tobiusa_red::Tobiusa_red() { MakeFlyer(*this, 140, 1); }

void Tobiusa_red::Move() {
    FlyStraight(*this);
    if (dir != kCasting) return;
    if (frame == 0) Charge(*this);
    if (frame >= 30 && frame % 10 == 0 && InShotWindow(*this)) {
        const int32_t r = Random() % 10000;
        // The random offset runs from −5000 to 4999 around the aim at her, so the four fires
        // scatter.
        Shot(x, y, 10, 0.03f, AngleToPlayer(*this) + r - 5000, 0);
        Sound("SE/magic_fire.wav");
    }
    EndCast(*this, 69);
}

void Tobiusa_red::Act() { EmptyVirtual(); }

void Tobiusa_red::DrawSprite() { DrawFlyer(*this, 0.0f); }
