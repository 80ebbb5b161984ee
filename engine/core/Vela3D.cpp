/*
 * Wraps one GPU device and its runtime for the engine, with all state held in a single module-wide
 * record. Initialize creates the runtime and surveys the adapter for display modes, supported
 * formats and caps. Start builds the present parameters and creates a device, trying hardware
 * vertex processing, then software, then the reference device. Uninitialize releases the back
 * buffer, the device and the runtime in that order. Render, sampler and texture-stage states go
 * through a cache that skips redundant device calls, and RestoreStates replays that cache after a
 * device is created or reset. Scenes nest by a counter so that only the outermost Begin/End
 * reaches the device, and drawing time is summed from scenes and from clears and presents made
 * outside them.
 */
#include "engine/core/Vela3D.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/core/Vela.h"
#include "engine/core/VelaCamera.h"
#include "platform/gpu/DeviceRuntime.h"
#include "platform/win/Clock.h"
#include "platform/win/Headless.h"
#include "platform/win/TextCodec.h"
#include "platform/win/Window.h"

namespace Vela3D {

namespace {

using namespace plat::gpu;

// Capacity of each format list and of the display-mode table. Entries past it are dropped without
// error.
constexpr uint32_t kListMax = 256;
// Marks a cached state slot that holds no known device value. ResetStateCache fills every slot
// with it, and the getters return it for ids that are out of range.
constexpr uint32_t kUnread = 0xFFFFFFFFu;

// Fixed-capacity set of format codes, kept in the order they were added. The owner
// value-initialises it so that count starts at zero.
struct FormatList {
    uint32_t formats[kListMax];
    uint32_t count;
    // Linear search over the first count entries only.
    bool Has(uint32_t f) const { return std::find(formats, formats + count, f) != formats + count; }
    // A full list ignores the new format, so formats late in a candidate table may be missing from
    // a full list.
    void Add(uint32_t f) {
        if (count < kListMax) formats[count++] = f;
    }
};

// The pair of callbacks one module registers: onLost runs before a device reset and onReset runs
// after it.
struct Hooks {
    HookFunction onLost;
    HookFunction onReset;
};

// Single instance of all device state, reached through M(). Pointers are owned here and released
// by Start, ResetDevice and Uninitialize.
struct Module {
    DeviceRuntime* runtime = nullptr;
    Device* device = nullptr;
    DeviceSurface* backBuffer = nullptr;

    // Desktop display mode read during Survey. Its format is used for windowed back buffers.
    DisplayMode current;
    // Deduplicated display modes. Only the first modeCount entries are valid.
    DisplayMode modes[kListMax];
    uint32_t modeCount = 0;
    // Full-screen modes that match the current screen size. They are left zeroed when no mode of
    // that size and depth exists.
    DisplayMode fullScreen16;
    DisplayMode fullScreen32;
    FormatList textureFormats{};
    FormatList renderTargetFormats{};
    FormatList depthStencilFormats{};
    DeviceCaps caps{};
    // Parameters for windowed and full-screen creation. ResetDevice rewrites their back-buffer
    // size before every reset.
    PresentParameters windowParams;
    PresentParameters fullScreenParams;

    // Shadow copies of the device states, indexed directly by state id or by [stage][id]. Only ids
    // listed in the id tables below are read from and replayed to the device.
    uint32_t renderStates[kRenderStateCount];
    uint32_t samplerStates[kStages][kSamplerStateCount];
    uint32_t stageStates[kStages][kTextureStageStateCount];
    Viewport viewport;
    // Camera index reapplied by RestoreStates. A value of -1 means no camera has been set.
    int32_t camera = -1;
    // The bound depth-stencil surface, opaque to the core, and how to bind it again after a reset.
    void* depthStencil = nullptr;
    DepthStencilRebind rebindDepthStencil = nullptr;
    // Nesting depth of BeginScene calls. The device sees only the 0-to-1 and 1-to-0 transitions.
    uint32_t sceneCount = 0;
    uint64_t drawNs = 0;  // see DrawNanoseconds
    // Time of the outermost BeginScene. EndScene adds the elapsed time to drawNs.
    std::chrono::steady_clock::time_point sceneStart;
    // Snapshot of the engine's default sampler and stage states, taken at the end of
    // ResetStateCache and handed out by GetStateBlock.
    StateBlock defaultBlock{};
    // True between a successful LockBackBuffer and UnlockBackBuffer. It makes repeated locks
    // no-ops.
    bool backBufferLocked = false;
    // The failure box of a reset is shown once until a reset succeeds again.
    bool resetFailureShown = false;
    bool skipUnseenFrames = false;  // kept for a device the next Start makes

