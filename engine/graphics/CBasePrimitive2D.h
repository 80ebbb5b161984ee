// The screen-space batch: a store of queued vertices in system memory, copied once a frame into one
// dynamic vertex buffer and drawn with one call (the store and the buffer are the common batch's).
// Every vertex pushed passes the 2-D pipeline: the pseudo-perspective, the zoom, the scaling from
// virtual to real pixels and the half-pixel shift onto the pixel grid. Triangle, sprite, point and
// line batches derive from it.
#pragma once

#include <cstdint>

#include "engine/graphics/CBasePrimitive.h"
#include "engine/graphics/PrimitiveVertex.h"
#include "platform/gpu/GpuTypes.h"

class CBasePrimitive2D : public CBasePrimitive {
  public:
    // Depth sorting: a triangle goes to one of these buckets by its mean depth.
    static constexpr uint32_t kBucketCount = 8191;
    // One sorted triangle: three vertices packed at the batch's vertex size (at most 156 bytes), then
    // the index of the next record of the same bucket.
    static constexpr uint32_t kSortRecordBytes = 160;
    static constexpr uint32_t kSortLinkOffset = 156;
    static constexpr uint32_t kNoRecord = 0xFFFFFFFFu;

    explicit CBasePrimitive2D(CBaseManager* manager);

    // Queues `count` items (triangles, points or lines, each as consecutive vertices); false when the
    // batch is full (what was queued before stays).
    virtual bool Push(const PrimitiveVertex2D* vertices, uint32_t count) = 0;
    // Left, top, right and bottom in whole pixels, or null to switch clipping off. Like the zoom and
    // the perspective it applies to later pushes only.
    virtual void SetScissoring(const plat::gpu::Rect* rect);
    virtual void SetPerspective(bool on, float centerX, float centerY, float strength);
    virtual void SetZoom(bool on, float centerX, float centerY, float scale);

    // Every field from a to b by t; the colour channel by channel, truncated.
    static void LerpVertex(const PrimitiveVertex2D& a, const PrimitiveVertex2D& b, PrimitiveVertex2D* out,
                           float t);

    // The batch's vertex layout for a number of texture stages.
    static constexpr uint32_t kPositionBytes = 20;
    static constexpr uint32_t kPositionFormat = plat::gpu::kFvfXyzRhw | plat::gpu::kFvfDiffuse;
    static uint32_t VertexSizeFor(uint32_t stages) { return LayoutSize(kPositionBytes, stages); }
    static uint32_t FvfFor(uint32_t stages) { return LayoutFormat(kPositionFormat, stages); }

    bool IsSorted() const { return sort_ != 0; }

  protected:
    // Ends at its last release.
    ~CBasePrimitive2D() override;

    // The creation of the unsorted, untextured batches (points and lines): layout, vertex buffer and
    // store, with the log lines of a world-space batch; false on any failure.
    bool CreatePlainBatch(const char* title, uint32_t capacity);
    // Frees the store (sort mode: of triangle records) and the bucket heads.
    void FreeStorage();
    // The perspective (or the plain depth scaling), the zoom, and the move to real pixels.
    void TransformVertex(PrimitiveVertex2D* v) const;
    // Draws the stored vertices as `count` primitives of `type`.
    void DrawStored(plat::gpu::PrimitiveType type, uint32_t count);

    uint32_t* bucketHeads_ = nullptr;  // sort mode: first record index of each bucket
    uint8_t sort_ = 0;
    uint8_t perspective_ = 0;
    uint8_t zoom_ = 0;
    uint8_t scissor_ = 0;
    float perspectiveX_ = 0.0f, perspectiveY_ = 0.0f, perspectiveStrength_ = 0.0f;
    float zoomX_ = 0.0f, zoomY_ = 0.0f, zoomScale_ = 0.0f;
    float scissorLeft_ = 0.0f, scissorTop_ = 0.0f, scissorRight_ = 0.0f, scissorBottom_ = 0.0f;
};
