// The screen-space line batch: untextured vertex pairs snapped to whole pixels, passed through the
// 2-D pipeline, cut at the scissor rectangle, and drawn as one line list.
#pragma once

#include <cstdint>

#include "engine/graphics/CBasePrimitive2D.h"

class CLine2D : public CBasePrimitive2D {
  public:
    explicit CLine2D(CBaseManager* manager);

    // Pushes `count` lines of two vertices each. The test refuses a line that would reach the
    // capacity, so a batch of capacity N holds (N - 1) / 2 lines.
    bool Push(const PrimitiveVertex2D* lines, uint32_t count) override;
    // Empties the batch; the requested count keeps counting from creation.
    void Begin() override;
    // Copies the batch into the vertex buffer (also when it is empty).
    void End() override;
    void Rendering() override;
    // Writes the clipped line to `out`; returns 2, or 0 when nothing of it is left.
    virtual uint32_t Clip(PrimitiveVertex2D* out, const PrimitiveVertex2D* line);
    // One edge of the scissor rectangle: the two ends in (`count` 2, or 0 for nothing), the part
    // inside the edge out; returns 2 or 0.
    virtual uint32_t ClipLeft(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count);
    virtual uint32_t ClipTop(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count);
    virtual uint32_t ClipRight(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count);
    virtual uint32_t ClipBottom(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count);
    // Copies both ends through the snap to whole pixels and the 2-D pipeline.
    virtual void Transform(PrimitiveVertex2D* dst, const PrimitiveVertex2D* src);
    virtual bool Create(uint32_t capacity);

  protected:
    // Ends at its last release.
    ~CLine2D() override;
};
