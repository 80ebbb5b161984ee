/*
 * Checks the device contract the engine depends on. This covers initial render, texture-stage and
 * sampler states; state setters that count calls and refuse out-of-range ids; and the runtime's
 * survey of modes, formats and caps. It also covers device creation under reduced caps with a
 * creation hook, checks on present parameters, and the lost, not-reset and reset sequence. The
 * rest covers clears limited by viewport and rectangle, scene bracketing, draw validation seen
 * through a draw observer, and the colour packing and image-size helpers. Fixture tests start from
 * a 64x48 windowed X8R8G8B8 device. Tests that build their own runtime call RestoreDefaultAdapter
 * first, so no adapter configuration set by another test carries over.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gpu/DeviceFormats.h"
#include "tests/platform/gpu/DeviceTestFixture.h"

namespace plat::gpu::test {
namespace {

// The engine reads these back into its caches and never sets some of them, so they must be the
// documented initial values.
TEST_F(DeviceFixture, NewDeviceHasDocumentedDefaultStates) {
    struct Case {
        uint32_t state, value;
    };
    // Each row pairs a render state id with the value a fresh device must report, compared as a
    // raw 32-bit word.
    const Case renderCases[] = {
        {kRsZEnable, kZbFalse},
        {kRsFillMode, kFillSolid},
        {kRsShadeMode, kShadeGouraud},
        {kRsZWriteEnable, 1},
        {kRsLastPixel, 1},
        {kRsSrcBlend, kBlendOne},
        {kRsDestBlend, kBlendZero},
        {kRsCullMode, kCullCcw},
        {kRsZFunc, kCmpLessEqual},
        {kRsAlphaFunc, kCmpAlways},
        {kRsAlphaBlendEnable, 0},
        {kRsLighting, 1},
        {kRsColorWriteEnable, 0xF},
        {kRsBlendOp, kBlendOpAdd},
        {kRsStencilMask, 0xFFFFFFFF},
        {kRsTextureFactor, 0xFFFFFFFF},
        {kRsFogEnd, 0x3F800000},
        {kRsClipping, 1},
        {kRsColorVertex, 1},
        {kRsDiffuseMaterialSource, 1},
        {kRsPointSizeMax, 0x42800000},
        {kRsMultisampleMask, 0xFFFFFFFF},
        {kRsSrcBlendAlpha, kBlendOne},
        {kRsStencilFunc, kCmpAlways},
    };
    for (const Case& c : renderCases) {
        uint32_t v = 0;
        // ASSERT stops the test only at an id the device refuses. A wrong value is only reported,
        // so every mismatch shows.
        ASSERT_EQ(device_->GetRenderState(c.state, &v), kOk);
        EXPECT_EQ(v, c.value) << "render state " << c.state;
    }
    // Stage 0 modulates texture by current colour and takes alpha from arg1. Each later stage
    // starts disabled, and stage n reads texture coordinate set n.
    for (uint32_t stage = 0; stage < kMaxTextureStages; ++stage) {
        uint32_t colorOp, alphaOp, index, arg1, arg2;
        device_->GetTextureStageState(stage, kTssColorOp, &colorOp);
        device_->GetTextureStageState(stage, kTssAlphaOp, &alphaOp);
        device_->GetTextureStageState(stage, kTssTexCoordIndex, &index);
        device_->GetTextureStageState(stage, kTssColorArg1, &arg1);
        device_->GetTextureStageState(stage, kTssColorArg2, &arg2);
        EXPECT_EQ(colorOp, stage == 0 ? kTopModulate : kTopDisable);
        EXPECT_EQ(alphaOp, stage == 0 ? kTopSelectArg1 : kTopDisable);
        EXPECT_EQ(index, stage);
        EXPECT_EQ(arg1, kTaTexture);
        EXPECT_EQ(arg2, kTaCurrent);
    }
    uint32_t u, mag, mip, aniso;
    device_->GetSamplerState(3, kSampAddressU, &u);
    device_->GetSamplerState(3, kSampMagFilter, &mag);
    device_->GetSamplerState(3, kSampMipFilter, &mip);
    device_->GetSamplerState(3, kSampMaxAnisotropy, &aniso);
    EXPECT_EQ(u, kTaddressWrap);
    EXPECT_EQ(mag, kTexfPoint);
    EXPECT_EQ(mip, kTexfNone);
    EXPECT_EQ(aniso, 1u);
    Viewport vp;
    device_->GetViewport(&vp);
    // The default viewport covers the whole 64x48 back buffer that WindowParams asks for, with a
    // depth range ending at 1.
    EXPECT_EQ(vp.width, 64u);
    EXPECT_EQ(vp.height, 48u);
    EXPECT_EQ(vp.maxZ, 1.0f);
}

TEST_F(DeviceFixture, StateCallsAreCountedAndOutOfRangeIdsRefused) {
    // Zeroes the counters so only the calls below are counted.
    device_->ResetCallCounts();
    EXPECT_EQ(device_->SetRenderState(kRsZFunc, kCmpLess), kOk);
    // An id equal to kRenderStateCount is refused, yet the counters still include it. The two
    // SetRenderState calls, one accepted and one refused, give 2.
    EXPECT_EQ(device_->SetRenderState(kRenderStateCount, 1), kErrInvalidCall);
    EXPECT_EQ(device_->SetSamplerState(kMaxSamplers, kSampMagFilter, 1), kErrInvalidCall);
    EXPECT_EQ(device_->SetTextureStageState(0, kTextureStageStateCount, 1), kErrInvalidCall);
    EXPECT_EQ(device_->CallCounts().setRenderState, 2u);
    EXPECT_EQ(device_->CallCounts().setSamplerState, 1u);
    EXPECT_EQ(device_->CallCounts().setTextureStageState, 1u);
    // Only the accepted call changed the rasterizer's copy of the state.
    EXPECT_EQ(device_->CurrentRasterState().renderStates[kRsZFunc], kCmpLess);
}

TEST(DeviceRuntime, SurveyAnswersModesFormatsAndCaps) {
    DeviceRuntime::RestoreDefaultAdapter();
    DeviceRuntime* rt = DeviceRuntime::Create(kSdkVersion);
    ASSERT_NE(rt, nullptr);
    // Passing 31 in place of kSdkVersion yields no runtime.
    EXPECT_EQ(DeviceRuntime::Create(31), nullptr);
    bool has800x600[2] = {false, false};
    const Format formats[2] = {kFmtX8R8G8B8, kFmtR5G6B5};
    // Every listed format must have modes, and each enumerated mode must carry the requested
    // format. Index n, one past the last, is refused. 800x600 must appear in both formats, and the
    // full-screen cases elsewhere in this file rely on that.
    for (int f = 0; f < 2; ++f) {
        const uint32_t n = rt->GetAdapterModeCount(0, formats[f]);
        ASSERT_GT(n, 0u);
        for (uint32_t i = 0; i < n; ++i) {
            DisplayMode m;
            ASSERT_EQ(rt->EnumAdapterModes(0, formats[f], i, &m), kOk);
            EXPECT_EQ(m.format, formats[f]);
            if (m.width == 800 && m.height == 600) has800x600[f] = true;
        }
        DisplayMode m;
        EXPECT_EQ(rt->EnumAdapterModes(0, formats[f], n, &m), kErrInvalidCall);
    }
    EXPECT_TRUE(has800x600[0] && has800x600[1]);
    // With X8R8G8B8 as the third argument, A8R8G8B8 textures and D16 depth surfaces are available.
    // DXT1 textures and lockable D16 give kErrNotAvailable.
    EXPECT_EQ(rt->CheckDeviceFormat(0, kDevTypeHal, kFmtX8R8G8B8, 0, kRtypeTexture, kFmtA8R8G8B8), kOk);
    EXPECT_EQ(rt->CheckDeviceFormat(0, kDevTypeHal, kFmtX8R8G8B8, 0, kRtypeTexture, kFmtDXT1),
              kErrNotAvailable);
    EXPECT_EQ(rt->CheckDeviceFormat(0, kDevTypeHal, kFmtX8R8G8B8, kUsageDepthStencil, kRtypeSurface, kFmtD16),
              kOk);
    EXPECT_EQ(rt->CheckDeviceFormat(0, kDevTypeHal, kFmtX8R8G8B8, kUsageDepthStencil, kRtypeSurface,
                                    kFmtD16Lockable),
              kErrNotAvailable);
    // A8R8G8B8 in the third argument gives kErrInvalidCall rather than kErrNotAvailable.
    EXPECT_EQ(rt->CheckDeviceFormat(0, kDevTypeHal, kFmtA8R8G8B8, 0, kRtypeTexture, kFmtA8R8G8B8),
              kErrInvalidCall);
    Caps caps;
    ASSERT_EQ(rt->GetDeviceCaps(0, kDevTypeHal, &caps), kOk);
    EXPECT_TRUE(caps.devCaps & kDevCapsHwTransformAndLight);
    EXPECT_GE(caps.maxTextureWidth, 2048u);
    rt->Release();
}

TEST(DeviceRuntime, CreationFollowsCapsAndTheTestHook) {
    AdapterConfig cfg = DeviceRuntime::DefaultAdapter();
    // Removing hardware transform and lighting from the HAL caps makes mixed vertex processing
    // impossible. The hook records every device type CreateDevice tries and fails only the
    // reference type.
    cfg.halCaps.devCaps &= ~kDevCapsHwTransformAndLight;
    std::vector<DeviceType> attempts;
    cfg.onCreateDevice = [&](DeviceType t, uint32_t) {
        attempts.push_back(t);
        return t == kDevTypeRef ? kErrNotAvailable : kOk;
    };
    DeviceRuntime::SetAdapterConfig(cfg);
    DeviceRuntime* rt = DeviceRuntime::Create(kSdkVersion);
    PresentParameters p = WindowParams();
    Device* dev = nullptr;
    // Without hardware transform and lighting only software vertex processing is possible.
    EXPECT_EQ(rt->CreateDevice(0, kDevTypeHal, nullptr, kCreateMixedVertexProcessing, &p, &dev),
              kErrInvalidCall);
    // A refused create leaves dev null.
    EXPECT_EQ(dev, nullptr);
    EXPECT_EQ(rt->CreateDevice(0, kDevTypeRef, nullptr, kCreateSoftwareVertexProcessing, &p, &dev),
              kErrNotAvailable);
    ASSERT_EQ(rt->CreateDevice(0, kDevTypeHal, nullptr, kCreateSoftwareVertexProcessing, &p, &dev), kOk);
    // All three calls reached the hook, including the first. The hook returned kOk for that call,
    // yet the missing capability still refused it.
    EXPECT_EQ(attempts, (std::vector<DeviceType>{kDevTypeHal, kDevTypeRef, kDevTypeHal}));
    // A software device cannot switch its vertex processing.
    EXPECT_EQ(dev->SetSoftwareVertexProcessing(false), kErrInvalidCall);
    dev->Release();
    rt->Release();
    // Puts the default adapter back so the changed caps and hook do not reach later tests.
    DeviceRuntime::RestoreDefaultAdapter();
}

TEST(DeviceRuntime, PresentParametersAreChecked) {
    DeviceRuntime::RestoreDefaultAdapter();
    DeviceRuntime* rt = DeviceRuntime::Create(kSdkVersion);
    struct Case {
        const char* what;
        bool windowed;
        uint32_t w, h;
        Format format;
        Result expected;
    };
    // A windowed device given kFmtUnknown takes the display's X8R8G8B8. Full screen needs both a
    // named format and a mode of exactly that size, so 801x600 and kFmtUnknown fail. A zero width
    // is refused.
    const Case cases[] = {
        {"window in the display format", true, 800, 600, kFmtX8R8G8B8, kOk},
        {"window with the display's format by default", true, 800, 600, kFmtUnknown, kOk},
        {"full screen in a 16-bit mode", false, 800, 600, kFmtR5G6B5, kOk},
        {"full screen without a mode of that size", false, 801, 600, kFmtR5G6B5, kErrInvalidCall},
        {"full screen with an unknown format", false, 800, 600, kFmtUnknown, kErrInvalidCall},
        {"empty back buffer", true, 0, 600, kFmtX8R8G8B8, kErrInvalidCall},
    };
    for (const Case& c : cases) {
        // Only size, windowed and format vary per case; everything else comes from WindowParams.
        PresentParameters p = WindowParams(c.w, c.h);
        p.windowed = c.windowed;
        p.backBufferFormat = c.format;
        Device* dev = nullptr;
        EXPECT_EQ(rt->CreateDevice(0, kDevTypeHal, nullptr, kCreateMixedVertexProcessing, &p, &dev),
                  c.expected)
            << c.what;
        // Only successful cases check the back buffer, whose format falls back to X8R8G8B8 when
        // kFmtUnknown was passed.
        if (dev) {
            DeviceSurface* bb = nullptr;
            ASSERT_EQ(dev->GetBackBuffer(0, 0, kBackBufferTypeMono, &bb), kOk);
            EXPECT_EQ(bb->Image().format, c.format == kFmtUnknown ? kFmtX8R8G8B8 : c.format) << c.what;
            bb->Release();
            dev->Release();
        }
    }
    rt->Release();
}

TEST_F(DeviceFixture, LossAndResetFollowTheDocumentedProtocol) {
    EXPECT_EQ(device_->TestCooperativeLevel(), kOk);
    // After SimulateLoss(2), Present and then two TestCooperativeLevel calls report the loss. The
    // third call moves on to kErrDeviceNotReset.
    device_->SimulateLoss(2);
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), kErrDeviceLost);
    EXPECT_EQ(device_->TestCooperativeLevel(), kErrDeviceLost);
    EXPECT_EQ(device_->TestCooperativeLevel(), kErrDeviceLost);
    EXPECT_EQ(device_->TestCooperativeLevel(), kErrDeviceNotReset);

    // A default-pool resource still held makes the reset fail; managed ones survive it.
    DeviceSurface* depth = nullptr;
    DeviceTexture* managed = nullptr;
    ASSERT_EQ(device_->CreateDepthStencilSurface(64, 48, kFmtD16, kMultisampleNone, 0, false, &depth), kOk);
    ASSERT_EQ(device_->CreateTexture(8, 8, 1, 0, kFmtA8R8G8B8, kPoolManaged, &managed), kOk);
    device_->SetDepthStencilSurface(depth);
    // A changed render state, later checked to come back at its default after Reset.
    device_->SetRenderState(kRsZFunc, kCmpGreater);
    PresentParameters p = WindowParams(32, 16);
    // Refused while the application still holds the depth surface. The device stays in the
    // not-reset state.
    EXPECT_EQ(device_->Reset(&p), kErrInvalidCall);
    EXPECT_EQ(device_->TestCooperativeLevel(), kErrDeviceNotReset);
    depth->Release();  // still bound, yet the application's reference is what counts
    DeviceSurface* held = nullptr;
    // GetBackBuffer adds an application reference, which blocks Reset in the same way.
    device_->GetBackBuffer(0, 0, kBackBufferTypeMono, &held);
    EXPECT_EQ(device_->Reset(&p), kErrInvalidCall) << "the back buffer is still held";
    held->Release();
    ASSERT_EQ(device_->Reset(&p), kOk);
    EXPECT_EQ(device_->TestCooperativeLevel(), kOk);
    // The depth surface no longer counts even though it was bound, so Reset dropped the device's
    // own binding.
    EXPECT_EQ(device_->LiveResourceCount(), 2u) << "the new back buffer and the managed texture";

    // Everything is back at its defaults, sized for the new back buffer.
    uint32_t zfunc;
    device_->GetRenderState(kRsZFunc, &zfunc);
    EXPECT_EQ(zfunc, kCmpLessEqual);
    DeviceSurface* ds = nullptr;
    // No depth surface is bound after Reset, and the getter reports this as kErrNotFound.
    EXPECT_EQ(device_->GetDepthStencilSurface(&ds), kErrNotFound);
    Viewport vp;
    device_->GetViewport(&vp);
    // The viewport and back buffer follow the new 32x16 parameters.
    EXPECT_EQ(vp.width, 32u);
    EXPECT_EQ(BackBuffer()->Image().width, 32);
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), kOk);
    managed->Release();
}

TEST_F(DeviceFixture, FailedResetToFullScreenLeavesTheDeviceWaiting) {
    PresentParameters p = WindowParams(800, 600);
    p.windowed = false;
    p.backBufferFormat = kFmtUnknown;
    // Full screen with kFmtUnknown is refused and leaves the device not reset, and a second Reset
    // with R5G6B5 then succeeds.
    EXPECT_EQ(device_->Reset(&p), kErrInvalidCall);
    EXPECT_EQ(device_->TestCooperativeLevel(), kErrDeviceNotReset);
    p.backBufferFormat = kFmtR5G6B5;
    ASSERT_EQ(device_->Reset(&p), kOk);
    EXPECT_EQ(BackBuffer()->Image().format, kFmtR5G6B5);
    DisplayMode mode;
    // The full-screen Reset also switched the display mode to the back buffer's width and format.
    device_->GetDisplayMode(0, &mode);
    EXPECT_EQ(mode.width, 800u);
    EXPECT_EQ(mode.format, kFmtR5G6B5);
}

TEST_F(DeviceFixture, ClearFillsTheViewportPartOfTargetAndDepth) {
    DeviceSurface* depth = nullptr;
    ASSERT_EQ(device_->CreateDepthStencilSurface(64, 48, kFmtD16, kMultisampleNone, 0, false, &depth), kOk);
    DeviceSurface* bb = BackBuffer();
    // Without a depth buffer the target is still cleared.
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget | kClearZBuffer, 0xFF000001, 1.0f, 0), kOk);
    // (5, 5) lies inside the default full-size viewport, so the target was cleared even though no
    // depth surface was bound.
    EXPECT_EQ(Pixel(bb, 5, 5), 0xFF000001u);
    device_->SetDepthStencilSurface(depth);
    // With D16 bound, depth 1.0 fills each depth texel with 0xFFFF.
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget | kClearZBuffer, 0xFF5A5A78, 1.0f, 0), kOk);
    EXPECT_EQ(Pixel(bb, 0, 0), 0xFF5A5A78u);
    EXPECT_EQ(Pixel(bb, 63, 47), 0xFF5A5A78u);
    uint16_t z;
    // The depth image is read directly, two bytes per texel.
    std::memcpy(&z, depth->Image().bits, 2);
    EXPECT_EQ(z, 0xFFFF);
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget | kClearZBuffer | kClearStencil, 0xFF5A5A78, 0.0f, 0),
              kOk);
    // Treating rows as 64 two-byte texels, offset 2 * 47 * 64 is the start of row 47, the last
    // row, here cleared to depth 0.
    std::memcpy(&z, depth->Image().bits + 2 * 47 * 64, 2);
    EXPECT_EQ(z, 0) << "D16 has no stencil: the depth is cleared all the same";

    // A viewport and a rectangle both limit the clear.
    Viewport vp{8, 8, 16, 16, 0.0f, 1.0f};
    // The viewport spans x and y 8..23. Clear limits the rect {0, 0, 12, 12} to it, so only 8..11
    // change: (8, 8) and (11, 11) get the new colour, while (12, 12) and (7, 7) keep the previous
    // one.
    ASSERT_EQ(device_->SetViewport(&vp), kOk);
    const Rect r{0, 0, 12, 12};
    ASSERT_EQ(device_->Clear(1, &r, kClearTarget, 0xFF102030, 0.0f, 0), kOk);
    EXPECT_EQ(Pixel(bb, 8, 8), 0xFF102030u);
    EXPECT_EQ(Pixel(bb, 11, 11), 0xFF102030u);
    EXPECT_EQ(Pixel(bb, 12, 12), 0xFF5A5A78u);
    EXPECT_EQ(Pixel(bb, 7, 7), 0xFF5A5A78u);
    Viewport tooBig{60, 0, 8, 8, 0.0f, 1.0f};
    // x 60 plus width 8 reaches 68, past the 64-wide target.
    EXPECT_EQ(device_->SetViewport(&tooBig), kErrInvalidCall);
    depth->Release();
}

TEST_F(DeviceFixture, ClearOfA16BitTargetPacksTheColour) {
    // Resets to full-screen 800x600 R5G6B5 to get a 16-bit back buffer.
    PresentParameters p = WindowParams(800, 600);
    p.windowed = false;
    p.backBufferFormat = kFmtR5G6B5;
    ASSERT_EQ(device_->Reset(&p), kOk);
    // Each 8-bit channel keeps its top bits. Red 0xFF becomes 31 in 5 bits, green 0x80 becomes 32
    // in 6 bits and blue 0 stays 0, giving (31 << 11) | (32 << 5).
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget, 0xFFFF8000, 1.0f, 0), kOk);
    const RasterImage& img = BackBuffer()->Image();
    uint16_t v;
    // Reads pixel (10, 10) at two bytes per pixel, using the image's pitch.
    std::memcpy(&v, img.bits + 10 * img.pitch + 10 * 2, 2);
    EXPECT_EQ(v, (31 << 11) | (32 << 5));
}

TEST_F(DeviceFixture, ScenesBracketDrawingAndPresentation) {
    // EndScene needs an open scene, BeginScene cannot nest, and Present is refused while a scene
    // is open.
    EXPECT_EQ(device_->EndScene(), kErrInvalidCall);
    ASSERT_EQ(device_->BeginScene(), kOk);
    EXPECT_EQ(device_->BeginScene(), kErrInvalidCall);
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), kErrInvalidCall);
    ASSERT_EQ(device_->EndScene(), kOk);
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), kOk);
}

TEST_F(DeviceFixture, DrawCallsReachTheRasterizerWithStateAndGeometry) {
    // A pre-transformed position plus a diffuse colour, matching kFvfXyzRhw | kFvfDiffuse.
    struct Vertex {
        float x, y, z, rhw;
        uint32_t color;
    };
    DeviceVertexBuffer* vb = nullptr;
    ASSERT_EQ(device_->CreateVertexBuffer(6 * sizeof(Vertex), kUsageDynamic | kUsageWriteOnly,
                                          kFvfXyzRhw | kFvfDiffuse, kPoolDefault, &vb),
              kOk);
    void* data = nullptr;
    ASSERT_EQ(vb->Lock(0, 0, &data, kLockDiscard), kOk);
    auto* v = static_cast<Vertex*>(data);
    // Vertex i gets x = i and y = 2i, so a draw's first vertex shows which start vertex it used.
    for (int i = 0; i < 6; ++i) v[i] = Vertex{float(i), float(i * 2), 0.5f, 1.0f, 0xFF00FF00u};
    vb->Unlock();
    std::vector<DrawCall> seen;
    std::vector<uint32_t> seenZFunc;
    // Records each draw the rasterizer receives together with the Z function in force at that
    // moment. Refused draws never reach the observer.
    device_->SetDrawObserver([&](const RasterState& s, const DrawCall& c) {
        seen.push_back(c);
        seenZFunc.push_back(s.renderStates[kRsZFunc]);
    });
    device_->SetFVF(kFvfXyzRhw | kFvfDiffuse);
    device_->SetStreamSource(0, vb, 0, sizeof(Vertex));
    // Refused outside BeginScene and EndScene, so this draw is neither observed nor counted.
    EXPECT_EQ(device_->DrawPrimitive(kPtTriangleList, 0, 2), kErrInvalidCall) << "outside a scene";
    device_->BeginScene();
    device_->SetRenderState(kRsZFunc, kCmpAlways);
    // A triangle list of one primitive from vertex 3 uses vertices 3..5 of the six. Starting at 4
    // would need vertex 6.
    EXPECT_EQ(device_->DrawPrimitive(kPtTriangleList, 3, 1), kOk);
    EXPECT_EQ(device_->DrawPrimitive(kPtTriangleList, 4, 1), kErrInvalidCall) << "past the buffer's end";
    // A fan of 4 triangles needs 6 vertices, 0..5, which is exactly the buffer.
    EXPECT_EQ(device_->DrawPrimitive(kPtTriangleFan, 0, 4), kOk);
    device_->EndScene();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].vertexCount, 3u);
    // The observer gets a pointer to the start vertex, so x reads 3.
    EXPECT_EQ(reinterpret_cast<const Vertex*>(seen[0].vertices)->x, 3.0f);
    EXPECT_EQ(seen[0].stride, sizeof(Vertex));
    EXPECT_EQ(seen[1].type, kPtTriangleFan);
    EXPECT_EQ(seen[1].primitiveCount, 4u);
    EXPECT_EQ(seenZFunc[0], kCmpAlways);
    EXPECT_EQ(device_->CallCounts().draw, 2u);
    // The two accepted draws give 1 + 4 primitives.
    EXPECT_EQ(device_->CallCounts().primitives, 5u);
    vb->Release();  // still bound as stream 0: the device keeps it until unbound
    // The live resources are the back buffer and the still-bound vertex buffer. Unbinding stream 0
    // frees the buffer.
    EXPECT_EQ(device_->LiveResourceCount(), 2u);
    device_->SetStreamSource(0, nullptr, 0, 0);
    EXPECT_EQ(device_->LiveResourceCount(), 1u);
}

TEST_F(DeviceFixture, IndexedDrawsRefuseIndicesOutsideTheVertices) {
    DeviceVertexBuffer* vb = nullptr;
    DeviceIndexBuffer* ib = nullptr;
    // Four 16-byte vertices (position and colour) and six 16-bit indices.
    ASSERT_EQ(device_->CreateVertexBuffer(4 * 16, 0, kFvfXyz | kFvfDiffuse, kPoolManaged, &vb), kOk);
    ASSERT_EQ(device_->CreateIndexBuffer(6 * 2, 0, kFmtIndex16, kPoolManaged, &ib), kOk);
    void* data = nullptr;
    ib->Lock(0, 0, &data, 0);
    // The indices use vertices 0..4, but index 4 is one past the four vertices.
    const uint16_t idx[6] = {0, 1, 2, 2, 3, 4};
    std::memcpy(data, idx, sizeof idx);
    ib->Unlock();
    device_->SetFVF(kFvfXyz | kFvfDiffuse);
    device_->SetStreamSource(0, vb, 0, 16);
    device_->SetIndices(ib);
    device_->BeginScene();
    // One triangle from indices 0, 1 and 2 stays within the four vertices.
    EXPECT_EQ(device_->DrawIndexedPrimitive(kPtTriangleList, 0, 0, 4, 0, 1), kOk);
    // Two triangles read up to the sixth index, which holds 4, outside the vertices.
    EXPECT_EQ(device_->DrawIndexedPrimitive(kPtTriangleList, 0, 0, 4, 0, 2), kErrInvalidCall) << "index 4";
    // Starting at index 3 reads 2, 3 and 4, and a base of -3 turns the first of these into -1.
    EXPECT_EQ(device_->DrawIndexedPrimitive(kPtTriangleList, -3, 0, 4, 3, 1), kErrInvalidCall)
        << "index 2 - 3";
    // Starting at index 4, a triangle needs indices 4..6, but only 0..5 exist.
    EXPECT_EQ(device_->DrawIndexedPrimitive(kPtTriangleList, 0, 0, 4, 4, 1), kErrInvalidCall)
        << "past indices";
    device_->EndScene();
    // Only the first, valid draw is counted.
    EXPECT_EQ(device_->CallCounts().draw, 1u);
    // Unbinds the stream and the indices before releasing, since a bound buffer is kept alive by
    // the device.
    device_->SetStreamSource(0, nullptr, 0, 0);
    device_->SetIndices(nullptr);
    vb->Release();
    ib->Release();
}

TEST(DeviceFormats, PackAndUnpackRoundTheCommonFormats) {
    struct Case {
        Format format;
        uint32_t argb, expectedBack;
    };
    // X8R8G8B8 ignores the input alpha and reads back 0xFF. R5G6B5 keeps full white and black
    // exactly. A1R5G5B5 reads alpha 0x80 back as 0xFF and 0x7F as 0. A4R4G4B4 keeps each top
    // nibble F and widens it back to FF.
    const Case cases[] = {
        {kFmtA8R8G8B8, 0x80112233, 0x80112233}, {kFmtX8R8G8B8, 0x00112233, 0xFF112233},
        {kFmtR5G6B5, 0xFFFFFFFF, 0xFFFFFFFF},   {kFmtR5G6B5, 0xFF000000, 0xFF000000},
        {kFmtA1R5G5B5, 0x80FF0000, 0xFFFF0000}, {kFmtA1R5G5B5, 0x7FFF0000, 0x00FF0000},
        {kFmtA4R4G4B4, 0xF0F0F0F0, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        uint32_t packed = 0, back = 0;
        ASSERT_TRUE(PackColor(c.format, c.argb, &packed));
        uint8_t bytes[4];
        // The packed value reaches UnpackColor as bytes in memory order, the way an image stores
        // it.
        std::memcpy(bytes, &packed, 4);
        ASSERT_TRUE(UnpackColor(c.format, bytes, &back));
        EXPECT_EQ(back, c.expectedBack) << std::hex << c.argb << " in format " << std::dec << c.format;
    }
    uint32_t pitch = 0;
    size_t bytes = 0;
    // Three 2-byte pixels take 6 bytes, and the expected pitch of 8 shows the row is padded.
    ASSERT_TRUE(FormatImageSize(kFmtR5G6B5, 3, 2, &pitch, &bytes));
    EXPECT_EQ(pitch, 8u);
    // A 5x5 DXT1 image rounds up to 2x2 blocks of 4x4 texels at 8 bytes each. The pitch is 2
    // blocks * 8 = 16, and the size is 2 block rows * 16 = 32.
    ASSERT_TRUE(FormatImageSize(kFmtDXT1, 5, 5, &pitch, &bytes));
    EXPECT_EQ(pitch, 16u);
    EXPECT_EQ(bytes, 32u);
    // A row of 2^30 four-byte pixels is 2^32 bytes, beyond what the uint32_t pitch holds, so the
    // call returns false.
    EXPECT_FALSE(FormatImageSize(kFmtA8R8G8B8, 0x40000000u, 0x40000000u, &pitch, &bytes));
}

}  // namespace
}  // namespace plat::gpu::test
