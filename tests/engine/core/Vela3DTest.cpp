/*
 * Drives the device module through Vela3DFixture on a simulated adapter. Each test shapes the
 * adapter with an AdapterConfig through DeviceRuntime before Initialize or StartDevice. It then
 * reads back what the simulated device received, through CurrentRasterState, CallCounts and
 * creation or present parameters. The tests cover format lookup and text tables, the order of
 * device-creation trials, cached state setters, scene nesting, clearing, back-buffer locking and
 * rectangle clipping. The reset tests replace the module's lost and reset hooks with tracing ones.
 * These record each hook's index and the device's reset count when they run, and the saved hooks
 * are put back afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CVector3.h"
#include "engine/core/VelaCamera.h"
#include "engine/graphics/Vela3DBinding.h"
#include "engine/graphics/VelaSimple.h"
#include "engine/graphics/CSurface.h"
#include "engine/graphics/VelaSurface.h"
#include "engine/graphics/VelaTexture.h"
#include "tests/engine/core/Vela3DFixture.h"

namespace vela3dtest {
namespace {

using namespace plat::gpu;

// ---- Survey and formats ----

TEST_F(Vela3DFixture, FormatKindsAnswerFromTheSurvey) {
    // The default adapter is used here, started windowed.
    StartDevice();
    struct Case {
        uint32_t kind, given, expected;
    };
    // Only kind 0 uses the given value; every other kind ignores it and answers from the survey of
    // the adapter.
    const Case cases[] = {
        {0, 12345, 12345},             // kind 0 hands the format back
        {1, 0, kFmtD16},               // D16_LOCKABLE is never in the depth list
        {2, 0, kFmtUnknown},           // no 24- or 32-bit depth on this adapter
        {7, 0, kFmtX8R8G8B8},          // the window's back buffer
        {9, 0, kFmtA8R8G8B8},          // render-target texture
        {12, 0, kFmtA8R8G8B8},         //
        {13, 0, kFmtA4R4G4B4},         //
        {14, 0, kFmtA8R8G8B8},         // the game's images
        {15, 0, kFmtA8R8G8B8},         // no DXT: falls to 12
        {16, 0, kFmtUnknown},          // beyond the table
        {0xFFFFFFFF, 0, kFmtUnknown},  //
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vela3D::GetFormat(c.kind, c.given), c.expected) << "kind " << c.kind;
    // Kind 7 reads the screen info at call time, so switching to full screen without restarting
    // changes the answer.
    Vela::SetScreenInfo(800, 600, false);
    EXPECT_EQ(Vela3D::GetFormat(7, 0), kFmtR5G6B5) << "full screen: the 16-bit mode";
}

// Kind 14 takes the first format of its list that the adapter offers, and kind 15 does the same
// among the DXT formats.
TEST_F(Vela3DFixture, Kind14FallsThroughItsKindsInOrder) {
    AdapterConfig cfg = DeviceRuntime::DefaultAdapter();
    // A8R8G8B8 is missing here, so kind 14 falls to A4R4G4B4, and kind 15 finds DXT5 before DXT1.
    cfg.textureFormats = {kFmtA4R4G4B4, kFmtDXT5, kFmtDXT1};
    DeviceRuntime::SetAdapterConfig(cfg);
    StartDevice();
    EXPECT_EQ(Vela3D::GetFormat(14, 0), kFmtA4R4G4B4);
    EXPECT_EQ(Vela3D::GetFormat(15, 0), kFmtDXT5);
    // Uninitialize first, so the next StartDevice surveys the reshaped adapter instead of keeping
    // the old survey.
    Vela3D::Uninitialize();
    cfg.textureFormats = {kFmtDXT1, kFmtX8R8G8B8};
    DeviceRuntime::SetAdapterConfig(cfg);
    StartDevice();
    // With only DXT1 and X8R8G8B8 offered, kind 14 falls as far as DXT1, and kind 5 also answers
    // DXT1.
    EXPECT_EQ(Vela3D::GetFormat(14, 0), kFmtDXT1);
    EXPECT_EQ(Vela3D::GetFormat(5, 0), kFmtDXT1);
}

// The full-screen format comes only from modes of the screen size, 800x600, and R5G6B5 wins over
// X1R5G5B5. Without such a mode the answer is Unknown. Initialize alone, with no device, is enough
// for this lookup.
TEST_F(Vela3DFixture, FullScreenModeComesFromTheModeTable) {
    struct Case {
        const char* what;
        std::vector<DisplayMode> modes;
        uint32_t expected16;
    };
    const Case cases[] = {
        {"both 16-bit formats: R5G6B5",
         {{800, 600, 60, kFmtX1R5G5B5}, {800, 600, 60, kFmtR5G6B5}},
         kFmtR5G6B5},
        {"only X1R5G5B5", {{800, 600, 60, kFmtX1R5G5B5}, {1024, 768, 60, kFmtR5G6B5}}, kFmtX1R5G5B5},
        {"no 16-bit mode of the screen size",
         {{800, 600, 60, kFmtX8R8G8B8}, {640, 480, 60, kFmtR5G6B5}},
         kFmtUnknown},
    };
    for (const Case& c : cases) {
        AdapterConfig cfg = DeviceRuntime::DefaultAdapter();
        cfg.modes = c.modes;
        DeviceRuntime::SetAdapterConfig(cfg);
        Vela::SetScreenInfo(800, 600, true);
        ASSERT_TRUE(Vela3D::Initialize());
        // The survey runs windowed; switching to full screen only afterwards makes kind 7 answer
        // from the mode table.
        Vela::SetScreenInfo(800, 600, false);
        EXPECT_EQ(Vela3D::GetFormat(7, 0), c.expected16) << c.what;
        Vela3D::Uninitialize();
    }
}

TEST_F(Vela3DFixture, FormatAndErrorTexts) {
    // The buffer starts as "junk", so the checks show that each call overwrites it.
    char buffer[Vela3D::kFormatTextSize] = "junk";
    EXPECT_STREQ(Vela3D::GetFormatText(kFmtA8R8G8B8, buffer), "A8R8G8B8");
    EXPECT_STREQ(buffer, "A8R8G8B8");
    EXPECT_STREQ(Vela3D::GetFormatText(kFmtR8G8B8G8), "R8G8_B8G8");
    EXPECT_STREQ(Vela3D::GetFormatText(kFmtD16Lockable), "D16_LOCKABLE");
    EXPECT_STREQ(Vela3D::GetFormatText(kFmtCxV8U8), "CxV8U8");
    // An unknown value reads UNKNOWN, not the previous call's text.
    EXPECT_STREQ(Vela3D::GetFormatText(kFmtMulti2Argb8, buffer), "UNKNOWN");
    EXPECT_STREQ(buffer, "UNKNOWN");
    EXPECT_STREQ(Vela3D::GetFormatText(999), "UNKNOWN");
    // With a 4-byte buffer the text is cut to three characters and its terminator: "A8R".
    char tiny[4];
    Vela3D::GetFormatText(kFmtA8R8G8B8, tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "A8R");

    // Code 1 has no entry, so it gets the fallback text.
    EXPECT_STREQ(Vela3D::GetErrorText(1), "未知のエラー。");
    EXPECT_STREQ(Vela3D::GetErrorText(kOk), "エラーは発生していない。");
    EXPECT_STREQ(Vela3D::GetErrorText(kErrDeviceLost),
                 "デバイスが失われていて、現時点では復元できないため、レンダリングは不可能である。");
    // The trailing blank is part of the stored text and must be returned as is.
    EXPECT_STREQ(Vela3D::GetErrorText(kErrXInvalidMesh), "メッシュが無効である。 ") << "the blank belongs";
    EXPECT_STREQ(Vela3D::GetErrorText(kErrXInvalidData), "データが無効である。");
}

// ---- Device creation ----

TEST_F(Vela3DFixture, DeviceCreationFollowsTheTrialOrder) {
    // A trial is the device type plus whether software vertex processing was requested.
    struct Trial {
        DeviceType type;
        bool software;
        bool operator==(const Trial& o) const { return type == o.type && software == o.software; }
    };
    struct Case {
        const char* what;
        bool hwRaster, hwTnL;
        int failFirst;  // how many trials fail
        std::vector<Trial> expected;
        bool starts;
    };
    // The trial order is HAL with mixed processing, then HAL in software, then the reference
    // device in software. Missing transform and lighting makes HAL software the first trial;
    // missing hardware rasterization goes straight to the reference device.
    const Case cases[] = {
        {"full hardware: mixed", true, true, 0, {{kDevTypeHal, false}}, true},
        {"no transform and lighting: software", true, false, 0, {{kDevTypeHal, true}}, true},
        {"no hardware rasterization: reference", false, true, 0, {{kDevTypeRef, true}}, true},
        {"mixed refused: software next", true, true, 1, {{kDevTypeHal, false}, {kDevTypeHal, true}}, true},
        {"all refused",
         true,
         true,
         3,
         {{kDevTypeHal, false}, {kDevTypeHal, true}, {kDevTypeRef, true}},
         false},
    };
    for (const Case& c : cases) {
        std::vector<Trial> attempts;
        AdapterConfig cfg = DeviceRuntime::DefaultAdapter();
        cfg.halCaps.devCaps =
            (c.hwRaster ? kDevCapsHwRasterization : 0) | (c.hwTnL ? kDevCapsHwTransformAndLight : 0);
        const int failures = c.failFirst;
        // The hook fails the first `failures` attempts. For example, with failFirst 1, attempt 1
        // (size 1 <= 1) fails and attempt 2 (size 2 > 1) succeeds, giving two trials. Every
        // attempt must ask for a multithreaded device.
        cfg.onCreateDevice = [&attempts, failures](DeviceType t, uint32_t behavior) {
            EXPECT_TRUE(behavior & kCreateMultithreaded);
            attempts.push_back({t, (behavior & kCreateSoftwareVertexProcessing) != 0});
            return static_cast<int>(attempts.size()) <= failures ? kErrNotAvailable : kOk;
        };
        DeviceRuntime::SetAdapterConfig(cfg);
        ASSERT_TRUE(Vela3D::Initialize());
        EXPECT_EQ(Vela3D::Start(nullptr, true), c.starts) << c.what;
        EXPECT_TRUE(attempts == c.expected) << c.what;
        if (c.starts) {
            DeviceCreationParameters p;
            // The created device's type must be that of the last, successful trial.
            Dev()->GetCreationParameters(&p);
            EXPECT_EQ(p.deviceType, c.expected.back().type) << c.what;
        }
        Vela3D::Uninitialize();
    }
}

TEST_F(Vela3DFixture, StartWithoutSurveyRunsItAndASecondStartMakesANewDevice) {
    // No Initialize ran first, so Start performs the survey itself.
    ASSERT_TRUE(Vela3D::Start(nullptr, true));
    plat::gpu::Device* first = Dev();
    ASSERT_NE(first, nullptr);
    // An extra reference keeps the first device alive. Release returning 0 then shows that the
    // second Start dropped the module's own reference.
    first->AddRef();
    ASSERT_TRUE(Vela3D::Start(nullptr, true));
    EXPECT_NE(Dev(), first);
    EXPECT_EQ(first->Release(), 0u) << "the module let go of the first device";
}

TEST_F(Vela3DFixture, CapabilitiesComeFromTheDeviceAndVertexProcessingFollowsThem) {
    AdapterConfig cfg = DeviceRuntime::DefaultAdapter();
    cfg.halCaps.maxTextureWidth = 2048;
    cfg.halCaps.maxAnisotropy = 4;
    DeviceRuntime::SetAdapterConfig(cfg);
    StartDevice();
    Vela3D::DeviceCaps caps;
    Vela3D::GetDeviceCaps(&caps);
    EXPECT_EQ(caps.maxTextureWidth, 2048u);
    EXPECT_EQ(caps.maxAnisotropy, 4u);
    EXPECT_EQ(caps.hardwareTransformAndLight, 1);
    EXPECT_EQ(caps.cmpLessEqual, 1);
    EXPECT_EQ(caps.vertexShaderVersion, VertexShaderVersion(2, 0));
    // The sampler's maximum anisotropy follows the device's cap of 4, here on stage 3.
    EXPECT_EQ(Vela3D::GetSamplerState(3, kSampMaxAnisotropy), 4u);
    Vela3D::SelectVertexProcessing(0, 0);
    EXPECT_FALSE(Dev()->GetSoftwareVertexProcessing());
    // A request above the device's vertex shader version 2.0 switches the device to software
    // vertex processing; 0 keeps hardware.
    Vela3D::SelectVertexProcessing(3, 0);
    EXPECT_TRUE(Dev()->GetSoftwareVertexProcessing());
    EXPECT_FALSE(Vela3D::NeedSoftwareVertexShader(2, 0));
    // Version 2.0 fits the device, while 2.1 exceeds it and needs a software shader.
    EXPECT_TRUE(Vela3D::NeedSoftwareVertexShader(2, 1));
}

// ---- States ----

TEST_F(Vela3DFixture, StartAppliesTheEngineDefaults) {
    StartDevice();
    const RasterState& s = Dev()->CurrentRasterState();
    EXPECT_EQ(s.renderStates[kRsLighting], 0u);
    EXPECT_EQ(s.renderStates[kRsZEnable], 0u);
    EXPECT_EQ(s.renderStates[kRsZWriteEnable], 0u);
    EXPECT_EQ(s.renderStates[kRsAlphaBlendEnable], 1u);
    EXPECT_EQ(s.renderStates[kRsCullMode], kCullNone);
    EXPECT_EQ(s.renderStates[kRsZFunc], kCmpLessEqual) << "read back, never set";
    EXPECT_EQ(Vela3D::GetRenderState(kRsShadeMode), kShadeGouraud);
    EXPECT_EQ(Vela3D::GetRenderState(kRsColorWriteEnable), 0xFu);
    // An index outside the device model's states reads as all ones instead of a cached value.
    EXPECT_EQ(Vela3D::GetRenderState(0), 0xFFFFFFFFu) << "not a state of the device model";
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.samplerStates[i][kSampMagFilter], kTexfLinear);
        EXPECT_EQ(s.samplerStates[i][kSampMipFilter], kTexfLinear);
        EXPECT_EQ(s.stageStates[i][kTssColorOp], i == 0 ? kTopModulate : kTopDisable);
        EXPECT_EQ(s.stageStates[i][kTssAlphaOp], i == 0 ? kTopModulate : kTopDisable);
        // Each stage's texture coordinate index equals the stage number.
        EXPECT_EQ(Vela3D::GetTextureStageState(i, kTssTexCoordIndex), i);
    }
    EXPECT_EQ(s.viewport.width, 800u);
    // The viewport's minimum depth is 1.0e-25, not 0.
    EXPECT_EQ(s.viewport.minZ, 1.0e-25f);
    Vela3D::StateBlock block;
    Vela3D::GetStateBlock(&block);
    EXPECT_EQ(block.blendType, 0u);
    // The four switch fields of the block add up to 4 after start.
    EXPECT_EQ(block.alphaTest + block.filter + block.zTest + block.zWrite, 4);
    EXPECT_EQ(block.samplerStates[2][kSampMinFilter], kTexfLinear);
    EXPECT_EQ(block.stageStates[1][kTssColorOp], kTopDisable);
}

// Setters compare with their cached values and send only changes. Out-of-range stages, state
// indices and render states are dropped without any device call.
TEST_F(Vela3DFixture, CachedSettersSendOnlyChanges) {
    StartDevice();
    Dev()->ResetCallCounts();
    Vela3D::SetBlendingType(1);
    const uint32_t afterFirst = Counts().setRenderState;
    EXPECT_GT(afterFirst, 0u);
    Vela3D::SetBlendingType(1);
    EXPECT_EQ(Counts().setRenderState, afterFirst) << "a repeated preset sends nothing";
    Vela3D::SetBlendingType(8);
    // The presets run from 0 to 7; preset 8 leaves the states as they were.
    EXPECT_EQ(Counts().setRenderState, afterFirst) << "preset 8 changes nothing";
    Vela3D::SetSamplerState(4, kSampMagFilter, kTexfPoint);
    Vela3D::SetSamplerState(0, kSamplerStateCount, 1);
    Vela3D::SetRenderState(kRenderStateCount, 1);
    Vela3D::SetRenderState(0xFFFFFFFF, 1);
    Vela3D::SetTextureStageState(4, kTssColorOp, kTopAdd);
    EXPECT_EQ(Counts().setSamplerState, 0u);
    EXPECT_EQ(Counts().setTextureStageState, 0u);
    EXPECT_EQ(Counts().setRenderState, afterFirst);
    // Stage 3 is in range; the first set reaches the device and the identical second set does not,
    // so the count is 1.
    Vela3D::SetSamplerState(3, kSampMagFilter, kTexfPoint);
    Vela3D::SetSamplerState(3, kSampMagFilter, kTexfPoint);
    EXPECT_EQ(Counts().setSamplerState, 1u);
}

// Each preset sets the blend operation and both factors; presets 4 and 5 subtract in reverse.
TEST_F(Vela3DFixture, BlendPresetsSetOperationAndFactors) {
    StartDevice();
    struct Case {
        uint32_t preset, op, src, dest;
    };
    const Case cases[] = {
        {0, kBlendOpAdd, kBlendOne, kBlendZero},
        {1, kBlendOpAdd, kBlendSrcAlpha, kBlendInvSrcAlpha},
        {2, kBlendOpAdd, kBlendSrcAlpha, kBlendOne},
        {3, kBlendOpAdd, kBlendOne, kBlendOne},
        {4, kBlendOpRevSubtract, kBlendSrcAlpha, kBlendOne},
        {5, kBlendOpRevSubtract, kBlendOne, kBlendOne},
        {6, kBlendOpAdd, kBlendZero, kBlendSrcColor},
        {7, kBlendOpAdd, kBlendInvDestColor, kBlendZero},
    };
    for (const Case& c : cases) {
        Vela3D::SetBlendingType(c.preset);
        const RasterState& s = Dev()->CurrentRasterState();
        EXPECT_EQ(s.renderStates[kRsBlendOp], c.op) << c.preset;
        EXPECT_EQ(s.renderStates[kRsSrcBlend], c.src) << c.preset;
        EXPECT_EQ(s.renderStates[kRsDestBlend], c.dest) << c.preset;
    }
}

TEST_F(Vela3DFixture, FilterAlphaTestAndDepthSwitches) {
    StartDevice();
    ASSERT_TRUE(VelaTexture::Initialize());  // the texel offset lives in the texture manager
    Vela3D::SetFilterEnable(true);
    // Turning filtering on sets the texel offset to 0.5; turning it off sets it back to 0.
    EXPECT_EQ(VelaTexture::GetTexelOffset(), 0.5f);
    Vela3D::SetFilterEnable(false);
    EXPECT_EQ(VelaTexture::GetTexelOffset(), 0.0f);
    const RasterState& s = Dev()->CurrentRasterState();
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.samplerStates[i][kSampMagFilter], kTexfPoint);
        EXPECT_EQ(s.samplerStates[i][kSampMinFilter], kTexfPoint);
        EXPECT_EQ(s.samplerStates[i][kSampMipFilter], kTexfLinear) << "the mip filter is left alone";
    }
    Vela3D::SetAlphaTestEnable(true);
    // Alpha testing passes only texels whose alpha is greater than 0.
    EXPECT_EQ(s.renderStates[kRsAlphaTestEnable], 1u);
    EXPECT_EQ(s.renderStates[kRsAlphaFunc], kCmpGreater);
    EXPECT_EQ(s.renderStates[kRsAlphaRef], 0u);
    Vela3D::SetRenderState(kRsAlphaBlendEnable, 0);
    Vela3D::SetAlphaTestEnable(false);
    EXPECT_EQ(s.renderStates[kRsAlphaTestEnable], 0u);
    // Blending was switched off directly, yet disabling the alpha test turns it on again.
    EXPECT_EQ(s.renderStates[kRsAlphaBlendEnable], 1u) << "blending is on either way";
    Vela3D::SetRenderState(kRsZWriteEnable, 1);
    // The depth switch touches only ZEnable; the ZWrite value set just before stays 1.
    Vela3D::SetZBufferEnable(true);
    EXPECT_EQ(s.renderStates[kRsZEnable], 1u);
    Vela3D::SetZBufferEnable(false);
    EXPECT_EQ(s.renderStates[kRsZEnable], 0u);
    EXPECT_EQ(s.renderStates[kRsZWriteEnable], 1u) << "depth write is left alone";
    VelaTexture::Uninitialize();
}

// SetStateBlock goes through the cached setters, so applying an unchanged block a second time
// sends nothing.
TEST_F(Vela3DFixture, StateBlockAppliesThroughTheCaches) {
    StartDevice();
    Vela3D::StateBlock block;
    Vela3D::GetStateBlock(&block);
    // Preset 3 is One/One, as the blend table above shows.
    block.blendType = 3;
    block.filter = 0;
    block.zTest = 0;
    block.zWrite = 0;
    block.stageStates[1][kTssColorOp] = kTopAdd;
    block.samplerStates[2][kSampAddressU] = kTaddressClamp;
    block.samplerStates[1][kSampMinFilter] = kTexfPoint;
    ASSERT_TRUE(VelaTexture::Initialize());
    Vela3D::SetStateBlock(block);
    const RasterState& s = Dev()->CurrentRasterState();
    EXPECT_EQ(s.renderStates[kRsSrcBlend], kBlendOne);
    EXPECT_EQ(s.renderStates[kRsDestBlend], kBlendOne);
    // The filter switch runs first; the block's own sampler states have the last word.
    EXPECT_EQ(VelaTexture::GetTexelOffset(), 0.0f);
    EXPECT_EQ(s.samplerStates[0][kSampMagFilter], kTexfLinear);
    EXPECT_EQ(s.samplerStates[1][kSampMinFilter], kTexfPoint);
    EXPECT_EQ(s.renderStates[kRsZEnable], 0u);
    EXPECT_EQ(s.stageStates[1][kTssColorOp], kTopAdd);
    EXPECT_EQ(s.samplerStates[2][kSampAddressU], kTaddressClamp);
    Dev()->ResetCallCounts();
    Vela3D::SetStateBlock(block);
    // Only render and stage states are counted here; sampler states are not.
    EXPECT_EQ(Counts().setRenderState + Counts().setTextureStageState, 0u);
    VelaTexture::Uninitialize();
    float a = 1, b = 1, c = 1;
    // a, b and c start at 1, so a sum of 0 shows that all three were written.
    Vela3D::GetFogParameter(&a, &b, &c);
    EXPECT_EQ(a + b + c, 0.0f);
}

// ---- Scenes, clear, back buffer ----

TEST_F(Vela3DFixture, NestedScenesReachTheDeviceOnce) {
    // Begin and end calls nest. Only the outermost pair reaches the device, so three of each count
    // once.
    StartDevice();
    Dev()->ResetCallCounts();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Vela3D::BeginScene());
    for (int i = 0; i < 3; ++i) Vela3D::EndScene();
    EXPECT_EQ(Counts().beginScene, 1u);
    EXPECT_EQ(Counts().endScene, 1u);
    // An extra end is ignored, so the next scene still reaches the device.
    Vela3D::EndScene();
    EXPECT_EQ(Counts().endScene, 1u);
    EXPECT_TRUE(Vela3D::BeginScene());
    Vela3D::EndScene();
    EXPECT_EQ(Counts().beginScene, 2u);
    EXPECT_EQ(Counts().endScene, 2u);
}

TEST_F(Vela3DFixture, ClearAndBackBufferLock) {
    StartDevice();
    const Rect r{10, 20, 30, 40};
    // The whole target is cleared first, then only the rectangle 10,20 to 30,40 in a second color.
    EXPECT_TRUE(Vela3D::Clear(kClearTarget, 0xFF5A5A78, 1.0f, 0));
    EXPECT_TRUE(Vela3D::Clear(kClearTarget, 0xFF010203, 1.0f, 0, &r));
    void* bits = nullptr;
    uint32_t pitch = 0, format = 0, width = 0, height = 0;
    ASSERT_TRUE(Vela3D::LockBackBuffer(&bits, &pitch, &format, &width, &height));
    EXPECT_EQ(format, kFmtX8R8G8B8);
    EXPECT_EQ(width, 800u);
    EXPECT_EQ(height, 600u);
    // Reads one 4-byte X8R8G8B8 pixel, stepping rows by the pitch the lock returned.
    auto px = [&](int x, int y) {
        uint32_t v;
        std::memcpy(&v, static_cast<uint8_t*>(bits) + y * pitch + x * 4, 4);
        return v;
    };
    EXPECT_EQ(px(0, 0), 0xFF5A5A78u);
    EXPECT_EQ(px(10, 20), 0xFF010203u);
    // (30,40) keeps the first color, so the clear rectangle excludes its right and bottom edges.
    EXPECT_EQ(px(30, 40), 0xFF5A5A78u);
    void* again = nullptr;
    // A second lock while locked returns true and leaves its pointer untouched; null
    // out-parameters are accepted.
    EXPECT_TRUE(Vela3D::LockBackBuffer(&again, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(again, nullptr) << "a second lock changes nothing";
    Vela3D::UnlockBackBuffer();
    ASSERT_TRUE(Vela3D::LockBackBuffer(&again, nullptr, nullptr, nullptr, nullptr));
    // After the unlock, a new lock maps the same memory.
    EXPECT_EQ(again, bits);
    Vela3D::UnlockBackBuffer();
}

// The destination is cut to the 800x600 screen, and the source is cut by the same share. With a
// source 200 wide on a destination 100 wide, cutting 50 off the left moves the source's left edge
// to 100. Cutting 50 of 100 off the bottom halves a source 200 high to 100.
TEST_F(Vela3DFixture, ClipRectCutsTheSourceInProportion) {
    StartDevice();
    struct Case {
        const char* what;
        Rect dest, source;
        bool visible;
        Rect clippedDest, clippedSource;
    };
    const Case cases[] = {
        {"inside", {10, 10, 110, 60}, {0, 0, 200, 100}, true, {10, 10, 110, 60}, {0, 0, 200, 100}},
        {"half outside on the left",
         {-50, 0, 50, 100},
         {0, 0, 200, 100},
         true,
         {0, 0, 50, 100},
         {100, 0, 200, 100}},
        {"half outside at the bottom",
         {0, 550, 100, 650},
         {0, 0, 100, 200},
         true,
         {0, 550, 100, 600},
         {0, 0, 100, 100}},
        {"wholly outside", {900, 0, 1000, 100}, {0, 0, 100, 100}, false, {}, {}},
        {"empty destination", {10, 10, 10, 50}, {0, 0, 100, 100}, false, {}, {}},
    };
    for (const Case& c : cases) {
        Rect d = c.dest, s = c.source;
        EXPECT_EQ(Vela3D::ClipRect(&d, &s), c.visible) << c.what;
        if (!c.visible) continue;
        EXPECT_TRUE(d.left == c.clippedDest.left && d.top == c.clippedDest.top &&
                    d.right == c.clippedDest.right && d.bottom == c.clippedDest.bottom)
            << c.what;
        EXPECT_TRUE(s.left == c.clippedSource.left && s.top == c.clippedSource.top &&
                    s.right == c.clippedSource.right && s.bottom == c.clippedSource.bottom)
            << c.what;
    }
}

// ---- Reset ----

std::vector<std::string>* g_trace = nullptr;

template <int N>
void Lost() {
    // Records the hook's index and the device's reset count at call time, so the trace shows
    // whether the hook ran before or after the device reset.
    g_trace->push_back("lost" + std::to_string(N) + "@" +
                       std::to_string(Vela3D::GetDevice()->CallCounts().reset));
}
template <int N>
void Reset() {
    g_trace->push_back("reset" + std::to_string(N) + "@" +
                       std::to_string(Vela3D::GetDevice()->CallCounts().reset));
}

// A fold expression installs Lost<N> and Reset<N> for each hook index from 0 to kHooks - 1.
template <int... N>
void InstallTracingHooks(std::integer_sequence<int, N...>) {
    (Vela3D::SetDeviceHooks(static_cast<Vela3D::DeviceHook>(N), &Lost<N>, &Reset<N>), ...);
}

class Vela3DResetTest : public Vela3DFixture {
  protected:
    static constexpr int kHooks = static_cast<int>(Vela3D::DeviceHook::kCount);
    void SetUp() override {
        Vela3DFixture::SetUp();
        g_trace = &trace;
        // The module's own hooks are saved before the tracing ones replace them.
        for (int i = 0; i < kHooks; ++i) {
            Vela3D::GetDeviceHooks(static_cast<Vela3D::DeviceHook>(i), &saved[i][0], &saved[i][1]);
        }
        InstallTracingHooks(std::make_integer_sequence<int, kHooks>());
    }
    void TearDown() override {
        // The base teardown, which uninitializes the device, runs before the saved hooks come
        // back.
        Vela3DFixture::TearDown();
        // Back to the modules' own hooks for the other tests.
        for (int i = 0; i < kHooks; ++i) {
            Vela3D::SetDeviceHooks(static_cast<Vela3D::DeviceHook>(i), saved[i][0], saved[i][1]);
        }
        g_trace = nullptr;
    }
    std::vector<std::string> trace;
    // Column 0 holds the lost hook and column 1 the reset hook of each index.
    Vela3D::HookFunction saved[kHooks][2] = {};
};

TEST_F(Vela3DResetTest, ForcedResetRunsEveryHookAroundTheResetInOrder) {
    StartDevice();
    Dev()->ResetCallCounts();
    // Without force, a healthy device is not reset and no hook runs.
    Vela3D::ResetDevice(false);
    EXPECT_TRUE(trace.empty()) << "an unforced reset of a healthy device does nothing";
    EXPECT_EQ(Counts().reset, 0u);
    Vela3D::ResetDevice(true);
    std::vector<std::string> expected;
    // All 14 lost hooks run in index order before the device reset (count 0), then all 14 reset
    // hooks after it (count 1).
    for (int i = 0; i < 14; ++i) expected.push_back("lost" + std::to_string(i) + "@0");
    for (int i = 0; i < 14; ++i) expected.push_back("reset" + std::to_string(i) + "@1");
    EXPECT_EQ(trace, expected);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Vela3DResetTest, AfterAResetTheTargetIsBlackAndTheCachedStatesAreBack) {
    StartDevice();
    Vela3D::SetBlendingType(4);
    Vela3D::SetSamplerState(2, kSampAddressV, kTaddressClamp);
    Vela3D::SetTextureStageState(1, kTssColorOp, kTopAdd);
    Vela3D::Clear(kClearTarget, 0xFFFFFFFF, 1.0f, 0);
    // A viewport set on the device directly, bypassing the module, is replaced by the full 800x600
    // one after the reset.
    Viewport vp{0, 0, 10, 10, 0.0f, 1.0f};
    Dev()->SetViewport(&vp);
    Vela3D::ResetDevice(true);
    const RasterState& s = Dev()->CurrentRasterState();
    EXPECT_EQ(s.viewport.width, 800u);
    EXPECT_EQ(s.viewport.height, 600u);
    // Preset 4's reverse subtract, the clamp on stage 2 and the add on stage 1 come back from the
    // caches.
    EXPECT_EQ(s.renderStates[kRsBlendOp], kBlendOpRevSubtract);
    EXPECT_EQ(s.renderStates[kRsCullMode], kCullNone);
    EXPECT_EQ(s.samplerStates[2][kSampAddressV], kTaddressClamp);
    EXPECT_EQ(s.stageStates[1][kTssColorOp], kTopAdd);
    void* bits = nullptr;
    uint32_t pitch = 0;
    ASSERT_TRUE(Vela3D::LockBackBuffer(&bits, &pitch, nullptr, nullptr, nullptr));
    uint32_t v;
    std::memcpy(&v, static_cast<uint8_t*>(bits) + 300 * pitch + 400 * 4, 4);
    // Only the color bytes are compared; the top byte of X8R8G8B8 carries no color.
    EXPECT_EQ(v & 0xFFFFFF, 0u);
    Vela3D::UnlockBackBuffer();
}

TEST_F(Vela3DFixture, TheGamesDepthStencilSurfaceIsBoundAgainAfterAReset) {
    StartDevice();
    ASSERT_TRUE(VelaSurface::Initialize());
    CSurface* depth = VelaSurface::CreateDepthStencil(800, 600, 1);
    ASSERT_NE(depth, nullptr);
    EXPECT_TRUE(Vela3D::SetDepthStencilSurface(depth));
    // The surface must be bound again after both a full-screen and a windowed reset.
    for (bool windowed : {false, true}) {
        Vela::SetScreenInfo(800, 600, windowed);
        Vela3D::ResetDevice(true);
        ASSERT_FALSE(Dev()->IsLost()) << "the surface released its memory before the reset";
        DeviceSurface* bound = nullptr;
        DeviceSurface* own = nullptr;
        ASSERT_EQ(Dev()->GetDepthStencilSurface(&bound), kOk);
        ASSERT_TRUE(depth->GetSurface(&own));
        EXPECT_EQ(bound, own);
        // Both getters added a reference, so each surface is released once here.
        bound->Release();
        own->Release();
    }
    // Clearing the depth buffer succeeds after the resets.
    EXPECT_TRUE(Vela3D::Clear(kClearTarget | kClearZBuffer, 0xFF5A5A78, 1.0f, 0));
    // The surface is unbound before it is released.
    Vela3D::SetDepthStencilSurface(nullptr);
    VelaSurface::Release(depth);
    VelaSurface::Uninitialize();
}

TEST_F(Vela3DFixture, TheCurrentCameraFeedsTheDeviceAndComesBackAfterAReset) {
    StartDevice();
    ASSERT_TRUE(VelaCamera::Initialize());
    const CameraHandle camera = VelaCamera::Create();
    VelaCamera::CreateProjection(camera, 1.0471976f, 1.0f, 1000.0f, 1.3333334f);
    VelaCamera::Reset(camera);
    VelaCamera::LookAt(camera, CVector3(0, 0, -50), CVector3(0, 0, 0), nullptr);
    VelaCamera::Update(camera);
    Vela3D::SetCamera(-1);  // ignored
    Vela3D::SetCamera(static_cast<int32_t>(camera));
    const Matrix projection = Dev()->CurrentRasterState().projection;
    EXPECT_NE(projection.m[0][0], 1.0f) << "a perspective projection, not the identity";
    // The eye sits at z -50 looking at the origin, so the view's translation along z is 50.
    EXPECT_EQ(Dev()->CurrentRasterState().view.m[3][2], 50.0f) << "the eye 50 units in front";
    Vela3D::ResetDevice(true);
    // The reset sends the current camera's projection to the device again.
    EXPECT_EQ(Dev()->CurrentRasterState().projection.m[0][0], projection.m[0][0]);
    EXPECT_EQ(Dev()->CurrentRasterState().projection.m[2][3], projection.m[2][3]);
    VelaCamera::Release(camera);
    VelaCamera::Uninitialize();
}

TEST_F(Vela3DResetTest, LostDeviceWaitsThenResetsFromThePresentation) {
    StartDevice();
    // The device stays lost through the first Refresh; the second finds it resettable and resets
    // it from the presentation.
    Dev()->SimulateLoss(1);
    Vela3D::Refresh();
    EXPECT_TRUE(trace.empty()) << "still lost: no reset yet";
    EXPECT_TRUE(Dev()->IsLost());
    Vela3D::Refresh();
    EXPECT_FALSE(Dev()->IsLost());
    // 28 entries: the 14 lost hooks followed by the 14 reset hooks.
    EXPECT_EQ(trace.size(), 28u);
    EXPECT_EQ(Counts().reset, 1u);
}

TEST_F(Vela3DResetTest, FailedResetIsRetriedEachFrameWithOneBox) {
    AdapterConfig cfg = DeviceRuntime::DefaultAdapter();
    cfg.modes = {{800, 600, 60, kFmtX8R8G8B8}};  // no 16-bit mode: full screen cannot be entered
    DeviceRuntime::SetAdapterConfig(cfg);
    StartDevice();
    Vela::SetScreenInfo(800, 600, false);
    Vela3D::ResetDevice(true);
    EXPECT_TRUE(Dev()->IsLost());
    // The forced reset failed once, and each of the three frames tries again: 1 + 3 = 4 resets,
    // with 4 × 28 trace entries.
    for (int frame = 0; frame < 3; ++frame) Vela3D::Refresh();
    EXPECT_EQ(Counts().reset, 4u) << "tried again on every frame";
    EXPECT_EQ(trace.size(), 4u * 28u) << "the hooks run around every attempt";
    // A run of failures shows a single box, captioned "ERROR".
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "ERROR");
    // Back in a window the reset succeeds; a later failure shows its box again.
    Vela::SetScreenInfo(800, 600, true);
    Vela3D::Refresh();
    EXPECT_FALSE(Dev()->IsLost());
    Vela::SetScreenInfo(800, 600, false);
    Vela3D::ResetDevice(true);
    // A successful reset re-arms the box, so the next failure shows a second one.
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(Vela3DResetTest, ResetToFullScreenUsesThe16BitMode) {
    StartDevice();
    Vela::SetScreenInfo(800, 600, false);
    Vela3D::ResetDevice(true);
    EXPECT_FALSE(Dev()->IsLost());
    // Full screen takes R5G6B5 from the default adapter's modes; back in a window the buffer is
    // X8R8G8B8 again.
    EXPECT_EQ(Dev()->GetPresentParameters().backBufferFormat, kFmtR5G6B5);
    EXPECT_FALSE(Dev()->GetPresentParameters().windowed);
    Vela::SetScreenInfo(800, 600, true);
    Vela3D::ResetDevice(true);
    EXPECT_EQ(Dev()->GetPresentParameters().backBufferFormat, kFmtX8R8G8B8);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace vela3dtest
