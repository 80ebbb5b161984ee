// The image readers on arbitrary bytes: the header, the whole image and a resample of it either
// succeed together with a consistent image or fail cleanly.
#include <cstddef>
#include <cstdint>

#include "platform/d3dx/ImageFile.h"
#include "platform/d3dx/ImageResample.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto n = static_cast<uint32_t>(size);
    plat::d3dx::ImageInfo info;
    const bool headerRead = plat::gpu::Succeeded(plat::d3dx::GetImageInfoFromFileInMemory(data, n, &info));
    plat::d3dx::ArgbImage image;
    plat::d3dx::ImageInfo decodedInfo;
    if (!plat::d3dx::DecodeImage(data, n, &image, &decodedInfo)) return 0;
    // A decoded image always has a readable header that agrees with it.
    if (!headerRead || image.width != info.width || image.height != info.height ||
        image.pixels.size() != size_t{image.width} * image.height) {
        __builtin_trap();
    }
    const plat::gpu::Rect all{0, 0, static_cast<int32_t>(image.width), static_cast<int32_t>(image.height)};
    plat::d3dx::ArgbImage scaled;
    for (uint32_t filter :
         {plat::d3dx::kFilterTriangle, plat::d3dx::kFilterLinear, plat::d3dx::kFilterPoint}) {
        if (!plat::d3dx::Resample(image, all, 5, 3, filter, &scaled)) __builtin_trap();
    }
    return 0;
}
