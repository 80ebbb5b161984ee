/*
 * The purple wizard walks until frame passes 140 and charges at the cast's start. On frame 20 it
 * makes one sniper cursor, then stays in the casting pose until frame passes 219.
 */
#include "game/objects/casters/MurasakiMahoutukai.h"

#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet_SniperCursor.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

MurasakiMahoutukai::MurasakiMahoutukai() { MakeWizard(*this, 44, 7); }

void MurasakiMahoutukai::Move() {
    if (!InWindow(*this) || !WizardWalk(*this, 140)) return;
    if (frame == 0) Charge(*this);
    if (frame == 20) {
        Sound("SE/puni.wav");
        // Speed 3 and angle 0 are passed as given; the cursor kind decides what they mean.
        objectManager.CreateObject(x, y, EnemyBullet_SniperCursor::kKind, 0, 3.0f, 0, 0);
    }
    EndCast(*this, 219);
}

void MurasakiMahoutukai::Act() { HitMapOnly(); }

void MurasakiMahoutukai::DrawSprite() { DrawWizard(*this, 320.0f); }
