/*
 * The white angel girl alternates flying (dir 0) and shooting (dir 1), and Move does nothing while
 * param4 is non-zero. After more than 120 frames, once within 80 of the heroine's height, she
 * stops to shoot. The sign of the arrow speed is fixed by which side the heroine is on.
 */
#include "game/objects/angels/Tensi_Girl_siro.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/angels/AngelFrame.h"
#include "game/objects/castle/CastleFrame.h"

Tensi_Girl_siro::Tensi_Girl_siro() { AngelFrame::Make(*this, kKind, 1.0f, 1.0f); }

void Tensi_Girl_siro::Move() {
    if (param4 != 0) return;
    carriesMagic = 1;
    magicId = 13;
    if (dir == 0) {
        angle = param3;
        MoveStraight();
        if (CastleFrame::PlayerDy(*this) <= 80.0f && frame > 120) {
            dir = 1;
            frame = 0;
            // The side is carried only by the speed's sign; every arrow is created with angle 0.
            shotSpeed = CastleFrame::PlayerRightOrLevel(*this) ? 12 : -12;
        }
    } else if (dir == 1) {
        // Each arrow's starting point glints five frames before it flies.
        if ((frame + 5) % 30 == 0 && frame > 50) {
            shotOffsetX = ObjectHelpers::Random() % 200 - 100;
            shotOffsetY = ObjectHelpers::Random() % 200 - 100;
            ObjectHelpers::Effect(x + static_cast<float>(shotOffsetX), y + static_cast<float>(shotOffsetY), 42, 0,
                                  ShotHelpers::RandomAngle());
        }
        if (frame % 30 == 0 && frame > 50) {
            AngelFrame::Shot(x + static_cast<float>(shotOffsetX), y + static_cast<float>(shotOffsetY), 6,
                             static_cast<float>(shotSpeed), 0);
            ObjectHelpers::Sound("SE/shot_s.wav");
        }
        if (frame > 200) {
            dir = 0;
            frame = 0;
        }
    }
}

void Tensi_Girl_siro::Act() { EmptyVirtual(); }

void Tensi_Girl_siro::DrawSprite() { AngelFrame::DrawGirl(*this, 415.0f); }
