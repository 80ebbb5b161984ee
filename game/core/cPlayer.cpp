/*
 * Runs the player's per-frame movement and her collision with the stage. Update reads the global
 * button masks and picks one rule set. The normal ground, jump and air rules run unless the ball
 * magic or a map move is on. The high-speed magic replaces the whole path with doubled rules.
 * Frozen hits and wedging stop all movement. Collide resets the per-frame surface values and tests
 * her against every stage object and map chip of objectManager, landing, bumping, blocking or
 * hurting her, then clamps her to the map or the camera view. PostUpdate copies x and y into lastX
 * and lastY, which most contact tests read alongside the current position.
 */
#include "game/core/cPlayer.h"

#include <cmath>
#include <cstddef>

#include "engine/core/VelaMath.h"
#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayerBullet.h"

// The single player instance that the stage code uses by name.
cPlayer player;

namespace {

// Sound effects she plays.
constexpr const char* kSoundJump = "SE/jump.wav";
constexpr const char* kSoundLanding = "SE/chakuti.wav";
constexpr const char* kSoundHeadHit = "SE/headhit.wav";
constexpr const char* kSoundBall = "SE/ball.wav";
constexpr const char* kSoundStump = "SE/stump.wav";

// Effect kinds she spawns.
constexpr int32_t kEffectSparkle = 13;  // sub-kind 9: the end of the frozen part of a hit
constexpr int32_t kEffectDust = 7;      // landing dust
constexpr int32_t kEffectWindJump = 31;

// Each helper tests one bit of one of three global masks. Idle reads its own mask rather than
// negating Held, so the rules below count a button as idle only when that mask says so.
bool Held(uint16_t button) { return (heldButtons & button) != 0; }
bool Pressed(uint16_t button) { return (pressedButtons & button) != 0; }
bool Idle(uint16_t button) { return (idleButtons & button) != 0; }

// Sounds and effects go through stageServices rather than straight to the object manager.
void PlaySound(const char* file) { stageServices.playSe(file); }

void SpawnEffect(float x, float y, int32_t kind, int32_t subKind, int32_t angle) {
    stageServices.spawnEffect(x, y, kind, subKind, angle);
}

// A walk over the shots, so it runs on the one shared index.
int32_t CountActiveShots() {
    // Leaves bulletScanIndex at shots.size(), like every walk over the shots, so this must never
    // run inside another such walk.
    int32_t n = 0;
    const auto& shots = objectManager.playerBullets;
    uint32_t& i = objectManager.bulletScanIndex;
    for (i = 0; i < shots.size(); ++i) {
        if (shots[i]->active) ++n;
    }
    return n;
}

// Any nonzero transition counts as a map move, and Update then skips the ground, jump and air
// input rules.
bool MapMoveRuns() { return areaInfo.transition != 0; }

int32_t RandomAngle() { return 2 * stageServices.random(); }

// The cast to uint16_t folds 65536 to 0 and a negative angle to its value plus 65536.
float CosAngle(int32_t angle) { return VelaMath::Cos(static_cast<uint16_t>(angle)); }

// Moves v by step towards 0 and makes it 0 once it lies within +-window.
float Decay(float v, float step, float window) {
    // Both the step and the zero test are symmetric. For example, Decay(0.5, 0.2, 0.2) gives 0.3,
    // and the next call gives 0.1, which lies inside the window and becomes 0. A window at least
    // as wide as the step stops the speed from flipping sign.
    if (v > 0.0f) {
        v -= step;
    } else if (v < 0.0f) {
        v += step;
    }
    if (v >= -window && v <= window) v = 0.0f;
    return v;
}

bool Inside(float v, float low, float high) { return v > low && v < high; }

}  // namespace

// Sets the current and last position to the same point and builds the box from the half-sizes
// already stored, so both position pairs start out equal.
void cPlayer::SetPosition(int32_t px, int32_t py) {
    x = lastX = static_cast<float>(px);
    y = lastY = static_cast<float>(py);
    hitLeft = lastX - static_cast<float>(halfWidth);
    hitTop = lastY - static_cast<float>(halfHeight);
    hitRight = lastX + static_cast<float>(halfWidth);
    hitBottom = lastY + static_cast<float>(halfHeight);
}

// Only the two hurt poses change, so calling this twice, at 70 and at the end of the hit, leaves
// any other pose alone.
void cPlayer::EndHurtPose() {
    if (anim == kPoseHurtRight) {
        anim = kPoseStandRight;
    } else if (anim == kPoseHurtLeft) {
        anim = kPoseStandLeft;
    }
}

void cPlayer::Update() {
    // The shot count is taken first each frame, even while she is frozen or wedged.
    activeShotCount = CountActiveShots();
    if (inputLockFrames > 0) --inputLockFrames;
    if (voiceCooldown > 0) --voiceCooldown;

    // The damage sequence: 30 frames frozen, sparkles at 70, control again until it runs out.
    if (hurt && invincibleFrames > 0) {
        --invincibleFrames;
        // The angles 8192 to 65536 in steps of 8192 give eight sparkles, spread evenly over the
        // 16-bit angle range.
        if (invincibleFrames == 70) {
            for (int32_t angle = 8192; angle <= 65536; angle += 8192)
                SpawnEffect(lastX, lastY, kEffectSparkle, 9, angle);
            EndHurtPose();
        }
        // The hurt flag clears only when the countdown falls below 1. EndHurtPose runs again in
        // case the pose is still a hurt one.
        if (invincibleFrames < 1) {
            hurt = 0;
            EndHurtPose();
        }
    }

    // High speed does its own input, gravity and movement inside UpdateHighSpeed, so this return
    // keeps her from moving twice. The countdown above has already taken one frame off.
    if (magic == kMagicHighSpeed && magicActive) {
        UpdateHighSpeed();
        UpdateHitBox();
        return;
    }
    // During the frozen part of a hit, or while wedged, no input, gravity or movement applies;
    // only the box is rebuilt from the position that Collide may have changed.
    if ((hurt && invincibleFrames > 70) || wedged) {
        UpdateHitBox();
        return;
    }

    const bool mapMove = MapMoveRuns();
    // The ball uses UpdateRolling instead. During a map move neither rule set takes input, but
    // ladder, gravity and magic still run and velocity still moves her.
    if (magic != kMagicRolling && !mapMove) {
        GroundRules(onIce != 0);
        JumpRules();
        AirRules();
        JumpExtension();
    }
    if (magic == kMagicRolling) UpdateRolling();
    // UpdateLadder does not change onLadder, so exactly one of these two lines runs: velocity
    // comes from the ladder input, or gravity acts.
    if (onLadder) UpdateLadder();
    if (!onLadder) Gravity();
    UpdateMagic();

    x += vx;
    y += vy;

    // A pose change restarts the animation counter, and prevAnim keeps the pose for next frame's
    // comparison.
    if (anim != prevAnim) animFrame = 0;
    prevAnim = anim;
    UpdateHitBox();
}

