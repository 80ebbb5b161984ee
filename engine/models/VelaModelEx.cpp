#include "engine/models/VelaModelEx.h"

#include "engine/core/Vela3D.h"
#include "engine/models/CModelExManager.h"

namespace VelaModelEx {

namespace {
CModelExManager* manager = nullptr;
}

bool Initialize() {
    if (!manager) manager = new CModelExManager(Vela3D::GetDevice());
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kModelEx, OnLostDevice, OnResetDevice);
    return manager != nullptr;
}

void Uninitialize() {
    if (!manager) return;
    // A model still held by the program must not die under its holder: the manager's end releases
    // each listed model once, so each first gets that reference from us and is only cut loose.
    for (CBaseObject* o = manager->Top(); o; o = manager->Next(o)) o->AddRef();
    delete manager;
    manager = nullptr;
}

bool IsStarted() { return manager != nullptr; }

void OnLostDevice() {
    if (manager) manager->OnLostDevice();
}

void OnResetDevice() {
    if (manager) manager->OnResetDevice();
}

LibModel::CModel* CreateFromFile(const char* fileName, uint16_t vsMajor, uint16_t vsMinor, uint32_t textureKind,
                                 uint32_t colorKey) {
    return manager ? manager->CreateFromFile(fileName, vsMajor, vsMinor, textureKind, colorKey) : nullptr;
}

LibModel::CModel* CreateFromMemory(const void* data, uint32_t size, uint16_t vsMajor, uint16_t vsMinor,
                                   uint32_t textureKind, uint32_t colorKey) {
    return manager ? manager->CreateFromMemory(data, size, vsMajor, vsMinor, textureKind, colorKey) : nullptr;
}

CModelExManager* GetManager() { return manager; }

}  // namespace VelaModelEx
