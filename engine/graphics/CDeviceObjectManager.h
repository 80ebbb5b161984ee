// A manager of device-bound objects: device loss and reset reach every listed object, in list order.
#pragma once

#include "engine/graphics/CBaseManager.h"

class CDeviceObjectManager : public CBaseManager {
  public:
    using CBaseManager::CBaseManager;
    void OnLostDevice() override;
    void OnResetDevice() override;
};
