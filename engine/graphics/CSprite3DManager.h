// Makes and lists the world-space sprites.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager3D.h"
#include "engine/graphics/CSprite3D.h"

class CSprite3DManager : public CBaseManager3D {
  public:
    using CBaseManager3D::CBaseManager3D;

    // `capacity` vertices, `stages` texture stages (0-4); one reference for the caller, or null.
    virtual CSprite3D* Create(uint32_t capacity, uint32_t stages);
};
