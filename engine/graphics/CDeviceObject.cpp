/*
 * Ties a device object to its manager for its whole life and forwards device, window and texture
 * requests to that manager. The constructor takes a reference on the manager and joins its list.
 * The destructor undoes both in the opposite order. DetachManager lets a manager that ends first
 * cut the link, after which every forward answers null or does nothing.
 */
#include "engine/graphics/CDeviceObject.h"

#include <cstring>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CBaseManager.h"
#include "engine/graphics/CTexture.h"

CDeviceObject::CDeviceObject(CBaseManager* manager) : manager_(manager) {
    if (manager_) {
        // The reference is taken before the object joins the list, so the manager outlives its
        // listing of this object.
        manager_->AddRef();
        manager_->Insert(this);
    }
}

CDeviceObject::~CDeviceObject() {
    if (manager_) {
        manager_->Erase(this);
        manager_->Release();
    }
}

void CDeviceObject::DetachManager(CBaseManager* manager) {
    if (manager_ == manager) manager_ = nullptr;
}

void CDeviceObject::SetTexture(uint32_t stage, CTexture* texture) {
    plat::gpu::Device* device = GetDevicePointer();
    if (!device) return;
    if (!texture) {
        device->SetTexture(stage, nullptr);
        return;
    }
    plat::gpu::DeviceTexture* t = nullptr;
    texture->GetTexture(&t);
    device->SetTexture(stage, t);
    // The device texture fetched from the CTexture is released once it is bound.
    if (t) t->Release();
}

const char* CDeviceObject::GetErrorText(int32_t result) {
    // Copying at most 255 bytes leaves the zeroed last byte in place, so the text stays terminated
    // even when longer.
    std::strncpy(errorText_, Vela3D::GetErrorText(result), sizeof errorText_ - 1);
    return errorText_;
}

plat::gpu::Device* CDeviceObject::GetDevicePointer() {
    return manager_ ? manager_->GetDevicePointer() : nullptr;
}

void* CDeviceObject::GetFocusWindow() { return manager_ ? manager_->GetFocusWindow() : nullptr; }
