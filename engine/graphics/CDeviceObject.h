// The base of every object that a manager makes and that may hold device resources: it holds a
// reference on its manager and sits in the manager's list from construction to destruction, and it
// drops and rebuilds its device resources when the device is lost and reset.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseObject.h"
#include "platform/gpu/Device.h"

class CBaseManager;
class CTexture;

class CDeviceObject : public CBaseObject {
  public:
    // Takes a reference on `manager` and appends this object to its list (a null manager: neither).
    explicit CDeviceObject(CBaseManager* manager);

    // Each class drops its device resources on loss and rebuilds them on reset (an empty body where
    // a class holds none).
    virtual void OnLostDevice() = 0;
    virtual void OnResetDevice() = 0;
    // Binds the texture's device texture to a stage of the manager's device; null unbinds the stage.
    virtual void SetTexture(uint32_t stage, CTexture* texture);
    // The text of a result code, in a buffer of this object's own.
    virtual const char* GetErrorText(int32_t result);
    // The manager's device without a reference added (null without manager or device).
    virtual plat::gpu::Device* GetDevicePointer();
    virtual void* GetFocusWindow();

    CBaseManager* GetManager() const { return manager_; }

  protected:
    // Leaves the manager's list and drops the reference on it.
    ~CDeviceObject() override;

  private:
    friend class CBaseManager;
    // Called by a manager that ends while this object is still referenced elsewhere.
    void DetachManager(CBaseManager* manager);

    CBaseManager* manager_;
    char errorText_[256] = {};
};