// Only on the ground. slopePull is decided here but applied last, after the decay, as the comment
// at the end explains.
void cPlayer::GroundRules(bool iceNow) {
    if (inAir) return;
    bool slopePull = false;
    if (!actionLock) {
        if (Held(kButtonDown)) {
            // The listed left-facing poses become the left crouch and the listed right-facing ones
            // the right crouch; any other pose stays. The two-frame lock is set again each frame
            // down is held, and Update takes one off first, so it never drops below 1 and left and
            // right are ignored while crouching.
            switch (anim) {
                case 1:
                case 3:
                case 5:
                case 17:
                case 25:
                case 31:
                    anim = kPoseCrouchLeft;
                    break;
                case 0:
                case 2:
                case 4:
                case 16:
                case 24:
                case 30:
                    anim = kPoseCrouchRight;
                    break;
                default:
                    break;
            }
            slopePull = true;
            inputLockFrames = 2;
        } else if (Idle(kButtonDown) && Crouching()) {
            anim = anim == kPoseCrouchLeft ? kPoseStandLeft : kPoseStandRight;
            inputLockFrames = 2;
        }
        if (Crouching()) {
            // A crouch slides to a stop: on ice by 0.01 a frame until inside plus or minus 0.2,
            // elsewhere by walkAccel a frame.
            vx = iceNow ? Decay(vx, 0.01f, 0.2f) : Decay(vx, walkAccel, walkAccel);
        }
        // With both directions held, both branches run in turn, and the left one sets the final
        // speed and pose.
        if (Held(kButtonRight) && inputLockFrames < 1 && !Crouching()) {
            if (Held(kButtonDash) || carrying) {
                WalkTowards(1);
            } else if (Idle(kButtonDash)) {
                RunTowards(1);
            }
        }
        if (Held(kButtonLeft) && inputLockFrames < 1 && !Crouching()) {
            if (Held(kButtonDash) || carrying) {
                WalkTowards(-1);
            } else if (Idle(kButtonDash)) {
                RunTowards(-1);
            }
        }
    }
    // With no direction held on ice, walk and run poses become standing at once while she keeps
    // sliding slowly. Off ice the pose changes below, only once the speed reaches 0.
    if (Idle(kButtonRight) && Idle(kButtonLeft)) {
        if (iceNow) {
            vx = Decay(vx, 0.01f, 0.2f);
            if (!Crouching()) {
                if (anim == kPoseWalkRight || anim == kPoseRunRight) anim = kPoseStandRight;
                if (anim == kPoseWalkLeft || anim == kPoseRunLeft) anim = kPoseStandLeft;
            }
        } else {
            vx = Decay(vx, friction * kGroundFrictionShare, friction * kGroundFrictionShare);
        }
    }
    // Once stopped and not crouching, the poses 0 to 5 turn into standing by their facing.
    if (vx == 0.0f && !Crouching()) {
        if (anim == 1 || anim == 3 || anim == 5) anim = kPoseStandLeft;
        if (anim == 0 || anim == 2 || anim == 4) anim = kPoseStandRight;
    }
    // A crouch on a slope is pulled downhill after the speed has decayed, so she slides down by
    // walkAccel a frame instead of the decay taking the pull straight back.
    if (slopePull) {
        if (onSlopeUpLeft) vx += walkAccel;
        if (onSlopeUpRight) vx -= walkAccel;
    }
}

// Walking (DASH held, or carrying). side 1 is right, -1 left; u is the speed towards the side. The
// two sides differ on purpose in their snap windows and in the ice uphill case.
void cPlayer::WalkTowards(int side) {
    // u is the speed in the chosen direction. Off ice, moving the other way gains an extra
    // walkAccel of braking. The speed steps by a towards limit, and by loss when above it. The
    // snap then takes a back off when u lands just over low. For example, with maxWalk 3 and a 0.5
    // on level ground to the right, u = 2.8 becomes 3.3, which lies in (3, 3.5) and drops back to
    // 2.8.
    const float s = static_cast<float>(side);
    float u = s * vx;
    if (!onIce && u < 0.0f) u += walkAccel;
    const bool uphill = side > 0 ? onSlopeUpRight : onSlopeUpLeft;
    const bool downhill = side > 0 ? onSlopeUpLeft : onSlopeUpRight;
    float a = walkAccel;
    float limit;
    float loss;
    float low;
    if (uphill) {
        // Uphill the limit is 60 percent of maxWalk, and the loss above it is 60 percent of a.
        // Only the right side switches to iceAccel on an icy slope.
        if (side > 0 && onIce) a = iceAccel;
        limit = maxWalk * 0.6f;
        loss = 0.6f * a;
        low = limit;
    } else if (downhill) {
        // Downhill the limit is one above maxWalk. The left side snaps at maxWalk instead, which
        // lies below that limit.
        limit = maxWalk + 1.0f;
        loss = a;
        low = side > 0 ? limit : maxWalk;
    } else {
        if (side < 0 && onIce) a = iceAccel;
        limit = maxWalk;
        loss = a;
        low = side > 0 ? limit : maxWalk + 1.0f;
    }
    if (u < limit) {
        u += a;
    } else if (u > limit) {
        u -= loss;
    }
    if (Inside(u, low, low + a)) u -= a;
    vx = s * u;
    anim = side > 0 ? kPoseWalkRight : kPoseWalkLeft;
}

// Running (DASH up and not carrying).
void cPlayer::RunTowards(int side) {
    // Speed only grows here and is clamped once it reaches the cap for the surface. Braking from
    // the other direction works as in WalkTowards.
    const float s = static_cast<float>(side);
    float u = s * vx;
    if (!onIce && u < 0.0f) u += walkAccel;
    const bool uphill = side > 0 ? onSlopeUpRight : onSlopeUpLeft;
    const bool downhill = side > 0 ? onSlopeUpLeft : onSlopeUpRight;
    if (uphill) {
        u += runAccel * 0.3f;
        if (u >= maxRun * 0.6f) u = maxRun * 0.6f;
    } else if (downhill) {
        // Beyond the downhill limit the speed drops back to the level one.
        u += runAccel;
        // Example with maxRun 6: downhill the speed climbs past 6, and as soon as it reaches 8 it
        // is set back to 6.
        if (u >= maxRun + 2.0f) u = maxRun;
    } else if (onIce) {
        u += iceAccel;
        if (u >= maxRun) u = maxRun;
    } else {
        // On level ground she accelerates by walkAccel until the speed passes maxWalk times
        // kRunQuickShare, and by runAccel after that.
        u += u > maxWalk * kRunQuickShare ? runAccel : walkAccel;
        if (u >= maxRun) u = maxRun;
    }
    vx = s * u;
    anim = side > 0 ? kPoseRunRight : kPoseRunLeft;
}

void cPlayer::JumpRules() {
    // A jump needs a fresh press and a count not yet past the limit. AirRules and BumpHead push
    // the count past the limit to end a jump, and Land resets it to 0.
    if (actionLock || !Pressed(kButtonJump) || jumpCount > jumpLimit) return;
    // On a ladder, UpdateLadder keeps jumpCount at 0 and jumpLimit at ladderJumpLimit, so a press
    // always leaves the ladder with the jump speed.
    if (onLadder) {
        PlaySound(kSoundJump);
        vy = kJumpSpeed;
        onLadder = 0;
    }
    // A jump from a crouch blocks left and right for 12 frames.
    if (Crouching()) inputLockFrames = 12;
    if (onGround) {
        // jumpLimit is the last count at which JumpExtension still adds impulse, and it runs on
        // this same frame. With jumpHoldFrames 10 and the button held, counts 0 to 10 give eleven
        // impulse frames.
        jumpLimit = magic == kMagicWind ? 15 : jumpHoldFrames;
        PlaySound(kSoundJump);
        vy = kJumpSpeed;
        if (magic == kMagicWind) SpawnEffect(lastX - 28.0f, lastY, kEffectWindJump, 0, 0);
    }
}

