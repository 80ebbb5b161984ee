// Makes and lists the world-space line batches.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager3D.h"
#include "engine/graphics/CLine3D.h"

class CLine3DManager : public CBaseManager3D {
  public:
    using CBaseManager3D::CBaseManager3D;

    // Room for `capacity` vertices; one reference for the caller, or null.
    virtual CLine3D* Create(uint32_t capacity);
};
