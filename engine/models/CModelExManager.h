// The manager of the X-file models: every live model sits in its list and hears of device loss and
// reset; its two create operations read a model and then load the textures its materials name.
#pragma once

#include <cstdint>

#include "engine/graphics/CDeviceObjectManager.h"

namespace LibModel {
class CModel;
}

class CModelExManager : public CDeviceObjectManager {
  public:
    using CDeviceObjectManager::CDeviceObjectManager;

    // A model with one reference for the caller, or null (the loader has logged why).
    virtual LibModel::CModel* CreateFromMemory(const void* data, uint32_t size, uint16_t vsMajor, uint16_t vsMinor,
                                               uint32_t textureKind, uint32_t colorKey);
    virtual LibModel::CModel* CreateFromFile(const char* fileName, uint16_t vsMajor, uint16_t vsMinor,
                                             uint32_t textureKind, uint32_t colorKey);
};