    // Each module above the core puts in its own hooks as it starts.
    Hooks hooks[static_cast<size_t>(DeviceHook::kCount)] = {};
    // Half-texel offset for callers that map texels to pixels. SetFilterEnable sets it to 0.5 for
    // linear filtering and 0 for point filtering.
    float texelOffset = 0.0f;
};

// Function-local static, built on first use, so every function here shares one Module.
Module& M() {
    static Module m;
    return m;
}

// Every render state the device model defines.
constexpr uint32_t kRenderStateIds[] = {
    7,   8,   9,   14,  15,  16,  19,  20,  22,  23,  24,  25,  26,  27,  28,  29,  34,  35,  36,  37,  38,
    48,  52,  53,  54,  55,  56,  57,  58,  59,  60,  128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 139,
    140, 141, 142, 143, 145, 146, 147, 148, 151, 152, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 165,
    166, 167, 168, 170, 171, 172, 173, 174, 175, 176, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188,
    189, 190, 191, 192, 193, 194, 195, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209,
};
// Keeps the table length fixed. Each id must also be below kRenderStateCount, because the tables
// index the cache arrays directly.
static_assert(sizeof kRenderStateIds / sizeof kRenderStateIds[0] == 103);
// Texture-stage and sampler state ids that ResetStateCache reads and RestoreStates and
// SetStateBlock write for every stage.
constexpr uint32_t kStageStateIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23, 24, 26, 27, 28, 32};
constexpr uint32_t kSamplerStateIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Candidate formats of the three lists, in the order they are tested.
constexpr Format kTextureCandidates[] = {
    kFmtR5G6B5,      kFmtX1R5G5B5,     kFmtA1R5G5B5,      kFmtA4R4G4B4,
    kFmtR8G8B8,      kFmtA8R8G8B8,     kFmtX8R8G8B8,      kFmtR3G3B2,
    kFmtA8,          kFmtA8R3G3B2,     kFmtX4R4G4B4,      kFmtA2B10G10R10,
    kFmtA2R10G10B10, kFmtA16B16G16R16, kFmtA8P8,          kFmtP8,
    kFmtL8,          kFmtL16,          kFmtA8L8,          kFmtA4L4,
    kFmtV8U8,        kFmtQ8W8V8U8,     kFmtV16U16,        kFmtQ16W16V16U16,
    kFmtCxV8U8,      kFmtL6V5U5,       kFmtX8L8V8U8,      kFmtA2W10V10U10,
    kFmtG8R8G8B8,    kFmtR8G8B8G8,     kFmtDXT5,          kFmtDXT4,
    kFmtDXT3,        kFmtDXT2,         kFmtDXT1,          kFmtUYVY,
    kFmtYUY2,        kFmtD16Lockable,  kFmtD32,           kFmtD15S1,
    kFmtD24S8,       kFmtD24X8,        kFmtD24X4S4,       kFmtD32FLockable,
    kFmtD24FS8,      kFmtD16,          kFmtVertexData,    kFmtIndex16,
    kFmtIndex32,     kFmtR16F,         kFmtG16R16F,       kFmtA16B16G16R16F,
    kFmtR32F,        kFmtG32R32F,      kFmtA32B32G32R32F, kFmtG16R16,
};
// Survey tests every candidate twice: once as a plain texture and once as a render-target texture.
static_assert(sizeof kTextureCandidates / sizeof kTextureCandidates[0] == 56);
// Order matters: depthStencilFormats keeps this order, and BuildPresentParameters takes
// formats[0], the first supported format in this list.
constexpr Format kDepthCandidates[] = {kFmtD16,     kFmtD32,    kFmtD24S8, kFmtD24X8,
                                       kFmtD24X4S4, kFmtD24FS8, kFmtD15S1};

// Which list a KindRow searches. kKinds rows name other format kinds instead of formats.
enum class ListKind { kNone, kDepth, kTexture, kRenderTarget, kKinds };
// Each row's first count candidates are tried in order, and the first one found in the row's list
// is the answer.
struct KindRow {
    ListKind list;
    uint32_t candidates[5];
    uint32_t count;
};
// Indexed by format kind. Row 7 is never consulted, because GetFormat answers kind 7 from the
// display modes. Rows 14 and 15 fall back through kinds 12, 13, 6 and 5 in two different orders.
const KindRow kKindRows[kFormatKindCount] = {
    {ListKind::kNone, {}, 0},
    {ListKind::kDepth, {kFmtD16Lockable, kFmtD16, kFmtD15S1}, 3},
    {ListKind::kDepth, {kFmtD32, kFmtD24S8, kFmtD24X8, kFmtD24X4S4, kFmtD24FS8}, 5},
    {ListKind::kDepth, {kFmtD24S8, kFmtD24X4S4, kFmtD24FS8, kFmtD15S1}, 4},
    {ListKind::kTexture, {kFmtDXT1}, 1},
    {ListKind::kTexture, {kFmtDXT3, kFmtDXT1}, 2},
    {ListKind::kTexture, {kFmtDXT5, kFmtDXT3, kFmtDXT1}, 3},
    {ListKind::kNone, {}, 0},
    {ListKind::kRenderTarget, {kFmtA4R4G4B4, kFmtA1R5G5B5, kFmtX1R5G5B5}, 3},
    {ListKind::kRenderTarget, {kFmtA8R8G8B8, kFmtX8R8G8B8}, 2},
    {ListKind::kRenderTarget, {kFmtA32B32G32R32F, kFmtA16B16G16R16F}, 2},
    {ListKind::kTexture, {kFmtA8, kFmtA8R3G3B2, kFmtA8R8G8B8, kFmtA4R4G4B4}, 4},
    {ListKind::kTexture, {kFmtA8R8G8B8}, 1},
    {ListKind::kTexture, {kFmtA4R4G4B4, kFmtA1R5G5B5, kFmtA8R3G3B2}, 3},
    {ListKind::kKinds, {12, 13, 6, 5}, 4},
    {ListKind::kKinds, {6, 5, 12, 13}, 4},
};

// Blend presets: operation, source factor, destination factor.
struct BlendPreset {
    // Values for the blend-op, source-blend and destination-blend render states, applied by
    // SetBlendingType.
    uint32_t op, src, dest;
};
// Index 0 writes the source unchanged (one, zero) and index 1 is ordinary alpha blending. Indices
// 4 and 5 use reverse subtract.
constexpr BlendPreset kBlendPresets[8] = {
    {kBlendOpAdd, kBlendOne, kBlendZero},
    {kBlendOpAdd, kBlendSrcAlpha, kBlendInvSrcAlpha},
    {kBlendOpAdd, kBlendSrcAlpha, kBlendOne},
    {kBlendOpAdd, kBlendOne, kBlendOne},
    {kBlendOpRevSubtract, kBlendSrcAlpha, kBlendOne},
    {kBlendOpRevSubtract, kBlendOne, kBlendOne},
    {kBlendOpAdd, kBlendZero, kBlendSrcColor},
    {kBlendOpAdd, kBlendInvDestColor, kBlendZero},
};

// Shows an error box with the given caption. The text is converted with Utf8ToSjis before display
// and passed as a "%s" argument, so any percent signs in it are not treated as format directives.
void Box(const char* caption, const char* utf8Text) {
    Vela::MessageBox(Vela::kMbIconError, caption, "%s", plat::text::Utf8ToSjis(utf8Text).c_str());
}

// Reduces a flag test to 0 or 1 for the byte-sized fields of DeviceCaps.
uint8_t Bit(uint32_t word, uint32_t bit) { return (word & bit) ? 1 : 0; }

// Flattens the runtime's bitmask caps into one field per capability. The struct is zeroed first,
// so any field not mapped here reads as 0.
void ConvertCaps(const Caps& c, DeviceCaps* d) {
    *d = DeviceCaps{};
    // Device, filter, raster and depth-compare flags each become 0 or 1.
    d->pureDevice = Bit(c.devCaps, kDevCapsPureDevice);
    d->hardwareTransformAndLight = Bit(c.devCaps, kDevCapsHwTransformAndLight);
    d->hardwareRasterization = Bit(c.devCaps, kDevCapsHwRasterization);
    d->deviceType = c.deviceType;
    d->anisotropicMinify = Bit(c.textureFilterCaps, kFilterCapsMinAnisotropic);
    d->anisotropicMagnify = Bit(c.textureFilterCaps, kFilterCapsMagAnisotropic);
    d->dither = Bit(c.rasterCaps, kRasterCapsDither);
    d->depthBias = Bit(c.rasterCaps, kRasterCapsDepthBias);
    d->wBuffer = Bit(c.rasterCaps, kRasterCapsWBuffer);
    d->autoGenMipmap = Bit(c.caps2, kCaps2CanAutoGenMipmap);
    d->cmpAlways = Bit(c.zCmpCaps, kCmpCapsAlways);
    d->cmpEqual = Bit(c.zCmpCaps, kCmpCapsEqual);
    d->cmpGreater = Bit(c.zCmpCaps, kCmpCapsGreater);
    d->cmpGreaterEqual = Bit(c.zCmpCaps, kCmpCapsGreaterEqual);
    d->cmpLess = Bit(c.zCmpCaps, kCmpCapsLess);
    d->cmpLessEqual = Bit(c.zCmpCaps, kCmpCapsLessEqual);
    d->cmpNever = Bit(c.zCmpCaps, kCmpCapsNever);
    d->cmpNotEqual = Bit(c.zCmpCaps, kCmpCapsNotEqual);
    // Source and destination blend caps share the same flag set, so s and t are tested against
    // identical bits.
    const uint32_t s = c.srcBlendCaps, t = c.destBlendCaps;
    d->srcBlendFactor = Bit(s, kBlendCapsBlendFactor);
    d->srcBothInvSrcAlpha = Bit(s, kBlendCapsBothInvSrcAlpha);
    d->srcBothSrcAlpha = Bit(s, kBlendCapsBothSrcAlpha);
    d->srcDestAlpha = Bit(s, kBlendCapsDestAlpha);
    d->srcDestColor = Bit(s, kBlendCapsDestColor);
    d->srcInvDestAlpha = Bit(s, kBlendCapsInvDestAlpha);
    d->srcInvDestColor = Bit(s, kBlendCapsInvDestColor);
    d->srcInvSrcAlpha = Bit(s, kBlendCapsInvSrcAlpha);
    d->srcInvSrcColor = Bit(s, kBlendCapsInvSrcColor);
    d->srcOne = Bit(s, kBlendCapsOne);
    d->srcSrcAlpha = Bit(s, kBlendCapsSrcAlpha);
    d->srcSrcAlphaSat = Bit(s, kBlendCapsSrcAlphaSat);
    d->srcSrcColor = Bit(s, kBlendCapsSrcColor);
    d->srcZero = Bit(s, kBlendCapsZero);
    d->destBlendFactor = Bit(t, kBlendCapsBlendFactor);
    d->destBothInvSrcAlpha = Bit(t, kBlendCapsBothInvSrcAlpha);
    d->destBothSrcAlpha = Bit(t, kBlendCapsBothSrcAlpha);
    d->destDestAlpha = Bit(t, kBlendCapsDestAlpha);
    d->destDestColor = Bit(t, kBlendCapsDestColor);
    d->destInvDestAlpha = Bit(t, kBlendCapsInvDestAlpha);
    d->destInvDestColor = Bit(t, kBlendCapsInvDestColor);
    d->destInvSrcAlpha = Bit(t, kBlendCapsInvSrcAlpha);
    d->destInvSrcColor = Bit(t, kBlendCapsInvSrcColor);
    d->destOne = Bit(t, kBlendCapsOne);
    d->destSrcAlpha = Bit(t, kBlendCapsSrcAlpha);
    d->destSrcAlphaSat = Bit(t, kBlendCapsSrcAlphaSat);
    d->destSrcColor = Bit(t, kBlendCapsSrcColor);
    d->destZero = Bit(t, kBlendCapsZero);
    d->cubeMap = Bit(c.textureCaps, kTextureCapsCubeMap);
    d->mipMap = Bit(c.textureCaps, kTextureCapsMipMap);
    d->perspective = Bit(c.textureCaps, kTextureCapsPerspective);
    d->pow2Only = Bit(c.textureCaps, kTextureCapsPow2);
    d->squareOnly = Bit(c.textureCaps, kTextureCapsSquareOnly);
    d->addressBorder = Bit(c.textureAddressCaps, kAddressCapsBorder);
    d->addressClamp = Bit(c.textureAddressCaps, kAddressCapsClamp);
    d->addressIndependentUV = Bit(c.textureAddressCaps, kAddressCapsIndependentUV);
    d->addressMirror = Bit(c.textureAddressCaps, kAddressCapsMirror);
    d->addressMirrorOnce = Bit(c.textureAddressCaps, kAddressCapsMirrorOnce);
    d->addressWrap = Bit(c.textureAddressCaps, kAddressCapsWrap);
    d->maxAnisotropy = c.maxAnisotropy;
    d->maxTextureWidth = c.maxTextureWidth;
    d->maxTextureHeight = c.maxTextureHeight;
    d->maxTextureRepeat = c.maxTextureRepeat;
    d->maxTextureAspectRatio = c.maxTextureAspectRatio;
    d->stencilKeep = Bit(c.stencilCaps, kStencilCapsKeep);
    d->stencilZero = Bit(c.stencilCaps, kStencilCapsZero);
    d->stencilReplace = Bit(c.stencilCaps, kStencilCapsReplace);
    d->stencilIncrSat = Bit(c.stencilCaps, kStencilCapsIncrSat);
    d->stencilDecrSat = Bit(c.stencilCaps, kStencilCapsDecrSat);
    d->stencilInvert = Bit(c.stencilCaps, kStencilCapsInvert);
    d->stencilIncr = Bit(c.stencilCaps, kStencilCapsIncr);
    d->stencilDecr = Bit(c.stencilCaps, kStencilCapsDecr);
    d->stencilTwoSided = Bit(c.stencilCaps, kStencilCapsTwoSided);
    d->maxVertexW = c.maxVertexW;
    d->guardBandLeft = c.guardBandLeft;
    d->guardBandTop = c.guardBandTop;
    d->guardBandRight = c.guardBandRight;
    d->guardBandBottom = c.guardBandBottom;
    d->maxPointSize = c.maxPointSize;
    d->maxPrimitiveCount = c.maxPrimitiveCount;
    d->maxVertexIndex = c.maxVertexIndex;
    d->maxTextureBlendStages = c.maxTextureBlendStages;
    d->maxSimultaneousTextures = c.maxSimultaneousTextures;
    d->maxActiveLights = c.maxActiveLights;
    d->maxVertexBlendMatrices = c.maxVertexBlendMatrices;
    d->maxVertexBlendMatrixIndex = c.maxVertexBlendMatrixIndex;
    d->vertexShaderVersion = c.vertexShaderVersion;
    d->pixelShaderVersion = c.pixelShaderVersion;
    d->maxVertexShaderConst = c.maxVertexShaderConst;
    d->vs20DynamicFlowControlDepth = c.vs20DynamicFlowControlDepth;
    d->vs20StaticFlowControlDepth = c.vs20StaticFlowControlDepth;
}

// Reads adapter 0 before any device exists: its description, desktop mode, deduplicated mode
// table, full-screen modes for the current screen size, supported texture, render-target and depth
// formats, and HAL caps.
void Survey() {
    Module& m = M();
    AdapterIdentifier id;
    // The adapter description is written to the log.
    m.runtime->GetAdapterIdentifier(0, 0, &id);
    VelaLog::Print("%s", id.description);
    VelaLog::NewLine();
    // Fills current. BuildPresentParameters later uses its format for windowed back buffers.
    m.runtime->GetAdapterDisplayMode(0, &m.current);

    // The display-mode table: one entry per size and format, with the highest refresh rate.
    m.modeCount = 0;
    // Modes are gathered for three display formats. A format the adapter lacks reports a count of
    // 0 and adds nothing.
    for (Format f : {kFmtX8R8G8B8, kFmtX1R5G5B5, kFmtR5G6B5}) {
        const uint32_t n = m.runtime->GetAdapterModeCount(0, f);
        for (uint32_t i = 0; i < n; ++i) {
            DisplayMode mode;
            // A mode that fails to enumerate is skipped rather than ending the survey.
            if (Failed(m.runtime->EnumAdapterModes(0, f, i, &mode))) continue;
            DisplayMode* same = nullptr;
            // Linear scan for an entry with the same size and format. The table stays
            // deduplicated, so at most one entry can match.
            for (uint32_t k = 0; k < m.modeCount; ++k) {
                DisplayMode& e = m.modes[k];
                if (e.width == mode.width && e.height == mode.height && e.format == mode.format) same = &e;
            }
            // Refresh rates merge to the highest. For example, 1024x768 at 60 and then at 75
            // leaves one entry at 75.
            if (same) {
                same->refreshRate = std::max(same->refreshRate, mode.refreshRate);
            } else if (m.modeCount < kListMax) {
                m.modes[m.modeCount++] = mode;
            }
        }
    }
    // Full-screen modes must match the size the engine reports for its screen, not the desktop
    // size.
    int32_t width = 0, height = 0;
    Vela::GetScreenInfo(&width, &height, nullptr);
    m.fullScreen16 = DisplayMode{};
    m.fullScreen32 = DisplayMode{};
    // Both picks are cleared first, so a second survey cannot keep a mode from an earlier screen
    // size.
    for (uint32_t k = 0; k < m.modeCount; ++k) {
        const DisplayMode& e = m.modes[k];
        // Only exact size matches are considered.
        if (static_cast<int32_t>(e.width) != width || static_cast<int32_t>(e.height) != height) continue;
        if (e.format == kFmtX8R8G8B8) m.fullScreen32 = e;
        // The last 16-bit entry wins: R5G6B5 where the adapter has both.
        if (e.format == kFmtR5G6B5 || e.format == kFmtX1R5G5B5) m.fullScreen16 = e;
    }

    // Formats are checked against the 32-bit full-screen format when one exists, and otherwise
    // against the desktop format.
    const Format adapterFormat =
        m.fullScreen32.format != kFmtUnknown ? m.fullScreen32.format : m.current.format;
    // The lists are emptied before refilling, because Add only appends.
    m.textureFormats.count = m.renderTargetFormats.count = m.depthStencilFormats.count = 0;
    // Texture and render-target lists are tested from the same candidate table, in the same order.
    for (Format f : kTextureCandidates) {
        if (Succeeded(m.runtime->CheckDeviceFormat(0, kDevTypeHal, adapterFormat, 0, kRtypeTexture, f))) {
            m.textureFormats.Add(f);
        }
        // Render-target support is checked as a texture with render-target usage.
        if (Succeeded(m.runtime->CheckDeviceFormat(0, kDevTypeHal, adapterFormat, kUsageRenderTarget,
                                                   kRtypeTexture, f))) {
            m.renderTargetFormats.Add(f);
        }
    }
    // Depth formats are checked as depth-stencil surfaces against the same adapter format.
    for (Format f : kDepthCandidates) {
        if (Succeeded(m.runtime->CheckDeviceFormat(0, kDevTypeHal, adapterFormat, kUsageDepthStencil,
                                                   kRtypeSurface, f))) {
            m.depthStencilFormats.Add(f);
        }
    }
    // These caps describe the HAL adapter. Start replaces them with the created device's own caps.
    Caps caps;
    m.runtime->GetDeviceCaps(0, kDevTypeHal, &caps);
    ConvertCaps(caps, &m.caps);
}

// Fills the windowed and full-screen parameter sets from the engine's screen size. Survey must
// have run, because the formats come from current and fullScreen16.
void BuildPresentParameters(void* window) {
    Module& m = M();
    int32_t width = 0, height = 0;
    Vela::GetScreenInfo(&width, &height, nullptr);
    // Shared filler for both parameter sets, differing only in back-buffer format and the windowed
    // flag.
    auto fill = [&](PresentParameters& p, Format format, bool windowed) {
        // Resetting to a default-constructed value clears every field that is not set below.
        p = PresentParameters{};
        p.backBufferWidth = static_cast<uint32_t>(width);
        p.backBufferHeight = static_cast<uint32_t>(height);
        p.backBufferFormat = format;
        p.backBufferCount = 1;
        p.multiSampleType = kMultisampleNone;
        p.multiSampleQuality = 0;
        p.swapEffect = kSwapEffectDiscard;
        p.deviceWindow = window;
        p.windowed = windowed;
        p.enableAutoDepthStencil = false;
        // An auto depth format is chosen only for the three display formats surveyed. Any other
        // format, including an empty full-screen pick, gets kFmtUnknown.
        const bool displayFormat = format == kFmtX8R8G8B8 || format == kFmtX1R5G5B5 || format == kFmtR5G6B5;
        // The first surveyed depth format is recorded, while enableAutoDepthStencil stays false,
        // so no depth buffer is created with the device.
        p.autoDepthStencilFormat = displayFormat && m.depthStencilFormats.count > 0
                                       ? static_cast<Format>(m.depthStencilFormats.formats[0])
                                       : kFmtUnknown;
        // The back buffer is requested as lockable.
        p.flags = kPresentFlagLockableBackBuffer;
        p.fullScreenRefreshRate = 0;
        p.presentationInterval = kPresentIntervalDefault;
    };
    // Windowed mode uses the desktop format.
    fill(m.windowParams, m.current.format, true);
    // Full screen uses the 16-bit mode picked in Survey, even when a 32-bit mode was found. The
    // format stays unknown when no 16-bit mode matched the screen size.
    fill(m.fullScreenParams, m.fullScreen16.format, false);
}

// Runs every registered hook in module index order. lost=true runs onLost, otherwise onReset, and
// empty slots are skipped.
void CallHooks(bool lost) {
    for (const Hooks& h : M().hooks) {
        HookFunction f = lost ? h.onLost : h.onReset;
        if (f) f();
    }
}

// Drops the held back-buffer reference before taking a fresh one from the device. ResetDevice
// calls this after Reset, and Start calls it after creation.
void FetchBackBuffer() {
    Module& m = M();
    if (m.backBuffer) m.backBuffer->Release();
    m.backBuffer = nullptr;
    // The result is not checked, so a failure leaves whatever GetBackBuffer wrote.
    m.device->GetBackBuffer(0, 0, kBackBufferTypeMono, &m.backBuffer);
}

// Adds the time of a clear or present made outside a scene to the drawing time (inside one, the
// scene's own time already holds it).
class DrawTimer {
  public:
    // Starts the clock on construction. The destructor adds the elapsed time at scope end.
    explicit DrawTimer(Module& m) : m_(m), start_(std::chrono::steady_clock::now()) {}
    // When the timer goes out of scope, the interval is added unless a scene is open.
    ~DrawTimer() {
        // Inside a scene, EndScene's measurement already covers this interval, so adding it here
        // would count it twice.
        if (m_.sceneCount != 0) return;
        m_.drawNs += static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count());
    }
    DrawTimer(const DrawTimer&) = delete;
    DrawTimer& operator=(const DrawTimer&) = delete;

