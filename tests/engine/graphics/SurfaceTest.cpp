// Surfaces: the game's depth-stencil surface through binding and device reset, copies clipped to the
// viewport, surfaces from image files, and refused formats.
#include <gtest/gtest.h>

#include "engine/core/Vela3D.h"
#include "engine/graphics/Vela3DBinding.h"
#include "engine/graphics/CSurfaceManager.h"
#include "tests/engine/graphics/GraphicsFixture.h"

namespace graphicstest {
namespace {

using namespace plat::gpu;

// Fixture helpers that read a CSurface's state straight from the device, so the tests check what
// the device holds rather than what the engine reports.
class SurfaceTest : public GraphicsFixture {
  protected:
    // The surface's pixel at (x, y) as a 32-bit word.
    static uint32_t PixelAt(CSurface* s, int32_t x, int32_t y) {
        DeviceSurface* ds = nullptr;
        // A surface with no device surface yields this fixed word, which none of the expected
        // pixels equal, so the comparison fails instead of passing by chance.
        if (!s->GetSurface(&ds)) return 0xDEADBEEF;
        LockedRect lr;
        uint32_t v = 0xDEADBEEF;
        // The whole surface is locked (null rectangle), and the word is read only if the lock
        // succeeded.
        if (Succeeded(ds->LockRect(&lr, nullptr, 0))) {
            // Rows are pitch bytes apart, which may exceed width times 4, and each pixel takes 4
            // bytes; for (700, 50) the word sits 50 * pitch + 2800 bytes into the lock.
            v = *reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(lr.bits) + y * lr.pitch + x * 4);
            ds->UnlockRect();
        }
        // GetSurface handed out a reference; it is released whether or not the lock succeeded.
        ds->Release();
        return v;
    }
    // The device's depth-stencil surface is the engine surface's own.
    bool Bound(CSurface* s) {
        DeviceSurface* mine = nullptr;
        DeviceSurface* bound = nullptr;
        s->GetSurface(&mine);
        Dev()->GetDepthStencilSurface(&bound);
        // Both getters add a reference; the check on mine keeps two null pointers from counting as
        // bound.
        const bool same = mine && mine == bound;
        if (mine) mine->Release();
        if (bound) bound->Release();
        return same;
    }
};

TEST_F(SurfaceTest, TheGamesDepthStencilSurfaceStaysBoundThroughAReset) {
    Start();
    CSurface* ds = VelaSurface::CreateDepthStencil(800, 600, 1);
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(std::string(ds->GetName()), "DEPTH_STENCIL [800x600] D16");
    EXPECT_TRUE(ds->IsDepthStencil());
    EXPECT_EQ(ds->GetWidth(), 800u);
    EXPECT_TRUE(Vela3D::SetDepthStencilSurface(ds));
    EXPECT_TRUE(Bound(ds));

    // The reset runs the lost and reset hooks of every surface; a non-empty boxes is taken as the
    // reset's failure.
    Vela3D::ResetDevice(true);
    EXPECT_TRUE(boxes.empty()) << "the device reset failed";
    EXPECT_TRUE(Bound(ds)) << "re-created by the reset hook and bound again";

    // A surface whose restoration failed has nothing to bind: binding it reports the failure.
    ds->OnLostDevice();
    // With its device surface gone, the surface's own bind and Vela3D's bind both report false
    // instead of binding nothing.
    EXPECT_FALSE(ds->SetDepthStencil());
    EXPECT_FALSE(Vela3D::SetDepthStencilSurface(ds));
    // Re-creating the device surface is enough for binding to succeed again.
    ds->OnResetDevice();
    EXPECT_TRUE(Vela3D::SetDepthStencilSurface(ds));
    EXPECT_TRUE(Bound(ds));

    // Unbinding first means the device no longer points at the surface that the release then
    // drops.
    Vela3D::SetDepthStencilSurface(nullptr);
    VelaSurface::Release(ds);
    // A null release is accepted and leaves the count alone.
    VelaSurface::Release(nullptr);
    EXPECT_EQ(VelaSurface::GetManager()->GetCount(), 0u);
}

TEST_F(SurfaceTest, BlitCopiesOnlyWhatLiesInsideTheViewport) {
    Start();
    std::vector<uint32_t> px(200 * 100);
    for (uint32_t y = 0; y < 100; ++y) {
        // Columns 0..99 are red and 100..199 are blue, so each column shows which half of the
        // source it came from.
        for (uint32_t x = 0; x < 200; ++x) px[y * 200 + x] = x < 100 ? 0xFFFF0000 : 0xFF0000FF;
    }
    WritePng("img/halves.png", 200, 100, px);
    CSurfaceManager* m = VelaSurface::GetManager();
    CSurface* src = m->CreateFromFile("img/halves.png", 7);
    CSurface* dst = m->Create(800, 600, 7);
    ASSERT_NE(src, nullptr);
    ASSERT_NE(dst, nullptr);
    // File surfaces are named by the path the file was found under, not the path asked for.
    EXPECT_EQ(std::string(src->GetName()), ResolvedPath("img/halves.png"));
    EXPECT_EQ(std::string(dst->GetName()), "OFFSCREEN [800x600] X8R8G8B8");
    EXPECT_EQ(PixelAt(src, 10, 10), 0xFFFF0000u);

    // Half outside on the right: the left (red) half of the source lands on the visible half.
    const Rect half{700, 0, 900, 100};
    // The rectangle 700..900 is cut at the surface's right edge 800; the visible columns 700..799
    // take source columns 0..99, all red.
    ASSERT_TRUE(dst->Blit(&half, src, nullptr));
    EXPECT_EQ(PixelAt(dst, 700, 50), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(dst, 799, 50), 0xFFFF0000u);
    // Column 699 lies outside the rectangle and keeps the fresh surface's zero.
    EXPECT_EQ(PixelAt(dst, 699, 50), 0u);
    // Wholly outside: nothing copied.
    const Rect outside{900, 0, 1000, 100};
    // Once clipped at 800, a rectangle starting at 900 keeps no columns, so the blit reports
    // false.
    EXPECT_FALSE(dst->Blit(&outside, src, nullptr));
    // Left equals right: zero width, refused in the same way.
    const Rect empty{10, 10, 10, 20};
    EXPECT_FALSE(dst->Blit(&empty, src, nullptr));
    VelaSurface::Release(dst);
    VelaSurface::Release(src);
}

TEST_F(SurfaceTest, ImageSurfacesComeBackWithTheirPixelsRenderTargetsEmpty) {
    Start();
    // Pixel (1, 1) is the fourth and last value, the only one that differs.
    WritePng("img/dot.png", 2, 2, {0xFF123456, 0xFF123456, 0xFF123456, 0xFF654321});
    CSurfaceManager* m = VelaSurface::GetManager();
    CSurface* image = m->CreateFromFile("img/dot.png", 7);
    CSurface* target = m->CreateRenderTarget(4, 4, 7);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(std::string(target->GetName()), "RENDER_TARGET [4x4] X8R8G8B8");
    EXPECT_TRUE(target->SetRenderTarget());
    DeviceSurface* t = nullptr;
    target->GetSurface(&t);
    // The grey is painted on the device surface alone, so what the reset does to it shows whether
    // any copy of it is kept.
    Dev()->ColorFill(t, nullptr, 0xFF808080);
    t->Release();
    EXPECT_EQ(PixelAt(target, 1, 1), 0xFF808080u);

    Vela3D::ResetDevice(true);
    EXPECT_TRUE(boxes.empty()) << "the device reset failed";
    EXPECT_EQ(PixelAt(image, 1, 1), 0xFF654321u);
    // The image surface is restored with its file's pixels, while the render target is re-created
    // empty.
    EXPECT_EQ(PixelAt(target, 1, 1), 0u);
    VelaSurface::Release(target);
    VelaSurface::Release(image);
}

TEST_F(SurfaceTest, RefusedFormatsAndMissingFilesMakeNoSurface) {
    Start();
    CSurfaceManager* m = VelaSurface::GetManager();
    // Kind 0 maps to format 0, which the device refuses.
    EXPECT_EQ(m->Create(4, 4, 0), nullptr) << "kind 0 answers format 0";
    EXPECT_EQ(VelaSurface::CreateDepthStencil(800, 600, 2), nullptr) << "no 24- or 32-bit depth format";
    EXPECT_EQ(m->CreateFromFile("img/none.png", 7), nullptr);
    // The PNG signature followed by junk makes the file pass as a PNG by its first bytes, yet its
    // decode fails.
    WriteFile("img/bad.png", testsupport::Bytes("\x89PNG\r\n\x1a\n broken"));
    EXPECT_EQ(m->CreateFromFile("img/bad.png", 7), nullptr);
    // None of the failed creations left an entry in the manager.
    EXPECT_EQ(m->GetCount(), 0u);
}

}  // namespace
}  // namespace graphicstest
