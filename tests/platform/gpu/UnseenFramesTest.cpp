// A device whose frames nobody sees: a present draws nothing, and a frame is drawn only when something
// reads it. Every read — a lock, a read-back, a screenshot, a copy, a texture drawn into and sampled
// later — sees the pixels of a device that draws every frame, on one thread and on several, and the
// device's counters and resources are those of such a device.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/gpu/PngIO.h"
#include "tests/platform/gpu/DeviceTestFixture.h"
#include "tests/support/TempDir.h"

namespace plat::gpu::test {
namespace {

struct UnseenTexVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
constexpr uint32_t kUnseenTexFvf = kFvfXyzRhw | kFvfDiffuse | (1u << kFvfTexCountShift);

// A run of frames and reads on one device; what the reads saw is gathered in `seen`.
class Scene {
  public:
    Scene(Device* device, const std::string& folder) : d_(device), folder_(folder) {
        EXPECT_EQ(d_->CreateTexture(16, 16, 1, 0, kFmtA8R8G8B8, kPoolManaged, &tex_), kOk);
        EXPECT_EQ(d_->CreateTexture(32, 32, 1, kUsageRenderTarget, kFmtA8R8G8B8, kPoolDefault, &target_), kOk);
        EXPECT_EQ(d_->CreateDepthStencilSurface(64, 48, kFmtD16, kMultisampleNone, 0, false, &depth_), kOk);
        EXPECT_EQ(d_->GetBackBuffer(0, 0, kBackBufferTypeMono, &back_), kOk);
        if (target_) {
            EXPECT_EQ(target_->GetSurfaceLevel(0, &targetLevel_), kOk);
        }
        ok_ = tex_ && target_ && depth_ && back_ && targetLevel_;
        if (!ok_) return;
        FillTexture(1);
        d_->SetDepthStencilSurface(depth_);
        d_->SetRenderState(kRsZEnable, 1);
        d_->SetRenderState(kRsZWriteEnable, 1);
        d_->SetRenderState(kRsCullMode, kCullNone);
        d_->SetFVF(kUnseenTexFvf);
    }
    ~Scene() {
        // Nothing of the scene stays bound: a later scene's binding would release it (and so draw
        // what is queued) in the middle of a frame.
        d_->SetDepthStencilSurface(nullptr);
        d_->SetTexture(0, nullptr);
        for (DeviceSurface* s : {targetLevel_, depth_, back_}) {
            if (s) s->Release();
        }
        if (target_) target_->Release();
        if (tex_) tex_->Release();
    }
    bool Ready() const { return ok_; }

    // A frame: cleared as `clearFlags` say (all of the viewport, or `rect` only), then three quads of
    // the texture at depth `z`, placed by the seed; presented.
    void Frame(uint32_t seed, uint32_t clearFlags = kClearTarget | kClearZBuffer, float z = 0.5f,
               const Rect* rect = nullptr) {
        if (clearFlags) Clear(seed, clearFlags, rect);
        d_->BeginScene();
        d_->SetTexture(0, tex_);
        Quads(seed, z);
        d_->EndScene();
        EXPECT_EQ(d_->Present(nullptr, nullptr, nullptr, nullptr), kOk);
    }
    // Plain frames `first` to `last`, each seeded by its number.
    void Frames(uint32_t first, uint32_t last) {
        for (uint32_t f = first; f <= last; ++f) Frame(f);
    }
    // A frame cleared inside a smaller viewport only.
    void FrameInSmallViewport(uint32_t seed) {
        const Viewport small{8, 8, 40, 30, 0.0f, 1.0f};
        d_->SetViewport(&small);
        Clear(seed, kClearTarget | kClearZBuffer, nullptr);
        const Viewport whole{0, 0, 64, 48, 0.0f, 1.0f};
        d_->SetViewport(&whole);
        Frame(seed, 0);
    }
    // Draws into the texture that is a render target, then goes back to the back buffer.
    void DrawIntoTarget(uint32_t seed) {
        d_->SetRenderTarget(0, targetLevel_);
        d_->SetDepthStencilSurface(nullptr);
        Clear(seed, kClearTarget, nullptr);
        d_->BeginScene();
        d_->SetTexture(0, tex_);
        Quads(seed, 0.5f);
        d_->EndScene();
        d_->SetRenderTarget(0, back_);
        d_->SetDepthStencilSurface(depth_);
    }
    // A frame that shows the render-target texture over most of the screen.
    void FrameOfTarget(uint32_t seed) {
        Clear(seed, kClearTarget | kClearZBuffer, nullptr);
        d_->BeginScene();
        d_->SetTexture(0, target_);
        Quad(4.0f + float(seed), 2.0f, 60.0f, 44.0f, 0.5f);
        d_->SetTexture(0, nullptr);
        d_->EndScene();
        EXPECT_EQ(d_->Present(nullptr, nullptr, nullptr, nullptr), kOk);
    }
    // The screen copied into the render-target texture, as a wipe keeps it.
    void CopyScreen() {
        const Rect from{0, 0, 64, 48};
        EXPECT_EQ(d_->StretchRect(back_, &from, targetLevel_, nullptr, kTexfLinear), kOk);
    }
    void FillTexture(uint32_t seed) {
        LockedRect lr;
        ASSERT_EQ(tex_->LockRect(0, &lr, nullptr, 0), kOk);
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < 16; ++x) {
                const uint32_t v = 0xFF000000u | ((x * 37 + y * 11 + seed * 101) & 0xFF) << 16 |
                                   ((x * 5 + seed * 29) & 0xFF) << 8 | ((y * 13 + seed) & 0xFF);
                std::memcpy(static_cast<uint8_t*>(lr.bits) + y * lr.pitch + x * 4, &v, 4);
            }
        ASSERT_EQ(tex_->UnlockRect(0), kOk);
    }

