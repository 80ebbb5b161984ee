// Placeholder until the 2-D batch modules land: the zoom and pseudo-perspective that the device
// module passes on to every 2-D batch.
#pragma once
namespace VelaSprite {
void SetZoom(bool on, float centerX, float centerY, float scale);
void SetPerspective(bool on, float centerX, float centerY, float strength);
}  // namespace VelaSprite
