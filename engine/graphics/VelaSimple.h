// The simple polygon buffer: one small screen-space polygon at a time, a triangle fan of
// pre-transformed vertices with up to four textures, through one dynamic vertex buffer that the
// module owns and re-creates after a device reset.
#pragma once

#include <cstdint>

class CTexture;

namespace VelaSimple {

// A pre-transformed vertex with a diffuse colour and four texture-coordinate pairs (52 bytes).
struct Vertex {
    float x, y;  // screen pixels
    float z;
    float rhw;
    uint32_t color;  // A8R8G8B8
    float uv[4][2];  // per stage, in texture pixels until drawn
};
static_assert(sizeof(Vertex) == 52);

// Position with rhw, diffuse colour and four texture-coordinate pairs.
constexpr uint32_t kFvf = 0x444;
constexpr uint32_t kMaxVertices = 256;
constexpr uint32_t kBufferBytes = kMaxVertices * sizeof(Vertex);

bool Initialize();
// Releases the buffer; also the device-lost hook.
void Uninitialize();
// Creates the buffer again after a device reset.
void OnResetDevice();
// Draws `count` vertices as one triangle fan with the first `textureCount` textures on stages 0
// onward. The vertices are changed in place: texture coordinates become texel coordinates and
// positions move to the back buffer's pixel grid.
void Draw(Vertex* vertices, uint32_t count, CTexture* const* textures, uint32_t textureCount);
// Whether the buffer exists.
bool HasBuffer();

}  // namespace VelaSimple
