/*
 * Creates, binds, copies and restores one device surface, which is a plain offscreen surface, a
 * render target, a depth-stencil surface or an image loaded from a file. Every creation path first
 * releases what the object held and builds surface_ through MakeSurface; on success it records
 * kind, format and size with Record. File images are decoded into a system-memory copy and then
 * uploaded to surface_. That copy outlives a lost device, so OnLostDevice drops only surface_.
 * OnResetDevice rebuilds surface_ from the recorded values and, when a copy exists, uploads it
 * again.
 */
#include "engine/graphics/CSurface.h"

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"

using plat::gpu::DeviceSurface;
using plat::gpu::Failed;
using plat::gpu::Result;

namespace {

// The file buffer of VelaFile::Load, freed on every path.
struct FileBuffer {
    void* data = nullptr;
    uint32_t size = 0;
    ~FileBuffer() {
        if (data) Vela::MemoryFree(data);
    }
};

// Releases and nulls the pointer, so a second call on the same member does nothing.
void ReleaseSurface(DeviceSurface** s) {
    if (*s) (*s)->Release();
    *s = nullptr;
}

}  // namespace

CSurface::~CSurface() {
    VelaLog::PrintRed("CSurface Destruct [%s]", GetName());
    VelaLog::NewLine();
    ReleaseResources();
}

void CSurface::ReleaseResources() {
    // Both surfaces go here, the system-memory copy included; device loss, by contrast, keeps the
    // copy.
    ReleaseSurface(&systemCopy_);
    ReleaseSurface(&surface_);
}

// OnResetDevice rebuilds from these values, and a width or height of 0 there means nothing was
// ever made.
void CSurface::Record(uint32_t kind, uint32_t format, uint32_t width, uint32_t height) {
    kind_ = kind;
    format_ = format;
    width_ = width;
    height_ = height;
}

Result CSurface::MakeSurface(Shape shape, uint32_t width, uint32_t height, uint32_t format,
                             DeviceSurface** out) {
    plat::gpu::Device* device = GetDevicePointer();
    // Without a device the call fails with kErrInvalidCall, which callers log like any other
    // failure.
    if (!device) return plat::gpu::kErrInvalidCall;
    const auto fmt = static_cast<plat::gpu::Format>(format);
    switch (shape) {
        case Shape::kRenderTarget:
            return device->CreateRenderTarget(width, height, fmt, plat::gpu::kMultisampleNone, 0, true, out);
        case Shape::kDepthStencil:
            return device->CreateDepthStencilSurface(width, height, fmt, plat::gpu::kMultisampleNone, 0, true,
                                                     out);
        case Shape::kOffscreen:
            // Offscreen breaks out to the default-pool offscreen surface below.
            break;
    }
    return device->CreateOffscreenPlainSurface(width, height, fmt, plat::gpu::kPoolDefault, out);
}

