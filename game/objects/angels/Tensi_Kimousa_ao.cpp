/*
 * The blue angel rabbit flies straight along param3 until it is within 10 across of the heroine.
 * It then sets angle 16384 if its y is at most hers and 49152 otherwise. After a 30-frame pause it
 * moves along that angle.
 */
#include "game/objects/angels/Tensi_Kimousa_ao.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/angels/AngelFrame.h"
#include "game/objects/castle/CastleFrame.h"

Tensi_Kimousa_ao::Tensi_Kimousa_ao() { AngelFrame::Make(*this, kKind, 1.0f, 1.0f); }

void Tensi_Kimousa_ao::Move() {
    if (param4 != 0) return;
    if (dir == 0) {
        angle = param3;
        MoveStraight();
        if (CastleFrame::PlayerDx(*this) < 10.0f) {
            dir = 1;
            frame = 0;
            angle = y <= player.lastY ? 16384 : 49152;
        }
    } else if (dir == 1) {
        if (frame > 30) MoveStraight();
    }
}

void Tensi_Kimousa_ao::Act() { EmptyVirtual(); }

void Tensi_Kimousa_ao::DrawSprite() { AngelFrame::DrawRabbit(*this, 166.0f); }
