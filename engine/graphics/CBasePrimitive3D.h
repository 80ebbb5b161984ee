// The world-space batch: queued vertices in system memory, copied once a frame into one dynamic
// vertex buffer and drawn with one call under the batch's world transform. No transform, clipping or
// sorting happens on the way in. Triangle, sprite, point and line batches of 3-D derive from it; the
// store refills the buffer after a device reset.
#pragma once

#include <cstdint>

#include "engine/graphics/CDeviceObject.h"
#include "engine/graphics/PrimitiveVertex.h"
#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {
class DeviceVertexBuffer;
}

class CBasePrimitive3D : public CDeviceObject {
  public:
    static constexpr uint32_t kMaxStages = 4;

    explicit CBasePrimitive3D(CBaseManager* manager);

    // Drops the vertex buffer; the store keeps the batch.
    void OnLostDevice() override;
    // Makes the vertex buffer again and refills it from the store.
    void OnResetDevice() override;

    virtual bool Push(const PrimitiveVertex3D* vertices, uint32_t count) = 0;
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual void Rendering() = 0;
    virtual uint32_t GetRequestedVertexCount();

    static uint32_t VertexSizeFor(uint32_t stages) { return 16 + 8 * stages; }
    static uint32_t FvfFor(uint32_t stages) {
        return plat::gpu::kFvfXyz | plat::gpu::kFvfDiffuse | (stages << plat::gpu::kFvfTexCountShift);
    }

    uint32_t GetStoredVertexCount() const { return stored_; }
    uint32_t GetCapacity() const { return capacity_; }
    uint32_t GetVertexSize() const { return vertexSize_; }
    uint32_t GetFvf() const { return fvf_; }
    uint32_t GetStageCount() const { return stages_; }
    plat::gpu::DeviceVertexBuffer* GetVertexBuffer() const { return vertexBuffer_; }

  protected:
    // Ends at its last release.
    ~CBasePrimitive3D() override;

    // The creation shared by every 3-D batch (and by the 2-D points and lines' own form of it):
    // layout, vertex buffer and store, with the log lines of a 3-D create; false on any failure.
    bool CreateBatch(const char* title, uint32_t capacity, uint32_t stages);
    void AppendVertex(const PrimitiveVertex3D& v);
    // Copies the store into the buffer under a discarding lock from 0 for the written bytes (0 bytes
    // lock the whole buffer); nothing without a buffer or when the lock fails.
    void UploadStore();
    // Draws the stored vertices as `count` primitives of `type` under `world`.
    void DrawStored(plat::gpu::PrimitiveType type, uint32_t count, const plat::gpu::Matrix& world);

    plat::gpu::DeviceVertexBuffer* vertexBuffer_ = nullptr;
    uint8_t* store_ = nullptr;
    uint32_t stages_ = 0;
    uint32_t fvf_ = 0;
    uint32_t bufferBytes_ = 0;
    uint32_t vertexSize_ = 0;
    uint32_t capacity_ = 0;
    uint32_t stored_ = 0;
    uint32_t writeOffset_ = 0;
    uint32_t requested_ = 0;
};
