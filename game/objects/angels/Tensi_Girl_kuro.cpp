/*
 * The black angel girl, made with 4 hp and 4 coins, flies straight along param3. On frame 60 of
 * each 300-frame cycle she fires four pattern-35 shots at 16384, 32768, 49152 and 65536.
 */
#include "game/objects/angels/Tensi_Girl_kuro.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/angels/AngelFrame.h"
#include "game/objects/castle/CastleFrame.h"

Tensi_Girl_kuro::Tensi_Girl_kuro() { AngelFrame::Make(*this, kKind, 4.0f, 4.0f); }

void Tensi_Girl_kuro::Move() {
    if (param4 != 0) return;
    angle = param3;
    MoveStraight();
    if (frame == 10) ObjectHelpers::Sound("SE/ice.wav");
    if (frame == 60) AngelFrame::Ring(*this, 4, 16384, 35, 2.0f);
    // Every 300 frames: rings on frames 60, 360, 660, ...
    if (frame > 299) {
        dir = 0;
        frame = 0;
    }
}

void Tensi_Girl_kuro::Act() { EmptyVirtual(); }

void Tensi_Girl_kuro::DrawSprite() { AngelFrame::DrawGirl(*this, 715.0f); }
