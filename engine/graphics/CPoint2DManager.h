// Makes and lists the screen-space point batches and passes them the scissor rectangle, zoom and
// perspective.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager2D.h"
#include "engine/graphics/CPoint2D.h"

class CPoint2DManager : public CBaseManager2D {
  public:
    using CBaseManager2D::CBaseManager2D;

    // Room for `capacity` vertices; one reference for the caller, or null.
    virtual CPoint2D* Create(uint32_t capacity);
};
