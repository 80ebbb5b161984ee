// The world-space line batch: untextured world-space vertex pairs, drawn as one line list under the world
// matrix of the batch's own transform object.
#pragma once

#include <cstdint>

#include "engine/core/CStyle.h"
#include "engine/graphics/CBasePrimitive3D.h"

class CLine3D : public CBasePrimitive3D {
  public:
    explicit CLine3D(CBaseManager* manager);

    // Pushes `count` lines. The test refuses one that would reach the capacity, so a batch of
    // capacity N holds (N - 1) / 2 lines.
    bool Push(const PrimitiveVertex3D* vertices, uint32_t count) override;
    // Empties the batch; the requested count keeps counting from creation.
    void Begin() override;
    // Copies the batch into the vertex buffer (also when it is empty).
    void End() override;
    void Rendering() override;
    virtual bool Create(uint32_t capacity);

    // The batch's world transform.
    CStyle* GetStyle() { return &style_; }

  protected:
    // Ends at its last release.
    ~CLine3D() override;

    CStyle style_;
};
