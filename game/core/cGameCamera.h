// The game camera: the top-left corner of the 800 x 600 view in map pixels. It either follows the
// player with a horizontal look-ahead (mode 0) or, in areas whose stage-root record gives a scroll
// speed, moves by itself along a fixed direction (mode 1, auto-scroll). A shake can lie over both.
// Every drawer of stage play subtracts the corner from map positions.
#pragma once

#include <cstdint>

class cGameCamera {
  public:
    static constexpr int32_t kFollow = 0;
    static constexpr int32_t kAutoScroll = 1;
    // The auto-scroll stands still for this many frames after entering the area.
    static constexpr int32_t kScrollStartDelay = 20;

    // Once a frame from stage play, after the player's collision.
    void Update();
    // After an area is built and the player placed in it (stage start, checkpoint, door), before the
    // area's first collision. The auto-scroll's kill tests measure her against this corner, and the
    // area loader leaves it where the previous area had it unless a camera-start object stood in the
    // new area: without a start the corner is put on her arrival point as the map move puts it; with
    // one it is kept. Either way it is clamped as the scroll's first step would clamp it. A following
    // camera is left alone: its first step places it from her position anyway.
    void SettleOnArrival(float playerX, float playerY);

    float x = 0.0f;  // the view's top-left corner, map pixels
    float y = 0.0f;
    float lookAhead = 0.0f;    // follow mode's horizontal lead, -100 .. 100
    int32_t scrollAngle = 0;   // auto-scroll direction, 16-bit angle (0 right, 16384 down)
    int32_t scrollTimer = 0;   // frames since the auto-scroll area was entered
    float scrollSpeed = 0.0f;  // pixels a frame
    int32_t mode = kFollow;
    float savedScrollSpeed = 0.0f;  // the area's own speed and direction, for restarts
    int32_t savedScrollAngle = 0;
    float startX = 0.0f;  // the last camera-start object
    float startY = 0.0f;
    uint8_t startPlaced = 0;   // a camera-start object was created since the last camera reset
    uint8_t stopped = 0;       // a camera-stop object halted the auto-scroll
    float shakeAmount = 0.0f;  // pixels
    int32_t shakeFrames = 0;
    int32_t shakeAngle = 0;  // direction of the auto-scroll shake offset now applied

  private:
    void Follow();
    void AutoScroll();
    void ClampAutoScroll();
    void Shake();
};

extern cGameCamera gameCamera;
