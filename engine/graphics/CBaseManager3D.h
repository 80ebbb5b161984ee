// The base of the managers of world-space batches; it adds nothing to the device-object manager.
#pragma once

#include "engine/graphics/CDeviceObjectManager.h"

class CBaseManager3D : public CDeviceObjectManager {
  public:
    using CDeviceObjectManager::CDeviceObjectManager;
};
