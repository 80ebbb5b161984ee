/*
 * The white jumping rabbit acts only inside the window. Once casting, it drops shots on frames 40,
 * 60, 80, 100 and 120, then flies again after frame 124.
 */
#include "game/objects/casters/Tobiusa_siro.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

Tobiusa_siro::Tobiusa_siro() { MakeFlyer(*this, 146, 23); }

void Tobiusa_siro::Move() {
    // Outside the window it is frozen, travel and all.
    if (!InWindow(*this)) return;
    FlyStraight(*this);
    if (dir != kCasting) return;
    if (frame == 0) Charge(*this);
    if (frame == 30) Sound("SE/stardust.wav");
    if (frame >= 30 && frame % 20 == 0) {
        // Aimed at her, not at itself: x runs from her last x − 400 to her last x + 399, starting
        // 70 above the camera's y.
        Shot(player.lastX - 400.0f + static_cast<float>(Random() % 800), gameCamera.y - 70.0f, 9, 5.0f, 19384, 0);
    }
    EndCast(*this, 124);
}

void Tobiusa_siro::Act() { EmptyVirtual(); }

void Tobiusa_siro::DrawSprite() { DrawFlyer(*this, 288.0f); }
