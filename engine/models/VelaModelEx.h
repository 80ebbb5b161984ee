// The model module: the one model manager, made on the engine's device at start and destroyed at
// end, with the device-reset hooks that reach every live model. This game creates no model; tools
// and tests do, through the two create functions.
#pragma once

#include <cstdint>

class CModelExManager;

namespace LibModel {
class CModel;
}

namespace VelaModelEx {
// Makes the manager on Vela3D's device and joins the device-reset sequence; false without a manager.
bool Initialize();
// Destroys the manager: models nobody holds go with it, models still held are cut loose from it.
void Uninitialize();
bool IsStarted();
// Without a manager these do nothing.
void OnLostDevice();
void OnResetDevice();
// A model with one reference for the caller (give it back with Release), or null; null also
// without a manager.
LibModel::CModel* CreateFromFile(const char* fileName, uint16_t vsMajor, uint16_t vsMinor, uint32_t textureKind,
                                 uint32_t colorKey);
LibModel::CModel* CreateFromMemory(const void* data, uint32_t size, uint16_t vsMajor, uint16_t vsMinor,
                                   uint32_t textureKind, uint32_t colorKey);
CModelExManager* GetManager();
}  // namespace VelaModelEx
