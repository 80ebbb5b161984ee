// Makes and lists the world-space point batches.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager3D.h"
#include "engine/graphics/CPoint3D.h"

class CPoint3DManager : public CBaseManager3D {
  public:
    using CBaseManager3D::CBaseManager3D;

    // Room for `capacity` vertices; one reference for the caller, or null.
    virtual CPoint3D* Create(uint32_t capacity);
};
