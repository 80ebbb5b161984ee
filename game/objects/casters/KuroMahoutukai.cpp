/*
 * The black wizard walks until frame passes 160, charges, and fires on frame 30, then walks again
 * after frame 159.
 */
#include "game/objects/casters/KuroMahoutukai.h"

#include <cmath>
#include <initializer_list>

#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

KuroMahoutukai::KuroMahoutukai() { MakeWizard(*this, 47, 1); }

void KuroMahoutukai::Move() {
    if (!InWindow(*this) || !WizardWalk(*this, 160)) return;
    if (frame == 0) Charge(*this);
    // She is checked on frame 30 alone: if she is 500 or more away then, the whole cast passes
    // without a shot.
    if (frame == 30 && std::fabs(player.lastX - x) < 500.0f) {
        Sound("SE/darkshot.wav");
        const int32_t a = AngleToPlayer(*this);
        for (int32_t spread : {0, -2000, 2000}) Shot(x, y, 23, 3.0f, a + spread, 0);
    }
    EndCast(*this, 159);
}

void KuroMahoutukai::Act() { HitMapOnly(); }

void KuroMahoutukai::DrawSprite() { DrawWizard(*this, 560.0f); }