void cPlayer::AirRules() {
    if (!inAir || actionLock) return;
    // Poses 0 to 5 switch to the falling pose of their facing as soon as she is airborne.
    if (anim == 0 || anim == 2 || anim == 4) anim = kPoseFallRight;
    if (anim == 1 || anim == 3 || anim == 5) anim = kPoseFallLeft;
    // Letting go of jump in the air ends the jump for good, until Land resets the count.
    if (Idle(kButtonJump)) jumpCount = jumpLimit + 1;
    if (magic != kMagicWind) {
        if (Held(kButtonRight) && inputLockFrames < 1 && !Crouching()) {
            // Pushing against fast travel the other way brakes by a second airAccel. Past airMaxVx
            // or airMinVx, one airAccel comes off each frame, so holding into the limit nets zero.
            if (vx < -maxWalk) vx += airAccel;
            vx += airAccel;
            anim = vy < 0.0f ? kPoseRiseRight : kPoseFallRight;
        }
        if (Held(kButtonLeft) && inputLockFrames < 1 && !Crouching()) {
            if (vx > maxWalk) vx -= airAccel;
            vx -= airAccel;
            anim = vy < 0.0f ? kPoseRiseLeft : kPoseFallLeft;
        }
        if (vx > 0.0f && vx >= airMaxVx) vx -= airAccel;
        if (vx < 0.0f && vx <= airMinVx) vx += airAccel;
    } else {
        // Wind steering skips the input lock's crouch test. Past the limits it loses two airAccel
        // a frame, so holding into a limit still loses one airAccel each frame.
        if (Held(kButtonRight) && inputLockFrames < 1) {
            vx += airAccel;
            anim = vy < 0.0f ? kPoseRiseRight : kPoseFallRight;
        }
        if (Held(kButtonLeft) && inputLockFrames < 1) {
            vx -= airAccel;
            anim = vy < 0.0f ? kPoseRiseLeft : kPoseFallLeft;
        }
        if (vx >= airMaxVx) vx -= 2.0f * airAccel;
        if (vx <= airMinVx) vx += 2.0f * airAccel;
    }
    // While castFrames runs, the rising pose is kept even when she is falling.
    if (vy >= 0.0f && castFrames < 1) {
        if (anim == kPoseRiseRight) anim = kPoseFallRight;
        if (anim == kPoseRiseLeft) anim = kPoseFallLeft;
    }
}

void cPlayer::JumpExtension() {
    if (actionLock || !Held(kButtonJump) || jumpCount > jumpLimit) return;
    // The rising pose is set before the jumpLimit test, so holding jump in the air keeps it even
    // when no impulse is left.
    if (!onGround) anim = FacingRight() ? kPoseRiseRight : kPoseRiseLeft;
    if (jumpLimit <= 0) return;
    // Each held frame adds jumpImpulse upward, up to maxRise. The air speed limits are set from
    // her speed now: faster than maxWalk times kAirWalkShare allows plus or minus maxRun, slower
    // keeps her to that share of maxWalk. Wind always allows maxRun.
    vy -= jumpImpulse;
    ++jumpCount;
    if (vy <= -maxRise) vy = -maxRise;
    if (magic == kMagicWind) {
        if (vy > maxFall) vy = maxFall;
        airMinVx = -maxRun;
        airMaxVx = maxRun;
    } else if (std::fabs(vx) > maxWalk * kAirWalkShare) {
        airMinVx = -maxRun;
        airMaxVx = maxRun;
    } else {
        airMinVx = -maxWalk * kAirWalkShare;
        airMaxVx = maxWalk * kAirWalkShare;
    }
}

void cPlayer::Gravity() {
    if (magic == kMagicWind) {
        // Floating: the fall stops growing at 3.0 while she is in the air.
        if (vy < 3.0f || onGround) vy += floatGravity;
        return;
    }
    // The two tests run one after the other, so a frame whose gravity carries vy into the apex
    // window also gets apexGravity. The fall is capped at maxFall.
    if (vy < -gravityThreshold || vy > gravityThreshold) vy += gravity;
    if (vy >= -gravityThreshold && vy <= gravityThreshold) vy += apexGravity;
    if (vy > maxFall) vy = maxFall;
}

void cPlayer::UpdateLadder() {
    // Velocity is rebuilt from input each frame, so she stops as soon as nothing is held. Up is
    // tested last, so it wins over down for both speed and pose.
    vx = 0.0f;
    vy = 0.0f;
    jumpCount = 0;
    jumpLimit = ladderJumpLimit;
    anim = kPoseOnLadder;
    if (Held(kButtonRight)) {
        anim = kPoseClimbUp;
        vx = 1.0f;
    }
    if (Held(kButtonLeft)) {
        anim = kPoseClimbDown;
        vx = -1.0f;
    }
    if (Held(kButtonDown)) {
        anim = kPoseClimbDown;
        vy = 2.0f;
    }
    if (Held(kButtonUp)) {
        anim = kPoseClimbUp;
        vy = -2.0f;
    }
}

void cPlayer::UpdateRolling() {
    // The ball's air limits are set to the roll speed each frame. The ball pose follows direction
    // only outside map moves, action locks and the take-magic pose, but the movement below runs
    // regardless.
    airMaxVx = rollMaxSpeed;
    airMinVx = -rollMaxSpeed;
    if (!MapMoveRuns() && !actionLock && anim != kPoseTakeMagic) {
        if (Held(kButtonRight)) anim = kPoseBallRight;
        if (Held(kButtonLeft)) anim = kPoseBallLeft;
    }
    if (onGround) {
        if (Held(kButtonRight)) {
            vx += rollAccel;
            if (vx > rollMaxSpeed) vx = rollMaxSpeed;
        }
        if (Held(kButtonLeft)) {
            vx -= rollAccel;
            if (vx < -rollMaxSpeed) vx = -rollMaxSpeed;
        }
        // With no direction held on the ground, the ball coasts down by 30 percent of friction a
        // frame.
        if (Idle(kButtonRight) && Idle(kButtonLeft)) vx = Decay(vx, friction * 0.3f, friction * 0.3f);
    }
    const int32_t ballJumpLimit = jumpHoldFrames + 2;
    // A press on the ground launches at -5 and sets jumpLimit to ballJumpLimit. The held block
    // below can then add the first impulse on the same frame. The maxRise test comes before the
    // subtraction, so one step can pass -maxRise.
    if (Pressed(kButtonJump) && jumpCount <= jumpLimit && onGround) {
        jumpLimit = ballJumpLimit;
        PlaySound(kSoundBall);
        vy = -5.0f;
    }
    if (Held(kButtonJump) && jumpCount <= ballJumpLimit && jumpLimit > 0) {
        ++jumpCount;
        if (jumpCount == 1) PlaySound(kSoundBall);
        if (vy >= -maxRise) vy -= jumpImpulse;
        airMaxVx = rollMaxSpeed;
        airMinVx = -rollMaxSpeed;
    }
    if (inAir) {
        // Releasing jump in the air sets jumpLimit to 0, which closes the held block until
        // landing. Air steering is half airAccel and is clamped hard to the limits.
        if (Idle(kButtonJump)) {
            jumpCount = ballJumpLimit;
            jumpLimit = 0;
        }
        if (Held(kButtonRight)) vx += airAccel * 0.5f;
        if (Held(kButtonLeft)) vx -= airAccel * 0.5f;
        if (vx > airMaxVx) vx = airMaxVx;
        if (vx < airMinVx) vx = airMinVx;
    }
}

void cPlayer::UpdateHighSpeed() {
    // This runs after Update's own one-frame countdown, so a hit runs down three frames a frame
    // here, and the sparkle check at 70 in Update sees only every third value.
    if (hurt) {
        invincibleFrames -= 2;
        if (invincibleFrames < 1) hurt = 0;
    }
    // Frozen or wedged, nothing moves. Update's UpdateHitBox still runs after this returns.
    if (invincibleFrames > 70 || wedged) return;

    const bool mapMove = MapMoveRuns();
    // Ground rules stop during a map move, but the jump block below checks only actionLock.
    if (!inAir && !mapMove) HighSpeedGround();
    if (!actionLock) {
        if (Pressed(kButtonJump) && jumpCount <= jumpLimit) {
            onLadder = 0;
            PlaySound(kSoundJump);
            // The high-speed jump has half the hold frames. Each held frame subtracts 3.0, down to
            // -16. The air limit is the larger of 7.0 and her current horizontal speed.
            vy = kJumpSpeed;
            jumpLimit = jumpHoldFrames / 2;
        }
        if (Held(kButtonJump) && jumpCount <= jumpLimit) {
            if (!onGround) anim = FacingRight() ? kPoseRiseRight : kPoseRiseLeft;
            if (jumpLimit > 0) {
                ++jumpCount;
                vy -= 3.0f;
                if (vy <= -16.0f) vy = -16.0f;
                const float limit = std::fabs(vx) > 7.0f ? std::fabs(vx) : 7.0f;
                airMinVx = -limit;
                airMaxVx = limit;
            }
        }
        if (inAir) HighSpeedAir();
    }
    if (onLadder) UpdateLadder();
    if (!onLadder) {
        // As in Gravity, both tests run in sequence: 1.0 outside plus or minus 1, then 0.4 inside,
        // and the fall is capped at 18.
        if (vy < -1.0f || vy > 1.0f) vy += 1.0f;
        if (vy >= -1.0f && vy <= 1.0f) vy += 0.4f;
        if (vy > 18.0f) vy = 18.0f;
    }
    UpdateMagic();

    x += vx;
    y += vy;

    if (anim != prevAnim) animFrame = 0;
    prevAnim = anim;
}

