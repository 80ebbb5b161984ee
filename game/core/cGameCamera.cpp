#include "game/core/cGameCamera.h"

#include "engine/core/VelaMath.h"
#include "game/core/StageServices.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

cGameCamera gameCamera;

namespace {

float Cos(int32_t angle) { return VelaMath::Cos(static_cast<uint16_t>(angle)); }
float Sin(int32_t angle) { return VelaMath::Sin(static_cast<uint16_t>(angle)); }

int32_t RandomAngle() { return stageServices.random() * 2; }

// Where an arrival without a camera start puts her in the view: the map move's own offsets.
constexpr float kArrivalLeft = 320.0f;
constexpr float kArrivalTop = 240.0f;

}  // namespace

void cGameCamera::Update() {
    if (mode == kFollow) Follow();
    if (mode == kAutoScroll) AutoScroll();
    Shake();
}

void cGameCamera::SettleOnArrival(float playerX, float playerY) {
    if (mode != kAutoScroll) return;
    if (startPlaced == 0) {
        x = playerX - kArrivalLeft;
        y = playerY - kArrivalTop;
    }
    ClampAutoScroll();
}

void cGameCamera::Follow() {
    const float w = static_cast<float>(mapBase.width);
    const float h = static_cast<float>(mapBase.height);

    float px = player.lastX + lookAhead;
    if (px > 0.0f && px <= 360.0f) {
        x = -40.0f;
        if (lookAhead < 0.0f) lookAhead += 2.0f;
    }
    if (px >= 360.0f && px <= w - 440.0f) {
        x = player.lastX - 400.0f + lookAhead;
        if (player.vx > 0.0f && lookAhead < 100.0f) {
            lookAhead += 1.0f;
            if (lookAhead < 0.0f) lookAhead += 1.0f;  // turning back to the right catches up faster
        }
        if (player.vx < 0.0f && lookAhead > -100.0f) {
            lookAhead -= 1.0f;
            if (lookAhead > 0.0f) lookAhead -= 1.0f;
        }
    }
    px = player.lastX + lookAhead;
    if (px > w - 440.0f && px <= w) {
        x = w - 840.0f;
        if (lookAhead > 0.0f) lookAhead -= 2.0f;
    }

    const float py = player.lastY;
    if (py >= 0.0f && py <= 260.0f) y = -40.0f;
    if (py > 260.0f && py <= h - 260.0f) y = py - 300.0f;
    if (py > h - 340.0f && py <= h) y = h - 640.0f;  // wins over the middle rule near the bottom
}

void cGameCamera::ClampAutoScroll() {
    const float w = static_cast<float>(mapBase.width);
    const float h = static_cast<float>(mapBase.height);
    if (x < -40.0f) x = -40.0f;
    if (x > w - 680.0f) x = w - 680.0f;
    if (y < 0.0f) y = 0.0f;
    if (y > h - 480.0f) y = h - 480.0f;
}

void cGameCamera::AutoScroll() {
    if (scrollTimer == 0) ClampAutoScroll();
    ++scrollTimer;
    if (scrollTimer >= kScrollStartDelay) {
        if (stagePlay.eventLock == 0 && stagePlay.pauseOpen == 0 && stopped == 0) {
            x += Cos(scrollAngle) * scrollSpeed;
            y += Sin(scrollAngle) * scrollSpeed;
        }
        ClampAutoScroll();
    }
}

void cGameCamera::Shake() {
    if (shakeFrames <= 0) return;
    if (mode == kAutoScroll) {
        // Half the amount out on one frame and back on the next, so the scroll position is untouched.
        const float half = shakeAmount * 0.5f;
        if (shakeFrames % 2 != 0) {
            x -= Cos(shakeAngle) * half;
            y -= Sin(shakeAngle) * half;
        } else {
            shakeAngle = RandomAngle();
            x += Cos(shakeAngle) * half;
            y += Sin(shakeAngle) * half;
        }
    } else {
        // The next follow step places the camera anew, so the offset does not build up.
        const int32_t angle = RandomAngle();
        x += Cos(angle) * shakeAmount;
        y += Sin(angle) * shakeAmount;
    }
    --shakeFrames;
}
