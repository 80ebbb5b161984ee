// A vertex program the device runs on the CPU in place of a vertex shader: it turns one vertex,
// fetched through a vertex declaration, into a clip-space position, a colour and texture coordinates
// that go on to the device's clipping and rasterizer as any other vertex does.
#pragma once

#include <cstdint>

namespace plat::gpu {

// One vertex as a declaration hands it over (absent elements are zero, colour white).
struct VertexInput {
    float position[2][4];  // usage index 0 and 1 (the morph target)
    float normal[2][3];
    float blendWeight[4];
    uint8_t blendIndices[4];
    uint32_t color;  // A8R8G8B8
    float texcoord[2][4];
};

struct VertexOutput {
    float position[4];  // clip space
    float diffuse[4];   // r, g, b, a in 0..1 (clamped when packed)
    float texcoord[2][2];
    float fog;  // 1 = no fog, 0 = all fog; the rasterizer draws no fog
};

class VertexProgram {
  public:
    virtual ~VertexProgram() = default;
    virtual void Run(const VertexInput& in, VertexOutput* out) const = 0;
};

}  // namespace plat::gpu
