/*
 * The white wizard walks until frame passes 240 and charges. From frame 30 it may drop one shot
 * every tenth frame, each shot hanging on her distance that frame.
 */
#include "game/objects/casters/SiroMahoutukai.h"

#include <cmath>

#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

SiroMahoutukai::SiroMahoutukai() { MakeWizard(*this, 48, 23); }

void SiroMahoutukai::Move() {
    if (!InWindow(*this) || !WizardWalk(*this, 240)) return;
    if (frame == 0) Charge(*this);
    if (frame >= 30 && frame % 10 == 0 && std::fabs(player.lastX - x) < 400.0f) {
        // Spread over 800 pixels from 200 left of it, just above the view.
        const float top = gameCamera.y - 70.0f;
        // Random() % 800 adds 0 to 799, so the shot falls between x − 200 and x + 599. It starts
        // 70 above the camera's y.
        Shot(x - 200.0f + static_cast<float>(Random() % 800), top, 9, 5.0f, 19384, 0);
        // This runs only if she is within 400 on frame 180 itself. Otherwise the cast ends with no
        // player-kind bullet.
        if (frame == 180) objectManager.CreatePlayerBullet(x, top, 23, 23, 16384, 1);
    }
    // The cast ends on the first frame at or past 180, after that frame's shots.
    if (frame >= 180) EndCast(*this, 179);
}

void SiroMahoutukai::Act() { HitMapOnly(); }

void SiroMahoutukai::DrawSprite() { DrawWizard(*this, 640.0f); }
