// The device drawing in bands: every read of pixels sees every draw before it finished, and no
// draw sees a change made after it — locks of textures and of the back buffer, a texture released
// while a draw that samples it waits, vertices from the caller's memory, render-to-texture — so
// the frame equals the one drawn on one thread.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/gpu/DeviceTestFixture.h"

namespace plat::gpu::test {
namespace {

struct TexVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
constexpr uint32_t kTexFvf = kFvfXyzRhw | kFvfDiffuse | (1u << kFvfTexCountShift);

void Fill(DeviceTexture* t, uint32_t seed) {
    LockedRect lr;
    ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), kOk);
    SurfaceDesc d;
    t->GetLevelDesc(0, &d);
    for (uint32_t y = 0; y < d.height; ++y)
        for (uint32_t x = 0; x < d.width; ++x) {
            const uint32_t v = 0xFF000000u | ((x * 37 + y * 11 + seed * 101) & 0xFF) << 16 |
                               ((x * 5 + seed * 29) & 0xFF) << 8 | ((y * 13 + seed) & 0xFF);
            std::memcpy(static_cast<uint8_t*>(lr.bits) + y * lr.pitch + x * 4, &v, 4);
        }
    ASSERT_EQ(t->UnlockRect(0), kOk);
}

class BandsDeviceTest : public DeviceFixture {
  protected:
    // A textured quad over [x0, x1) x [y0, y1), from the caller's memory, which is spoiled as soon
    // as the device has it.
    void Quad(float x0, float y0, float x1, float y1) {
        TexVertex q[4] = {{x0 - 0.5f, y0 - 0.5f, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                          {x1 - 0.5f, y0 - 0.5f, 0.5f, 1, 0xFFFFFFFFu, 1, 0},
                          {x1 - 0.5f, y1 - 0.5f, 0.5f, 1, 0xFFFFFFFFu, 1, 1},
                          {x0 - 0.5f, y1 - 0.5f, 0.5f, 1, 0xFFFFFFFFu, 0, 1}};
        ASSERT_EQ(device_->DrawPrimitiveUP(kPtTriangleFan, 2, q, sizeof(TexVertex)), kOk);
        std::memset(q, 0x7F, sizeof q);
    }

    // Draws the frame on `threads` threads and returns the back buffer's pixels.
    std::vector<uint32_t> DrawFrame(int threads, bool* wasQueued) {
        device_->SetRenderThreads(threads);
        *wasQueued = false;
        DeviceTexture* tex = nullptr;
        DeviceTexture* target = nullptr;
        DeviceTexture* passing = nullptr;
        EXPECT_EQ(device_->CreateTexture(16, 16, 1, 0, kFmtA8R8G8B8, kPoolManaged, &tex), kOk);
        EXPECT_EQ(device_->CreateTexture(32, 32, 1, kUsageRenderTarget, kFmtA8R8G8B8, kPoolDefault, &target),
                  kOk);
        EXPECT_EQ(device_->CreateTexture(8, 8, 1, 0, kFmtA8R8G8B8, kPoolManaged, &passing), kOk);
        if (!tex || !target || !passing) return {};
        Fill(tex, 1);
        Fill(passing, 3);
        DeviceSurface* back = BackBuffer();
        DeviceSurface* rt = nullptr;
        EXPECT_EQ(target->GetSurfaceLevel(0, &rt), kOk);

        EXPECT_EQ(device_->Clear(0, nullptr, kClearTarget, 0xFF204060u, 1.0f, 0), kOk);
        EXPECT_EQ(device_->BeginScene(), kOk);
        device_->SetRenderState(kRsCullMode, kCullNone);
        device_->SetRenderState(kRsAlphaBlendEnable, 0);
        device_->SetFVF(kTexFvf);
        device_->SetTexture(0, tex);
        Quad(0, 0, 32, 24);
        *wasQueued = device_->DrawingPending();
        // A lock of the texture comes after the draw above and before the one below.
        Fill(tex, 2);
        Quad(32, 0, 64, 24);
        // Render to a texture, then sample it.
        device_->SetRenderTarget(0, rt);
        EXPECT_EQ(device_->Clear(0, nullptr, kClearTarget, 0xFF808000u, 1.0f, 0), kOk);
        Quad(4, 4, 28, 20);
        device_->SetRenderTarget(0, back);
        device_->SetTexture(0, target);
        Quad(0, 24, 40, 48);
        // A texture released while the draw that samples it waits.
        device_->SetTexture(0, passing);
        Quad(40, 24, 64, 48);
        device_->SetTexture(0, nullptr);
        passing->Release();
        EXPECT_EQ(device_->EndScene(), kOk);
        EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), kOk);
        EXPECT_FALSE(device_->DrawingPending()) << "present leaves nothing queued";

        std::vector<uint32_t> pixels;
        LockedRect lr;
        EXPECT_EQ(back->LockRect(&lr, nullptr, 0), kOk);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                uint32_t v;
                std::memcpy(&v, static_cast<uint8_t*>(lr.bits) + y * lr.pitch + x * 4, 4);
                pixels.push_back(v);
            }
        back->UnlockRect();
        rt->Release();
        target->Release();
        tex->Release();
        return pixels;
    }
};

TEST_F(BandsDeviceTest, FrameWithLocksReleasesAndRenderTargetsEqualsOneThread) {
    bool queued = false;
    const std::vector<uint32_t> one = DrawFrame(1, &queued);
    ASSERT_EQ(one.size(), 64u * 48u);
    EXPECT_FALSE(queued);
    // The one-thread frame shows what each draw saw: the texture before and after its lock.
    EXPECT_EQ(one[0] & 0xFFFFFF, 0x000000u | (1 * 101 & 0xFF) << 16 | (1 * 29) << 8 | 1);
    EXPECT_EQ(one[32] & 0xFFFFFF, (2 * 101u & 0xFF) << 16 | (2 * 29u) << 8 | 2);
    for (int threads : {2, 4, 7}) {
        const std::vector<uint32_t> bands = DrawFrame(threads, &queued);
        EXPECT_TRUE(queued) << threads << " threads";
        ASSERT_EQ(bands.size(), one.size());
        int differing = 0;
        for (size_t i = 0; i < one.size(); ++i) differing += bands[i] != one[i];
        EXPECT_EQ(differing, 0) << threads << " threads";
    }
}

TEST_F(BandsDeviceTest, ReadBacksAndCopiesSeeFinishedPixels) {
    device_->SetRenderThreads(4);
    DeviceSurface* sys = nullptr;
    ASSERT_EQ(device_->CreateOffscreenPlainSurface(64, 48, kFmtX8R8G8B8, kPoolSystemMem, &sys), kOk);
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget, 0xFF123456u, 1.0f, 0), kOk);
    EXPECT_TRUE(device_->DrawingPending());
    ASSERT_EQ(device_->GetRenderTargetData(BackBuffer(), sys), kOk);
    EXPECT_FALSE(device_->DrawingPending());
    EXPECT_EQ(Pixel(sys, 63, 47) & 0xFFFFFF, 0x123456u);
    // Reading the pixels through the surface finishes what is queued as well.
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget, 0xFF654321u, 1.0f, 0), kOk);
    EXPECT_EQ(Pixel(BackBuffer(), 0, 47) & 0xFFFFFF, 0x654321u);
    sys->Release();
}

}  // namespace
}  // namespace plat::gpu::test
