/*
 * The yellow angel girl flies straight along param3. In each 300-frame cycle she plays a sound on
 * frame 10 and, on frame 60, fires a ring of eight pattern-18 shots spaced 8192 apart.
 */
#include "game/objects/angels/Tensi_Girl_ki.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/angels/AngelFrame.h"
#include "game/objects/castle/CastleFrame.h"

Tensi_Girl_ki::Tensi_Girl_ki() { AngelFrame::Make(*this, kKind, 1.0f, 1.0f); }

void Tensi_Girl_ki::Move() {
    if (param4 != 0) return;
    angle = param3;
    MoveStraight();
    if (frame == 10) ObjectHelpers::Sound("SE/ice.wav");
    if (frame == 60) AngelFrame::Ring(*this, 8, 8192, 18, 2.0f);
    // Every 300 frames: rings on frames 60, 360, 660, ...
    if (frame > 299) {
        dir = 0;
        frame = 0;
    }
}

void Tensi_Girl_ki::Act() { EmptyVirtual(); }

void Tensi_Girl_ki::DrawSprite() { AngelFrame::DrawGirl(*this, 615.0f); }