  private:
    Module& m_;
    std::chrono::steady_clock::time_point start_;
};

// Screenshot callback given to the window layer by Start. It returns false when no device exists.
bool WriteScreenshot(const char* path) {
    Device* device = M().device;
    return device && device->SaveBackBufferPng(path);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Device

bool Initialize() {
    // Idempotent. A second call returns true without surveying again.
    Module& m = M();
    if (m.runtime) return true;
    // The runtime is part of the program; only a version mismatch can refuse the object.
    m.runtime = DeviceRuntime::Create(kSdkVersion);
    // On failure both boxes are shown in turn, and runtime stays null, so a later call tries
    // again.
    if (!m.runtime) {
        Box("Vela3D",
            "Direct3Dオブジェクトの生成に失敗\nDirectX9cが正しくインストールされているか\n確認して下さい");
        Box("Vela3D", "アダプターの初期化に失敗");
        return false;
    }
    // Survey runs only once, right after the runtime is created.
    Survey();
    return true;
}

// Creates, or re-creates, the device for window. Any previous device and back buffer are released
// first, and the scene count and lock flag are cleared, because they describe the old device.
bool Start(void* window, bool windowed) {
    Module& m = M();
    // A start without the survey (a program or test that skips the engine's start sequence) runs it
    // first; a second start makes a new device for the window it is given.
    if (!m.runtime && !Initialize()) return false;
    // The back buffer is released before the device that owns it.
    if (m.backBuffer) m.backBuffer->Release();
    m.backBuffer = nullptr;
    if (m.device) m.device->Release();
    m.device = nullptr;
    m.sceneCount = 0;
    m.backBufferLocked = false;
    // Parameters are rebuilt on every start, so a new window or screen size is picked up.
    BuildPresentParameters(window);
    // Device type and vertex-processing mode to try, from most to least hardware.
    struct Trial {
        DeviceType type;
        uint32_t behavior;
    };
    const Trial trials[3] = {
        {kDevTypeHal, kCreateMixedVertexProcessing},
        {kDevTypeHal, kCreateSoftwareVertexProcessing},
        {kDevTypeRef, kCreateSoftwareVertexProcessing},
    };
    // Picks the first trial from the surveyed caps. With hardware rasterization and hardware
    // transform and lighting it starts at 0 (HAL, mixed); with rasterization only at 1 (HAL,
    // software); with neither at 2 (reference). Later trials remain as fallbacks.
    int first = 2;
    if (m.caps.hardwareRasterization) first = m.caps.hardwareTransformAndLight ? 0 : 1;
    Result r = kErrNotAvailable;
    // Stops at the first success. For example, starting at 0 with a mixed failure, trial 1 is
    // tried next.
    for (int i = first; i < 3 && !m.device; ++i) {
        // Every attempt adds the multithreaded flag and uses the parameter set that matches
        // windowed.
        r = m.runtime->CreateDevice(0, trials[i].type, window, trials[i].behavior | kCreateMultithreaded,
                                    windowed ? &m.windowParams : &m.fullScreenParams, &m.device);
        // A failed attempt must leave device null, or the loop would stop as though it had
        // succeeded.
        if (Failed(r)) m.device = nullptr;
    }
    // Only the last attempt's error text is logged.
    if (!m.device) {
        VelaLog::PrintRed("%s", GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    // Applies the skip setting stored by SetUnseenFramesSkipped, including one set before any
    // device existed.
    m.device->SetUnseenFramesSkipped(m.skipUnseenFrames);
    FetchBackBuffer();
    // The cache is rebuilt from the new device's defaults and the engine defaults, then replayed
    // in full by RestoreStates, which also clears the target.
    ResetStateCache();
    RestoreStates();
    // The caps now describe the created device, which may be software or reference rather than the
    // HAL caps read by Survey.
    Caps caps;
    m.device->GetDeviceCaps(&caps);
    ConvertCaps(caps, &m.caps);
    VelaLog::Print("%u MB", m.device->GetAvailableTextureMem() >> 20);
    VelaLog::NewLine();
    // Registered last, so screenshots are only attempted once a device is ready.
    plat::win::SetScreenshotWriter(WriteScreenshot);
    return true;
}

// Tears down in dependency order, and unregisters the screenshot writer first so it is never
// called with a released device. Registered hooks and the surveyed tables are kept.
void Uninitialize() {
    Module& m = M();
    // Cleared before the device is released, so the writer cannot see a dangling device.
    plat::win::SetScreenshotWriter(nullptr);
    if (m.backBuffer) m.backBuffer->Release();
    m.backBuffer = nullptr;
    if (m.device) m.device->Release();
    m.device = nullptr;
    // The runtime goes last. A later Initialize creates and surveys a new one.
    if (m.runtime) m.runtime->Release();
    m.runtime = nullptr;
    // Scene, camera, depth binding and flags return to their starting values, so a later Start
    // begins clean.
    m.sceneCount = 0;
    m.camera = -1;
    m.depthStencil = nullptr;
    m.backBufferLocked = false;
    m.resetFailureShown = false;
    m.skipUnseenFrames = false;
}

// May be null before Start or after Uninitialize.
Device* GetDevice() { return M().device; }

// Stores the setting for the current and any later device. It can only turn skipping on when
// EnvDrawEveryFrame is false.
void SetUnseenFramesSkipped(bool skip) {
    Module& m = M();
    // Asked for by the run (to compare, or to look into a difference): every frame is drawn.
    m.skipUnseenFrames = skip && !plat::win::EnvDrawEveryFrame();
    // Without a device the value is only stored, and Start applies it.
    if (m.device) m.device->SetUnseenFramesSkipped(m.skipUnseenFrames);
}

// A null destination is ignored. Before Start the copy holds HAL caps from Survey; afterwards it
// holds the device's caps.
void GetDeviceCaps(DeviceCaps* caps) {
    if (caps) *caps = M().caps;
}

// Maps a format kind to a concrete supported format. It returns kFmtUnknown for an unknown kind or
// when no candidate is supported. Survey must have filled the lists.
uint32_t GetFormat(uint32_t kind, uint32_t format) {
    Module& m = M();
    // Kinds at or beyond the table size are rejected before the table is indexed.
    if (kind >= kFormatKindCount) return kFmtUnknown;
    // Kind 0 passes the caller's format through unchanged.
    if (kind == 0) return format;
    // Kind 7 follows the display mode: the desktop format when windowed, otherwise the 16-bit
    // full-screen format.
    if (kind == 7) return Vela::IsWindowed() ? m.current.format : m.fullScreen16.format;
    // Every other kind walks its row and takes the first candidate present in the named list.
    const KindRow& row = kKindRows[kind];
    for (uint32_t i = 0; i < row.count; ++i) {
        const uint32_t c = row.candidates[i];
        switch (row.list) {
            // Fallback rows ask other kinds in turn, and a nonzero answer ends the search. For
            // example, kind 14 tries kind 12 (A8R8G8B8 as a texture) and then 13, 6 and 5. Those
            // rows are plain lists, so recursion goes one level deep.
            case ListKind::kKinds:
                if (const uint32_t f = GetFormat(c, format)) return f;
                break;
            case ListKind::kDepth:
                if (m.depthStencilFormats.Has(c)) return c;
                break;
            case ListKind::kTexture:
                if (m.textureFormats.Has(c)) return c;
                break;
            case ListKind::kRenderTarget:
                if (m.renderTargetFormats.Has(c)) return c;
                break;
            case ListKind::kNone:
                break;
        }
    }
    return kFmtUnknown;
}

// Uses hardware vertex processing only when the device has hardware transform and lighting and its
// vertex shader version covers the version asked for. Otherwise it switches to software. This does
// nothing without a device.
void SelectVertexProcessing(uint32_t major, uint32_t minor) {
    Module& m = M();
    if (!m.device) return;
    // The result is always the opposite of NeedSoftwareVertexShader for the same version and caps.
    const bool hardware =
        m.caps.hardwareTransformAndLight && VertexShaderVersion(major, minor) <= m.caps.vertexShaderVersion;
    m.device->SetSoftwareVertexProcessing(!hardware);
}

// True when the caps lack hardware transform and lighting, or when the version asked for is above
// the device's vertex shader version.
bool NeedSoftwareVertexShader(uint32_t major, uint32_t minor) {
    const DeviceCaps& c = M().caps;
    return !c.hardwareTransformAndLight || VertexShaderVersion(major, minor) > c.vertexShaderVersion;
}

// Locks the whole back buffer and reports its bits, pitch, format and size through whichever
// outputs are non-null. A call while already locked returns true without writing any output.
bool LockBackBuffer(void** bits, uint32_t* pitch, uint32_t* format, uint32_t* width, uint32_t* height) {
    Module& m = M();
    // Repeat locks succeed at once, so callers must keep the first call's outputs.
    if (m.backBufferLocked) return true;
    if (!m.device) return false;
    DeviceSurface* surface = nullptr;
    // A fresh surface reference is taken, rather than using m.backBuffer.
    if (Failed(m.device->GetBackBuffer(0, 0, kBackBufferTypeMono, &surface))) return false;
    SurfaceDesc desc;
    surface->GetDesc(&desc);
    LockedRect locked;
    const bool ok = Succeeded(surface->LockRect(&locked, nullptr, 0));
    // The extra reference is dropped even on a lock failure. UnlockBackBuffer fetches the surface
    // again to unlock it.
    surface->Release();
    if (!ok) return false;
    if (bits) *bits = locked.bits;
    if (pitch) *pitch = static_cast<uint32_t>(locked.pitch);
    if (format) *format = desc.format;
    if (width) *width = desc.width;
    if (height) *height = desc.height;
    // Set only after a successful lock, so a failed lock never leaves the flag on.
    m.backBufferLocked = true;
    return true;
}

// Does nothing unless LockBackBuffer succeeded earlier. The flag stays set if the surface cannot
// be fetched, so a later call can retry.
void UnlockBackBuffer() {
    Module& m = M();
    if (!m.backBufferLocked || !m.device) return;
    DeviceSurface* surface = nullptr;
    // Fetches the same back buffer that LockBackBuffer locked.
    if (Failed(m.device->GetBackBuffer(0, 0, kBackBufferTypeMono, &surface))) return;
    surface->UnlockRect();
    surface->Release();
    m.backBufferLocked = false;
}

// ---------------------------------------------------------------------------------------------
// States

void SetRenderState(uint32_t id, uint32_t value) {
    // Writes through the cache: the device is called only when the value differs from the cached
    // one. Without a device, or with an id out of range, nothing changes.
    Module& m = M();
    // The cache is updated only together with the device call, so cache and device stay in step.
    if (!m.device || id >= kRenderStateCount || m.renderStates[id] == value) return;
    m.renderStates[id] = value;
    m.device->SetRenderState(id, value);
}

// Same write-through rule, per sampler. Out-of-range samplers or ids are ignored.
void SetSamplerState(uint32_t sampler, uint32_t id, uint32_t value) {
    Module& m = M();
    if (!m.device || sampler >= kStages || id >= kSamplerStateCount ||
        m.samplerStates[sampler][id] == value) {
        return;
    }
    m.samplerStates[sampler][id] = value;
    m.device->SetSamplerState(sampler, id, value);
}

// Same write-through rule, per texture stage.
void SetTextureStageState(uint32_t stage, uint32_t id, uint32_t value) {
    Module& m = M();
    if (!m.device || stage >= kStages || id >= kTextureStageStateCount || m.stageStates[stage][id] == value) {
        return;
    }
    m.stageStates[stage][id] = value;
    m.device->SetTextureStageState(stage, id, value);
}

// Returns the cached value without asking the device. This is kUnread for ids out of range, for
// ids not in kRenderStateIds, or before a device has filled the cache.
uint32_t GetRenderState(uint32_t id) { return id < kRenderStateCount ? M().renderStates[id] : kUnread; }

uint32_t GetSamplerState(uint32_t sampler, uint32_t id) {
    return sampler < kStages && id < kSamplerStateCount ? M().samplerStates[sampler][id] : kUnread;
}

uint32_t GetTextureStageState(uint32_t stage, uint32_t id) {
    return stage < kStages && id < kTextureStageStateCount ? M().stageStates[stage][id] : kUnread;
}

// Applies one of eight blend presets as three render states. Values of 8 and above are ignored.
void SetBlendingType(uint32_t preset) {
    // For example, preset 1 sets add with source alpha and inverse source alpha.
    if (preset >= 8) return;
    const BlendPreset& b = kBlendPresets[preset];
    SetRenderState(kRsBlendOp, b.op);
    SetRenderState(kRsSrcBlend, b.src);
    SetRenderState(kRsDestBlend, b.dest);
}

// Switches every stage between linear and point minify and magnify filters, and sets the matching
// texel offset. The mip filter is left unchanged.
void SetFilterEnable(bool enable) {
    // The offset changes even without a device, unlike the filter states.
    M().texelOffset = enable ? 0.5f : 0.0f;
    const uint32_t filter = enable ? kTexfLinear : kTexfPoint;
    for (uint32_t s = 0; s < kStages; ++s) {
        SetSamplerState(s, kSampMagFilter, filter);
        SetSamplerState(s, kSampMinFilter, filter);
    }
}

// Alpha blending is turned on in both branches.
void SetAlphaTestEnable(bool enable) {
    // When enabled, only pixels with alpha above 0 pass the test.
    SetRenderState(kRsAlphaBlendEnable, 1);
    if (enable) {
        SetRenderState(kRsAlphaTestEnable, 1);
        SetRenderState(kRsAlphaFunc, kCmpGreater);
        SetRenderState(kRsAlphaRef, 0);
    } else {
        SetRenderState(kRsAlphaTestEnable, 0);
    }
}

// Only the z-test state changes. Z writes are controlled separately.
void SetZBufferEnable(bool enable) { SetRenderState(kRsZEnable, enable ? kZbTrue : kZbFalse); }

// Rebuilds the state cache: every slot is set to kUnread, the device's current values are read for
// the listed ids, and the engine defaults are applied through the caching setters. The result is
// then snapshotted as the default block.
void ResetStateCache() {
    Module& m = M();
    int32_t width = 0, height = 0;
    Vela::GetScreenInfo(&width, &height, nullptr);
    // A minimum depth just above 0 (not 0).
    m.viewport = Viewport{0, 0, static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1.0e-25f, 1.0f};
    // Camera and depth binding are forgotten, so RestoreStates will not reapply them until they
    // are set again.
    m.camera = -1;
    m.depthStencil = nullptr;
    // Ids outside the tables keep kUnread, and so do all slots when no device exists.
    std::fill(&m.renderStates[0], &m.renderStates[0] + kRenderStateCount, kUnread);
    std::fill(&m.samplerStates[0][0], &m.samplerStates[0][0] + kStages * kSamplerStateCount, kUnread);
    std::fill(&m.stageStates[0][0], &m.stageStates[0][0] + kStages * kTextureStageStateCount, kUnread);
    // Without a device the viewport and the sentinels are set, but no defaults are applied and the
    // default block is left unchanged.
    if (!m.device) return;
    // Reading the device first means the defaults below reach the device only where they differ
    // from its current values.
    for (uint32_t id : kRenderStateIds) m.device->GetRenderState(id, &m.renderStates[id]);
    for (uint32_t s = 0; s < kStages; ++s) {
        for (uint32_t id : kStageStateIds) m.device->GetTextureStageState(s, id, &m.stageStates[s][id]);
        for (uint32_t id : kSamplerStateIds) m.device->GetSamplerState(s, id, &m.samplerStates[s][id]);
    }
    // Engine defaults: no lighting, no z test or z write, alpha blending on, alpha test off and no
    // culling.
    SetRenderState(kRsLighting, 0);
    SetRenderState(kRsZEnable, kZbFalse);
    SetRenderState(kRsZWriteEnable, 0);
    SetRenderState(kRsAlphaBlendEnable, 1);
    SetRenderState(kRsAlphaTestEnable, 0);
    SetRenderState(kRsCullMode, kCullNone);
    // Each stage wraps in both directions, filters linearly and uses the device's maximum
    // anisotropy.
    for (uint32_t s = 0; s < kStages; ++s) {
        SetSamplerState(s, kSampAddressU, kTaddressWrap);
        SetSamplerState(s, kSampAddressV, kTaddressWrap);
        SetSamplerState(s, kSampMagFilter, kTexfLinear);
        SetSamplerState(s, kSampMinFilter, kTexfLinear);
        SetSamplerState(s, kSampMipFilter, kTexfLinear);
        SetSamplerState(s, kSampMaxAnisotropy, m.caps.maxAnisotropy);
    }
    // Only stage 0 modulates texture with the current colour and alpha. Disabling stage 1 ends the
    // stage chain there.
    for (uint32_t s = 0; s < kStages; ++s) {
        const uint32_t op = s == 0 ? kTopModulate : kTopDisable;
        SetTextureStageState(s, kTssColorOp, op);
        SetTextureStageState(s, kTssColorArg1, kTaTexture);
        SetTextureStageState(s, kTssColorArg2, kTaCurrent);
        SetTextureStageState(s, kTssAlphaOp, op);
        SetTextureStageState(s, kTssAlphaArg1, kTaTexture);
        SetTextureStageState(s, kTssAlphaArg2, kTaCurrent);
    }
    // The default block copies sampler and stage states after the defaults are applied, not the
    // device's original values.
    std::memcpy(m.defaultBlock.samplerStates, m.samplerStates, sizeof m.samplerStates);
    std::memcpy(m.defaultBlock.stageStates, m.stageStates, sizeof m.stageStates);
    m.defaultBlock.blendType = 0;
    // The default flags mean blend preset 0, with alpha test, filtering, z test and z write
    // enabled when the block is applied.
    m.defaultBlock.alphaTest = m.defaultBlock.filter = m.defaultBlock.zTest = m.defaultBlock.zWrite = 1;
}

// Pushes the whole cache to the device after creation or reset. It sets the viewport, rebinds
// depth-stencil, reapplies the camera, writes every listed state, and clears the render target.
void RestoreStates() {
    Module& m = M();
    if (!m.device) return;
    // The viewport comes from the cache, which ResetStateCache set from the screen size.
    m.device->SetViewport(&m.viewport);
    if (m.depthStencil && m.rebindDepthStencil) m.rebindDepthStencil(m.depthStencil);
    if (m.camera != -1) VelaCamera::Apply(static_cast<uint32_t>(m.camera));
    // States are written directly, not through the setters, because the cache already holds these
    // values and the setters would skip them.
    for (uint32_t id : kRenderStateIds) m.device->SetRenderState(id, m.renderStates[id]);
    for (uint32_t s = 0; s < kStages; ++s) {
        for (uint32_t id : kStageStateIds) m.device->SetTextureStageState(s, id, m.stageStates[s][id]);
    }
    for (uint32_t s = 0; s < kStages; ++s) {
        for (uint32_t id : kSamplerStateIds) m.device->SetSamplerState(s, id, m.samplerStates[s][id]);
    }
    // The render target is cleared to colour 0. Depth and stencil are not cleared.
    m.device->Clear(0, nullptr, kClearTarget, 0, 1.0f, 0);
}

// Returns the defaults snapshot from ResetStateCache, not the device's current state.
void GetStateBlock(StateBlock* block) {
    if (block) *block = M().defaultBlock;
}

// Applies a state block. Blend, filter, alpha test and z flags go through the helpers, then the
// block's stage and sampler values for every listed id are written.
void SetStateBlock(const StateBlock& block) {
    // A blendType of 8 or more is ignored by SetBlendingType, so the blend states stay as they
    // were.
    SetBlendingType(block.blendType);
    SetFilterEnable(block.filter != 0);
    SetAlphaTestEnable(block.alphaTest != 0);
    SetRenderState(kRsZEnable, block.zTest ? kZbTrue : kZbFalse);
    SetRenderState(kRsZWriteEnable, block.zWrite ? 1 : 0);
    // Sampler values are written after SetFilterEnable, so a block's stored min and mag filters
    // override the filter flag. The texel offset still follows the flag.
    for (uint32_t s = 0; s < kStages; ++s) {
        for (uint32_t id : kStageStateIds) SetTextureStageState(s, id, block.stageStates[s][id]);
        for (uint32_t id : kSamplerStateIds) SetSamplerState(s, id, block.samplerStates[s][id]);
    }
}

// Each non-null output receives 0.
void GetFogParameter(float* start, float* end, float* density) {
    // Nothing in the system sets fog values.
    if (start) *start = 0.0f;
    if (end) *end = 0.0f;
    if (density) *density = 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Frame

bool Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil, const Rect* rect) {
    // Clears the whole target when rect is null, otherwise just that rectangle. It returns false
    // without a device.
    Module& m = M();
    if (!m.device) return false;
    const DrawTimer timer(m);
    // The timer adds this clear's time to drawNs only when no scene is open.
    return Succeeded(m.device->Clear(rect ? 1 : 0, rect, flags, color, z, stencil));
}

// Nested calls only raise the count, and they report success without touching the device.
bool BeginScene() {
    Module& m = M();
    if (!m.device) return false;
    Result r = kOk;
    // Only the outermost call starts the scene timer and the device scene.
    if (m.sceneCount == 0) {
        m.sceneStart = std::chrono::steady_clock::now();
        r = m.device->BeginScene();
    }
    // The count rises even when the device's BeginScene fails, so the caller must still call
    // EndScene to balance it.
    ++m.sceneCount;
    return Succeeded(r);
}

// Ends the device scene only when the outermost level closes, and then adds the whole scene's time
// to drawNs.
void EndScene() {
    Module& m = M();
    // An extra end is ignored: counting below zero would keep every later scene from reaching the
    // device for the rest of the run.
    if (!m.device || m.sceneCount == 0) return;
    // For example, two Begins followed by two Ends reach the device once each, on the second End.
    if (--m.sceneCount == 0) {
        m.device->EndScene();
        m.drawNs += static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                              std::chrono::steady_clock::now() - m.sceneStart)
                                              .count());
    }
}

// Running total since startup. It is never reset here, so callers take differences between
// readings.
uint64_t DrawNanoseconds() { return M().drawNs; }

// Presents the back buffer and handles loss: an internal driver error exits the program, and a
// lost device either waits or is reset.
void Refresh(void* window) {
    Module& m = M();
    if (!m.device) return;
    // The timer covers the present and any wait or reset below, and adds them to drawNs when no
    // scene is open.
    const DrawTimer timer(m);
    const Result r = m.device->Present(nullptr, nullptr, window, nullptr);
    // An internal driver error ends the program through Vela::Exit.
    if (r == kErrDriverInternal) {
        Vela::Exit();
    } else if (r == kErrDeviceLost) {
        // A lost present checks whether the device can be reset yet.
        const Result level = m.device->TestCooperativeLevel();
        // Still lost: the call sleeps 10 ms and returns, and the next frame's Refresh checks
        // again.
        if (level == kErrDeviceLost) {
            plat::win::SleepMs(10);
        } else if (level == kErrDeviceNotReset) {
            ResetDevice(false);
        }
    }
}

// Resets the device with the current screen size and window mode. Without force it returns when
// the device reports it is usable. The hooks and RestoreStates run whether or not the reset
// succeeds.
void ResetDevice(bool force) {
    Module& m = M();
    if (!m.device) return;
    // force skips this check, so a size or mode change can reset a device that is still working.
    if (!force && Succeeded(m.device->TestCooperativeLevel())) return;
    int32_t width = 0, height = 0;
    bool windowed = true;
    Vela::GetScreenInfo(&width, &height, &windowed);
    // Both sets get the new size, so a later switch between windowed and full screen uses it.
    for (PresentParameters* p : {&m.windowParams, &m.fullScreenParams}) {
        p->backBufferWidth = static_cast<uint32_t>(width);
        p->backBufferHeight = static_cast<uint32_t>(height);
    }
    // The windowed flag from GetScreenInfo picks the parameter set.
    PresentParameters& params = windowed ? m.windowParams : m.fullScreenParams;
    // Lost hooks run before the back buffer is released and the device is reset, so modules can
    // release their own device resources first.
    CallHooks(true);
    if (m.backBuffer) m.backBuffer->Release();
    m.backBuffer = nullptr;
    // The back buffer reference is released before Reset is called.
    if (Failed(m.device->Reset(&params))) {
        // The reset is tried again every frame; one box tells the player, a box per frame would
        // leave no way to use the program.
        if (!m.resetFailureShown) Box("ERROR", "デバイスの復帰に失敗");
        m.resetFailureShown = true;
    } else {
        m.resetFailureShown = false;
    }
    // A new back buffer reference is taken even after a failed reset.
    FetchBackBuffer();
    // Reset hooks run before RestoreStates, so modules recreate their resources before the cached
    // states, depth binding and camera are applied again.
    CallHooks(false);
    // The state cache survives the reset unchanged and is pushed back to the device.
    RestoreStates();
}

// ---------------------------------------------------------------------------------------------
// Binding

void SetDepthStencilBinding(void* surface, DepthStencilRebind rebind) {
    // Only stores the surface and its rebind callback. Nothing is bound here; RestoreStates calls
    // rebind after each reset. A null rebind disables rebinding.
    Module& m = M();
    m.depthStencil = surface;
    m.rebindDepthStencil = rebind;
}

// Overrides the value SetFilterEnable chose until the next call to either function.
void SetTexelOffset(float offset) { M().texelOffset = offset; }
float GetTexelOffset() { return M().texelOffset; }

// A value of -1 is ignored, so the previous camera stays stored and applied.
void SetCamera(int32_t camera) {
    // Any other value is stored for RestoreStates and applied immediately.
    if (camera == -1) return;
    M().camera = camera;
    VelaCamera::Apply(static_cast<uint32_t>(camera));
}

// Clips dest to the cached viewport and trims source by the same proportion on each clipped side.
// It returns whether anything is left to draw.
bool ClipRect(Rect* dest, Rect* source) {
    if (!dest || !source) return false;
    // Widths and heights are right minus left and bottom minus top.
    const int32_t dw = dest->right - dest->left, dh = dest->bottom - dest->top;
    // An empty destination has nothing to clip and no ratio to take.
    if (dw <= 0 || dh <= 0) return false;
    // Source units per destination pixel. X uses double and Y uses float, so rounding can differ
    // slightly between the axes.
    const double ratioX = static_cast<double>(source->right - source->left) / dw;
    const float ratioY = static_cast<float>(source->bottom - source->top) / static_cast<float>(dh);
    // Clips against the cached viewport, which is the screen size set by ResetStateCache, not the
    // device's live viewport.
    const Viewport& vp = M().viewport;
    const int32_t left = static_cast<int32_t>(vp.x), top = static_cast<int32_t>(vp.y);
    const int32_t right = static_cast<int32_t>(vp.x + vp.width),
                  bottom = static_cast<int32_t>(vp.y + vp.height);
    // For example, dest {-10,0,90,100} with source {0,0,200,200} gives ratioX 2: source.left
    // becomes 20 and dest.left becomes 0. Trimmed amounts truncate toward zero.
    if (dest->left < left) {
        source->left += static_cast<int32_t>((left - dest->left) * ratioX);
        dest->left = left;
    }
    if (dest->top < top) {
        source->top += static_cast<int32_t>(static_cast<float>(top - dest->top) * ratioY);
        dest->top = top;
    }
    if (dest->right > right) {
        source->right -= static_cast<int32_t>((dest->right - right) * ratioX);
        dest->right = right;
    }
    if (dest->bottom > bottom) {
        source->bottom -= static_cast<int32_t>(static_cast<float>(dest->bottom - bottom) * ratioY);
        dest->bottom = bottom;
    }
    // A dest lying fully outside the viewport ends with right at or before left, or bottom at or
    // before top, and returns false. The rectangles are still modified in that case.
    return dest->right > dest->left && dest->bottom > dest->top;
}

// Replaces one module's hook pair. Out-of-range modules are ignored. Passing nulls removes the
// hooks, because CallHooks skips null functions.
void SetDeviceHooks(DeviceHook module, HookFunction onLost, HookFunction onReset) {
    const auto i = static_cast<size_t>(module);
    // The index is checked before the hook array is written.
    if (i >= static_cast<size_t>(DeviceHook::kCount)) return;
    M().hooks[i] = Hooks{onLost, onReset};
}

// Reads one module's hook pair into whichever outputs are non-null.
void GetDeviceHooks(DeviceHook module, HookFunction* onLost, HookFunction* onReset) {
    const auto i = static_cast<size_t>(module);
    const bool valid = i < static_cast<size_t>(DeviceHook::kCount);
    // An out-of-range module yields null for both outputs rather than reading past the array.
    if (onLost) *onLost = valid ? M().hooks[i].onLost : nullptr;
    if (onReset) *onReset = valid ? M().hooks[i].onReset : nullptr;
}

}  // namespace Vela3D
