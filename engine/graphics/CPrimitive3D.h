// The world-space triangle batch: triangles of three world-space vertices, drawn under the world
// matrix of the batch's own transform object. The base of the 3-D sprite.
#pragma once

#include <cstdint>

#include "engine/graphics/CBasePrimitive3D.h"

class CPrimitive3D : public CBasePrimitive3D {
  public:
    explicit CPrimitive3D(CBaseManager* manager);

    // Pushes `count` triangles of three vertices each.
    bool Push(const PrimitiveVertex3D* triangles, uint32_t count) override;
    void Begin() override;
    void End() override;
    void Rendering() override;
    // `capacity` vertices with `stages` texture stages (0-4).
    virtual bool Create(uint32_t capacity, uint32_t stages);

  protected:
    // Ends at its last release.
    ~CPrimitive3D() override;
};
