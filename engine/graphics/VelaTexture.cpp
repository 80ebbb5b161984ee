#include "engine/graphics/VelaTexture.h"
namespace VelaTexture {
namespace {
float texelOffset = 0.0f;
}
bool Initialize() { return true; }
void Uninitialize() {}
void SetTexelOffset(float offset) { texelOffset = offset; }
float GetTexelOffset() { return texelOffset; }
// No texture can exist before the module lands.
float PixelToTexelU(CTexture*, float) { return 0.0f; }
float PixelToTexelV(CTexture*, float) { return 0.0f; }
void OnLostDevice() {}
void OnResetDevice() {}
}  // namespace VelaTexture
