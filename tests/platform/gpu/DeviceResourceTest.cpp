/*
 * Exercises device resources: texture mip chains, which pools and usages allow creation and
 * locking, the reference count a texture shares with its level surfaces, copies between
 * system-memory and video-memory surfaces (UpdateTexture, UpdateSurface, GetRenderTargetData,
 * StretchRect), and resources that are still held after their device is released. Each TEST_F
 * starts from the fixture's 64x48 windowed device and releases whatever it creates. The lifetime
 * test builds its own runtime and device instead. FillArgb writes pixels through a lock and the
 * fixture's Pixel reads them straight from the surface image, so both assume four bytes per pixel.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/gpu/DeviceTestFixture.h"

namespace plat::gpu::test {
namespace {

// Locks the whole surface (null rect), stores color(x, y) as four bytes at y * pitch + x * 4, then
// unlocks, so it suits only 32-bit formats. Callers pass captureless lambdas, which convert to the
// function pointer. A failed lock ends only this helper through ASSERT_EQ, and the calling test
// goes on.
void FillArgb(DeviceSurface* s, uint32_t (*color)(int x, int y)) {
    LockedRect lr;
    ASSERT_EQ(s->LockRect(&lr, nullptr, 0), kOk);
    for (int y = 0; y < s->Image().height; ++y) {
        for (int x = 0; x < s->Image().width; ++x) {
            const uint32_t c = color(x, y);
            // Each row starts at y * lr.pitch rather than y * width * 4, so any padding the lock
            // reports is honoured.
            std::memcpy(static_cast<uint8_t*>(lr.bits) + y * lr.pitch + x * 4, &c, 4);
        }
    }
    s->UnlockRect();
}

TEST_F(DeviceFixture, TexturesHaveLevelChainsAndPoolLockRules) {
    DeviceTexture* t = nullptr;
    // A level count of 0 asks for the full chain. The chain does not stop when the height reaches
    // 1 at level 2; it goes on until both sides are 1.
    ASSERT_EQ(device_->CreateTexture(16, 4, 0, 0, kFmtA8R8G8B8, kPoolManaged, &t), kOk);
    ASSERT_EQ(t->GetLevelCount(), 5u);  // 16x4, 8x2, 4x1, 2x1, 1x1
    SurfaceDesc d;
    t->GetLevelDesc(4, &d);
    EXPECT_EQ(d.width, 1u);
    EXPECT_EQ(d.height, 1u);
    LockedRect lr;
    // The offsets below show that the rect is left, top, right, bottom: it covers columns 4..7 and
    // rows 1..2 of the 16x4 top level.
    const Rect r{4, 1, 8, 3};
    ASSERT_EQ(t->LockRect(0, &lr, &r, 0), kOk);
    // The locked pointer starts at the rect's top-left corner. Row 1 adds 1 * pitch, and column 4
    // at four bytes per pixel adds 16.
    EXPECT_EQ(static_cast<uint8_t*>(lr.bits) - t->Level(0)->Image().bits, 1 * lr.pitch + 16);
    // A level cannot be locked again until it is unlocked.
    EXPECT_EQ(t->LockRect(0, &lr, nullptr, 0), kErrInvalidCall) << "already locked";
    EXPECT_EQ(t->UnlockRect(0), kOk);
    const Rect outside{0, 0, 17, 1};
    // A right edge of 17 passes the 16-pixel width, so the lock is refused.
    EXPECT_EQ(t->LockRect(0, &lr, &outside, 0), kErrInvalidCall);

    // A level surface shares the texture's count.
    DeviceSurface* level = nullptr;
    // Taking level 1 raises the shared count from 1 to 2. Releasing the level brings it back, so
    // the texture's own Release then reaches 0.
    ASSERT_EQ(t->GetSurfaceLevel(1, &level), kOk);
    EXPECT_EQ(t->GetReferenceCount(), 2u);
    level->Release();
    EXPECT_EQ(t->Release(), 0u);

    struct Case {
        const char* what;
        uint32_t usage;
        Pool pool;
        Format format;
        Result create;
        bool lockable;
    };
    // Each row gives the usage, pool and format for an 8x8 single-level texture, with the expected
    // create result and whether level 0 then locks. In these rows, default-pool textures lock only
    // when dynamic, system memory locks, and render targets do not.
    const Case cases[] = {
        {"default pool", 0, kPoolDefault, kFmtA8R8G8B8, kOk, false},
        {"dynamic default pool", kUsageDynamic, kPoolDefault, kFmtA8R8G8B8, kOk, true},
        {"system memory", 0, kPoolSystemMem, kFmtX8R8G8B8, kOk, true},
        {"render target", kUsageRenderTarget, kPoolDefault, kFmtX8R8G8B8, kOk, false},
        {"managed render target", kUsageRenderTarget, kPoolManaged, kFmtX8R8G8B8, kErrInvalidCall, false},
        {"dynamic managed", kUsageDynamic, kPoolManaged, kFmtA8R8G8B8, kErrInvalidCall, false},
        {"unsupported format", 0, kPoolManaged, kFmtDXT5, kErrInvalidCall, false},
        {"render target in a texture-only format", kUsageRenderTarget, kPoolDefault, kFmtA4R4G4B4,
         kErrInvalidCall, false},
    };
    for (const Case& c : cases) {
        DeviceTexture* tex = nullptr;
        EXPECT_EQ(device_->CreateTexture(8, 8, 1, c.usage, c.format, c.pool, &tex), c.create) << c.what;
        // A refused create leaves tex null, so only created textures are probed for locking.
        if (!tex) continue;
        // Only success or failure of the lock is compared, not which error code it returns.
        EXPECT_EQ(tex->LockRect(0, &lr, nullptr, 0) == kOk, c.lockable) << c.what;
        tex->UnlockRect(0);
        tex->Release();
    }
    DeviceTexture* huge = nullptr;
    // Only the width is extreme here; height 8 and a single level keep the rest small.
    EXPECT_EQ(device_->CreateTexture(8192, 8, 1, 0, kFmtA8R8G8B8, kPoolManaged, &huge), kErrInvalidCall)
        << "beyond the texture size limit";
}

TEST_F(DeviceFixture, UpdateTextureAndRenderTargetReadBackCopyPixels) {
    DeviceTexture* sys = nullptr;
    DeviceTexture* vid = nullptr;
    // The source is a system-memory texture and the destination a default-pool render target of
    // the same size, format and level count.
    ASSERT_EQ(device_->CreateTexture(4, 4, 1, 0, kFmtA8R8G8B8, kPoolSystemMem, &sys), kOk);
    ASSERT_EQ(device_->CreateTexture(4, 4, 1, kUsageRenderTarget, kFmtA8R8G8B8, kPoolDefault, &vid), kOk);
    // Pixel (x, y) gets alpha 0xFF with x * 16 + y in the low byte, so after the copy (3, 2) holds
    // 3 * 16 + 2 = 0x32.
    FillArgb(sys->Level(0), [](int x, int y) { return 0xFF000000u | uint32_t(x * 16 + y); });
    // UpdateTexture takes the system-memory texture as its source. Passing the default-pool one
    // first is refused.
    EXPECT_EQ(device_->UpdateTexture(vid, sys), kErrInvalidCall) << "wrong direction";
    ASSERT_EQ(device_->UpdateTexture(sys, vid), kOk);
    EXPECT_EQ(Pixel(vid->Level(0), 3, 2), 0xFF000032u);

    // Read back after drawing into the target: the copy sees what the target holds.
    DeviceSurface* rt = vid->Level(0);
    // Binding the 4x4 target resets the viewport to the target's size, replacing the back buffer's
    // 64x48.
    ASSERT_EQ(device_->SetRenderTarget(0, rt), kOk);
    Viewport vp;
    device_->GetViewport(&vp);
    EXPECT_EQ(vp.width, 4u) << "a new target brings its own viewport";
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget, 0xFFABCDEF, 1.0f, 0), kOk);
    // Copies the render target's contents into the system-memory level, so the cleared colour
    // shows at any pixel of it, for example (1, 1).
    ASSERT_EQ(device_->GetRenderTargetData(rt, sys->Level(0)), kOk);
    EXPECT_EQ(Pixel(sys->Level(0), 1, 1), 0xFFABCDEFu);
    // Only surfaces created as render targets can be bound, so the system-memory level is refused.
    EXPECT_EQ(device_->SetRenderTarget(0, sys->Level(0)), kErrInvalidCall) << "not a render target";
    // Puts the back buffer back as target 0 before the textures are released.
    device_->SetRenderTarget(0, BackBuffer());
    sys->Release();
    vid->Release();
}

TEST_F(DeviceFixture, StretchRectScalesBetweenVideoMemorySurfaces) {
    DeviceSurface* src = nullptr;
    DeviceSurface* dst = nullptr;
    // The 2x2 source is a render target that FillArgb fills through a lock. The 4x4 destination is
    // a default-pool plain surface.
    ASSERT_EQ(device_->CreateRenderTarget(2, 2, kFmtX8R8G8B8, kMultisampleNone, 0, true, &src), kOk);
    ASSERT_EQ(device_->CreateOffscreenPlainSurface(4, 4, kFmtX8R8G8B8, kPoolDefault, &dst), kOk);
    FillArgb(src, [](int x, int y) { return x == 0 && y == 0 ? 0xFFFF0000u : 0xFF0000FFu; });
    // Point filtering doubles each source pixel into a 2x2 block. Destination (1, 1) maps to
    // source (0, 0), which is red, and (2, 1) maps to source (1, 0), which is blue.
    ASSERT_EQ(device_->StretchRect(src, nullptr, dst, nullptr, kTexfPoint), kOk);
    EXPECT_EQ(Pixel(dst, 1, 1), 0xFFFF0000u);
    EXPECT_EQ(Pixel(dst, 2, 1), 0xFF0000FFu);
    // Linear filtering keeps the corners at their source colours but blends across the red-blue
    // edge, so (1, 1) matches neither pure colour.
    ASSERT_EQ(device_->StretchRect(src, nullptr, dst, nullptr, kTexfLinear), kOk);
    EXPECT_EQ(Pixel(dst, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(Pixel(dst, 3, 3), 0xFF0000FFu);
    const uint32_t mid = Pixel(dst, 1, 1);
    EXPECT_NE(mid, 0xFFFF0000u);
    EXPECT_NE(mid, 0xFF0000FFu);

    // Managed textures cannot take part; a rectangle outside the surface is refused.
    DeviceTexture* managed = nullptr;
    ASSERT_EQ(device_->CreateTexture(4, 4, 1, 0, kFmtX8R8G8B8, kPoolManaged, &managed), kOk);
    // A managed texture's level is refused as a StretchRect destination.
    EXPECT_EQ(device_->StretchRect(src, nullptr, managed->Level(0), nullptr, kTexfNone), kErrInvalidCall);
    const Rect outside{0, 0, 5, 5};
    // A 5x5 destination rect overruns the 4x4 surface.
    EXPECT_EQ(device_->StretchRect(src, nullptr, dst, &outside, kTexfNone), kErrInvalidCall);
    managed->Release();
    src->Release();
    dst->Release();
}

TEST_F(DeviceFixture, UpdateSurfaceCopiesARectangleFromSystemMemory) {
    DeviceSurface* sys = nullptr;
    DeviceSurface* vid = nullptr;
    ASSERT_EQ(device_->CreateOffscreenPlainSurface(4, 4, kFmtX8R8G8B8, kPoolSystemMem, &sys), kOk);
    ASSERT_EQ(device_->CreateOffscreenPlainSurface(8, 8, kFmtX8R8G8B8, kPoolDefault, &vid), kOk);
    // Each pixel holds x + 10 * y, so a value names its source position: 11 is (1, 1) and 22 is
    // (2, 2).
    FillArgb(sys, [](int x, int y) { return uint32_t(x + 10 * y); });
    const Rect from{1, 1, 3, 3};
    const Point at{5, 6};
    // Copies the 2x2 block whose top-left is (1, 1) so that corner lands at (5, 6). Destination
    // (5, 6) takes source (1, 1), and (6, 7) takes source (2, 2).
    ASSERT_EQ(device_->UpdateSurface(sys, &from, vid, &at), kOk);
    EXPECT_EQ(Pixel(vid, 5, 6), 11u);
    EXPECT_EQ(Pixel(vid, 6, 7), 22u);
    // (4, 6) lies just left of the copied block and is expected to keep its initial 0.
    EXPECT_EQ(Pixel(vid, 4, 6), 0u);
    const Point tooFar{7, 7};
    // Placed at (7, 7), the 2x2 block would reach column and row 8 of an 8x8 surface, so the copy
    // is refused.
    EXPECT_EQ(device_->UpdateSurface(sys, &from, vid, &tooFar), kErrInvalidCall);
    sys->Release();
    vid->Release();
}

TEST(DeviceLifetime, ResourcesOutlivingTheDeviceStayUsable) {
    // As a plain TEST with its own runtime and device, it restores the default adapter
    // configuration itself.
    DeviceRuntime::RestoreDefaultAdapter();
    DeviceRuntime* rt = DeviceRuntime::Create(kSdkVersion);
    PresentParameters p = WindowParams();
    Device* dev = nullptr;
    ASSERT_EQ(rt->CreateDevice(0, kDevTypeHal, nullptr, kCreateMixedVertexProcessing, &p, &dev), kOk);
    rt->Release();  // the device does not need its runtime any more
    DeviceTexture* t = nullptr;
    ASSERT_EQ(dev->CreateTexture(4, 4, 1, 0, kFmtA8R8G8B8, kPoolManaged, &t), kOk);
    // The texture stays bound and the back buffer reference stays held while the device is
    // released.
    dev->SetTexture(0, t);
    DeviceSurface* bb = nullptr;
    dev->GetBackBuffer(0, 0, kBackBufferTypeMono, &bb);
    // Release returns 0 even with a bound texture and a held back buffer outstanding. Afterwards
    // the texture reports no device but still locks.
    EXPECT_EQ(dev->Release(), 0u);
    EXPECT_EQ(t->GetDevice(), nullptr);
    LockedRect lr;
    EXPECT_EQ(t->LockRect(0, &lr, nullptr, 0), kOk);
    t->UnlockRect(0);
    // The held back buffer keeps its image, 64 being the default width from WindowParams.
    EXPECT_EQ(bb->Image().width, 64);
    // The test's remaining references are dropped only after the device has gone.
    t->Release();
    bb->Release();
}

}  // namespace
}  // namespace plat::gpu::test
