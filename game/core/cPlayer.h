// The heroine: the one global player record, outside the object manager's vectors.
#pragma once

#include <cstdint>

class cPlayer {
  public:
    virtual ~cPlayer() = default;

    float x = 700.0f;  // working position during the player's frame
    float y = 2800.0f;
    // Position at the end of the last frame; everything outside the player reads these.
    float lastX = 700.0f;
    float lastY = 2800.0f;
    int32_t lives = 0;  // 0-999; saved in the slot file
    int32_t money = 0;  // 0-9999; saved in the slot file
    float vx = 0.0f;
    float vy = 0.0f;
    int32_t anim = 0;              // current pose; even = facing right for the paired poses
    int32_t magic = 0;             // the current magic id; 5 is the small form
    int32_t castFrames = 0;        // frames the casting pose lasts
    int32_t invincibleFrames = 0;  // countdown of the damage sequence
    float hitTop = 2770.0f;
    float hitLeft = 688.0f;
    float hitRight = 712.0f;
    float hitBottom = 2830.0f;
    int32_t halfWidth = 12;
    int32_t halfHeight = 30;

    // Places the player: position and last position, and the hit box around it.
    virtual void SetPosition(int32_t px, int32_t py);
};

extern cPlayer player;
