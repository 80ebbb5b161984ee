// The world-space point batch module: plain functions over its one manager, which the engine starts and
// stops and takes through device resets.
#pragma once

#include "engine/graphics/BatchModule.h"

class CPoint3DManager;

using VelaPoint3D = BatchModule<CPoint3DManager>;