void cPlayer::HighSpeedGround() {
    const float a = walkAccel;
    // Unlike GroundRules, there is no input lock or crouch test on the directions here, and the
    // downhill pull of 2a is added before any decay.
    if (!actionLock) {
        if (Held(kButtonDown)) {
            if (anim == 1 || anim == 3 || anim == 5) {
                anim = kPoseCrouchLeft;
            } else if (anim == 0 || anim == 2 || anim == 4) {
                anim = kPoseCrouchRight;
            }
            if (onSlopeUpLeft) vx += 2.0f * a;
            if (onSlopeUpRight) vx -= 2.0f * a;
        } else if (Idle(kButtonDown) && Crouching()) {
            anim = anim == kPoseCrouchLeft ? kPoseStandLeft : kPoseStandRight;
            inputLockFrames = 2;
        }
        if (Held(kButtonRight)) {
            if (Held(kButtonDash) || carrying) {
                HighSpeedWalk(1);
            } else if (Idle(kButtonDash)) {
                HighSpeedRun(1);
            }
        }
        if (Held(kButtonLeft)) {
            if (Held(kButtonDash) || carrying) {
                HighSpeedWalk(-1);
            } else if (Idle(kButtonDash)) {
                HighSpeedRun(-1);
            }
        }
    }
    // With no direction held, she decays by twice the friction, and there is no separate ice case.
    if (Idle(kButtonRight) && Idle(kButtonLeft)) vx = Decay(vx, 2.0f * friction, 2.0f * friction);
    if (vx == 0.0f && !Crouching()) {
        if (anim == 1 || anim == 3 || anim == 5) anim = kPoseStandLeft;
        if (anim == 0 || anim == 2 || anim == 4) anim = kPoseStandRight;
    }
}

// The doubled walk of magic 20. Its two sides differ on purpose: walking right is held near 3.5 while
// walking left reaches 7.0.
void cPlayer::HighSpeedWalk(int side) {
    const float a = walkAccel;
    if (side > 0) {
        // Each branch steps vx a fixed amount towards a target speed, and the Inside test takes a
        // step back when vx lands just past its second value. Off ice, moving the other way first
        // brakes by 2a.
        if (!onIce && vx < 0.0f) vx += 2.0f * a;
        if (onSlopeUpRight) {
            const float b = onIce ? iceAccel : a;
            if (vx < 4.2f) {
                vx += 2.0f * b;
            } else if (vx > 4.2f) {
                vx -= 1.2f * b;
            }
            if (Inside(vx, 8.4f, 8.4f + 2.0f * b)) vx -= 2.0f * b;
        } else if (onSlopeUpLeft) {
            if (vx < 4.5f) {
                vx += 2.0f * a;
            } else if (vx > 4.5f) {
                vx -= 2.0f * a;
            }
            if (Inside(vx, 15.0f, 15.0f + 2.0f * a)) vx -= 2.0f * a;
        } else {
            // Example with a 0.5: vx 3.2 becomes 4.2, which is above 3.5 and drops to 3.2 the next
            // frame, so right-hand walking on level ground alternates around 3.5.
            if (vx < 3.5f) {
                vx += 2.0f * a;
            } else if (vx > 3.5f) {
                vx -= 2.0f * a;
            }
            if (Inside(vx, 14.0f, 14.0f + 2.0f * a)) vx -= 2.0f * a;
        }
        anim = kPoseWalkRight;
    } else {
        if (!onIce && vx > 0.0f) vx -= 2.0f * a;
        if (onSlopeUpLeft) {
            if (vx > -4.2f) {
                vx -= 2.0f * a;
            } else if (vx < -4.2f) {
                vx += 1.2f * a;
            }
            if (Inside(vx, -4.2f - 2.0f * a, -4.2f)) vx += 2.0f * a;
        } else if (onSlopeUpRight) {
            if (vx > -8.0f) {
                vx -= 2.0f * a;
            } else if (vx < -8.0f) {
                vx += 2.0f * a;
            }
            if (Inside(vx, -7.0f - 2.0f * a, -7.0f)) vx += 2.0f * a;
        } else {
            const float b = onIce ? iceAccel : a;
            if (vx > -7.0f) {
                vx -= 2.0f * b;
            } else if (vx < -7.0f) {
                vx += 2.0f * b;
            }
            if (Inside(vx, -8.0f - 2.0f * b, -8.0f)) vx += 2.0f * b;
        }
        anim = kPoseWalkLeft;
    }
}

void cPlayer::HighSpeedRun(int side) {
    // The speed only grows and is clamped: 7.2 uphill, 12 on level ground or ice, and downhill it
    // climbs until it reaches 14 and is then set back to 12.
    const float s = static_cast<float>(side);
    float u = s * vx;
    if (!onIce && u < 0.0f) u += 2.0f * walkAccel;
    const bool uphill = side > 0 ? onSlopeUpRight : onSlopeUpLeft;
    const bool downhill = side > 0 ? onSlopeUpLeft : onSlopeUpRight;
    if (uphill) {
        u += 2.0f * runAccel * 0.3f;
        if (u >= 7.2f) u = 7.2f;
    } else if (downhill) {
        u += 2.0f * runAccel;
        if (u >= 14.0f) u = 12.0f;
    } else {
        u += onIce ? 2.0f * iceAccel : 2.0f * runAccel;
        if (u >= 12.0f) u = 12.0f;
    }
    vx = s * u;
    anim = side > 0 ? kPoseRunRight : kPoseRunLeft;
}

void cPlayer::HighSpeedAir() {
    if (anim == 0 || anim == 2 || anim == 4) anim = kPoseFallRight;
    if (anim == 1 || anim == 3 || anim == 5) anim = kPoseFallLeft;
    // Air control moves in fixed 0.5 steps. Right brakes extra only below -7.0, while left brakes
    // extra above 3.5. Past the limits set by the jump, 0.5 comes off each frame.
    if (Idle(kButtonJump)) jumpCount = jumpLimit + 1;
    if (Held(kButtonRight)) {
        if (vx < -7.0f) vx += 0.5f;
        vx += 0.5f;
        anim = vy < 0.0f ? kPoseRiseRight : kPoseFallRight;
    }
    if (Held(kButtonLeft)) {
        if (vx > 3.5f) vx -= 0.5f;
        vx -= 0.5f;
        anim = vy < 0.0f ? kPoseRiseLeft : kPoseFallLeft;
    }
    if (vx > 0.0f && vx >= airMaxVx) vx -= 0.5f;
    if (vx < 0.0f && vx <= airMinVx) vx += 0.5f;
    if (vy >= 0.0f) {
        if (anim == kPoseRiseRight) anim = kPoseFallRight;
        if (anim == kPoseRiseLeft) anim = kPoseFallLeft;
    }
}

void cPlayer::ApplyFriction() {
    // In the air the step is halved, but the zero window stays the full friction. With friction
    // 0.2 on the ground, vx 0.3 becomes 0.1 and then 0.
    const float step = inAir ? friction * 0.5f : friction;
    if (vx > 0.0f) {
        vx -= step;
    } else if (vx < 0.0f) {
        vx += step;
    }
    if (vx >= -friction && vx <= friction) vx = 0.0f;
}

