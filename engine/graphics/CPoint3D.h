// The world-space point batch: single untextured world-space vertices, drawn as one point list under the
// world matrix of the batch's own transform object. A batch of capacity N holds N - 1 points.
#pragma once

#include "engine/graphics/ListBatch3D.h"

class CPoint3D : public ListBatch3D<1> {
  public:
    explicit CPoint3D(CBaseManager* manager);

  protected:
    // Ends at its last release.
    ~CPoint3D() override;
};
