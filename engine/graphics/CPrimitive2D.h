// The screen-space triangle batch: triangles pass the 2-D pipeline, are clipped against the scissor
// rectangle when it is on, and are either kept in the order pushed or sorted by mean depth into
// buckets, the deepest drawn first. The base of the 2-D sprite.
#pragma once

#include <cstdint>

#include "engine/graphics/CBasePrimitive2D.h"

class CPrimitive2D : public CBasePrimitive2D {
  public:
    // Room of the shared clipping buffers: a triangle grows by at most one vertex per edge on its way
    // through the four edge clippers, so 16 vertices per stage and 32 output vertices hold any
    // clipped triangle with room to spare.
    static constexpr uint32_t kClipStageVertices = 16;
    static constexpr uint32_t kClipOutputVertices = 32;

    explicit CPrimitive2D(CBaseManager* manager);

    // Pushes `count` triangles of three vertices each.
    bool Push(const PrimitiveVertex2D* triangles, uint32_t count) override;
    void Begin() override;
    void End() override;
    void Rendering() override;

    // Writes the clipped triangle list to `out` and returns its vertex count (0 or a multiple of 3).
    virtual uint32_t Clip(PrimitiveVertex2D* out, const PrimitiveVertex2D* triangle);
    // One edge of the scissor rectangle (Sutherland-Hodgman): `count` polygon vertices in, the
    // clipped polygon out; returns its vertex count.
    virtual uint32_t ClipLeft(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count);
    virtual uint32_t ClipTop(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count);
    virtual uint32_t ClipRight(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count);
    virtual uint32_t ClipBottom(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count);
    // Copies the three vertices of `src` to `dst` through the 2-D pipeline.
    virtual void Transform(PrimitiveVertex2D* dst, const PrimitiveVertex2D* src);
    // `capacity` vertices with `stages` texture stages (0-4); `sort` orders the triangles by depth.
    virtual bool Create(uint32_t capacity, uint32_t stages, bool sort);
    // Gives the batch room for `capacity` vertices; the batch is empty afterwards.
    virtual bool Resize(uint32_t capacity);

  protected:
    // Ends at its last release.
    ~CPrimitive2D() override;

    // Allocates the store (and in sort mode the bucket heads) for the current capacity, logging and
    // returning false when an allocation fails.
    bool AllocateStorage();
    void LogBufferFailure(plat::gpu::Result r);
};