void cPlayer::Land() {
    // Restores the box size of the current form. The ball is 30 each way around y. The normal
    // form's top sits 14 above y while crouching.
    if (magic == kMagicSmall) {
        halfWidth = smallHalfWidth;
        halfHeight = smallHalfHeight;
    } else if (magic == kMagicRolling) {
        halfHeight = 30;
        hitTop = y - 30.0f;
        hitBottom = y + 30.0f;
    } else {
        halfHeight = normalHalfHeight;
        hitTop = Crouching() ? y - 14.0f : y - static_cast<float>(halfHeight);
    }
    // Only a landing from a rising, falling or hurt pose stands her up, raises two dust clouds and
    // plays the sound. Standing frames, already in a stand pose, stay silent.
    const bool right = anim == kPoseRiseRight || anim == kPoseFallRight || anim == kPoseHurtRight;
    const bool left = anim == kPoseRiseLeft || anim == kPoseFallLeft || anim == kPoseHurtLeft;
    if (right || left) {
        anim = right ? kPoseStandRight : kPoseStandLeft;
        SpawnEffect(lastX - 20.0f, lastY + 20.0f, kEffectDust, 0, 0);
        SpawnEffect(lastX + 20.0f, lastY + 20.0f, kEffectDust, 0, 0);
        PlaySound(kSoundLanding);
    }
    // The vertical state is cleared on every contact. With jumpLimit at 0, holding jump on the
    // ground does nothing until a new press.
    vy = 0.0f;
    jumpCount = 0;
    jumpLimit = 0;
    inAir = 0;
    onGround = 1;
}

void cPlayer::BumpHead(float newY) {
    // newY is the ceiling-side position. She is placed one below it, and the crouched box is fixed
    // at 6 to 11 below newY.
    if (!onLadder) PlaySound(kSoundHeadHit);
    vy = 0.0f;
    y = newY + 1.0f;
    if (Crouching()) {
        hitTop = newY + 6.0f;
        hitBottom = newY + 11.0f;
    } else {
        hitTop = y - static_cast<float>(halfHeight);
        hitBottom = y + static_cast<float>(halfHeight);
    }
    // Pushing the count past the limit ends JumpExtension for the rest of this jump.
    jumpCount = jumpLimit + 1;
}

void cPlayer::UpdateHitBox() {
    if (magic == kMagicSmall) {
        halfWidth = smallHalfWidth;
        halfHeight = smallHalfHeight;
    } else if (magic == kMagicRolling) {
        halfWidth = normalHalfWidth;
        halfHeight = 30;
    } else {
        halfWidth = normalHalfWidth;
        // A crouch keeps whatever halfHeight it has, such as the 30 that SolidChip sets in the
        // air.
        if (!Crouching()) halfHeight = normalHalfHeight;
    }
    hitLeft = x - static_cast<float>(halfWidth);
    hitRight = x + static_cast<float>(halfWidth);
    // A crouching box starts 10 below her centre. The normal form's bottom always uses
    // normalHalfHeight, so her feet stay put when crouching. With normalHalfHeight 30 at y 100,
    // standing is 70 to 130 and crouching is 110 to 130.
    hitTop = Crouching() ? y + 10.0f : y - static_cast<float>(halfHeight);
    const bool normalForm = magic != kMagicSmall && magic != kMagicRolling;
    hitBottom = y + static_cast<float>(normalForm ? normalHalfHeight : halfHeight);
}

void cPlayer::PostUpdate() {
    lastX = x;
    lastY = y;
    hitLeft = lastX - static_cast<float>(halfWidth);
    hitTop = lastY - static_cast<float>(halfHeight);
    hitRight = lastX + static_cast<float>(halfWidth);
    hitBottom = lastY + static_cast<float>(halfHeight);
    if (magic == kMagicRolling) {
        // The angle advances 100 units per pixel of vx, so vx 5 adds 500 a frame. One turn is
        // taken off only past plus or minus 65536.
        rollAngle = static_cast<int32_t>(static_cast<float>(rollAngle) + vx * 100.0f);
        if (rollAngle > 65536) {
            rollAngle -= 65536;
        } else if (rollAngle < -65536) {
            rollAngle += 65536;
        }
    }
}

void cPlayer::LeaveSmallForm() {
    // Both y and lastY move up 30, keeping their difference, before the box is rebuilt at the
    // current form's size.
    y -= 30.0f;
    lastY -= 30.0f;
    UpdateHitBox();
}

// ---- Collision ----

namespace {

// A solid chip whose bottom edge is the object's top edge, with the same left and right edges.
bool SolidChipOnTop(const cEnemyObjectBase& o) {
    for (const cMapHitObjectBase* c : objectManager.mapChips) {
        if (c->solid && c->boxBottom == o.boxTop && c->boxLeft == o.boxLeft && c->boxRight == o.boxRight)
            return true;
    }
    return false;
}

// Same as the chip test, for other stage objects, skipping the object itself. SolidObject lands
// her only on an object whose top is not covered.
bool SolidObjectOnTop(const cEnemyObjectBase& o) {
    for (const cEnemyObjectBase* other : objectManager.objects) {
        if (other != &o && other->solid && other->boxBottom == o.boxTop && other->boxLeft == o.boxLeft &&
            other->boxRight == o.boxRight)
            return true;
    }
    return false;
}

// A solid chip whose top edge is the object's bottom edge, with the same left and right edges.
bool SolidChipBelow(const cEnemyObjectBase& o) {
    for (const cMapHitObjectBase* c : objectManager.mapChips) {
        if (c->solid && c->boxTop == o.boxBottom && c->boxLeft == o.boxLeft && c->boxRight == o.boxRight)
            return true;
    }
    return false;
}

// A solid chip right beside this one (side -1: on its left, 1: on its right), with the same top and
// bottom edges: the seam between two chips of a row or a wall pushes nobody.
bool SolidChipBeside(const cMapHitObjectBase& chip, int side) {
    for (const cMapHitObjectBase* c : objectManager.mapChips) {
        if (!c->solid || c == &chip || c->boxTop != chip.boxTop || c->boxBottom != chip.boxBottom) continue;
        if (side < 0 ? c->boxRight == chip.boxLeft : c->boxLeft == chip.boxRight) return true;
    }
    return false;
}

// v lies strictly between low and high, or, with touching, between them or on either.
bool Between(float v, float low, float high, bool touching) {
    return touching ? (low <= v && v <= high) : (low < v && v < high);
}

}  // namespace

void cPlayer::Collide() {
    // Surface values return to their base each frame, and contact with an icy chip sets them
    // again. onGround, the blocked flags and ladderTouched are rebuilt by this frame's tests.
    friction = frictionBase;
    walkAccel = walkAccelBase;
    runAccel = runAccelBase;
    onGround = 0;
    onIce = 0;
    beltCarried = 0;
    ladderTouched = 0;
    blockedX = 0;
    blockedRight = 0;
    blockedLeft = 0;

    if (magic == kMagicRolling) {
        CollideRolling();
    } else if (magic == kMagicSmall) {
        CollideSmall();
    } else {
        CollideNormal();
    }
    if (magic == kMagicWind && vy > maxFall) vy = maxFall;

    // Crouched into a gap too low to stand: back out of it against the facing.
    if (wedged) {
        x += FacingRight() ? -4.0f : 4.0f;
        // Setting the count equal to the limit, not past it, still passes one JumpExtension test.
        // lastX follows the push so the next frame's side tests start from it.
        jumpCount = jumpLimit;
        lastX = x;
        vy = 0.0f;
        hitLeft = x - static_cast<float>(halfWidth);
        hitRight = x + static_cast<float>(halfWidth);
    }

    const float mapWidth = static_cast<float>(mapBase.width);
    const float mapHeight = static_cast<float>(mapBase.height);
    const float hw = static_cast<float>(halfWidth);
    if (gameCamera.mode == 0) {
        // Mode 0 is bounded by the map: falling 200 below its height calls Damage(kFatalDamage),
        // and the sides clamp at -30 and 40 short of the width. With width 3200 and halfWidth 16,
        // x stops at 3144.
        if (hitBottom >= mapHeight + 200.0f) Damage(kFatalDamage);  // fell out of the stage
        if (hitLeft <= -30.0f) {
            blockedX = 1;
            x = hw - 30.0f;
            vx = 0.0f;
        }
        if (hitRight >= mapWidth - 40.0f) {
            blockedX = 1;
            x = mapWidth - hw - 40.0f;
            vx = 0.0f;
        }
    } else if (gameCamera.mode == 1) {
        const float cx = gameCamera.x;
        const float cy = gameCamera.y;
        // Mode 1 follows the camera over an 800-pixel span. Leaving the vertical band from cy -
        // 500 to cy + 800 takes kFatalDamage.
        if (hitBottom <= cy - 500.0f || hitBottom >= cy + 800.0f) Damage(kFatalDamage);
        // Left behind by the view (crushed against its edge), except where the scroll leaves room.
        const bool spared =
            (areaInfo.world == 7 && areaInfo.stage == 8 && areaInfo.area == 7) || areaInfo.world >= 9;
        if (gameCamera.scrollTimer > 30 && (lastX <= cx - 15.0f || lastX >= cx + 815.0f) && !spared)
            Damage(kFatalDamage);
        // The horizontal part of the scroll. She is pushed 4 inside an edge the view presses her
        // against and carried along only when the scroll moves away from that edge. blockedX from
        // a wall skips this push.
        const float scroll = CosAngle(gameCamera.scrollAngle) * gameCamera.scrollSpeed;
        if (hitLeft <= cx && !blockedX) {
            x = cx + hw + 4.0f;
            vx = scroll > 0.0f ? scroll : 0.0f;
        }
        if (hitRight >= cx + 800.0f && !blockedX) {
            x = cx + 800.0f - hw - 4.0f;
            vx = scroll < 0.0f ? scroll : 0.0f;
        }
    }

    // inAir is derived only from whether any test set onGround. The ladder is let go once no
    // climbable object was touched this frame.
    inAir = onGround ? 0 : 1;
    if (!ladderTouched) onLadder = 0;
    UpdateHitBox();
}

