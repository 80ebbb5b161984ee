// The engine's plain device surface: an offscreen surface (empty, or loaded from an image file), a
// render target or a depth-stencil surface, with stretched copies between surfaces, a GDI drawing
// context over its pixels, and restoration after device loss. Made only by CSurfaceManager.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseImage.h"
#include "platform/gdi/GdiContext.h"
#include "platform/gpu/DeviceSurface.h"

class CSurface : public CBaseImage {
  public:
    using CBaseImage::CBaseImage;

    // Render target 0 of the device; false when the device refuses it or the surface is missing.
    bool SetRenderTarget() override;
    // Binds the surface as the device's depth-stencil surface; always true. A surface whose
    // restoration failed has nothing to bind and leaves the device's binding as it is.
    bool SetDepthStencil() override;

    // Each creates the surface in the format that `Vela3D::GetFormat` (kind, 0) answers; false (logged)
    // when the device refuses it.
    virtual bool Create(uint32_t width, uint32_t height, uint32_t kind);
    // A system-memory copy and a default-pool surface of the image's size, the image loaded into the
    // copy and uploaded; the copy restores the surface after device loss.
    virtual bool CreateFromFile(const char* fileName, uint32_t kind);
    virtual bool CreateRenderTarget(uint32_t width, uint32_t height, uint32_t kind);
    virtual bool CreateDepthStencil(uint32_t width, uint32_t height, uint32_t kind);
    // Stretches `sourceRect` of `source` (null = all of it) onto `destRect` of this surface (null = all
    // of it), both first clipped to the viewport in proportion; linear filtering, then none.
    virtual bool Blit(const plat::gpu::Rect* destRect, CSurface* source, const plat::gpu::Rect* sourceRect);
    // A GDI drawing context over the device surface's pixels, holding the surface until ReleaseDC;
    // null when the device refuses it: no surface (never made, or released with a lost device), a
    // lost device, a surface already locked or in a format GDI does not draw (a depth buffer).
    virtual plat::gdi::Context* GetDC();
    // Gives the context back; what was drawn is then in the surface. Null is ignored.
    virtual void ReleaseDC(plat::gdi::Context* dc);
    // The device surface with a reference added; false (and null) while there is none.
    virtual bool GetSurface(plat::gpu::DeviceSurface** surface);

    void OnLostDevice() override;
    void OnResetDevice() override;

    uint32_t GetKind() const { return kind_; }
    bool IsRenderTarget() const { return renderTarget_; }
    bool IsDepthStencil() const { return depthStencil_; }

  protected:
    ~CSurface() override;

  private:
    enum class Shape { kOffscreen, kRenderTarget, kDepthStencil };
    plat::gpu::Result MakeSurface(Shape shape, uint32_t width, uint32_t height, uint32_t format,
                                  plat::gpu::DeviceSurface** out);
    bool CreateShaped(const char* title, Shape shape, uint32_t width, uint32_t height, uint32_t kind);
    void Record(uint32_t kind, uint32_t format, uint32_t width, uint32_t height);
    void ReleaseResources();

    plat::gpu::DeviceSurface* surface_ = nullptr;     // default pool; null while the device is lost
    plat::gpu::DeviceSurface* systemCopy_ = nullptr;  // only for surfaces loaded from a file
    uint32_t kind_ = 0;
    bool renderTarget_ = false;
    bool depthStencil_ = false;
};
