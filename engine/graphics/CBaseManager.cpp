#include "engine/graphics/CBaseManager.h"

#include "engine/graphics/CDeviceObject.h"

CBaseManager::CBaseManager(plat::gpu::Device* device) : device_(device) {
    if (device_) device_->AddRef();
}

CBaseManager::~CBaseManager() {
    // The head is taken afresh each time: a release may destroy more than the object released (its
    // children), and those leave the list by themselves.
    while (CBaseObject* object = Top()) {
        if (object->Release() == 0) continue;
        Erase(object);
        if (auto* deviceObject = dynamic_cast<CDeviceObject*>(object)) deviceObject->DetachManager(this);
    }
    if (device_) device_->Release();
}

bool CBaseManager::GetDevice(plat::gpu::Device** device) {
    if (!device) return false;
    *device = device_;
    if (!device_) return false;
    device_->AddRef();
    return true;
}

plat::gpu::Device* CBaseManager::GetDevicePointer() { return device_; }

void* CBaseManager::GetFocusWindow() {
    if (!device_) return nullptr;
    plat::gpu::DeviceCreationParameters params;
    if (plat::gpu::Failed(device_->GetCreationParameters(&params))) return nullptr;
    return params.focusWindow;
}