void cPlayer::CollideNormal() { CollideBody(false); }

void cPlayer::CollideSmall() { CollideBody(true); }

void cPlayer::CollideBody(bool small) {
    // Objects come before chips. The box is rebuilt after each solid object so later tests see the
    // corrected position. The wedged value read in SolidObject is still the previous frame's.
    for (size_t i = 0; i < objectManager.objects.size(); ++i) {
        cEnemyObjectBase& o = *objectManager.objects[i];
        if (o.solid) {
            SolidObject(o, small);
            UpdateHitBox();
        }
        if (o.climbable) ClimbableObject(o);
        if (o.bounceTop) BounceObject(o, small);
        if (o.harmful) HarmfulObject(o, small);
    }

    // Wedging and slope flags are cleared only here, so they describe this frame's chips alone.
    wedged = 0;
    onSlopeUpLeft = 0;
    onSlopeUpRight = 0;
    for (size_t i = 0; i < objectManager.mapChips.size(); ++i) {
        cMapHitObjectBase& c = *objectManager.mapChips[i];
        if (c.solid && !c.slopeUpRight && !c.slopeUpLeft) {
            SolidChip(c, small);
        } else if (c.solid && c.slopeUpRight) {
            SlopeChip(c, true);
        } else if (c.solid && c.slopeUpLeft) {
            SlopeChip(c, false);
        }
        if (c.platform) PlatformChip(c);
        // Runs after every chip, so it acts once a slope flag is set and repeats the same
        // assignment on each later chip.
        SlopeStick(jumpHoldFrames);
    }
}

bool cPlayer::Overlaps(const cEnemyObjectBase& o) const {
    // The bottom is taken from y now rather than the stored hitBottom.
    const float feet = y + static_cast<float>(halfHeight);
    return hitLeft < o.boxRight && o.boxLeft < hitRight && hitTop < o.boxBottom && o.boxTop < feet;
}

// Her box around (x, y) against the chip's square: the bottom is her feet as they are now, so a chip
// that has just lifted her onto its surface is not met again by the stale bottom of the box.
bool cPlayer::OverlapsChip(const cMapHitObjectBase& c) const {
    const float hs = static_cast<float>(c.halfSize);
    const float hw = static_cast<float>(halfWidth);
    const float feet = y + static_cast<float>(halfHeight);
    return x - hw < c.x + hs && c.x - hs < x + hw && hitTop < c.y + hs && c.y - hs < feet;
}

// The object's top or bottom edge lies inside her span of the last frame, or her span within the
// object's: she meets it from the side.
bool cPlayer::SideSpan(float top, float bottom, bool touching) const {
    // Her span is taken at lastY. touching also counts edges that lie exactly on her top or feet.
    const float hh = static_cast<float>(halfHeight);
    const float myTop = lastY - hh;
    const float myBottom = lastY + hh;
    return Between(top, myTop, myBottom, touching) || Between(bottom, myTop, myBottom, touching) ||
           (top <= myTop && myBottom <= bottom);
}

void cPlayer::SolidObject(cEnemyObjectBase& o, bool small) {
    if (!Overlaps(o)) return;
    const float hh = static_cast<float>(halfHeight);
    const float ohw = static_cast<float>(o.halfWidth);
    const float prevFeet = lastY + hh;
    const bool acrossSpan = hitLeft < o.x + ohw && o.x - ohw < hitRight;
    // She lands when falling relative to the object and its top is no higher than her previous
    // feet minus the relative move, with 2 of slack. With feet at 200, vy 5 and a still object,
    // any top from 193 down counts.
    if (acrossSpan && vy - o.vy >= 0.0f && o.boxTop >= prevFeet - vy + o.vy - 2.0f) {
        if (!SolidChipOnTop(o) && !SolidObjectOnTop(o)) {
            y = o.boxTop - hh;
            Land();
        }
    } else if (o.boxLeft <= lastX && lastX <= o.boxRight && vy < 0.0f && o.boxBottom <= hitTop - vy) {
        if (!SolidChipBelow(o)) BumpHead(hh + o.boxBottom + 3.0f + o.vy);
    } else if (SideSpan(o.y - static_cast<float>(o.halfHeight), o.y + static_cast<float>(o.halfHeight),
                        false) &&
               !wedged) {
        blockedX = 1;
        if (lastX < o.x) {
            // The small form is pushed back like the others but sets neither blockedRight nor
            // blockedLeft.
            if (!small) blockedRight = 1;
            x = o.x - ohw - static_cast<float>(halfWidth);
        }
        if (lastX > o.x) {
            if (!small) blockedLeft = 1;
            x = o.x + ohw + static_cast<float>(halfWidth);
        }
        vx = 0.0f;
    }
}

void cPlayer::ClimbableObject(const cEnemyObjectBase& o) {
    const float r = static_cast<float>(o.hitRadius);
    // The object's square of hitRadius around its centre must hold her centre horizontally and
    // overlap her box vertically.
    if (o.x - r < x && x < o.x + r && hitTop < o.y + r && o.y - r <= hitBottom) {
        if (!hurt && !actionLock && (Held(kButtonUp) || Held(kButtonDown))) {
            onLadder = 1;
            anim = kPoseClimbUp;
        }
        // Any touch keeps the ladder alive through Collide, but grabbing it needs up or down held,
        // no hurt and no action lock.
        ladderTouched = 1;
    }
}

void cPlayer::BounceObject(cEnemyObjectBase& o, bool small) {
    // Skipped during the frozen part of a hit.
    if (hurt && invincibleFrames >= 71) return;
    if (!Overlaps(o)) return;
    const float ohw = static_cast<float>(o.halfWidth);
    if (x < o.x - ohw || x > o.x + ohw) return;
    // Her previous feet may sit at most 15 below the object's top. Her centre must lie within its
    // width.
    if (lastY + static_cast<float>(halfHeight) - 15.0f > o.boxTop) return;
    if (!actionLock) jumpCount = 0;
    vy = kJumpSpeed;
    PlaySound(kSoundStump);
    for (int i = 0; i < 6; ++i) SpawnEffect(lastX, hitBottom, kEffectSparkle, 3, RandomAngle());
    // The small form bounces off without stomping.
    if (!small && o.stompable) {
        o.stomped = 1;
        o.frame = 0;
    }
    // Holding jump turns the bounce into a -5 launch with a limit of jumpHoldFrames plus 3, which
    // JumpExtension then carries on.
    if (Held(kButtonJump) && jumpCount <= jumpLimit) {
        if (!actionLock) jumpLimit = jumpHoldFrames + 3;
        vy = -5.0f;
    }
}

