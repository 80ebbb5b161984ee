/*
 * The green wizard walks until frame passes 149 and charges at the cast's start. On frame 20 it
 * makes one wind, then walks again after frame 109.
 */
#include "game/objects/casters/MidoriMahoutukai.h"

#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet_wind.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

MidoriMahoutukai::MidoriMahoutukai() { MakeWizard(*this, 45, 2); }

void MidoriMahoutukai::Move() {
    if (!InWindow(*this) || !WizardWalk(*this, 149)) return;
    if (frame == 0) Charge(*this);
    if (frame == 20) {
        Sound("SE/windshot.wav");
        // Angle 0 sends the wind right; 32768, half a 16-bit turn, sends it left.
        objectManager.CreateObject(x, y, EnemyBullet_wind::kKind, 0, 5.0f,
                                   WizardFacesRight(*this) ? 0 : 32768, 0);
    }
    EndCast(*this, 109);
}

void MidoriMahoutukai::Act() { HitMapOnly(); }

void MidoriMahoutukai::DrawSprite() { DrawWizard(*this, 400.0f); }
