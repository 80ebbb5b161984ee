// A device made the way the engine makes one: a window-sized back buffer in the display's format.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gpu/Device.h"
#include "platform/gpu/DeviceRuntime.h"

namespace plat::gpu::test {

// The defaults give the 64x48 windowed X8R8G8B8 back buffer with one buffer, discard swapping and
// the lockable back buffer flag. Tests expecting a 64x48 viewport or back buffer rely on these
// values.
inline PresentParameters WindowParams(uint32_t w = 64, uint32_t h = 48) {
    PresentParameters p;
    p.backBufferWidth = w;
    p.backBufferHeight = h;
    p.backBufferFormat = kFmtX8R8G8B8;
    p.backBufferCount = 1;
    p.swapEffect = kSwapEffectDiscard;
    p.windowed = true;
    p.flags = kPresentFlagLockableBackBuffer;
    return p;
}

class DeviceFixture : public ::testing::Test {
  protected:
    // Restores the default adapter first, since a test may have installed another configuration. A
    // failed ASSERT here leaves runtime_ or device_ null, which TearDown checks.
    void SetUp() override {
        DeviceRuntime::RestoreDefaultAdapter();
        runtime_ = DeviceRuntime::Create(kSdkVersion);
        ASSERT_NE(runtime_, nullptr);
        PresentParameters p = WindowParams();
        ASSERT_EQ(runtime_->CreateDevice(0, kDevTypeHal, nullptr,
                                         kCreateMixedVertexProcessing | kCreateMultithreaded, &p, &device_),
                  kOk);
    }
    void TearDown() override {
        if (device_) device_->Release();
        if (runtime_) runtime_->Release();
        DeviceRuntime::RestoreDefaultAdapter();
    }

    // Reads four bytes at y * pitch + x * 4 straight from the image without locking, so it suits
    // only 32-bit formats.
    uint32_t Pixel(DeviceSurface* s, int x, int y) {
        const RasterImage& img = s->Image();
        uint32_t v = 0;
        std::memcpy(&v, img.bits + y * img.pitch + x * 4, 4);
        return v;
    }
    // Drops the reference that GetBackBuffer added, so callers must not release the returned
    // pointer.
    DeviceSurface* BackBuffer() {
        DeviceSurface* bb = nullptr;
        EXPECT_EQ(device_->GetBackBuffer(0, 0, kBackBufferTypeMono, &bb), kOk);
        if (bb) bb->Release();  // the swap chain keeps it alive
        return bb;
    }

    DeviceRuntime* runtime_ = nullptr;
    Device* device_ = nullptr;
};

}  // namespace plat::gpu::test
