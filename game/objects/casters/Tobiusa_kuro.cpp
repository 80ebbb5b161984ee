/*
 * The black jumping rabbit flies, then casts only while inside the window. It aims once on frame
 * 30 and ends the cast after frame 64.
 */
#include "game/objects/casters/Tobiusa_kuro.h"

#include <initializer_list>

#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

Tobiusa_kuro::Tobiusa_kuro() { MakeFlyer(*this, 145, 1); }

void Tobiusa_kuro::Move() {
    FlyStraight(*this);
    // Outside the window EndCast is never reached, so a cast started there lasts until the rabbit
    // is back inside.
    if (dir != kCasting || !InWindow(*this)) return;
    if (frame == 0) Charge(*this);
    if (frame == 30) {
        Sound("SE/darkshot.wav");
        // Four speeds along one aim: a line that stretches as it flies.
        const int32_t a = AngleToPlayer(*this);
        for (float speed : {1.0f, 3.0f, 5.0f, 7.0f}) Shot(x, y, 23, speed, a, 0);
    }
    EndCast(*this, 64);
}

void Tobiusa_kuro::Act() { EmptyVirtual(); }

void Tobiusa_kuro::DrawSprite() { DrawFlyer(*this, 240.0f); }
