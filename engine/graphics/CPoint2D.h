// The screen-space point batch: single untextured vertices snapped to whole pixels, passed through
// the 2-D pipeline, dropped outside the scissor rectangle, and drawn as one point list.
#pragma once

#include <cstdint>

#include "engine/graphics/CBasePrimitive2D.h"

class CPoint2D : public CBasePrimitive2D {
  public:
    explicit CPoint2D(CBaseManager* manager);

    // Pushes `count` points. The test refuses a point that would fill the last place, so a batch of
    // capacity N holds N - 1 points.
    bool Push(const PrimitiveVertex2D* points, uint32_t count) override;
    // Empties the batch; the requested count keeps counting from creation.
    void Begin() override;
    // Copies the batch into the vertex buffer (also when it is empty).
    void End() override;
    void Rendering() override;
    // Copies one vertex through the snap to whole pixels and the 2-D pipeline.
    virtual void Transform(PrimitiveVertex2D* dst, const PrimitiveVertex2D* src);
    virtual bool Create(uint32_t capacity);

  protected:
    // Ends at its last release.
    ~CPoint2D() override;
};
