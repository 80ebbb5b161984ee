/*
 * Reads an in-memory image's header, then loads its pixels into a device surface. The load takes
 * its source size from the header read last, so GetImageInfoFromMemory must succeed on the same
 * data first.
 */
#include "engine/graphics/CBaseImage.h"

#include "engine/core/Vela.h"
#include "platform/d3dx/ImageFile.h"

int32_t CBaseImage::LoadSurfaceFromImageInMemory(plat::gpu::DeviceSurface* surface, const void* data,
                                                 uint32_t size, uint32_t width, uint32_t height,
                                                 uint32_t colorKey) {
    const plat::gpu::Rect dest{0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)};
    // For example, a 256 by 128 image loaded at 128 by 128 is filtered down to half its width.
    const plat::gpu::Rect source{0, 0, static_cast<int32_t>(imageInfo_.width),
                                 static_cast<int32_t>(imageInfo_.height)};
    return plat::d3dx::LoadSurfaceFromFileInMemory(surface, nullptr, &dest, data, size, &source,
                                                   plat::d3dx::kFilterTriangle, colorKey, nullptr);
}

bool CBaseImage::GetImageInfoFromMemory(const void* data, uint32_t size) {
    plat::d3dx::ImageInfo info;
    const int32_t r = plat::d3dx::GetImageInfoFromFileInMemory(data, size, &info);
    if (plat::gpu::Failed(r)) {
        VelaLog::PrintRed("ファイルの読み込みに失敗しました [ %s ]", GetErrorText(r));
        return false;
    }
    // A failed read leaves the previous information in place.
    imageInfo_ = info;
    return true;
}