void cPlayer::HarmfulObject(const cEnemyObjectBase& o, bool small) {
    if (o.fixedBox && !small) {
        // A fixed box hits when it overlaps her horizontally and holds her previous centre height.
        if (hitLeft <= o.boxRight && o.boxLeft <= hitRight && o.boxTop <= lastY && lastY <= o.boxBottom)
            Damage(1);
        return;
    }
    const float dx = lastX - o.x;
    // Otherwise the radii are compared, measured 10 lower when crouching. With radii summing to
    // 30, dx 18 and dy 24 give 324 + 576 = 900, which hits because the test includes equality.
    const float dy = (Crouching() ? lastY + 10.0f : lastY) - o.y;
    const float r = static_cast<float>((small ? smallHurtRadius : hurtRadius) + o.hitRadius);
    if (dx * dx + dy * dy <= r * r) Damage(1);
}

void cPlayer::IcySurface(const cMapHitObjectBase& c) {
    // The ice values last for the rest of this frame, since Collide resets them first.
    if (!c.icy) return;
    onIce = 1;
    friction = iceFriction;
    walkAccel = iceAccel;
    runAccel = iceAccel;
}

void cPlayer::SolidChip(cMapHitObjectBase& c, bool small) {
    if (!OverlapsChip(c)) return;
    const float hs = static_cast<float>(c.halfSize);
    float hh = static_cast<float>(halfHeight);
    // Landing needs a fall whose previous feet, less this frame's vy, were at or above the chip's
    // top.
    if (vy >= 0.0f && lastY + hh - vy <= c.boxTop) {
        y = c.boxTop - hh;
        IcySurface(c);
        Land();
    }
    // Land can change halfHeight, so it is read again.
    hh = static_cast<float>(halfHeight);
    // A crouch in the air grows to 30 half-height and skips the head test this frame.
    if (Crouching() && inAir) {
        halfHeight = 30;
    } else if (ChipHeadContact(c)) {
        BumpHead(Crouching() ? c.boxBottom + 30.0f : c.boxBottom + hh);
    }
    hh = static_cast<float>(halfHeight);
    if (SideSpan(c.y - hs, c.y + hs, false) && !wedged) {
        const float hw = static_cast<float>(halfWidth);
        if (lastX < c.x) {
            // Skipped when a solid chip adjoins on the face she is pushing into, so the seams of a
            // floor row or wall do not stop her.
            if (!SolidChipBeside(c, -1)) {
                blockedX = 1;
                if (!small) blockedRight = 1;
                x = c.x - hs - hw;
                vx = 0.0f;
            }
        } else if (lastX > c.x) {
            if (!SolidChipBeside(c, 1)) {
                blockedX = 1;
                if (!small) blockedLeft = 1;
                x = c.x + hs + hw;
                vx = 0.0f;
            }
        }
        hitLeft = x - hw;
        hitRight = x + hw;
    }
    Wedge(c);
}

bool cPlayer::ChipHeadContact(const cMapHitObjectBase& c) const {
    const float hs = static_cast<float>(c.halfSize);
    // Two pixels of slack each side, rising, and the chip's bottom at or above her previous top.
    return c.x - hs <= lastX + 2.0f && lastX - 2.0f <= c.x + hs && vy < 0.0f &&
           c.boxBottom <= lastY - static_cast<float>(halfHeight);
}

// Crawling under a chip that leaves no room to stand, or standing up into one.
void cPlayer::Wedge(const cMapHitObjectBase& c) {
    const float hs = static_cast<float>(c.halfSize);
    if (Crouching()) {
        // Crouched: the chip must cover her previous centre, its bottom must lie more than 24
        // below her top, its top above her top minus 2, and she must not be rising. Once set,
        // wedged makes Collide push her out and Update freeze her.
        if (c.x - hs <= lastX && lastX <= c.x + hs && hitTop + 14.0f < c.boxBottom - 10.0f &&
            c.boxTop < hitTop - 2.0f && vy >= 0.0f)
            wedged = 1;
    } else {
        // Standing into a chip: the same check with 2 of slack and a 15 margin, only while not
        // rising faster than 3 and with horizontal speed within plus or minus 10.
        if (c.x - hs < lastX + 2.0f && lastX - 2.0f < c.x + hs && hitTop < c.boxBottom - 15.0f &&
            c.boxTop < hitTop && vy >= -3.0f && vx >= -10.0f && vx <= 10.0f)
            wedged = 1;
    }
}

// A slope chip: its top follows the 45-degree surface under her leading bottom corner.
void cPlayer::SlopeChip(cMapHitObjectBase& c, bool upRight) {
    const float hs = static_cast<float>(c.halfSize);
    const float hw = static_cast<float>(halfWidth);
    const float feet = y + static_cast<float>(halfHeight);
    if (x - hw < c.boxRight && c.boxLeft < x + hw && hitTop < c.boxBottom && c.y - hs < feet) {
        if (upRight) {
            // The chip's shared boxTop is rewritten from her leading bottom corner. For example,
            // with left 100 and bottom 132, hitRight 110 gives a top of 122. Outside the chip it
            // returns to the square's top.
            c.boxTop = (c.boxLeft <= hitRight && hitRight <= c.boxRight)
                           ? c.boxBottom - (hitRight - c.boxLeft)
                           : c.y - hs;
        } else {
            c.boxTop = (c.boxLeft <= hitLeft && hitLeft <= c.boxRight) ? c.boxBottom - (c.boxRight - hitLeft)
                                                                       : c.y - hs;
        }
    }
    if (!(x - hw < c.boxRight && c.boxLeft < x + hw && hitTop < c.boxBottom && c.boxTop < feet)) return;
    // Once on or falling to the surface, her feet snap to the rewritten top and the slope flag is
    // set. Walking downhill gets a downward speed equal to her horizontal speed so she stays on
    // the surface.
    if (vy > maxFall) vy = maxFall;
    if (vy >= 0.0f) {
        y = c.boxTop - static_cast<float>(halfHeight);
        IcySurface(c);
        if (magic == kMagicRolling && vy > 6.0f && !onGround && vx < vy) {
            // A fast fall onto a slope turns into speed down the slope.
            if (upRight) {
                // Only the ball turns a fall faster than 6 into slope speed. It needs to be
                // airborne with vx below vy, and it shifts 5 pixels downhill.
                vx -= vy;
                x -= 5.0f;
            } else {
                vx += vy;
                x += 5.0f;
            }
        }
        if (upRight) {
            onSlopeUpRight = 1;
        } else {
            onSlopeUpLeft = 1;
        }
        Land();
        // Walking downhill she follows the surface.
        if (upRight && vx < 0.0f) vy = -vx;
        if (!upRight && vx > 0.0f) vy = vx;
    } else if (ChipHeadContact(c)) {
        BumpHead(Crouching() ? c.boxBottom + 30.0f : c.boxBottom + static_cast<float>(halfHeight));
    } else if ((hitTop <= c.boxTop && c.boxTop <= feet) || (hitTop <= c.boxBottom && c.boxBottom <= feet)) {
        // Otherwise, meeting the slope from the side while moving uphill lifts her by her speed:
        // vx 3 raises her 3.
        if (upRight && vx > 0.0f) y -= vx;
        if (!upRight && vx < 0.0f) y += vx;
    }
}

