/*
 * Drives the orange rabbit through two states kept in dir. In state 0 it homes while carrying
 * magic 11, until it is within 120 units of the heroine. In state 1 it stands and bursts, timed by
 * frame, and then removes itself.
 */
#include "game/objects/angels/Tensi_Kimousa_orange.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/angels/AngelFrame.h"
#include "game/objects/castle/CastleFrame.h"

Tensi_Kimousa_orange::Tensi_Kimousa_orange() { AngelFrame::Make(*this, kKind, 1.0f, 1.0f); }

void Tensi_Kimousa_orange::Move() {
    if (dir == 0) {
        MoveHoming(800);
        carriesMagic = 1;
        magicId = 11;
        if (CastleFrame::PlayerDistance(*this) <= 120.0f) {
            dir = 1;
            // Frame restarts at 0 here, so the burst's sparkles, sound and rings all count from
            // the moment it got close.
            frame = 0;
        }
    } else if (dir == 1) {
        // It stops and bursts: rings on frames 61 and 62, then it is gone without a death or coins.
        if (frame % 5 == 0) ObjectHelpers::Effect(x, y, 48, 5, ShotHelpers::RandomAngle());
        if (frame == 60) ObjectHelpers::Sound("SE/bomb.wav");
        if (frame > 60) AngelFrame::Ring(*this, 12, 5461, 19, 3.0f);
        if (frame > 61) remove = 1;
    }
}

void Tensi_Kimousa_orange::Act() { EmptyVirtual(); }

void Tensi_Kimousa_orange::DrawSprite() { AngelFrame::DrawRabbit(*this, 249.0f); }
