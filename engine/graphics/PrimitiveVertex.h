// The vertex records in which every drawer hands triangles, points and lines to a batch. A batch keeps
// only the leading bytes of each record that its vertex format needs (position, colour and as many
// texture-coordinate pairs as it has stages), so the field order is the device's vertex layout.
#pragma once

#include <cstdint>

// Screen space: x, y in virtual-screen pixels, z a depth from 0 to 65535, rhw, colour 0xAARRGGBB and
// one u, v pair per texture stage.
struct PrimitiveVertex2D {
    float x, y, z, rhw;
    uint32_t color;
    float uv[4][2];
};
static_assert(sizeof(PrimitiveVertex2D) == 52);

// World space: x, y, z in world units, colour and one u, v pair per texture stage.
struct PrimitiveVertex3D {
    float x, y, z;
    uint32_t color;
    float uv[4][2];
};
static_assert(sizeof(PrimitiveVertex3D) == 48);
