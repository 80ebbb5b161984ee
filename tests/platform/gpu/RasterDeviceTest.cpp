// Draw calls made on the device reach the rasterizer and land in the back buffer.
#include <gtest/gtest.h>

#include "tests/platform/gpu/DeviceTestFixture.h"

namespace plat::gpu::test {
namespace {

struct Vertex {
    float x, y, z, rhw;
    uint32_t color;
};

TEST_F(DeviceFixture, DrawnQuadShowsInTheBackBufferAndClipsAtIt) {
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget, 0xFF000000u, 1.0f, 0), kOk);
    ASSERT_EQ(device_->BeginScene(), kOk);
    device_->SetTextureStageState(0, kTssColorOp, kTopSelectArg1);
    device_->SetTextureStageState(0, kTssColorArg1, kTaDiffuse);
    device_->SetTextureStageState(0, kTssAlphaOp, kTopSelectArg1);
    device_->SetTextureStageState(0, kTssAlphaArg1, kTaDiffuse);
    device_->SetRenderState(kRsCullMode, kCullNone);
    ASSERT_EQ(device_->SetFVF(kFvfXyzRhw | kFvfDiffuse), kOk);
    // A quad from pixel 10 to the right edge and beyond, rows 4 to 7.
    const Vertex quad[4] = {{9.5f, 3.5f, 0.5f, 1, 0xFF336699u},
                            {99.5f, 3.5f, 0.5f, 1, 0xFF336699u},
                            {99.5f, 7.5f, 0.5f, 1, 0xFF336699u},
                            {9.5f, 7.5f, 0.5f, 1, 0xFF336699u}};
    ASSERT_EQ(device_->DrawPrimitiveUP(kPtTriangleFan, 2, quad, sizeof(Vertex)), kOk);
    ASSERT_EQ(device_->EndScene(), kOk);
    DeviceSurface* bb = BackBuffer();
    ASSERT_NE(bb, nullptr);
    EXPECT_EQ(Pixel(bb, 10, 4) & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(Pixel(bb, 63, 7) & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(Pixel(bb, 9, 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(Pixel(bb, 10, 8) & 0xFFFFFF, 0u);
}

}  // namespace
}  // namespace plat::gpu::test
