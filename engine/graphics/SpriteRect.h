// The rectangles and corner records that the sprite drawers take.
#pragma once

#include <cstdint>

// As a destination: left, top, width and height in virtual-screen pixels. As a source: the same in
// the pixels of a stage's image.
struct SpriteRect {
    float x, y, w, h;
};

// One corner of the triangle drawers: position and depth, rhw (not read), colour 0xAARRGGBB and the
// texture coordinates in image pixels.
struct SpriteVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
