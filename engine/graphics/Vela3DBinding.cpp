/*
 * Implements the Vela3D operations that need graphics objects: binding a stage through a texture's
 * device texture, binding a depth-stencil surface that is remembered for device resets, and
 * passing 2-D zoom and perspective to the four 2-D batch modules in a fixed order.
 */
#include "engine/graphics/Vela3DBinding.h"

#include "engine/core/Vela3D.h"
#include "engine/graphics/CSurface.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/VelaLine.h"
#include "engine/graphics/VelaPoint.h"
#include "engine/graphics/VelaPrimitive.h"
#include "engine/graphics/VelaSprite.h"

namespace Vela3D {

namespace {
// Called with the surface recorded in the binding when the device module rebinds it.
bool Rebind(void* surface) { return static_cast<CSurface*>(surface)->SetDepthStencil(); }
}  // namespace

void SetTexture(uint32_t stage, CTexture* texture) {
    plat::gpu::Device* device = GetDevice();
    if (!device || stage >= kStages) return;
    if (!texture) {
        device->SetTexture(stage, nullptr);
        return;
    }
    // GetTexture fills in a reference, or none; that reference is released once the device has
    // bound the texture.
    plat::gpu::DeviceTexture* t = nullptr;
    texture->GetTexture(&t);
    device->SetTexture(stage, t);
    if (t) t->Release();
}

bool SetDepthStencilSurface(CSurface* surface) {
    // Recorded before the bind, so the surface is rebound after a reset even if this bind fails;
    // null clears the record.
    SetDepthStencilBinding(surface, surface ? &Rebind : nullptr);
    if (surface) return surface->SetDepthStencil();
    if (plat::gpu::Device* device = GetDevice()) device->SetDepthStencilSurface(nullptr);
    return true;
}

void SetZoom(bool on, float centerX, float centerY, float scale) {
    VelaPrimitive::SetZoom(on, centerX, centerY, scale);
    VelaSprite::SetZoom(on, centerX, centerY, scale);
    VelaLine::SetZoom(on, centerX, centerY, scale);
    VelaPoint::SetZoom(on, centerX, centerY, scale);
}

void SetPerspective(bool on, float centerX, float centerY, float strength) {
    VelaPrimitive::SetPerspective(on, centerX, centerY, strength);
    VelaSprite::SetPerspective(on, centerX, centerY, strength);
    VelaLine::SetPerspective(on, centerX, centerY, strength);
    VelaPoint::SetPerspective(on, centerX, centerY, strength);
}

}  // namespace Vela3D
