// A pooled player shot: the staff swing, the magic shots and the few shots enemies hand to the player
// side. The object manager builds 80 of them once and hands them out as a ring; stage objects, bosses
// and gimmicks test themselves against the active ones.
#pragma once

#include <cstdint>

class cPlayerBullet {
  public:
    virtual ~cPlayerBullet() = default;

    int32_t red = 255;  // tint
    int32_t green = 255;
    int32_t blue = 255;
    uint8_t active = 0;
    uint8_t touchedMap = 0;  // the map test found a wall, floor or solid object
    int32_t hitsLeft = 1;    // hits the shot may still make; stage objects count it down
    int32_t frame = 0;       // frames since the start, counted first in the update
    int32_t animCounter = 0;
    int32_t damage = 1;  // damage per hit (0 hurts nothing)
    float x = 0.0f;      // map pixels
    float startX = 0.0f;
    float y = 0.0f;
    int32_t alpha = 255;
    int32_t crawlDir = 0;  // crawling spark: 0 falling, 2 down, 4 left, 6 right, 8 up
    int32_t radius = 8;    // hit radius, also the half size of its square
    int32_t kind = 0;      // shot kind 0-55
    int32_t style = 0;     // draw style
    int32_t angle = 0;     // 16-bit direction, or for some kinds a side flag (0 right, 1 left)
    int32_t spin = 0;
    int32_t param = 0;  // speed, charge level, speed of an arrow
    float vy = 0.0f;
    float vx = 0.0f;  // horizontal speed, or speed along angle
    float boxLeft = 0.0f;
    float boxRight = 0.0f;
    float boxTop = 0.0f;
    float boxBottom = 0.0f;

    virtual void SetPosition(int32_t px, int32_t py);

    // Called for each active shot by the update pass and the draw pass. Every kind counts its frame
    // here; the behaviours and pictures of the kinds are added with the player's magic.
    void Update();
    void Draw();
};
