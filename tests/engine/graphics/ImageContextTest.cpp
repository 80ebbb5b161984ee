// GDI drawing contexts of surfaces and textures: which kinds give one (and when the device refuses
// it), the hold a context keeps on its surface, and what is drawn through it read back from the
// surface in every pixel format the context draws.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CSurfaceManager.h"
#include "engine/graphics/CTextureManager.h"
#include "platform/gdi/GdiContext.h"
#include "tests/engine/graphics/GraphicsFixture.h"

namespace imagecontexttest {
namespace {

using namespace plat::gpu;
using plat::gdi::Context;

// What happens to the device or the object between its making and the first GetDC.
enum class Fate {
    kKept,
    kDeviceLost,          // the device reports the loss; the object still holds its resources
    kReleasedByLostHook,  // the object's lost hook ran (the device itself is fine)
};

class ImageContextTest : public graphicstest::GraphicsFixture {
  protected:
    // The 32-bit word at (x, y) of a device surface's pixels, read as they are stored.
    static uint32_t Word32(DeviceSurface* s, int32_t x, int32_t y) {
        const RasterImage& img = s->Image();
        uint32_t v = 0;
        std::memcpy(&v, img.bits + static_cast<ptrdiff_t>(y) * img.pitch + x * 4, 4);
        return v;
    }
    static uint32_t SurfaceWord(CSurface* s, int32_t x, int32_t y) {
        DeviceSurface* ds = nullptr;
        if (!s->GetSurface(&ds)) return 0xDEADBEEF;
        const uint32_t v = Word32(ds, x, y);
        ds->Release();
        return v;
    }
    // Brings back what a row's fate took away.
    void Recover(Fate fate, CDeviceObject* object) {
        if (fate == Fate::kDeviceLost) {
            Vela3D::ResetDevice(true);
            EXPECT_TRUE(boxes.empty()) << "the device reset failed";
        } else if (fate == Fate::kReleasedByLostHook) {
            object->OnResetDevice();
        }
    }
    void Befall(Fate fate, CDeviceObject* object) {
        if (fate == Fate::kDeviceLost) Dev()->SimulateLoss();
        if (fate == Fate::kReleasedByLostHook) object->OnLostDevice();
    }
};

TEST_F(ImageContextTest, SurfacesGiveAContextUnlessTheDeviceRefuses) {
    Start();
    WritePng("img/ctx.png", 4, 4, std::vector<uint32_t>(16, 0xFF204060));
    CSurfaceManager* m = VelaSurface::GetManager();
    struct Row {
        const char* name;
        std::function<CSurface*()> make;
        Fate fate;
        bool context;  // after the fate
        bool again;    // once the context is given back, or the device or surface is back
    };
    const Row rows[] = {
        {"offscreen", [&] { return m->Create(8, 8, 7); }, Fate::kKept, true, true},
        {"render target", [&] { return m->CreateRenderTarget(8, 8, 7); }, Fate::kKept, true, true},
        {"image file", [&] { return m->CreateFromFile("img/ctx.png", 7); }, Fate::kKept, true, true},
        {"depth stencil", [&] { return m->CreateDepthStencil(8, 8, 1); }, Fate::kKept, false, false},
        {"offscreen, device lost", [&] { return m->Create(8, 8, 7); }, Fate::kDeviceLost, false, true},
        {"render target, device lost", [&] { return m->CreateRenderTarget(8, 8, 7); }, Fate::kDeviceLost,
         false, true},
        {"offscreen, surface released on loss", [&] { return m->Create(8, 8, 7); }, Fate::kReleasedByLostHook,
         false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CSurface* s = row.make();
        ASSERT_NE(s, nullptr);
        Befall(row.fate, s);
        Context* dc = s->GetDC();
        EXPECT_EQ(dc != nullptr, row.context);
        if (dc) {
            EXPECT_TRUE(dc->HasPixels());
            EXPECT_EQ(s->GetDC(), nullptr) << "one context at a time";
            s->ReleaseDC(dc);
        }
        s->ReleaseDC(nullptr);
        Recover(row.fate, s);
        Context* again = s->GetDC();
        EXPECT_EQ(again != nullptr, row.again);
        s->ReleaseDC(again);
        VelaSurface::Release(s);
    }
    EXPECT_EQ(m->GetCount(), 0u);
}

TEST_F(ImageContextTest, TexturesGiveAContextOnTheirBaseSurface) {
    Start();
    CTextureManager* m = VelaTexture::GetManager();
    struct Row {
        const char* name;
        std::function<CTexture*()> make;
        Fate fate;
        bool context;
        bool again;
    };
    const Row rows[] = {
        // The system-memory copy is the base surface.
        {"render target", [&] { return m->CreateRenderTarget(8, 8, 9); }, Fate::kKept, true, true},
        // The device texture is its own base surface.
        {"managed", [&] { return m->Create(8, 8, 12); }, Fate::kKept, true, true},
        {"managed R5G6B5", [&] { return m->CreateEx(8, 8, 1, 0, kFmtR5G6B5, kPoolManaged); }, Fate::kKept,
         true, true},
        // No format GDI draws in.
        {"managed A4R4G4B4", [&] { return m->CreateEx(8, 8, 1, 0, kFmtA4R4G4B4, kPoolManaged); }, Fate::kKept,
         false, false},
        // Neither a system-memory copy nor a managed texture: no base surface.
        {"system memory", [&] { return m->CreateEx(8, 8, 1, 0, kFmtA8R8G8B8, kPoolSystemMem); }, Fate::kKept,
         false, false},
        {"default pool without copy", [&] { return m->CreateEx(8, 8, 1, 0, kFmtA8R8G8B8, kPoolDefault); },
         Fate::kKept, false, false},
        {"render target, device lost", [&] { return m->CreateRenderTarget(8, 8, 9); }, Fate::kDeviceLost,
         false, true},
        {"managed, device lost", [&] { return m->Create(8, 8, 12); }, Fate::kDeviceLost, false, true},
        // The copy outlives the device texture and still takes drawing.
        {"render target, texture released on loss", [&] { return m->CreateRenderTarget(8, 8, 9); },
         Fate::kReleasedByLostHook, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTexture* t = row.make();
        ASSERT_NE(t, nullptr);
        Befall(row.fate, t);
        Context* dc = reinterpret_cast<Context*>(0x1);
        EXPECT_EQ(t->GetDC(&dc), row.context);
        if (row.context) {
            ASSERT_NE(dc, nullptr);
            Context* second = nullptr;
            EXPECT_FALSE(t->GetDC(&second)) << "one context at a time";
            EXPECT_FALSE(t->Lock(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) << "held as a lock";
            t->ReleaseDC(dc);
        } else {
            EXPECT_EQ(dc, nullptr);
        }
        t->ReleaseDC(nullptr);
        Recover(row.fate, t);
        Context* again = nullptr;
        EXPECT_EQ(t->GetDC(&again), row.again);
        t->ReleaseDC(again);
        VelaTexture::Release(t);
    }
    CTexture* t = m->Create(8, 8, 12);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->GetDC(nullptr));
    Context* dc = nullptr;
    EXPECT_TRUE(t->GetDC(&dc)) << "a call without a place for the context keeps no hold";
    t->ReleaseDC(dc);
    VelaTexture::Release(t);
}

TEST_F(ImageContextTest, WhatIsDrawnIsInTheSurfaceOnceGivenBack) {
    Start();
    CSurfaceManager* m = VelaSurface::GetManager();
    CSurface* s = m->Create(8, 8, 7);
    CSurface* other = m->Create(8, 8, 7);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(other, nullptr);
    Context* dc = s->GetDC();
    Context* otherDc = other->GetDC();
    ASSERT_NE(dc, nullptr);
    ASSERT_NE(otherDc, nullptr);
    EXPECT_TRUE(dc->FillRect(2, 1, 5, 3, 0x00FF8040));
    // Part outside the surface: cut at its edges.
    EXPECT_TRUE(dc->FillRect(-4, 6, 100, 100, 0x000000FF));
    // Another surface's context is not this one's to give back.
    s->ReleaseDC(otherDc);
    EXPECT_EQ(s->GetDC(), nullptr) << "still held";
    EXPECT_EQ(other->GetDC(), nullptr) << "still held";
    s->ReleaseDC(dc);
    other->ReleaseDC(otherDc);
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            const uint32_t expected = y >= 6                                 ? 0xFF0000FFu
                                      : (x >= 2 && x < 5 && y >= 1 && y < 3) ? 0xFFFF8040u
                                                                             : 0u;
            EXPECT_EQ(SurfaceWord(s, x, y), expected) << x << "," << y;
        }
    }
    // A window's context has no pixels to fill.
    EXPECT_FALSE(Context().FillRect(0, 0, 1, 1, 0));
    VelaSurface::Release(other);
    VelaSurface::Release(s);
}

TEST_F(ImageContextTest, EveryFormatTheContextDrawsTakesTheColour) {
    Start();
    struct Row {
        Format format;
        uint32_t word;  // 0xFF8040 as the format stores it
    };
    const Row rows[] = {
        {kFmtA8R8G8B8, 0xFFFF8040}, {kFmtX8R8G8B8, 0xFFFF8040}, {kFmtR5G6B5, 0xFC08},
        {kFmtX1R5G5B5, 0xFE08},     {kFmtA1R5G5B5, 0xFE08},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Vela3D::GetFormatText(row.format));
        CTexture* t = VelaTexture::GetManager()->CreateEx(4, 2, 1, 0, row.format, kPoolManaged);
        ASSERT_NE(t, nullptr);
        Context* dc = nullptr;
        ASSERT_TRUE(t->GetDC(&dc));
        EXPECT_TRUE(dc->FillRect(1, 0, 3, 1, 0x00FF8040));
        t->ReleaseDC(dc);
        void* bits = nullptr;
        uint32_t pitch = 0;
        ASSERT_TRUE(t->Lock(nullptr, &bits, &pitch, nullptr, nullptr, nullptr));
        const size_t bytes = row.format == kFmtA8R8G8B8 || row.format == kFmtX8R8G8B8 ? 4 : 2;
        for (uint32_t y = 0; y < 2; ++y) {
            for (uint32_t x = 0; x < 4; ++x) {
                uint32_t v = 0;
                std::memcpy(&v, static_cast<uint8_t*>(bits) + y * pitch + x * bytes, bytes);
                EXPECT_EQ(v, y == 0 && x >= 1 && x < 3 ? row.word : 0u) << x << "," << y;
            }
        }
        t->Unlock();
        VelaTexture::Release(t);
    }
}

TEST_F(ImageContextTest, DrawingIntoADefaultPoolTexturesCopyReachesTheDeviceAtUpdate) {
    Start();
    CTextureManager* m = VelaTexture::GetManager();
    CTexture* target = m->CreateRenderTarget(4, 4, 9);
    ASSERT_NE(target, nullptr);
    target->Fill(0xFF000000);
    // A render target's base surface is its system-memory copy: the drawing lands there.
    Context* dc = nullptr;
    ASSERT_TRUE(target->GetDC(&dc));
    dc->FillRect(0, 0, 2, 4, 0x00336699);
    target->ReleaseDC(dc);
    DeviceSurface* base = nullptr;
    target->GetBaseSurface(&base);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(Word32(base, 1, 3), 0xFF336699u);
    EXPECT_EQ(Word32(base, 2, 3), 0xFF000000u);
    base->Release();

    // A copy of a texture keeps its pixels in its system-memory copy and uploads them.
    CTexture* copy = m->CreateFromTexture(target);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->GetDC(&dc));
    dc->FillRect(3, 0, 4, 1, 0x00FFFFFF);
    copy->ReleaseDC(dc);
    ASSERT_TRUE(copy->UpdateTexture());
    DeviceTexture* device = nullptr;
    copy->GetTexture(&device);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(Word32(device->Level(0), 3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(Word32(device->Level(0), 2, 0), 0xFF000000u);
    device->Release();
    VelaTexture::Release(copy);
    VelaTexture::Release(target);
}

}  // namespace
}  // namespace imagecontexttest
