/*
 * The pink wizard walks until frame passes 150 and charges. On frame 30 it throws one bouncing
 * ball, then walks again after frame 139.
 */
#include "game/objects/casters/PinkMahoutukai.h"

#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet_BoundBall2.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

PinkMahoutukai::PinkMahoutukai() { MakeWizard(*this, 43, 10); }

void PinkMahoutukai::Move() {
    if (!InWindow(*this) || !WizardWalk(*this, 150)) return;
    if (frame == 0) Charge(*this);
    if (frame == 30) {
        Sound("SE/puni.wav");
        // Facing goes in the sign of the speed argument (4 or −4), while the angle stays 0.
        objectManager.CreateObject(x, y, EnemyBullet_BoundBall2::kKind, 0,
                                   WizardFacesRight(*this) ? 4.0f : -4.0f, 0, 0);
    }
    EndCast(*this, 139);
}

void PinkMahoutukai::Act() { HitMapOnly(); }

void PinkMahoutukai::DrawSprite() { DrawWizard(*this, 240.0f); }
