// The screen-space batch: a store of queued vertices in system memory, copied once a frame into one
// dynamic vertex buffer and drawn with one call. Every vertex pushed passes the 2-D pipeline: the
// pseudo-perspective, the zoom, the scaling from virtual to real pixels and the half-pixel shift onto
// the pixel grid. Triangle, sprite, point and line batches derive from it. The store also refills the
// buffer after a device reset, so a batch survives the loss of the device without new pushes.
#pragma once

#include <cstdint>

#include "engine/graphics/CDeviceObject.h"
#include "engine/graphics/PrimitiveVertex.h"
#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {
class DeviceVertexBuffer;
}

class CBasePrimitive2D : public CDeviceObject {
  public:
    static constexpr uint32_t kMaxStages = 4;
    // Depth sorting: a triangle goes to one of these buckets by its mean depth.
    static constexpr uint32_t kBucketCount = 8191;
    // One sorted triangle: three vertices packed at the batch's vertex size (at most 156 bytes), then
    // the index of the next record of the same bucket.
    static constexpr uint32_t kSortRecordBytes = 160;
    static constexpr uint32_t kSortLinkOffset = 156;
    static constexpr uint32_t kNoRecord = 0xFFFFFFFFu;

    explicit CBasePrimitive2D(CBaseManager* manager);

    // Drops the vertex buffer; the store keeps the batch.
    void OnLostDevice() override;
    // Makes the vertex buffer again and refills it from the store.
    void OnResetDevice() override;

    // Queues `count` items (triangles, points or lines, each as consecutive vertices); false when the
    // batch is full (what was queued before stays).
    virtual bool Push(const PrimitiveVertex2D* vertices, uint32_t count) = 0;
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual void Rendering() = 0;
    // Vertices offered since the last Begin (since creation for points and lines), counted before the
    // capacity test, so a caller can tell how large the batch should be.
    virtual uint32_t GetRequestedVertexCount();
    // Left, top, right and bottom in whole pixels, or null to switch clipping off. Like the zoom and
    // the perspective it applies to later pushes only.
    virtual void SetScissoring(const plat::gpu::Rect* rect);
    virtual void SetPerspective(bool on, float centerX, float centerY, float strength);
    virtual void SetZoom(bool on, float centerX, float centerY, float scale);

    // Every field from a to b by t; the colour channel by channel, truncated.
    static void LerpVertex(const PrimitiveVertex2D& a, const PrimitiveVertex2D& b, PrimitiveVertex2D* out,
                           float t);

    // The batch's vertex layout for a number of texture stages.
    static uint32_t VertexSizeFor(uint32_t stages) { return 20 + 8 * stages; }
    static uint32_t FvfFor(uint32_t stages) {
        return plat::gpu::kFvfXyzRhw | plat::gpu::kFvfDiffuse | (stages << plat::gpu::kFvfTexCountShift);
    }

    uint32_t GetStoredVertexCount() const { return stored_; }
    uint32_t GetCapacity() const { return capacity_; }
    uint32_t GetVertexSize() const { return vertexSize_; }
    uint32_t GetFvf() const { return fvf_; }
    uint32_t GetStageCount() const { return stages_; }
    bool IsSorted() const { return sort_ != 0; }
    plat::gpu::DeviceVertexBuffer* GetVertexBuffer() const { return vertexBuffer_; }

  protected:
    // Ends at its last release.
    ~CBasePrimitive2D() override;

    // The creation of the unsorted, untextured batches (points and lines): layout, vertex buffer and
    // store, with the log lines of a world-space batch; false on any failure.
    bool CreatePlainBatch(const char* title, uint32_t capacity);
    // Sets the layout fields for `stages` and `capacity`.
    void SetLayout(uint32_t stages, uint32_t capacity);
    plat::gpu::Result CreateVertexBuffer();
    void ReleaseVertexBuffer();
    void FreeStorage();
    // The perspective (or the plain depth scaling), the zoom, and the move to real pixels.
    void TransformVertex(PrimitiveVertex2D* v) const;
    // Appends one vertex to a plain store.
    void AppendVertex(const PrimitiveVertex2D& v);
    // Copies `bytes` of the plain store into the vertex buffer under a discarding lock of `lockBytes`
    // (0 = the whole buffer); nothing without a buffer or when the lock fails.
    void UploadStore(uint32_t lockBytes, uint32_t bytes);
    // Draws the stored vertices as `count` primitives of `type`.
    void DrawStored(plat::gpu::PrimitiveType type, uint32_t count);

    plat::gpu::DeviceVertexBuffer* vertexBuffer_ = nullptr;
    uint32_t* bucketHeads_ = nullptr;  // sort mode: first record index of each bucket
    uint8_t* store_ = nullptr;         // plain mode: vertices; sort mode: triangle records
    uint32_t stages_ = 0;
    uint32_t fvf_ = 0;
    uint32_t bufferBytes_ = 0;
    uint32_t vertexSize_ = 0;
    uint32_t capacity_ = 0;
    uint32_t stored_ = 0;
    uint32_t writeOffset_ = 0;
    uint32_t requested_ = 0;
    uint8_t sort_ = 0;
    uint8_t perspective_ = 0;
    uint8_t zoom_ = 0;
    uint8_t scissor_ = 0;
    float perspectiveX_ = 0.0f, perspectiveY_ = 0.0f, perspectiveStrength_ = 0.0f;
    float zoomX_ = 0.0f, zoomY_ = 0.0f, zoomScale_ = 0.0f;
    float scissorLeft_ = 0.0f, scissorTop_ = 0.0f, scissorRight_ = 0.0f, scissorBottom_ = 0.0f;
};
