// Casting, once a frame at the end of the player's update: the timers of a cast, CHANGEF swapping the
// two magics, REMOVE throwing the current one away as an orb, the magics that act while worn, MAGIC
// starting a cast and the running cast (MagicCasts.cpp holds each magic's start and frame).
#include <utility>

#include "game/core/GameInput.h"
#include "game/core/MagicCasts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"

namespace {

constexpr int32_t kPoseCastRight = 16;
constexpr int32_t kPoseCastLeft = 17;
constexpr int32_t kPoseSwingRight = 18;
constexpr int32_t kPoseSwingLeft = 19;
constexpr int32_t kPoseSnackRight = 26;
constexpr int32_t kPoseSnackLeft = 27;
constexpr int32_t kPoseStrikeRight = 38;
constexpr int32_t kPoseStrikeLeft = 39;
constexpr int32_t kPoseStillCast = 43;

constexpr int32_t kEffectCastEnd = 38;
constexpr int32_t kEffectThrowSpark = 8;
constexpr int32_t kEffectStarBurst = 9;

constexpr int32_t kThrownOrbLifetime = 300;

constexpr int32_t kMaxMagicClock = 100000;
// Hurt-blinking longer than this keeps her from casting; the snack waits below it.
constexpr int32_t kCastBlockingInvincibility = 70;

bool Pressed(uint16_t button) { return (pressedButtons & button) != 0; }

void Effect(float x, float y, int32_t kind, int32_t subKind = 0, int32_t angle = 0) {
    stageServices.spawnEffect(x, y, kind, subKind, angle);
}

void BallToStanding(cPlayer& p) {
    if (p.anim == cPlayer::kPoseBallRight) p.anim = cPlayer::kPoseStandRight;
    if (p.anim == cPlayer::kPoseBallLeft) p.anim = cPlayer::kPoseStandLeft;
}

// The small form is left only where she can stand up: on the ground and not crouching.
bool CanLeaveSmallForm(const cPlayer& p) { return p.onGround && !p.Crouching(); }

}  // namespace

void cPlayer::UpdateMagic() {
    // 1. Timers. The end of a cast puts the casting poses back to standing.
    if (castFrames > 0) {
        --castFrames;
        if (castFrames < 2) {
            castFrames = 0;
            Effect(lastX, lastY, kEffectCastEnd);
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

    // 2. CHANGEF swaps the two magics; the invincibility cannot be put away.
    if (Pressed(kButtonChangeF) && !magicActive && magic != magic::kInvincible && !actionLock) {
        if (magic == magic::kSmall) {
            if (CanLeaveSmallForm(*this)) {
                stageServices.playSe("SE/submenuopen.wav");
                stageServices.playerLeaveSmallForm();
                std::swap(magic, stockMagic);
                BallToStanding(*this);
            }
        } else if (magic == magic::kNone) {
            std::swap(magic, stockMagic);
            if (magic != magic::kNone) stageServices.playSe("SE/submenuopen.wav");
            // Also for the great swing, which then shows the ball until she moves.
            if (magic == magic::kRolling || magic == magic::kGreatSwing) {
                anim = FacingRight() ? kPoseBallRight : kPoseBallLeft;
            }
        } else {
            stageServices.playSe("SE/submenuopen.wav");
            std::swap(magic, stockMagic);
            BallToStanding(*this);
        }
    }

    // 3. REMOVE throws the current magic away: it flies off behind her as an orb she can take again.
    if (Pressed(kButtonRemove) && !magicActive && !actionLock && magic != magic::kNone &&
        magic != magic::kInvincible && (magic != magic::kSmall || CanLeaveSmallForm(*this))) {
        if (magic == magic::kSmall) stageServices.playerLeaveSmallForm();
        stageServices.playSe("SE/menucancel.wav");
        objectManager.CreateObject(lastX, lastY + 10.0f, ObjectKinds::kMagicGet, magic,
                                   FacingRight() ? -4.0f : 4.0f, kThrownOrbLifetime, 0);
        magic = magic::kNone;
        for (int32_t i = 1; i <= 6; ++i) Effect(lastX, lastY, kEffectThrowSpark, 5, 10922 * i);
        Effect(lastX, lastY, kEffectStarBurst);
        BallToStanding(*this);
    }

    // 4. Magics that act while worn.
    if (magic == magic::kSnack && !magicActive && !carrying && invincibleFrames <= kCastBlockingInvincibility) {
        castFrames = magicTimer = 300;
        anim = FacingRight() ? kPoseSnackRight : kPoseSnackLeft;
    }
    if (magic == magic::kInvincible && !magicActive && !carrying) {
        invincible = 1;
        castFrames = 740;
        magicTimer = 1;
    }
    if (magic == magic::kRolling && magicClock % 6 == 0) {
        objectManager.CreatePlayerBullet(lastX, lastY, cPlayerBullet::kRolling, cPlayerBullet::kRolling, 0, 0);
    }
    if (magic == magic::kInvincible && magicClock % 8 == 0) {
        objectManager.CreatePlayerBullet(lastX, lastY, cPlayerBullet::kAura, cPlayerBullet::kAura, 0, 0);
    }

    // 5. MAGIC starts a cast.
    if (Pressed(kButtonMagic) && !magicActive && !carrying && !onLadder &&
        invincibleFrames <= kCastBlockingInvincibility) {
        jumpCount = jumpLimit + 1;  // no further jump boost
        magicClock = 0;
        StartCast(*this);
    }

    // 6. The running cast.
    if (castFrames > 0) magicActive = 1;
    if (magicTimer > 0) actionLock = 1;
    if (magicActive) RunCast(*this);
}
