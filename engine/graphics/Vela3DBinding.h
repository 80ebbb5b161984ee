// The device module's operations that take the graphics objects: binding textures and depth-stencil
// surfaces, and passing the 2-D zoom and pseudo-perspective on to the 2-D batch modules. They belong to
// Vela3D's interface but need the classes above the core, so they live with those classes.
#pragma once

#include <cstdint>

class CTexture;
class CSurface;

namespace Vela3D {

void SetTexture(uint32_t stage, CTexture* texture);
// Binds `surface` as the depth-stencil surface and keeps it bound across device resets; false when
// the surface could not be bound (a surface that could not be restored has nothing to bind).
bool SetDepthStencilSurface(CSurface* surface);
void SetZoom(bool on, float centerX, float centerY, float scale);
void SetPerspective(bool on, float centerX, float centerY, float strength);

}  // namespace Vela3D
