/*
 * A wizard that walks through WizardWalk, then casts ice: p4 0 fires pattern 4 every fourth frame
 * from 20 to 60, and p4 1 fires pattern 13 shots from 20 to 40 with lifetime 400.
 */
#include "game/objects/casters/AoMahoutukai.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

AoMahoutukai::AoMahoutukai() { MakeWizard(*this, 41, 3); }

void AoMahoutukai::Move() {
    if (!InWindow(*this) || !WizardWalk(*this, 150)) return;
    // Another p4 stands in its cast for good, casting nothing.
    if (param4 != 0 && param4 != 1) return;
    if (frame == 2) Charge(*this);
    if (frame == 20) Sound("SE/ice.wav");
    const bool right = WizardFacesRight(*this);
    if (param4 == 0) {
        if (frame >= 20 && frame <= 60 && frame % 4 == 0) {
            const int32_t r = Random() % 2000;
            // r - 1000 spans -1000 to 999 around facing right, and r + 31768 spans 31768 to 33767,
            // about ±1000 around the half turn 32768.
            Shot(x, y, 4, 4.0f, right ? r - 1000 : r + 31768, 0);
        }
        EndCast(*this, 209);
    } else {
        if (frame >= 20 && frame <= 40 && frame % 4 == 0) Shot(x, y, 13, 6.0f, right ? 54152 : 44152, 400);
        EndCast(*this, 179);
    }
}

void AoMahoutukai::Act() { HitMapOnly(); }

void AoMahoutukai::DrawSprite() { DrawWizard(*this, 80.0f); }
