/*
 * Keeps the red rabbit in dir 0 until a hit shows as invincibility frames, then in dir 1 for good.
 * In dir 0 it moves only when param4 is 0.
 */
#include "game/objects/angels/Tensi_Kimousa_red.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/angels/AngelFrame.h"
#include "game/objects/castle/CastleFrame.h"

Tensi_Kimousa_red::Tensi_Kimousa_red() { AngelFrame::Make(*this, kKind, 10.0f, 1.0f); }

void Tensi_Kimousa_red::Move() {
    if (dir == 0) {
        if (param4 == 0) {
            angle = param3;
            MoveStraight();
        }
        if (invincibleFrames > 0) {
            // Hit: it charges along the line to her chest, speeding up, for good.
            dir = 1;
            vx = 0.0f;
            look = 1;
            angle = CastleFrame::AngleToChest(*this);
        }
    } else if (dir == 1) {
        // Speed restarts at 0 and grows 0.1 a frame, so it reaches the cap of 8 after 80 frames.
        // The chest angle taken on the hit frame is never renewed.
        if (vx < 8.0f) vx += 0.1f;
        MoveStraight();
    }
}

void Tensi_Kimousa_red::Act() { EmptyVirtual(); }

void Tensi_Kimousa_red::DrawSprite() { AngelFrame::DrawRabbit(*this, look == 1 ? 815.0f : 332.0f); }
