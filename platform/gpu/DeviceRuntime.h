// The Direct3D object: the one display adapter (a simulated one, since pixels are made in software),
// its display modes, which formats it takes for which use, its capabilities, and device creation.
// The runtime is always available. What the adapter answers can be replaced for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

class Device;

// What the simulated adapter answers.
struct AdapterConfig {
    AdapterIdentifier identifier{};
    DisplayMode currentMode;
    // Every mode the adapter offers, in any display format; the survey asks per format.
    std::vector<DisplayMode> modes;
    // Formats accepted as plain textures, as render-target textures and surfaces, and as depth-stencil
    // surfaces.
    std::vector<Format> textureFormats;
    std::vector<Format> renderTargetFormats;
    std::vector<Format> depthStencilFormats;
    // The capabilities of the hardware device and of the reference device.
    Caps halCaps;
    Caps refCaps;
    uint32_t availableTextureMemory = 0;
    // Called before each device creation with its device type and behaviour flags; a failure result
    // makes that creation fail (tests use it to follow and steer the order of trials).
    std::function<Result(DeviceType, uint32_t behaviorFlags)> onCreateDevice;
};

class DeviceRuntime {
  public:
    // "Direct3DCreate9": null when the caller was built for another version of the interface.
    static DeviceRuntime* Create(uint32_t sdkVersion);

    // The adapter every runtime created from now on describes.
    static const AdapterConfig& DefaultAdapter();
    static void SetAdapterConfig(const AdapterConfig& config);
    static void RestoreDefaultAdapter();

    uint32_t AddRef();
    uint32_t Release();

    uint32_t GetAdapterCount() const { return 1; }
    Result GetAdapterIdentifier(uint32_t adapter, uint32_t flags, AdapterIdentifier* out) const;
    uint32_t GetAdapterModeCount(uint32_t adapter, Format format) const;
    Result EnumAdapterModes(uint32_t adapter, Format format, uint32_t index, DisplayMode* out) const;
    Result GetAdapterDisplayMode(uint32_t adapter, DisplayMode* out) const;
    // kOk when `checkFormat` may be used with `usage` for `type` on a display in `adapterFormat`,
    // kErrNotAvailable when not, kErrInvalidCall for a bad adapter or display format.
    Result CheckDeviceFormat(uint32_t adapter, DeviceType deviceType, Format adapterFormat, uint32_t usage,
                             ResourceType type, Format checkFormat) const;
    Result GetDeviceCaps(uint32_t adapter, DeviceType deviceType, Caps* out) const;
    Result CreateDevice(uint32_t adapter, DeviceType deviceType, void* focusWindow, uint32_t behaviorFlags,
                        PresentParameters* params, Device** out);

    const AdapterConfig& Config() const { return config_; }

  private:
    explicit DeviceRuntime(const AdapterConfig& config) : config_(config) {}
    ~DeviceRuntime() = default;

    AdapterConfig config_;
    uint32_t refs_ = 1;
};

}  // namespace plat::gpu
