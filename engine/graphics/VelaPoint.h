// The screen-space point batch module: plain functions over its one manager. The game creates no such
// batch; the engine starts and stops the module, takes it through device resets and gives it the 2-D
// zoom and pseudo-perspective.
#pragma once

#include "engine/graphics/BatchModule.h"

class CPoint2DManager;

using VelaPoint = BatchModule2D<CPoint2DManager>;
