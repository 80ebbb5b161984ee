// What every batch keeps, whatever its vertex: the store of queued vertices in system memory, the one
// dynamic vertex buffer it is copied into once a frame, the layout (stages, vertex size and format)
// and the counts. The screen-space and the world-space batch derive from it with their own vertex
// record and pipeline. The store refills the buffer after a device reset, so a batch survives the
// loss of the device without new pushes.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/graphics/CDeviceObject.h"
#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {
class DeviceVertexBuffer;
}

class CBasePrimitive : public CDeviceObject {
  public:
    static constexpr uint32_t kMaxStages = 4;

    // Drops the vertex buffer; the store keeps the batch.
    void OnLostDevice() override;
    // Makes the vertex buffer again and refills it from the store (End); nothing for a batch without
    // a store.
    void OnResetDevice() override;

    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual void Rendering() = 0;
    // Vertices offered since the last Begin (since creation for points and lines), counted before the
    // capacity test, so a caller can tell how large the batch should be.
    virtual uint32_t GetRequestedVertexCount();

    uint32_t GetStoredVertexCount() const { return stored_; }
    uint32_t GetCapacity() const { return capacity_; }
    uint32_t GetVertexSize() const { return vertexSize_; }
    uint32_t GetFvf() const { return fvf_; }
    uint32_t GetStageCount() const { return stages_; }
    plat::gpu::DeviceVertexBuffer* GetVertexBuffer() const { return vertexBuffer_; }

  protected:
    // `positionBytes` and `positionFormat`: the size and the format flags of a vertex record without
    // texture coordinates (position and colour); each stage adds a u, v pair.
    CBasePrimitive(CBaseManager* manager, uint32_t positionBytes, uint32_t positionFormat);
    // Ends at its last release.
    ~CBasePrimitive() override;

    static constexpr uint32_t LayoutSize(uint32_t positionBytes, uint32_t stages) {
        return positionBytes + 8 * stages;
    }
    static constexpr uint32_t LayoutFormat(uint32_t positionFormat, uint32_t stages) {
        return positionFormat | (stages << plat::gpu::kFvfTexCountShift);
    }

    // Sets the layout fields for `stages` and `capacity`.
    void SetLayout(uint32_t stages, uint32_t capacity);
    plat::gpu::Result CreateVertexBuffer();
    void ReleaseVertexBuffer();
    // The part of a plain batch's creation after its own checks: layout, vertex buffer and store (of
    // the vertices in the order pushed), logged; false on any failure.
    bool CreateStore(uint32_t capacity, uint32_t stages);
    // Appends one vertex, at the batch's vertex size, to a plain store.
    template <class Vertex>
    void AppendVertex(const Vertex& v) {
        std::memcpy(store_ + writeOffset_, &v, vertexSize_);
        writeOffset_ += vertexSize_;
        ++stored_;
    }
    // Copies `bytes` of the plain store into the vertex buffer under a discarding lock of `lockBytes`
    // (0 = the whole buffer); nothing without a buffer or when the lock fails.
    void UploadStore(uint32_t lockBytes, uint32_t bytes);
    // Draws the buffer as `count` primitives of `type`, under `world` when one is given (a world-space
    // batch); false when nothing was drawn (no device or no buffer).
    bool DrawBuffer(plat::gpu::PrimitiveType type, uint32_t count, const plat::gpu::Matrix* world);

    plat::gpu::DeviceVertexBuffer* vertexBuffer_ = nullptr;
    uint8_t* store_ = nullptr;  // plain: vertices; a sorting batch keeps its own records here
    uint32_t stages_ = 0;
    uint32_t fvf_ = 0;
    uint32_t bufferBytes_ = 0;
    uint32_t vertexSize_ = 0;
    uint32_t capacity_ = 0;
    uint32_t stored_ = 0;
    uint32_t writeOffset_ = 0;
    uint32_t requested_ = 0;

  private:
    uint32_t positionBytes_;
    uint32_t positionFormat_;
};
