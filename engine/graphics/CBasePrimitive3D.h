// The world-space batch: queued vertices in system memory, copied once a frame into one dynamic
// vertex buffer (the store and the buffer are the common batch's) and drawn with one call under the
// world matrix of the batch's own transform object. No transform, clipping or sorting happens on the
// way in. Triangle, sprite, point and line batches of 3-D derive from it.
#pragma once

#include <cstdint>

#include "engine/core/CStyle.h"
#include "engine/graphics/CBasePrimitive.h"
#include "engine/graphics/PrimitiveVertex.h"
#include "platform/gpu/GpuTypes.h"

class CBasePrimitive3D : public CBasePrimitive {
  public:
    explicit CBasePrimitive3D(CBaseManager* manager);

    virtual bool Push(const PrimitiveVertex3D* vertices, uint32_t count) = 0;

    static constexpr uint32_t kPositionBytes = 16;
    static constexpr uint32_t kPositionFormat = plat::gpu::kFvfXyz | plat::gpu::kFvfDiffuse;
    static uint32_t VertexSizeFor(uint32_t stages) { return LayoutSize(kPositionBytes, stages); }
    static uint32_t FvfFor(uint32_t stages) { return LayoutFormat(kPositionFormat, stages); }

    // The batch's world transform.
    CStyle* GetStyle() { return &style_; }

  protected:
    // Ends at its last release.
    ~CBasePrimitive3D() override;

    // The creation shared by every 3-D batch: layout, vertex buffer and store, with the log lines of a
    // 3-D create; false on any failure.
    bool CreateBatch(const char* title, uint32_t capacity, uint32_t stages);
    // Copies the store into the buffer under a discarding lock from 0 for the written bytes (0 bytes
    // lock the whole buffer); nothing without a store or a buffer, or when the lock fails.
    void UploadStore();
    // Draws the stored vertices as `count` primitives of `type` under the batch's world transform.
    void DrawStored(plat::gpu::PrimitiveType type, uint32_t count);

    CStyle style_;
};
