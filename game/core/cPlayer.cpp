#include "game/core/cPlayer.h"

#include <cmath>

#include "game/core/GameInput.h"

cPlayer player;

namespace {

// Sound effects she plays, by their entry in the sound-effect table.
constexpr int32_t kSeJump = 0;      // "SE/jump.wav"
constexpr int32_t kSeLanding = 18;  // "SE/chakuti.wav"
constexpr int32_t kSeHeadHit = 29;  // "SE/headhit.wav"
constexpr int32_t kSeBall = 40;     // "SE/ball.wav"

// Effect kinds she spawns.
constexpr int32_t kEffectSparkle = 13;  // sub-kind 9: the end of the frozen part of a hit
constexpr int32_t kEffectDust = 7;      // landing dust
constexpr int32_t kEffectWindJump = 31;

bool Held(uint16_t button) { return (heldButtons & button) != 0; }
bool Pressed(uint16_t button) { return (pressedButtons & button) != 0; }
bool Idle(uint16_t button) { return (idleButtons & button) != 0; }

void PlaySound(int32_t /*se*/) {}
void SpawnEffect(float /*x*/, float /*y*/, int32_t /*kind*/, int32_t /*subKind*/, int32_t /*angle*/) {}
int32_t CountActiveShots() { return 0; }
bool MapMoveRuns() { return false; }

// Moves v by step towards 0 and makes it 0 once it lies within +-window.
float Decay(float v, float step, float window) {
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

void cPlayer::SetPosition(int32_t px, int32_t py) {
    x = lastX = static_cast<float>(px);
    y = lastY = static_cast<float>(py);
    hitLeft = lastX - static_cast<float>(halfWidth);
    hitTop = lastY - static_cast<float>(halfHeight);
    hitRight = lastX + static_cast<float>(halfWidth);
    hitBottom = lastY + static_cast<float>(halfHeight);
}

void cPlayer::EndHurtPose() {
    if (anim == kPoseHurtRight) {
        anim = kPoseStandRight;
    } else if (anim == kPoseHurtLeft) {
        anim = kPoseStandLeft;
    }
}

void cPlayer::Update() {
    activeShotCount = CountActiveShots();
    if (inputLockFrames > 0) --inputLockFrames;
    if (voiceCooldown > 0) --voiceCooldown;

    // The damage sequence: 30 frames frozen, sparkles at 70, control again until it runs out.
    if (hurt && invincibleFrames > 0) {
        --invincibleFrames;
        if (invincibleFrames == 70) {
            for (int32_t angle = 8192; angle <= 65536; angle += 8192)
                SpawnEffect(lastX, lastY, kEffectSparkle, 9, angle);
            EndHurtPose();
        }
        if (invincibleFrames < 1) {
            hurt = 0;
            EndHurtPose();
        }
    }

    if (magic == kMagicHighSpeed && magicActive) {
        UpdateHighSpeed();
        UpdateHitBox();
        return;
    }
    if ((hurt && invincibleFrames > 70) || wedged) {
        UpdateHitBox();
        return;
    }

    const bool mapMove = MapMoveRuns();
    if (magic != kMagicRolling && !mapMove) {
        GroundRules(onIce != 0);
        JumpRules();
        AirRules();
        JumpExtension();
    }
    if (magic == kMagicRolling) UpdateRolling();
    if (onLadder) UpdateLadder();
    if (!onLadder) Gravity();
    UpdateMagic();

    x += vx;
    y += vy;

    if (anim != prevAnim) animFrame = 0;
    prevAnim = anim;
    UpdateHitBox();
}

void cPlayer::GroundRules(bool iceNow) {
    if (inAir) return;
    if (!actionLock) {
        // The speed of a crouch decays before the slope's pull is added, so a crouch on a slope keeps
        // sliding downhill.
        if (Crouching()) {
            vx = iceNow ? Decay(vx, 0.01f, 0.2f) : Decay(vx, walkAccel, walkAccel);
        }
        if (Held(kButtonDown)) {
            switch (anim) {
                case 1: case 3: case 5: case 17: case 25: case 31:
                    anim = kPoseCrouchLeft;
                    break;
                case 0: case 2: case 4: case 16: case 24: case 30:
                    anim = kPoseCrouchRight;
                    break;
                default:
                    break;
            }
            if (onSlopeUpLeft) vx += walkAccel;
            if (onSlopeUpRight) vx -= walkAccel;
            inputLockFrames = 2;
        } else if (Idle(kButtonDown) && Crouching()) {
            anim = anim == kPoseCrouchLeft ? kPoseStandLeft : kPoseStandRight;
            inputLockFrames = 2;
        }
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
    if (Idle(kButtonRight) && Idle(kButtonLeft)) {
        if (iceNow) {
            vx = Decay(vx, 0.01f, 0.2f);
            if (!Crouching()) {
                if (anim == kPoseWalkRight || anim == kPoseRunRight) anim = kPoseStandRight;
                if (anim == kPoseWalkLeft || anim == kPoseRunLeft) anim = kPoseStandLeft;
            }
        } else {
            vx = Decay(vx, friction * 1.2f, friction * 1.2f);
        }
    }
    if (vx == 0.0f && !Crouching()) {
        if (anim == 1 || anim == 3 || anim == 5) anim = kPoseStandLeft;
        if (anim == 0 || anim == 2 || anim == 4) anim = kPoseStandRight;
    }
}

// Walking (DASH held, or carrying). side 1 is right, -1 left; u is the speed towards the side. The
// two sides differ on purpose in their snap windows and in the ice uphill case.
void cPlayer::WalkTowards(int side) {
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
        if (side > 0 && onIce) a = iceAccel;
        limit = maxWalk * 0.6f;
        loss = 0.6f * a;
        low = limit;
    } else if (downhill) {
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
        if (u >= maxRun + 2.0f) u = maxRun;
    } else if (onIce) {
        u += iceAccel;
        if (u >= maxRun) u = maxRun;
    } else {
        u += u > maxWalk * 0.8f ? runAccel : walkAccel;
        if (u >= maxRun) u = maxRun;
    }
    vx = s * u;
    anim = side > 0 ? kPoseRunRight : kPoseRunLeft;
}

void cPlayer::JumpRules() {
    if (actionLock || !Pressed(kButtonJump) || jumpCount > jumpLimit) return;
    if (onLadder) {
        PlaySound(kSeJump);
        vy = -6.0f;
        onLadder = 0;
    }
    if (Crouching()) inputLockFrames = 12;
    if (onGround) {
        jumpLimit = magic == kMagicWind ? 15 : jumpHoldFrames;
        PlaySound(kSeJump);
        vy = -6.0f;
        if (magic == kMagicWind) SpawnEffect(lastX - 28.0f, lastY, kEffectWindJump, 0, 0);
    }
}

void cPlayer::AirRules() {
    if (!inAir || actionLock) return;
    if (anim == 0 || anim == 2 || anim == 4) anim = kPoseFallRight;
    if (anim == 1 || anim == 3 || anim == 5) anim = kPoseFallLeft;
    if (Idle(kButtonJump)) jumpCount = jumpLimit + 1;
    if (magic != kMagicWind) {
        if (Held(kButtonRight) && inputLockFrames < 1 && !Crouching()) {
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
    if (vy >= 0.0f && castFrames < 1) {
        if (anim == kPoseRiseRight) anim = kPoseFallRight;
        if (anim == kPoseRiseLeft) anim = kPoseFallLeft;
    }
}

void cPlayer::JumpExtension() {
    if (actionLock || !Held(kButtonJump) || jumpCount > jumpLimit) return;
    if (!onGround) anim = FacingRight() ? kPoseRiseRight : kPoseRiseLeft;
    if (jumpLimit <= 0) return;
    vy -= jumpImpulse;
    ++jumpCount;
    if (vy <= -maxRise) vy = -maxRise;
    if (magic == kMagicWind) {
        if (vy > maxFall) vy = maxFall;
        airMinVx = -maxRun;
        airMaxVx = maxRun;
    } else if (std::fabs(vx) > maxWalk * 1.2f) {
        airMinVx = -maxRun;
        airMaxVx = maxRun;
    } else {
        airMinVx = -maxWalk * 1.2f;
        airMaxVx = maxWalk * 1.2f;
    }
}

void cPlayer::Gravity() {
    if (magic == kMagicWind) {
        // Floating: the fall stops growing at 3.0 while she is in the air.
        if (vy < 3.0f || onGround) vy += floatGravity;
        return;
    }
    if (vy < -gravityThreshold || vy > gravityThreshold) vy += gravity;
    if (vy >= -gravityThreshold && vy <= gravityThreshold) vy += apexGravity;
    if (vy > maxFall) vy = maxFall;
}

void cPlayer::UpdateLadder() {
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
        if (Idle(kButtonRight) && Idle(kButtonLeft)) vx = Decay(vx, friction * 0.3f, friction * 0.3f);
    }
    const int32_t ballJumpLimit = jumpHoldFrames + 2;
    if (Pressed(kButtonJump) && jumpCount <= jumpLimit && onGround) {
        jumpLimit = ballJumpLimit;
        PlaySound(kSeBall);
        vy = -5.0f;
    }
    if (Held(kButtonJump) && jumpCount <= ballJumpLimit && jumpLimit > 0) {
        ++jumpCount;
        if (jumpCount == 1) PlaySound(kSeBall);
        if (vy >= -maxRise) vy -= jumpImpulse;
        airMaxVx = rollMaxSpeed;
        airMinVx = -rollMaxSpeed;
    }
    if (inAir) {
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
    if (hurt) {
        invincibleFrames -= 2;
        if (invincibleFrames < 1) hurt = 0;
    }
    if (invincibleFrames > 70 || wedged) return;

    const bool mapMove = MapMoveRuns();
    if (!inAir && !mapMove) HighSpeedGround();
    if (!actionLock) {
        if (Pressed(kButtonJump) && jumpCount <= jumpLimit) {
            onLadder = 0;
            PlaySound(kSeJump);
            vy = -6.0f;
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
    const float step = inAir ? friction * 0.5f : friction;
    if (vx > 0.0f) {
        vx -= step;
    } else if (vx < 0.0f) {
        vx += step;
    }
    if (vx >= -friction && vx <= friction) vx = 0.0f;
}

void cPlayer::UpdateMagic() {}

void cPlayer::Land() {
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
    const bool right = anim == kPoseRiseRight || anim == kPoseFallRight || anim == kPoseHurtRight;
    const bool left = anim == kPoseRiseLeft || anim == kPoseFallLeft || anim == kPoseHurtLeft;
    if (right || left) {
        anim = right ? kPoseStandRight : kPoseStandLeft;
        SpawnEffect(lastX - 20.0f, lastY + 20.0f, kEffectDust, 0, 0);
        SpawnEffect(lastX + 20.0f, lastY + 20.0f, kEffectDust, 0, 0);
        PlaySound(kSeLanding);
    }
    vy = 0.0f;
    jumpCount = 0;
    jumpLimit = 0;
    inAir = 0;
    onGround = 1;
}

void cPlayer::BumpHead(float newY) {
    if (!onLadder) PlaySound(kSeHeadHit);
    vy = 0.0f;
    y = newY + 1.0f;
    if (Crouching()) {
        hitTop = newY + 6.0f;
        hitBottom = newY + 11.0f;
    } else {
        hitTop = y - static_cast<float>(halfHeight);
        hitBottom = y + static_cast<float>(halfHeight);
    }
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
        if (!Crouching()) halfHeight = normalHalfHeight;
    }
    hitLeft = x - static_cast<float>(halfWidth);
    hitRight = x + static_cast<float>(halfWidth);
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
        rollAngle = static_cast<int32_t>(static_cast<float>(rollAngle) + vx * 100.0f);
        if (rollAngle > 65536) {
            rollAngle -= 65536;
        } else if (rollAngle < -65536) {
            rollAngle += 65536;
        }
    }
}

void cPlayer::LeaveSmallForm() {
    y -= 30.0f;
    lastY -= 30.0f;
    UpdateHitBox();
}
