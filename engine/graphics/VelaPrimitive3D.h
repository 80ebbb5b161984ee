// The world-space triangle batch module: plain functions over its one manager, which the engine starts and
// stops and takes through device resets.
#pragma once

#include "engine/graphics/BatchModule.h"

class CPrimitive3DManager;

using VelaPrimitive3D = BatchModule<CPrimitive3DManager>;
