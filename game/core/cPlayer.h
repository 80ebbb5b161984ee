// The heroine: the one global player record, outside the object manager's vectors.
#pragma once

#include <cstdint>

class cPlayer {
  public:
    virtual ~cPlayer() = default;

    // Places the player: the working and the last position both take the point.
    virtual void SetPosition(int32_t x, int32_t y);

    // Working position during the player's own frame.
    float x = 700.0f;
    float y = 2800.0f;
    // Position at the end of the last frame; everything outside the player reads these.
    float lastX = 700.0f;
    float lastY = 2800.0f;
    float vx = 0.0f;  // speed, pixels a frame
    float vy = 0.0f;
    int32_t lives = 0;  // 0-999; saved in the slot file
    int32_t money = 0;  // 0-9999; saved in the slot file
    int32_t magic = 0;  // the current magic id; 5 is the small form
};

extern cPlayer player;
