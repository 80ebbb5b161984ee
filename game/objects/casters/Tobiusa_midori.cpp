/*
 * The green jumping rabbit steers with MoveHoming while walking, then casts only inside the
 * window. It makes winds on frames 30, 40, 50 and 60, then walks again after frame 64.
 */
#include "game/objects/casters/Tobiusa_midori.h"

#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet_wind.h"
#include "game/objects/casters/CasterFrame.h"

using namespace CasterFrame;
using ObjectHelpers::Random;
using ObjectHelpers::Sound;

Tobiusa_midori::Tobiusa_midori() { MakeFlyer(*this, 143, 2); }

void Tobiusa_midori::Move() {
    if (dir == kWalking) {
        // The object file's direction only at the start; after a cast it steers on from where it was.
        if (frame == 1) angle = param3;
        // MoveHoming works from angle, so after a cast the rabbit keeps the heading it had when it
        // stopped.
        MoveHoming(150);
        look = 0;
        if (frame > 240) {
            dir = kCasting;
            look = 1;
            frame = 0;
        }
    }
    if (dir != kCasting || !InWindow(*this)) return;
    if (frame == 0) Charge(*this);
    if (frame >= 30 && frame % 10 == 0) {
        Sound("SE/windshot.wav");
        objectManager.CreateObject(x, y, EnemyBullet_wind::kKind, 0, 5.0f, FlyerFacesRight(*this) ? 0 : 32768,
                                   0);
    }
    // The walk restarts at frame 2, so frame is never 1 again and the param3 reset above runs only
    // in the first walk.
    EndCast(*this, 64, 2);
}

void Tobiusa_midori::Act() { EmptyVirtual(); }

void Tobiusa_midori::DrawSprite() { DrawFlyer(*this, 144.0f); }
