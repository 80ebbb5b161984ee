// The world-space line batch: untextured world-space vertex pairs, drawn as one line list under the world
// matrix of the batch's own transform object. A batch of capacity N holds (N - 1) / 2 lines.
#pragma once

#include "engine/graphics/ListBatch3D.h"

class CLine3D : public ListBatch3D<2> {
  public:
    explicit CLine3D(CBaseManager* manager);

  protected:
    // Ends at its last release.
    ~CLine3D() override;
};
