/*
 * Builds surfaces for the manager. Each maker allocates a CSurface without throwing, runs one of
 * its creation methods, and drops the new surface again if that method fails. A surface that was
 * made is then named, either from its size and format text or from the path its file was found
 * under.
 */
#include "engine/graphics/CSurfaceManager.h"

#include <cstdio>
#include <new>

#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"

namespace {

using CreateStep = bool (CSurface::*)(uint32_t, uint32_t, uint32_t);

// "PREFIX [WxH] FORMAT" with the format that the kind answers.
void NameSized(CSurface* s, const char* prefix, uint32_t width, uint32_t height, uint32_t kind) {
    char name[CBaseObject::kNameSize];
    // snprintf cuts the name to CBaseObject::kNameSize, so a long format text or file path is
    // shortened, never overflowed.
    std::snprintf(name, sizeof name, "%s [%ux%u] %s", prefix, width, height,
                  Vela3D::GetFormatText(Vela3D::GetFormat(kind, 0)));
    s->SetName(name);
}

// The creation step is passed as a member-function pointer, so the three sized makers share one
// allocate, create, release-or-name sequence; a name is set only on success.
CSurface* MakeSized(CSurfaceManager* m, CreateStep step, const char* prefix, uint32_t width, uint32_t height,
                    uint32_t kind) {
    auto* s = new (std::nothrow) CSurface(m);
    if (!s) return nullptr;
    if (!(s->*step)(width, height, kind)) {
        // Release is used instead of delete because CSurface's destructor is protected; this drops
        // the only reference.
        s->Release();
        return nullptr;
    }
    NameSized(s, prefix, width, height, kind);
    return s;
}

}  // namespace

CSurface* CSurfaceManager::Create(uint32_t width, uint32_t height, uint32_t kind) {
    return MakeSized(this, &CSurface::Create, "OFFSCREEN", width, height, kind);
}

CSurface* CSurfaceManager::CreateRenderTarget(uint32_t width, uint32_t height, uint32_t kind) {
    return MakeSized(this, &CSurface::CreateRenderTarget, "RENDER_TARGET", width, height, kind);
}

CSurface* CSurfaceManager::CreateDepthStencil(uint32_t width, uint32_t height, uint32_t kind) {
    return MakeSized(this, &CSurface::CreateDepthStencil, "DEPTH_STENCIL", width, height, kind);
}

CSurface* CSurfaceManager::CreateFromFile(const char* fileName, uint32_t kind) {
    char path[VelaFile::kMaxPath];
    // The path is resolved before anything is allocated, so a missing file costs no surface.
    // CreateFromFile still receives the name as given, and the resolved path is used only as the
    // surface's name.
    if (!fileName || !VelaFile::GetFilePath(path, fileName, sizeof path)) return nullptr;
    auto* s = new (std::nothrow) CSurface(this);
    if (!s) return nullptr;
    if (!s->CreateFromFile(fileName, kind)) {
        s->Release();
        return nullptr;
    }
    s->SetName(path);
    return s;
}
