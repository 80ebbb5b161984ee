// A mesh's indices twice over: the 16-bit system-memory copy that lives as long as the mesh, and the
// device index buffer built from it, thrown away when the device is lost and rebuilt after a reset.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/CBaseObject.h"
#include "platform/gpu/Device.h"

namespace LibModel {

class CIndexBuffer : public CBaseObject {
  public:
    // A zero-filled copy of `count` indices.
    explicit CIndexBuffer(uint32_t count);

    virtual void OnLostDevice();
    virtual void OnResetDevice();
    // (Re)builds the device buffer from the copy for the vertex-shader version: system memory when
    // that version needs software processing, else the default pool. False (logged) when the device
    // refuses the buffer or its lock.
    virtual bool Create(uint16_t vsMajor, uint16_t vsMinor);
    virtual uint16_t* GetData() { return indices_.data(); }
    virtual uint32_t GetCount() const { return static_cast<uint32_t>(indices_.size()); }
    // Sets the device's indices; nothing without a device buffer.
    virtual void Bind();

    plat::gpu::DeviceIndexBuffer* GetDeviceBuffer() const { return buffer_; }

  protected:
    ~CIndexBuffer() override;

  private:
    void ReleaseDeviceBuffer();

    std::vector<uint16_t> indices_;
    plat::gpu::DeviceIndexBuffer* buffer_ = nullptr;
    uint16_t vsMajor_ = 0;
    uint16_t vsMinor_ = 0;
};

}  // namespace LibModel
