// Casting: the timers of a cast, MAGIC starting one and the running cast frame by frame. The staff
// swing (no magic, and the high-speed magic, whose cast is the same swing) is cast here; the other
// magics join the start and the running cast as their casts are built.
#include <cmath>

#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"

namespace {

constexpr int32_t kMagicNone = 0;
constexpr int32_t kMagicHighSpeed = 20;

constexpr int32_t kPoseCastRight = 16;
constexpr int32_t kPoseCastLeft = 17;
constexpr int32_t kPoseSwingRight = 18;
constexpr int32_t kPoseSwingLeft = 19;
constexpr int32_t kPoseStrikeRight = 38;
constexpr int32_t kPoseStrikeLeft = 39;
constexpr int32_t kPoseStillCast = 43;

constexpr int32_t kEffectCastEnd = 38;
constexpr int32_t kEffectStaffArc = 52;

constexpr int32_t kVoiceAttack = 0;  // the heroine's attack cries
constexpr int32_t kMaxMagicClock = 100000;
// Hurt-blinking longer than this keeps her from casting.
constexpr int32_t kCastBlockingInvincibility = 70;

bool Pressed(uint16_t button) { return (pressedButtons & button) != 0; }

void Effect(float x, float y, int32_t kind, int32_t subKind, int32_t angle) {
    stageServices.spawnEffect(x, y, kind, subKind, angle);
}

void Shot(float x, float y, int32_t kind, int32_t style, int32_t angle, int32_t param) {
    objectManager.CreatePlayerBullet(x, y, kind, style, angle, param);
}

bool SwingMagic(int32_t magic) { return magic == kMagicNone || magic == kMagicHighSpeed; }

}  // namespace

void cPlayer::UpdateMagic() {
    // 1. Timers. The end of a cast puts the casting poses back to standing.
    if (castFrames > 0) {
        --castFrames;
        if (castFrames < 2) {
            castFrames = 0;
            Effect(lastX, lastY, kEffectCastEnd, 0, 0);
            switch (anim) {
                case kPoseCastRight:
                case kPoseSwingRight:
                case kPoseStrikeRight:
                case kPoseStillCast:
                    anim = kPoseStandRight;
                    break;
                case kPoseCastLeft:
                case kPoseSwingLeft:
                case kPoseStrikeLeft:
                    anim = kPoseStandLeft;
                    break;
                default:
                    break;
            }
        }
    }
    if (castFrames < 1) magicActive = 0;
    if (magicTimer > 0) --magicTimer;
    if (magicTimer < 1) actionLock = 0;
    if (magicClock < kMaxMagicClock) ++magicClock;

    // 5. MAGIC starts a cast.
    if (Pressed(kButtonMagic) && !magicActive && !carrying && !onLadder &&
        invincibleFrames <= kCastBlockingInvincibility) {
        jumpCount = jumpLimit + 1;  // no further jump boost
        magicClock = 0;
        if (SwingMagic(magic)) {
            castFrames = 24;
            magicTimer = 22;
            stageServices.playSe("SE/tueswing.wav");
            PlayVoice(kVoiceAttack);
            anim = FacingRight() ? kPoseSwingRight : kPoseSwingLeft;
        }
    }

    // 6. The running cast.
    if (castFrames > 0) magicActive = 1;
    if (magicTimer > 0) actionLock = 1;
    if (!magicActive) return;

    const int32_t k = magicClock;
    if (SwingMagic(magic)) {
        // She slows down while she swings.
        const float step = inAir ? walkAccel * 0.5f : runAccel * 0.5f;
        if (vx > 0.0f) {
            vx -= step;
        } else if (vx < 0.0f) {
            vx += step;
        }
        if (std::fabs(vx) < step) vx = 0.0f;

        // The arc of the staff, then the blow itself, on her side of the swing.
        if (k == 12) {
            if (anim == kPoseSwingRight) {
                Effect(lastX - 9.0f, lastY - 80.0f, kEffectStaffArc, 1600, 0);
            } else if (anim == kPoseSwingLeft) {
                Effect(lastX + 9.0f, lastY - 80.0f, kEffectStaffArc, -1600, 32768);
            }
        }
        if (k == 16) {
            if (anim == kPoseSwingRight) {
                Shot(lastX - 9.0f, lastY - 20.0f, cPlayerBullet::kStaff, 0, 0, 0);
            } else if (anim == kPoseSwingLeft) {
                Shot(lastX + 9.0f, lastY - 20.0f, cPlayerBullet::kStaff, 0, 0, 0);
            }
        }
    }
}
