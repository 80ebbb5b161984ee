// Makes and lists the screen-space sprites and passes them the scissor rectangle, zoom and perspective.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager2D.h"
#include "engine/graphics/CSprite2D.h"

class CSprite2DManager : public CBaseManager2D {
  public:
    using CBaseManager2D::CBaseManager2D;

    // `capacity` vertices (six per quad), `stages` texture stages (0-4), `sort` by depth; one reference
    // for the caller, or null (nothing of a failed sprite stays listed).
    virtual CSprite2D* Create(uint32_t capacity, uint32_t stages, bool sort);
};
