// Makes and lists the screen-space triangle batches and passes them the scissor rectangle, zoom and
// perspective.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager2D.h"
#include "engine/graphics/CPrimitive2D.h"

class CPrimitive2DManager : public CBaseManager2D {
  public:
    using CBaseManager2D::CBaseManager2D;

    // `capacity` vertices, `stages` texture stages (0-4), `sort` by depth; one reference for the caller,
    // or null (nothing of a failed batch stays listed).
    virtual CPrimitive2D* Create(uint32_t capacity, uint32_t stages, bool sort);
};
