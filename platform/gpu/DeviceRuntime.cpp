/*
 * Builds the simulated adapter's description and answers the runtime's queries from a copy of it.
 * MakeDefaultAdapter fills in the modes, format lists and capabilities. ActiveAdapter holds the
 * description that Create copies into each new runtime, so SetAdapterConfig and
 * RestoreDefaultAdapter affect only runtimes created afterwards. CreateDevice checks the adapter,
 * the hook, the capabilities, the vertex-processing flags and the present parameters, in that
 * order, before it builds a Device and its swap chain.
 */
#include "platform/gpu/DeviceRuntime.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/gpu/Device.h"

namespace plat::gpu {

namespace {

// The HAL and reference capabilities both come from this function and differ only in deviceType.
Caps MakeCaps(DeviceType type) {
    Caps c;
    c.deviceType = type;
    c.caps2 = kCaps2CanAutoGenMipmap;
    c.devCaps = kDevCapsHwTransformAndLight | kDevCapsHwRasterization;
    c.rasterCaps = kRasterCapsDither | kRasterCapsZTest | kRasterCapsScissorTest | kRasterCapsDepthBias;
    c.zCmpCaps = kCmpCapsNever | kCmpCapsLess | kCmpCapsEqual | kCmpCapsLessEqual | kCmpCapsGreater |
                 kCmpCapsNotEqual | kCmpCapsGreaterEqual | kCmpCapsAlways;
    c.alphaCmpCaps = c.zCmpCaps;
    c.srcBlendCaps = kBlendCapsZero | kBlendCapsOne | kBlendCapsSrcColor | kBlendCapsInvSrcColor |
                     kBlendCapsSrcAlpha | kBlendCapsInvSrcAlpha | kBlendCapsDestAlpha |
                     kBlendCapsInvDestAlpha | kBlendCapsDestColor | kBlendCapsInvDestColor |
                     kBlendCapsSrcAlphaSat | kBlendCapsBothSrcAlpha | kBlendCapsBothInvSrcAlpha |
                     kBlendCapsBlendFactor;
    c.destBlendCaps = c.srcBlendCaps;
    c.textureCaps = kTextureCapsPerspective | kTextureCapsAlpha | kTextureCapsMipMap;
    c.textureFilterCaps = 0;
    c.textureAddressCaps = kAddressCapsWrap | kAddressCapsMirror | kAddressCapsClamp | kAddressCapsBorder |
                           kAddressCapsIndependentUV | kAddressCapsMirrorOnce;
    c.stencilCaps = kStencilCapsKeep | kStencilCapsZero | kStencilCapsReplace | kStencilCapsIncrSat |
                    kStencilCapsDecrSat | kStencilCapsInvert | kStencilCapsIncr | kStencilCapsDecr |
                    kStencilCapsTwoSided;
    c.maxTextureWidth = 4096;
    c.maxTextureHeight = 4096;
    c.maxTextureRepeat = 8192;
    c.maxTextureAspectRatio = 4096;
    c.maxAnisotropy = 1;
    c.maxVertexW = 1.0e10f;
    c.guardBandLeft = -8192.0f;
    c.guardBandTop = -8192.0f;
    c.guardBandRight = 8192.0f;
    c.guardBandBottom = 8192.0f;
    c.maxPointSize = 64.0f;
    c.maxPrimitiveCount = 0x00FFFFFF;
    c.maxVertexIndex = 0x00FFFFFF;
    c.maxTextureBlendStages = kMaxTextureStages;
    c.maxSimultaneousTextures = kMaxTextureStages;
    c.maxActiveLights = 8;
    c.maxVertexBlendMatrices = 4;
    c.maxVertexBlendMatrixIndex = 0;
    c.vertexShaderVersion = VertexShaderVersion(2, 0);
    c.maxVertexShaderConst = 256;
    c.pixelShaderVersion = PixelShaderVersion(2, 0);
    c.vs20DynamicFlowControlDepth = 24;
    c.vs20StaticFlowControlDepth = 4;
    return c;
}

AdapterConfig MakeDefaultAdapter() {
    AdapterConfig a;
    std::snprintf(a.identifier.driver, sizeof a.identifier.driver, "%s", "nuriha-soft");
    std::snprintf(a.identifier.description, sizeof a.identifier.description, "%s",
                  "Nuriha software rasterizer");
    std::snprintf(a.identifier.deviceName, sizeof a.identifier.deviceName, "%s", "\\\\.\\DISPLAY1");
    a.currentMode = DisplayMode{1920, 1080, 60, kFmtX8R8G8B8};
    // The usual modes of a desktop display, in both the 32-bit and the 16-bit format, so that the
    // game's 800 x 600 full screen finds its modes.
    static const uint32_t sizes[][2] = {{640, 480},  {800, 600},   {1024, 768},
                                        {1280, 720}, {1280, 1024}, {1920, 1080}};
    // Six sizes in two formats give nine modes per format. Each size is added at 60 Hz, and the
    // three sizes up to 1024 wide are also added at 75 Hz, in that order.
    for (Format f : {kFmtX8R8G8B8, kFmtR5G6B5}) {
        for (const auto& s : sizes) {
            a.modes.push_back(DisplayMode{s[0], s[1], 60, f});
            if (s[0] <= 1024) a.modes.push_back(DisplayMode{s[0], s[1], 75, f});
        }
    }
    // What the software rasterizer reads and writes.
    a.textureFormats = {kFmtR5G6B5,   kFmtX1R5G5B5, kFmtA1R5G5B5, kFmtA4R4G4B4,
                        kFmtA8R8G8B8, kFmtX8R8G8B8, kFmtX4R4G4B4};
    a.renderTargetFormats = {kFmtR5G6B5, kFmtA8R8G8B8, kFmtX8R8G8B8};
    a.depthStencilFormats = {kFmtD16};
    a.halCaps = MakeCaps(kDevTypeHal);
    a.refCaps = MakeCaps(kDevTypeRef);
    // 512 shifted left by 20 bits is 512 MiB.
    a.availableTextureMemory = 512u << 20;
    return a;
}

// A function-local static, built on first use and later replaced in place by SetAdapterConfig and
// RestoreDefaultAdapter.
AdapterConfig& ActiveAdapter() {
    static AdapterConfig config = MakeDefaultAdapter();
    return config;
}

bool IsDisplayFormat(Format f) { return f == kFmtX8R8G8B8 || f == kFmtX1R5G5B5 || f == kFmtR5G6B5; }

bool Contains(const std::vector<Format>& list, Format f) {
    return std::find(list.begin(), list.end(), f) != list.end();
}

}  // namespace

// Refuses any other interface version; if allocation fails, the nothrow new also yields null.
DeviceRuntime* DeviceRuntime::Create(uint32_t sdkVersion) {
    if (sdkVersion != kSdkVersion) return nullptr;
    // The runtime copies the active description, so later changes to it do not reach this runtime.
    return new (std::nothrow) DeviceRuntime(ActiveAdapter());
}

// A separate static built once, so it still reports the built-in description after
// SetAdapterConfig has replaced the active one.
const AdapterConfig& DeviceRuntime::DefaultAdapter() {
    static const AdapterConfig config = MakeDefaultAdapter();
    return config;
}

void DeviceRuntime::SetAdapterConfig(const AdapterConfig& config) { ActiveAdapter() = config; }

void DeviceRuntime::RestoreDefaultAdapter() { ActiveAdapter() = MakeDefaultAdapter(); }

uint32_t DeviceRuntime::AddRef() { return ++refs_; }

// Deletes itself when the last reference goes; the count starts at 1 from Create.
uint32_t DeviceRuntime::Release() {
    const uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
}

Result DeviceRuntime::GetAdapterIdentifier(uint32_t adapter, uint32_t, AdapterIdentifier* out) const {
    if (adapter != 0 || !out) return kErrInvalidCall;
    *out = config_.identifier;
    return kOk;
}

uint32_t DeviceRuntime::GetAdapterModeCount(uint32_t adapter, Format format) const {
    if (adapter != 0) return 0;
    // Counts only the modes whose format matches. With the default description each of the two
    // display formats gives 9, and any other format gives 0.
    return static_cast<uint32_t>(std::count_if(config_.modes.begin(), config_.modes.end(),
                                               [&](const DisplayMode& m) { return m.format == format; }));
}

Result DeviceRuntime::EnumAdapterModes(uint32_t adapter, Format format, uint32_t index,
                                       DisplayMode* out) const {
    if (adapter != 0 || !out) return kErrInvalidCall;
    uint32_t n = 0;
    for (const DisplayMode& m : config_.modes) {
        if (m.format != format) continue;
        // n counts matching modes only, so index is a position within one format's list. For
        // R5G6B5, index 1 is 640 x 480 at 75 Hz, and index 9 or beyond fails.
        if (n++ == index) {
            *out = m;
            return kOk;
        }
    }
    return kErrInvalidCall;
}

Result DeviceRuntime::GetAdapterDisplayMode(uint32_t adapter, DisplayMode* out) const {
    if (adapter != 0 || !out) return kErrInvalidCall;
    *out = config_.currentMode;
    return kOk;
}

Result DeviceRuntime::CheckDeviceFormat(uint32_t adapter, DeviceType, Format adapterFormat, uint32_t usage,
                                        ResourceType type, Format checkFormat) const {
    // The display format must be one of the three display formats; otherwise the call itself is
    // invalid, not merely unavailable.
    if (adapter != 0 || !IsDisplayFormat(adapterFormat)) return kErrInvalidCall;
    const std::vector<Format>* list = &config_.textureFormats;
    // Usage picks the list. Depth-stencil wins over render target, so any format with that bit set
    // is checked against depthStencilFormats.
    if (usage & kUsageDepthStencil) {
        list = &config_.depthStencilFormats;
    } else if (usage & kUsageRenderTarget) {
        list = &config_.renderTargetFormats;
    } else if (type == kRtypeSurface) {
        // Plain surfaces take every colour format the device converts.
        return Contains(config_.textureFormats, checkFormat) ||
                       Contains(config_.renderTargetFormats, checkFormat)
                   ? kOk
                   : kErrNotAvailable;
    }
    // The lists apply only to textures and surfaces; for example, a vertex buffer type with
    // depth-stencil usage gets kErrNotAvailable here.
    if (type != kRtypeTexture && type != kRtypeSurface) return kErrNotAvailable;
    // Example: D16 with no usage on a texture is looked up in textureFormats, is not found there,
    // and gives kErrNotAvailable.
    return Contains(*list, checkFormat) ? kOk : kErrNotAvailable;
}

Result DeviceRuntime::GetDeviceCaps(uint32_t adapter, DeviceType deviceType, Caps* out) const {
    if (adapter != 0 || !out) return kErrInvalidCall;
    if (deviceType == kDevTypeHal) {
        *out = config_.halCaps;
    } else if (deviceType == kDevTypeRef) {
        *out = config_.refCaps;
    } else {
        return kErrNotAvailable;
    }
    return kOk;
}

Result DeviceRuntime::CreateDevice(uint32_t adapter, DeviceType deviceType, void* focusWindow,
                                   uint32_t behaviorFlags, PresentParameters* params, Device** out) {
    // *out is cleared first, so the caller sees null after any later failure.
    if (!out) return kErrInvalidCall;
    *out = nullptr;
    if (adapter != 0 || !params) return kErrInvalidCall;
    // The hook runs before the capability and flag checks, so a test sees every attempt, including
    // ones that would fail afterwards.
    if (config_.onCreateDevice) {
        const Result r = config_.onCreateDevice(deviceType, behaviorFlags);
        if (Failed(r)) return r;
    }
    Caps caps;
    if (Failed(GetDeviceCaps(adapter, deviceType, &caps))) return kErrNotAvailable;
    // Masks out the three vertex-processing bits. The result must equal exactly one of them, so
    // having none set, or two set (such as software plus hardware), is invalid.
    const uint32_t vp = behaviorFlags & (kCreateSoftwareVertexProcessing | kCreateHardwareVertexProcessing |
                                         kCreateMixedVertexProcessing);
    // Exactly one kind of vertex processing; hardware or mixed needs hardware transform and lighting.
    if (vp != kCreateSoftwareVertexProcessing && vp != kCreateHardwareVertexProcessing &&
        vp != kCreateMixedVertexProcessing) {
        return kErrInvalidCall;
    }
    if (vp != kCreateSoftwareVertexProcessing && !(caps.devCaps & kDevCapsHwTransformAndLight)) {
        return kErrInvalidCall;
    }
    if (deviceType == kDevTypeHal && !(caps.devCaps & kDevCapsHwRasterization)) return kErrNotAvailable;
    // The present parameters are validated against the adapter description before anything is
    // allocated.
    const Result valid = Device::ValidatePresentParameters(config_, params);
    if (Failed(valid)) return valid;
    Device* device = new (std::nothrow) Device(config_, deviceType, focusWindow, behaviorFlags);
    if (!device) return kErrOutOfMemory;
    // The device keeps the HAL or reference capabilities looked up above.
    device->caps_ = caps;
    const Result r = device->CreateSwapChain(*params);
    if (Failed(r)) {
        // If the swap chain fails, the device's initial reference is released and the swap chain's
        // result is returned, leaving *out null.
        device->Release();
        return r;
    }
    *out = device;
    return kOk;
}

}  // namespace plat::gpu
