// The heroine's motion as the players foresee it: how her keys move her from one frame to the next as
// her own frame moves her (the walk, the run, the jump held longer for a higher one, the fall, the
// staff's swing that holds her), before the ground and the walls have their say, which each player
// models as far as it needs (the fight player a flat floor between two walls, the walker the map).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/core/GameInput.h"

namespace gamehost::motion {

constexpr float kWalkAccel = 0.3f;
constexpr float kRunAccel = 0.4f;
constexpr float kMaxWalk = 3.5f;
constexpr float kMaxRun = 6.0f;
constexpr float kAirAccel = 0.25f;
constexpr float kJumpSpeed = -6.0f;
constexpr float kJumpImpulse = 1.5f;
constexpr float kMaxRise = -8.0f;
constexpr int kJumpHoldFrames = 16;
constexpr float kGravity = 0.5f;
constexpr float kApexGravity = 0.2f;
constexpr float kMaxFall = 9.0f;
// The staff's swing: the blow comes this many frames after the press and lasts this many; she is held
// for the lock and cannot swing again before the cast has run out.
constexpr int kBlowDelay = 16;
constexpr int kBlowFrames = 15;
constexpr int kSwingLock = 22;
constexpr int kSwingCast = 24;

// `v` brought `step` nearer to 0, and to 0 once within a step of it.
inline float Decay(float v, float step) {
    if (v > 0.0f)
        v -= step;
    else if (v < 0.0f)
        v += step;
    return std::fabs(v) <= step ? 0.0f : v;
}

// Where the players' models of her differ.
struct Rules {
    // How fast she slows on the ground with no direction held.
    float groundFriction = 0.0f;
    // The jump leaves the ground on the frame it is pressed (else the ground is judged again after
    // the move).
    bool leaveGroundOnPress = false;
    // The jump grows only while it is held from one frame into the next, not on the frame it is
    // pressed.
    bool growWhileHeld = false;
};

// One frame of her keys on `b` (any body with the fields below): her speeds, the jump's count and the
// swing's lock and cast, and the keys remembered for the next frame. The caller then moves her by the
// speeds against its ground.
template <class Body>
void Steer(Body& b, uint16_t buttons, const Rules& rules) {
    const bool right = (buttons & kButtonRight) != 0;
    const bool left = (buttons & kButtonLeft) != 0;
    const bool jump = (buttons & kButtonJump) != 0;
    const bool magic = (buttons & kButtonMagic) != 0;
    const bool jumpPressed = jump && !b.jumpHeld;
    const bool magicPressed = magic && !b.magicHeld;
    const bool locked = b.lock > 0;
    if (b.ground) {
        if (!locked && (right || left)) {
            const float s = right ? 1.0f : -1.0f;
            float u = s * b.vx;
            if (u < 0.0f) u += kWalkAccel;
            u += u > kMaxWalk * 0.8f ? kRunAccel : kWalkAccel;
            b.vx = s * std::min(u, kMaxRun);
            b.faceRight = right;
        } else if (!right && !left) {
            b.vx = Decay(b.vx, rules.groundFriction);
        }
        if (!locked && jumpPressed && b.jumpCount <= b.jumpLimit) {
            b.jumpLimit = kJumpHoldFrames;
            b.vy = kJumpSpeed;
            if (rules.leaveGroundOnPress) b.ground = false;
        }
    } else if (!locked) {
        if (!jump) b.jumpCount = b.jumpLimit + 1;
        if (right) {
            b.vx += kAirAccel;
            b.faceRight = true;
        }
        if (left) {
            b.vx -= kAirAccel;
            b.faceRight = false;
        }
        const float cap = std::fabs(b.vx) > kMaxWalk * 1.2f + 0.5f ? kMaxRun : kMaxWalk * 1.2f;
        if (b.vx >= cap) b.vx -= kAirAccel;
        if (b.vx <= -cap) b.vx += kAirAccel;
    }
    if (!locked && jump && (b.jumpHeld || !rules.growWhileHeld) && b.jumpCount <= b.jumpLimit && b.jumpLimit > 0) {
        b.vy = std::max(b.vy - kJumpImpulse, kMaxRise);
        ++b.jumpCount;
    }
    b.vy += std::fabs(b.vy) > 0.5f ? kGravity : kApexGravity;
    b.vy = std::min(b.vy, kMaxFall);
    if (b.cast > 0) --b.cast;
    if (b.lock > 0) --b.lock;
    if (magicPressed && b.cast == 0) {
        b.jumpCount = b.jumpLimit + 1;
        b.cast = kSwingCast;
        b.lock = kSwingLock;
    }
    if (b.cast > 0) b.vx = Decay(b.vx, (b.ground ? kRunAccel : kWalkAccel) * 0.5f);
    b.jumpHeld = jump;
    b.magicHeld = magic;
}

}  // namespace gamehost::motion
