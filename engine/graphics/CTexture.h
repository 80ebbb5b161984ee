// Placeholder until the textures module lands: what the device module asks of an engine texture.
#pragma once
#include "platform/gpu/DeviceTexture.h"
class CTexture {
  public:
    // The device texture with a reference added, null when there is none.
    void GetTexture(plat::gpu::DeviceTexture** out) { *out = nullptr; }
};
