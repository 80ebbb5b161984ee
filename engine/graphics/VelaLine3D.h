// The world-space line batch module: plain functions over its one manager, which the engine starts and
// stops and takes through device resets.
#pragma once

#include "engine/graphics/BatchModule.h"

class CLine3DManager;

using VelaLine3D = BatchModule<CLine3DManager>;