bool CSurface::CreateShaped(const char* title, Shape shape, uint32_t width, uint32_t height, uint32_t kind) {
    VelaLog::PrintBlue("%s", title);
    // The old surfaces go first, so a failed call leaves the object empty while the recorded kind
    // and size keep their earlier values.
    ReleaseResources();
    const uint32_t format = Vela3D::GetFormat(kind, 0);
    const Result r = MakeSurface(shape, width, height, format, &surface_);
    if (Failed(r)) {
        VelaLog::PrintRed("サーフェイスの生成に失敗 [ %s ]", GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    // These flags choose the shape that OnResetDevice remakes.
    renderTarget_ = shape == Shape::kRenderTarget;
    depthStencil_ = shape == Shape::kDepthStencil;
    Record(kind, format, width, height);
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return true;
}

bool CSurface::Create(uint32_t width, uint32_t height, uint32_t kind) {
    return CreateShaped("CSurface::Create", Shape::kOffscreen, width, height, kind);
}

bool CSurface::CreateRenderTarget(uint32_t width, uint32_t height, uint32_t kind) {
    return CreateShaped("CSurface::CreateRenderTarget", Shape::kRenderTarget, width, height, kind);
}

bool CSurface::CreateDepthStencil(uint32_t width, uint32_t height, uint32_t kind) {
    return CreateShaped("CSurface::CreateDepthStencil", Shape::kDepthStencil, width, height, kind);
}

bool CSurface::CreateFromFile(const char* fileName, uint32_t kind) {
    VelaLog::PrintBlue("CSurface::CreateFromFile");
    ReleaseResources();
    FileBuffer file;
    // A null name fails the same way as a missing file.
    if (!fileName || !VelaFile::Load(fileName, &file.data, &file.size)) {
        VelaLog::PrintRed("ファイルがみつかりません");
        VelaLog::NewLine();
        return false;
    }
    // Fills imageInfo_, whose width and height size both surfaces.
    if (!GetImageInfoFromMemory(file.data, file.size)) return false;
    plat::gpu::Device* device = GetDevicePointer();
    const uint32_t format = Vela3D::GetFormat(kind, 0);
    const uint32_t w = imageInfo_.width, h = imageInfo_.height;
    // Without a device r fails here, so the later device->UpdateSurface is reached only with a
    // device.
    Result r = device ? device->CreateOffscreenPlainSurface(w, h, static_cast<plat::gpu::Format>(format),
                                                            plat::gpu::kPoolSystemMem, &systemCopy_)
                      : plat::gpu::kErrInvalidCall;
    // The default-pool surface is made only after the system-memory copy succeeded; any later
    // failure leaves the copy held until the next ReleaseResources.
    if (!Failed(r)) r = MakeSurface(Shape::kOffscreen, w, h, format, &surface_);
    if (Failed(r)) {
        VelaLog::PrintRed("サーフェイスの生成に失敗 [ %s ]", GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    // The image is decoded into the system-memory copy, which is kept afterwards so OnResetDevice
    // can upload it again.
    r = LoadSurfaceFromImageInMemory(systemCopy_, file.data, file.size, w, h, 0);
    if (Failed(r)) {
        VelaLog::PrintRed("画像の読み込みに失敗しました [ %s ]", GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    // Null rectangles copy all of the system-memory copy onto all of surface_.
    r = device->UpdateSurface(systemCopy_, nullptr, surface_, nullptr);
    if (Failed(r)) {
        VelaLog::PrintRed("サーフェイスの生成に失敗 [ %s ]", GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    renderTarget_ = depthStencil_ = false;
    Record(kind, format, w, h);
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return true;
}

bool CSurface::SetRenderTarget() {
    plat::gpu::Device* device = GetDevicePointer();
    if (!device || !surface_) return false;
    // Binds to render-target index 0.
    return !Failed(device->SetRenderTarget(0, surface_));
}

bool CSurface::SetDepthStencil() {
    plat::gpu::Device* device = GetDevicePointer();
    // Reports true whether or not a surface was bound.
    if (device && surface_) device->SetDepthStencilSurface(surface_);
    return true;
}

bool CSurface::Blit(const plat::gpu::Rect* destRect, CSurface* source, const plat::gpu::Rect* sourceRect) {
    if (!source) return false;
    // A null rectangle means the whole surface: a 640 x 480 destination gives {0, 0, 640, 480},
    // and the source defaults the same way with its own size.
    plat::gpu::Rect dest =
        destRect ? *destRect
                 : plat::gpu::Rect{0, 0, static_cast<int32_t>(width_), static_cast<int32_t>(height_)};
    plat::gpu::Rect from = sourceRect ? *sourceRect
                                      : plat::gpu::Rect{0, 0, static_cast<int32_t>(source->width_),
                                                        static_cast<int32_t>(source->height_)};
    // ClipRect may trim both rectangles together; false means nothing is left to copy.
    if (!Vela3D::ClipRect(&dest, &from)) return false;
    plat::gpu::Device* device = GetDevicePointer();
    if (!device || !surface_ || !source->surface_) return false;
    // Linear filtering is tried first; if the device refuses it, the copy is tried again
    // unfiltered.
    if (!Failed(device->StretchRect(source->surface_, &from, surface_, &dest, plat::gpu::kTexfLinear)))
        return true;
    return !Failed(device->StretchRect(source->surface_, &from, surface_, &dest, plat::gpu::kTexfNone));
}

plat::gdi::Context* CSurface::GetDC() {
    plat::gdi::Context* dc = nullptr;
    // Each context obtained here must be handed back through ReleaseDC.
    if (!surface_ || Failed(surface_->GetDC(&dc))) return nullptr;
    return dc;
}

void CSurface::ReleaseDC(plat::gdi::Context* dc) {
    if (dc && surface_) surface_->ReleaseDC(dc);
}

bool CSurface::GetSurface(DeviceSurface** surface) {
    if (!surface) return false;
    *surface = surface_;
    // *surface is written even when it is null; on success the caller holds its own reference and
    // must release it.
    if (!surface_) return false;
    surface_->AddRef();
    return true;
}

// Only the default-pool surface is dropped; the system-memory copy survives the lost device and
// feeds OnResetDevice.
void CSurface::OnLostDevice() { ReleaseSurface(&surface_); }

void CSurface::OnResetDevice() {
    // Nothing to rebuild for a surface never made, or one already rebuilt by an earlier reset.
    if (surface_ || width_ == 0 || height_ == 0) return;
    // The format is looked up again from the recorded kind rather than reused.
    format_ = Vela3D::GetFormat(kind_, 0);
    // The render-target flag wins over the depth-stencil flag, and neither set means offscreen.
    const Shape shape = renderTarget_   ? Shape::kRenderTarget
                        : depthStencil_ ? Shape::kDepthStencil
                                        : Shape::kOffscreen;
    Result r = MakeSurface(shape, width_, height_, format_, &surface_);
    if (!Failed(r) && systemCopy_) {
        // MakeSurface succeeded, so the device is present here.
        plat::gpu::Device* device = GetDevicePointer();
        r = device->UpdateSurface(systemCopy_, nullptr, surface_, nullptr);
    }
    // A failed restore is only logged, not reported to the caller.
    if (Failed(r)) {
        VelaLog::PrintRed("サーフェイスのリストアに失敗 [ %s ]", GetErrorText(r));
        VelaLog::NewLine();
    }
}