    // Reads of the back buffer.
    void ReadLocked() {
        LockedRect lr;
        ASSERT_EQ(back_->LockRect(&lr, nullptr, 0), kOk);
        AddRows(static_cast<const uint8_t*>(lr.bits), lr.pitch, 64, 48);
        back_->UnlockRect();
    }
    void ReadBack() {
        DeviceSurface* sys = nullptr;
        ASSERT_EQ(d_->CreateOffscreenPlainSurface(64, 48, kFmtX8R8G8B8, kPoolSystemMem, &sys), kOk);
        EXPECT_EQ(d_->GetRenderTargetData(back_, sys), kOk);
        LockedRect lr;
        EXPECT_EQ(sys->LockRect(&lr, nullptr, 0), kOk);
        AddRows(static_cast<const uint8_t*>(lr.bits), lr.pitch, 64, 48);
        sys->UnlockRect();
        sys->Release();
    }
    void ReadScreenshot() {
        const std::string path = folder_ + "/shot.png";
        ASSERT_TRUE(d_->SaveBackBufferPng(path.c_str()));
        std::vector<uint8_t> pixels;
        RasterImage image;
        ASSERT_TRUE(PngIO::Read(path.c_str(), &pixels, &image));
        AddRows(image.bits, image.pitch, image.width, image.height);
    }
    // The render-target texture, read back.
    void ReadTarget() {
        DeviceSurface* sys = nullptr;
        ASSERT_EQ(d_->CreateOffscreenPlainSurface(32, 32, kFmtA8R8G8B8, kPoolSystemMem, &sys), kOk);
        EXPECT_EQ(d_->GetRenderTargetData(targetLevel_, sys), kOk);
        LockedRect lr;
        EXPECT_EQ(sys->LockRect(&lr, nullptr, 0), kOk);
        AddRows(static_cast<const uint8_t*>(lr.bits), lr.pitch, 32, 32);
        sys->UnlockRect();
        sys->Release();
    }

    std::vector<uint32_t> seen;

  private:
    void Clear(uint32_t seed, uint32_t flags, const Rect* rect) {
        EXPECT_EQ(d_->Clear(rect ? 1 : 0, rect, flags, 0xFF000000u | (seed * 0x3B1D57u & 0xFFFFFF), 1.0f, 0), kOk);
    }
    void Quad(float x0, float y0, float x1, float y1, float z) {
        const UnseenTexVertex q[4] = {{x0, y0, z, 1, 0xFFFFFFFFu, 0, 0},
                                      {x1, y0, z, 1, 0xFFFFFFFFu, 1, 0},
                                      {x1, y1, z, 1, 0xFFFFFFFFu, 1, 1},
                                      {x0, y1, z, 1, 0xFFFFFFFFu, 0, 1}};
        EXPECT_EQ(d_->DrawPrimitiveUP(kPtTriangleFan, 2, q, sizeof(UnseenTexVertex)), kOk);
    }
    void Quads(uint32_t seed, float z) {
        const float s = float(seed % 7);
        Quad(2.0f + s, 3.0f, 30.0f + s, 25.0f, z);
        Quad(20.0f - s, 15.0f + s, 58.0f, 40.0f, z + 0.1f);
        Quad(36.0f, 2.0f + s, 61.5f, 46.0f - s, z - 0.2f);
    }
    void AddRows(const uint8_t* bits, int32_t pitch, int32_t w, int32_t h) {
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                uint32_t v;
                std::memcpy(&v, bits + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4, 4);
                seen.push_back(v);
            }
    }

