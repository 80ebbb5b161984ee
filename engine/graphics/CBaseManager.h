// The base of every object manager: a list of the objects it made, holding one reference on each
// (the creation reference, handed to the caller), and one reference on the device.
#pragma once

#include "engine/graphics/CBaseList.h"
#include "platform/gpu/Device.h"

class CBaseManager : public CBaseList {
  public:
    // Takes a reference on `device` (which may be null: a manager without a device).
    explicit CBaseManager(plat::gpu::Device* device);
    // Releases every listed object once, in list order, then the device. An object that is still
    // referenced afterwards is taken off the list and cut loose from this manager, so its last
    // release later touches nothing of it.
    ~CBaseManager() override;

    // The device with a reference added; false without one.
    virtual bool GetDevice(plat::gpu::Device** device);
    virtual plat::gpu::Device* GetDevicePointer();
    // The focus window the device was created for; null without a device.
    virtual void* GetFocusWindow();
    virtual void OnLostDevice() {}
    virtual void OnResetDevice() {}

  private:
    plat::gpu::Device* device_;
};