// Held downhill on a slope she sticks to it, or jumps off it.
void cPlayer::SlopeStick(int32_t limitWhenJumping) {
    if (onSlopeUpRight && vx <= 0.0f && Held(kButtonLeft)) {
        if (!Pressed(kButtonJump)) {
            // Held downhill while still or moving that way, she is pushed down by 1 plus her
            // speed: vx -3 gives vy 4. A press instead jumps with the limit given.
            vy = 1.0f - vx;
        } else {
            vy = kJumpSpeed;
            jumpLimit = limitWhenJumping;
        }
    }
    if (onSlopeUpLeft && vx >= 0.0f && Held(kButtonRight)) {
        if (!Pressed(kButtonJump)) {
            vy = vx + 1.0f;
        } else {
            vy = kJumpSpeed;
            jumpLimit = limitWhenJumping;
        }
    }
}

void cPlayer::PlatformChip(cMapHitObjectBase& c) {
    // Only the landing test: rising or side contact does nothing, so she passes through from below
    // or the side.
    if (!OverlapsChip(c)) return;
    const float hh = static_cast<float>(halfHeight);
    if (vy >= 0.0f && lastY + hh - vy <= c.boxTop) {
        y = c.boxTop - hh;
        IcySurface(c);
        Land();
    }
}

// ---- The ball (magic 8) ----

void cPlayer::CollideRolling() {
    for (size_t i = 0; i < objectManager.objects.size(); ++i) {
        cEnemyObjectBase& o = *objectManager.objects[i];
        if (o.solid) {
            SolidObjectRolling(o);
            UpdateHitBox();
        }
        if (o.climbable) ClimbableObject(o);
        if (o.bounceTop) BounceObjectRolling(o);
        if (o.harmful) {
            // The ball's fixed-box test uses its whole box, not the centre height. Other harmful
            // objects use the normal-size radius test.
            if (o.fixedBox) {
                if (hitLeft <= o.boxRight && o.boxLeft <= hitRight && hitTop <= o.boxBottom &&
                    o.boxTop <= hitBottom)
                    Damage(1);
            } else {
                HarmfulObject(o, false);
            }
        }
    }

    wedged = 0;
    onSlopeUpLeft = 0;
    onSlopeUpRight = 0;
    for (size_t i = 0; i < objectManager.mapChips.size(); ++i) {
        cMapHitObjectBase& c = *objectManager.mapChips[i];
        if (c.solid && !c.slopeUpRight && !c.slopeUpLeft) {
            SolidChipRolling(c);
        } else if (c.solid && c.slopeUpRight) {
            SlopeChip(c, true);
        } else if (c.solid && c.slopeUpLeft) {
            SlopeChip(c, false);
        }
        if (c.platform) PlatformChipRolling(c);
        SlopeStick(jumpHoldFrames + 2);
    }
}

// The ball bounces off a floor it meets faster than 1.0, keeping 80 percent of the speed.
void cPlayer::BounceOrLand() {
    // For example, vy 5 becomes -4. No onGround is set, so Collide keeps her airborne. jumpLimit 0
    // stops further held impulse.
    if (vy > 1.0f) {
        jumpLimit = 0;
        inAir = 0;
        vy = -0.8f * vy;
    } else {
        Land();
    }
}

void cPlayer::SolidObjectRolling(cEnemyObjectBase& o) {
    if (!Overlaps(o)) return;
    const float hh = static_cast<float>(halfHeight);
    const float hw = static_cast<float>(halfWidth);
    const float ohw = static_cast<float>(o.halfWidth);
    const bool acrossSpan = hitLeft < o.x + ohw && o.x - ohw < hitRight;
    // Slack is 5 here and is measured from hitBottom. Only a chip on top, not an object, blocks
    // the landing.
    if (acrossSpan && vy - o.vy >= 0.0f && o.boxTop >= hitBottom - vy + o.vy - 5.0f) {
        if (!SolidChipOnTop(o)) {
            y = o.boxTop - hh;
            BounceOrLand();
        }
    } else if (lastX - hw < o.boxRight && o.boxLeft < lastX + hw && vy < 0.0f && o.boxBottom <= lastY - hh) {
        if (!SolidChipBelow(o)) {
            // A ceiling bump also sounds the ball and spends the jump by setting the count to the
            // limit.
            BumpHead(hh + o.boxBottom + 3.0f + o.vy);
            PlaySound(kSoundBall);
            jumpCount = jumpLimit;
        }
    } else if (SideSpan(o.y - static_cast<float>(o.halfHeight), o.y + static_cast<float>(o.halfHeight),
                        true)) {
        // Side contact counts edges that just touch. It reverses vx, and a harmful solid hurts.
        if (lastX < o.x) x = o.x - ohw - hw;
        if (lastX > o.x) x = o.x + ohw + hw;
        vx = -vx;
        PlaySound(kSoundBall);
        if (o.harmful) Damage(1);
    }
}

void cPlayer::BounceObjectRolling(cEnemyObjectBase& o) {
    if (hurt && invincibleFrames >= 71) return;
    if (!Overlaps(o)) return;
    const float ohw = static_cast<float>(o.halfWidth);
    if (x < o.x - ohw || x > o.x + ohw) return;
    // Needs a fall, with previous feet less vy at or above the top. Unlike BounceObject, every
    // stompable object is stomped and the held-jump boost ignores actionLock.
    if (vy < 0.0f || lastY + static_cast<float>(halfHeight) - vy > o.boxTop) return;
    jumpCount = 0;
    vy = kJumpSpeed;
    PlaySound(kSoundStump);
    if (o.stompable) {
        o.stomped = 1;
        o.frame = 0;
    }
    if (Held(kButtonJump) && jumpCount <= jumpLimit) {
        vy = -5.0f;
        jumpLimit = jumpHoldFrames + 3;
    }
}

void cPlayer::SolidChipRolling(cMapHitObjectBase& c) {
    if (!OverlapsChip(c)) return;
    const float hs = static_cast<float>(c.halfSize);
    const float hh = static_cast<float>(halfHeight);
    const float hw = static_cast<float>(halfWidth);
    if (vy >= 0.0f && c.boxTop >= hitBottom - vy - 5.0f) {
        y = c.boxTop - hh;
        // A real bounce resets the count, so holding jump on landing launches at -5 with the
        // ball's limit.
        if (vy > 1.0f) {
            jumpCount = 0;
        }
        BounceOrLand();
        if (Held(kButtonJump)) {
            vy = -5.0f;
            jumpLimit = jumpHoldFrames + 2;
        }
    }
    // A ceiling hit within 5 pixels either side reverses the rise and returns y to lastY. The
    // count is set to jumpHoldFrames plus 2, which equals ballJumpLimit.
    if (c.boxLeft - 5.0f <= lastX && lastX <= c.boxRight + 5.0f && vy < 0.0f && c.boxBottom <= hitTop - vy) {
        jumpCount = jumpHoldFrames + 2;
        vy = -vy;
        y = lastY;
    }
    // Side contact needs an edge strictly inside her previous span. It reverses vx and rebuilds
    // the box at once.
    if (Between(c.y - hs, lastY - hh, lastY + hh, false) ||
        Between(c.y + hs, lastY - hh, lastY + hh, false)) {
        blockedX = 1;
        if (lastX < c.x) x = c.x - hs - hw;
        if (lastX > c.x) x = c.x + hs + hw;
        UpdateHitBox();
        vx = -vx;
        PlaySound(kSoundBall);
    }
    Wedge(c);
}

void cPlayer::PlatformChipRolling(cMapHitObjectBase& c) {
    if (!OverlapsChip(c)) return;
    const float hh = static_cast<float>(halfHeight);
    if (vy >= 0.0f && lastY + hh - vy <= c.boxTop) {
        y = c.boxTop - hh;
        // Ice makes the ball slide but does not count as standing on ice.
        if (c.icy) {
            friction = iceFriction;
            walkAccel = iceAccel;
            runAccel = iceAccel;
        }
        // As with solid chips, a bounce with jump held relaunches at -5. Here the count is cleared
        // for it too.
        if (vy > 1.0f) jumpCount = 0;
        BounceOrLand();
        if (Held(kButtonJump)) {
            vy = -5.0f;
            jumpCount = 0;
            jumpLimit = jumpHoldFrames + 2;
        }
    }
}
