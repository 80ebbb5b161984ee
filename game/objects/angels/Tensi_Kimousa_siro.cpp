/*
 * Runs one of two white-rabbit patterns picked by param4. Pattern 0 flies straight along param3
 * and shoots sideways; pattern 1 homes on the heroine and shoots at her. shotAngle carries the
 * shot direction from one volley to the next.
 */
#include "game/objects/angels/Tensi_Kimousa_siro.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/angels/AngelFrame.h"
#include "game/objects/castle/CastleFrame.h"

Tensi_Kimousa_siro::Tensi_Kimousa_siro() { AngelFrame::Make(*this, kKind, 1.0f, 1.0f); }

void Tensi_Kimousa_siro::Move() {
    if (param4 == 0) {
        angle = param3;
        MoveStraight();
        // The first volley comes at frame 45, the first multiple of 45 from 30, then every 45
        // frames. The effect and sound play even when the shot is skipped off view.
        if (frame >= 30 && frame % 45 == 0) {
            ObjectHelpers::Effect(x, y, 9, 0, 0);
            ObjectHelpers::Sound("SE/windshot.wav");
            // Only near the view; it shoots right and left by turns.
            if (gameCamera.y - 100.0f <= y && y < gameCamera.y + 700.0f) {
                AngelFrame::Shot(x, y, 18, 3.0f, shotAngle);
                shotAngle = ShotHelpers::Wrap(shotAngle + 32768);
            }
        }
    } else if (param4 == 1) {
        if (frame == 1) angle = param3;
        MoveHoming(100);
        // The first shot comes at frame 150, then every 150 frames; the aim is read again for each
        // shot.
        if (frame >= 80 && frame % 150 == 0) {
            ObjectHelpers::Effect(x, y, 9, 0, 0);
            ObjectHelpers::Sound("SE/windshot.wav");
            shotAngle = CastleFrame::AngleToPlayer(*this);
            AngelFrame::Shot(x, y, 18, 3.0f, shotAngle);
        }
    }
}

void Tensi_Kimousa_siro::Act() { EmptyVirtual(); }

void Tensi_Kimousa_siro::DrawSprite() { AngelFrame::DrawRabbit(*this, 0.0f); }
