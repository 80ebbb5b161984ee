/*
 * The black angel rabbit, made with 6 hp, alternates hunting and fleeing in dir. While hunting, it
 * re-aims at the heroine's chest on frame 1 and every 80 frames, and moves only when param4 is
 * zero. A hit, seen as invincibleFrames above zero, turns it away from her for 150 frames before
 * it hunts again. look selects the sheet row drawn.
 */
#include "game/objects/angels/Tensi_Kimousa_kuro.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/angels/AngelFrame.h"
#include "game/objects/castle/CastleFrame.h"

namespace {

constexpr int32_t kHunting = 0;
constexpr int32_t kFleeing = 1;

}  // namespace

Tensi_Kimousa_kuro::Tensi_Kimousa_kuro() { AngelFrame::Make(*this, kKind, 6.0f, 6.0f); }

void Tensi_Kimousa_kuro::Move() {
    if (dir == kHunting) {
        if (param4 == 0) {
            if (frame == 1 || frame % 80 == 0) {
                look = 1;
                angle = CastleFrame::AngleToChest(*this);
            }
            MoveStraight();
        }
        // This check runs even when param4 is non-zero, so a held rabbit still flees when hit.
        if (invincibleFrames > 0) {
            // Hit: it turns away from her, one step faster each time.
            look = 0;
            frame = 0;
            dir = kFleeing;
            vx += 1.0f;
            // Adding 32768 reverses the aim, and Wrap brings the result back into 0-65535.
            angle = ShotHelpers::Wrap(CastleFrame::AngleToChest(*this) + 32768);
        }
    } else if (dir == kFleeing) {
        MoveStraight();
        if (frame > 149) {
            frame = 0;
            dir = kHunting;
        }
    }
}

void Tensi_Kimousa_kuro::Act() { EmptyVirtual(); }

// look is set to 1 on each re-aim and to 0 on a hit, so a fleeing rabbit draws from row 83.
void Tensi_Kimousa_kuro::DrawSprite() { AngelFrame::DrawRabbit(*this, look == 1 ? 898.0f : 83.0f); }
