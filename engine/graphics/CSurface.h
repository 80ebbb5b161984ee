// Placeholder until the surfaces module lands: what the device module asks of an engine surface.
#pragma once
class CSurface {
  public:
    // Binds the surface as the device's depth-stencil surface.
    bool SetDepthStencil() { return true; }
};