    Device* d_;
    std::string folder_;
    DeviceTexture* tex_ = nullptr;
    DeviceTexture* target_ = nullptr;
    DeviceSurface* targetLevel_ = nullptr;
    DeviceSurface* depth_ = nullptr;
    DeviceSurface* back_ = nullptr;
    bool ok_ = false;
};

// Whether the skipping device may leave drawing undrawn in a case: some is dropped, or nothing may be.
enum class Drops { kSome, kNone };

struct Case {
    const char* name;
    Drops drops;
    std::function<void(Scene&)> run;
};

const Rect kStripe{0, 10, 64, 20};

const Case kCases[] = {
    {"frames, then the back buffer locked", Drops::kSome,
     [](Scene& s) {
         s.Frames(1, 3);
         s.ReadLocked();
     }},
    {"frames, then read back", Drops::kSome,
     [](Scene& s) {
         s.Frames(1, 3);
         s.ReadBack();
     }},
    {"frames, then a screenshot", Drops::kSome,
     [](Scene& s) {
         s.Frames(1, 3);
         s.ReadScreenshot();
     }},
    {"reads between frames", Drops::kSome,
     [](Scene& s) {
         s.Frames(1, 2);
         s.ReadBack();
         s.Frames(3, 4);
         s.ReadLocked();
     }},
    {"a frame drawn over the last without a clear", Drops::kNone,
     [](Scene& s) {
         s.Frame(1);
         s.Frame(2, 0, 0.2f);
         s.ReadLocked();
     }},
    {"a frame that clears a stripe only", Drops::kNone,
     [](Scene& s) {
         s.Frame(1);
         s.Frame(2, kClearTarget | kClearZBuffer, 0.5f, &kStripe);
         s.ReadLocked();
     }},
    {"a frame that clears a smaller viewport", Drops::kNone,
     [](Scene& s) {
         s.Frame(1);
         s.FrameInSmallViewport(2);
         s.ReadLocked();
     }},
    {"a frame that keeps the depth of the last", Drops::kNone,
     [](Scene& s) {
         s.Frame(1, kClearTarget | kClearZBuffer, 0.3f);
         s.Frame(2, kClearTarget, 0.6f);
         s.ReadLocked();
     }},
    {"a texture drawn into, shown by later frames", Drops::kSome,
     [](Scene& s) {
         s.DrawIntoTarget(1);
         s.FrameOfTarget(2);
         s.FrameOfTarget(3);
         s.ReadLocked();
         s.ReadTarget();
     }},
    {"the screen copied for a wipe and shown", Drops::kSome,
     [](Scene& s) {
         s.Frames(1, 2);
         s.CopyScreen();
         s.FrameOfTarget(3);
         s.ReadTarget();
         s.Frame(4);
         s.FrameOfTarget(5);
         s.ReadScreenshot();
     }},
    {"a texture changed between frames", Drops::kSome,
     [](Scene& s) {
         s.Frame(1);
         s.FillTexture(5);
         s.Frame(2);
         s.Frame(3);
         s.FillTexture(6);
         s.ReadLocked();
         s.Frame(4);
         s.ReadBack();
     }},
};

class UnseenFrames : public DeviceFixture {
  protected:
    struct Outcome {
        std::vector<uint32_t> seen;
        DeviceCallCounts counts;
        uint32_t liveResources = 0;
        size_t textureBytes = 0;
        uint64_t dropped = 0;
    };

    Outcome Run(const Case& c, int threads, bool skip) {
        Outcome o;
        device_->SetRenderThreads(threads);
        device_->SetUnseenFramesSkipped(skip);
        EXPECT_EQ(device_->UnseenFramesSkipped(), skip);
        const uint64_t droppedBefore = device_->DroppedDrawing();
        {
            Scene scene(device_, dir_.path());
            if (!scene.Ready()) return o;
            device_->ResetCallCounts();
            c.run(scene);
            o.seen = std::move(scene.seen);
            o.counts = device_->CallCounts();
            o.liveResources = device_->LiveResourceCount();
            o.textureBytes = device_->TextureBytes();
            o.dropped = device_->DroppedDrawing() - droppedBefore;
        }
        device_->SetUnseenFramesSkipped(false);
        return o;
    }

