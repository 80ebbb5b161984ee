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
    // Rows appended as they are, then masked: a resize first would fill the frame with zeros through
    // the unoptimised copy of the vector's code the test programs carry, frame after frame.
    image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
    for (uint32_t y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(bits) + y * pitch);
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    for (uint32_t& p : image.pixels) p &= 0x00FFFFFFu;
    Vela3D::UnlockBackBuffer();
    return image;
}

}  // namespace testsupport
