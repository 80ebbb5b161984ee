#include "tests/support/BackBuffer.h"

#include <gtest/gtest.h>

#include "engine/core/Vela3D.h"

namespace testsupport {

plat::png::ArgbImage BackBufferColours() {
    plat::png::ArgbImage image;
    void* bits = nullptr;
    uint32_t pitch = 0, format = 0;
    EXPECT_TRUE(Vela3D::LockBackBuffer(&bits, &pitch, &format, &image.width, &image.height));
    if (!bits) return image;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (uint32_t y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(bits) + y * pitch);
        for (uint32_t x = 0; x < image.width; ++x) image.pixels[size_t{y} * image.width + x] = row[x] & 0x00FFFFFFu;
    }
    Vela3D::UnlockBackBuffer();
    return image;
}

}  // namespace testsupport
