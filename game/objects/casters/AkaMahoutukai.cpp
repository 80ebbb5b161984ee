/*
 * A wizard that, once in the window, walks and stops through WizardWalk, then charges at frame 2
 * (p4 0 only) and fires a single pattern-1 shot at frame 20 before EndCast finishes the cast.
 */
#include "game/objects/casters/AkaMahoutukai.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

AkaMahoutukai::AkaMahoutukai() { MakeWizard(*this, 40, 1); }

void AkaMahoutukai::Move() {
    // Only the two variants cast; any other p4 leaves it standing where it was placed.
    if (!InWindow(*this) || (param4 != 0 && param4 != 1)) return;
    if (!WizardWalk(*this, param4 == 0 ? 150 : 160)) return;
    if (param4 == 0 && frame == 2) Charge(*this);
    if (frame == 20) {
        Sound("SE/magic_fire.wav");
        if (param4 == 0) {
            // Direction 0 faces right, and 32768, half a turn, faces left.
            Shot(x, y, 1, 5.0f, WizardFacesRight(*this) ? 0 : 32768, 0);
        } else {
            angle = AngleToPlayer(*this);
            Shot(x, y, 1, 4.0f, angle, 0);
        }
    }
    EndCast(*this, 219);
}

void AkaMahoutukai::Act() { HitMapOnly(); }

void AkaMahoutukai::DrawSprite() { DrawWizard(*this, 0.0f); }
