/*
 * The yellow jumping rabbit flies until frame passes 240, then casts until frame passes 244. Bolts
 * come on frames 40, 80, 120, 160, 200 and 240, each only while it is inside the narrower shot
 * window.
 */
#include "game/objects/casters/Tobiusa_ki.h"

#include "game/core/cGameCamera.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

Tobiusa_ki::Tobiusa_ki() { MakeFlyer(*this, 141, 16); }

void Tobiusa_ki::Move() {
    FlyStraight(*this);
    if (dir != kCasting) return;
    if (frame == 0) Charge(*this);
    if (frame >= 30 && frame % 40 == 0 && InShotWindow(*this)) {
        Sound("SE/thunder.wav");
        // Each bolt falls further ahead than the last.
        const float ahead = 2.0f * static_cast<float>(frame);
        // At frame 40 the bolt starts 80 ahead; at frame 240 it starts 480 ahead. Each starts 60
        // above the camera's y.
        Shot(FlyerFacesRight(*this) ? x + ahead : x - ahead, gameCamera.y - 60.0f, 7, 8.0f, 0, 0);
    }
    EndCast(*this, 244);
}

void Tobiusa_ki::Act() { EmptyVirtual(); }

void Tobiusa_ki::DrawSprite() { DrawFlyer(*this, 48.0f); }