    // On one render thread and on four: a scene on the device skipping unseen frames, run by `run`
    // with the drawing dropped before it; `droppedInAll` is what is dropped over the scene, its end
    // (the release of its resources) included.
    void OnSkippingDevice(uint64_t droppedInAll, const std::function<void(Scene&, uint64_t)>& run) {
        for (int threads : {1, 4}) {
            SCOPED_TRACE(threads);
            device_->SetRenderThreads(threads);
            device_->SetUnseenFramesSkipped(true);
            const uint64_t dropped = device_->DroppedDrawing();
            {
                Scene scene(device_, dir_.path());
                ASSERT_TRUE(scene.Ready());
                run(scene, dropped);
            }
            EXPECT_EQ(device_->DroppedDrawing(), dropped + droppedInAll) << "dropped over the scene and its end";
            device_->SetUnseenFramesSkipped(false);
        }
    }

    testsupport::TempDir dir_;
};

TEST_F(UnseenFrames, EveryReadSeesThePixelsOfADeviceThatDrawsEveryFrame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Outcome drawn = Run(c, 1, false);
        ASSERT_FALSE(drawn.seen.empty());
        EXPECT_EQ(drawn.dropped, 0u) << "a device that draws every frame drops nothing";
        for (int threads : {1, 4}) {
            SCOPED_TRACE(threads);
            for (bool skip : {false, true}) {
                SCOPED_TRACE(skip ? "unseen frames skipped" : "every frame drawn");
                const Outcome o = Run(c, threads, skip);
                ASSERT_EQ(o.seen.size(), drawn.seen.size());
                size_t differing = 0;
                for (size_t i = 0; i < o.seen.size(); ++i) differing += o.seen[i] != drawn.seen[i];
                EXPECT_EQ(differing, 0u) << "pixels read apart from the device that draws every frame";
                EXPECT_EQ(std::memcmp(&o.counts, &drawn.counts, sizeof o.counts), 0) << "call counts";
                EXPECT_EQ(o.liveResources, drawn.liveResources);
                EXPECT_EQ(o.textureBytes, drawn.textureBytes);
                if (!skip || c.drops == Drops::kNone) {
                    EXPECT_EQ(o.dropped, 0u);
                } else {
                    EXPECT_GT(o.dropped, 0u) << "a frame that nothing read was drawn";
                }
            }
        }
    }
}

// What is left undrawn and when: a present keeps its frame queued, a clear of all of it drops it,
// and turning the skipping off draws what waits.
TEST_F(UnseenFrames, APresentKeepsItsFrameUntilTheNextFrameOverwritesIt) {
    OnSkippingDevice(4, [this](Scene& scene, uint64_t dropped) {
        scene.Frame(1);  // a clear and three draws
        EXPECT_TRUE(device_->DrawingPending()) << "the present left the frame queued";
        EXPECT_EQ(device_->DroppedDrawing(), dropped);
        scene.Frame(2);
        EXPECT_EQ(device_->DroppedDrawing(), dropped + 4) << "the clear of the next frame dropped the first";
        EXPECT_TRUE(device_->DrawingPending());
        device_->SetUnseenFramesSkipped(false);
        EXPECT_FALSE(device_->DrawingPending()) << "turned off, the device draws what waits";
        EXPECT_EQ(device_->DroppedDrawing(), dropped + 4);
        // Drawing every frame again: a present draws.
        scene.Frame(3);
        EXPECT_FALSE(device_->DrawingPending());
        EXPECT_EQ(device_->DroppedDrawing(), dropped + 4);
    });
}

// Frames drawn over the last without a clear are never dropped; what waits is drawn at the present
// that would otherwise leave a second frame waiting.
TEST_F(UnseenFrames, FramesThatNeverClearWaitOneFrameAtMost) {
    // Only frame 5 is overwritten: 3 dropped.
    OnSkippingDevice(3, [this](Scene& scene, uint64_t) {
        scene.Frame(1);
        EXPECT_TRUE(device_->DrawingPending());
        for (uint32_t f = 2; f <= 5; ++f) {
            SCOPED_TRACE(f);
            scene.Frame(f, 0);
            EXPECT_EQ(device_->DrawingPending(), f % 2 == 1) << "every second present draws";
        }
        scene.Frame(6);
        EXPECT_TRUE(device_->DrawingPending());
    });
}

}  // namespace
}  // namespace plat::gpu::test
