/*
 * The red angel girl alternates homing (dir 0) and firing (dir 1), and Move does nothing while
 * param4 is non-zero. After more than 140 frames of homing, within 110 of the heroine's height,
 * she starts firing. She glints at six points on frame 55 and shoots from them on frame 60, then
 * homes again after frame 80.
 */
#include "game/objects/angels/Tensi_Girl_aka.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/angels/AngelFrame.h"
#include "game/objects/castle/CastleFrame.h"

Tensi_Girl_aka::Tensi_Girl_aka() { AngelFrame::Make(*this, kKind, 1.0f, 1.0f); }

void Tensi_Girl_aka::Move() {
    if (param4 != 0) return;
    carriesMagic = 1;
    magicId = 1;
    if (dir == 0) {
        angle = param3;
        MoveHoming(500);
        if (CastleFrame::PlayerDy(*this) <= 110.0f && frame > 140) {
            dir = 1;
            frame = 0;
        }
    } else if (dir == 1) {
        // Six points on a circle of 60 around her: glints, then six parallel slow shots from them.
        for (int32_t k = 1; k <= 6 && (frame == 55 || frame == 60); ++k) {
            const int32_t a = 10922 * k;
            const float px = x + 60.0f * ShotHelpers::Cos(a);
            const float py = y + 60.0f * ShotHelpers::Sin(a);
            if (frame == 55) {
                ObjectHelpers::Effect(px, py, 42, 0, ShotHelpers::RandomAngle());
            } else {
                // The angle is taken once, at k = 1, so all six shots fly parallel.
                if (k == 1) shotAngle = CastleFrame::AngleToPlayer(*this);
                AngelFrame::Shot(px, py, 10, 0.05f, shotAngle);
            }
        }
        if (frame > 80) {
            dir = 0;
            frame = 0;
        }
    }
}

void Tensi_Girl_aka::Act() { EmptyVirtual(); }

void Tensi_Girl_aka::DrawSprite() { AngelFrame::DrawGirl(*this, 515.0f); }
