// Placeholder until the textures module lands: the texel offset that the filter switch sets and the
// sprite drawers read, the pixel-to-texel conversion and the device-loss hooks.
#pragma once
class CTexture;
namespace VelaTexture {
bool Initialize();
void Uninitialize();
void SetTexelOffset(float offset);
float GetTexelOffset();
// 0 for a null texture.
float PixelToTexelU(CTexture* texture, float pixels);
float PixelToTexelV(CTexture* texture, float pixels);
void OnLostDevice();
void OnResetDevice();
}  // namespace VelaTexture
