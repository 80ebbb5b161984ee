// Makes and lists the world-space triangle batches.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager3D.h"
#include "engine/graphics/CPrimitive3D.h"

class CPrimitive3DManager : public CBaseManager3D {
  public:
    using CBaseManager3D::CBaseManager3D;

    // `capacity` vertices, `stages` texture stages (0-4); one reference for the caller, or null.
    virtual CPrimitive3D* Create(uint32_t capacity, uint32_t stages);
};
