#include "game/objects/casters/MizuiroMahoutukai.h"

#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet_slow.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

MizuiroMahoutukai::MizuiroMahoutukai() { MakeWizard(*this, 46, 21); }

void MizuiroMahoutukai::Move() {
    // Only the two variants act; any other p4 leaves it standing where it was placed.
    if (!InWindow(*this) || (param4 != 0 && param4 != 1)) return;
    // The hovering caster never walks or falls.
    if (!WizardWalk(*this, param4 == 0 ? 160 : 150, param4 == 1)) return;
    if (frame == 0) Charge(*this);
    if (frame == 20) {
        Sound("SE/windshot.wav");
        if (param4 == 0) {
            objectManager.CreateObject(x, y, EnemyBullet_slow::kKind, 0, 3.0f, AngleToPlayer(*this), 0);
        } else {
            Shot(x, y, 29, 4.0f, param3, 0);
        }
    }
    EndCast(*this, param4 == 0 ? 109 : 99);
}

void MizuiroMahoutukai::Act() { HitMapOnly(); }

void MizuiroMahoutukai::DrawSprite() { DrawWizard(*this, 480.0f); }
