// The state every graphics module keeps: one lock, built before the program's entry and destroyed at
// exit, and the module's one manager (null while absent). Initialize and Uninitialize make and destroy
// the manager; the device-loss hooks and the create and release functions run under the lock;
// per-object functions take none.
#pragma once

#include <new>
#include <utility>

#include "engine/core/CCriticalSection.h"
#include "engine/core/Vela3D.h"
#include "engine/graphics/CBaseObject.h"

template <class Manager>
class ManagerModule {
  public:
    // Makes the manager on the engine's device; false when it cannot be allocated. A module that
    // already has its manager keeps it.
    template <class... Args>
    bool Initialize(Args&&... args) {
        CCriticalSectionLock hold(lock_);
        if (!manager_)
            manager_ = new (std::nothrow) Manager(Vela3D::GetDevice(), std::forward<Args>(args)...);
        return manager_ != nullptr;
    }
    // Destroys the manager (releasing what it still lists); nothing when it is absent.
    void Uninitialize() {
        CCriticalSectionLock hold(lock_);
        Manager* m = manager_;
        manager_ = nullptr;
        delete m;
    }
    void OnLostDevice() {
        CCriticalSectionLock hold(lock_);
        if (manager_) manager_->OnLostDevice();
    }
    void OnResetDevice() {
        CCriticalSectionLock hold(lock_);
        if (manager_) manager_->OnResetDevice();
    }
    // Runs a create operation of the manager under the lock; null without a manager.
    template <class Fn>
    auto Create(Fn&& fn) -> decltype(fn(std::declval<Manager&>())) {
        CCriticalSectionLock hold(lock_);
        return manager_ ? fn(*manager_) : nullptr;
    }
    // Drops one reference of an object under the lock; null is ignored.
    void Release(CBaseObject* object) {
        if (!object) return;
        CCriticalSectionLock hold(lock_);
        object->Release();
    }
    Manager* Get() const { return manager_; }
    CCriticalSection& Lock() { return lock_; }

  private:
    CCriticalSection lock_;
    Manager* manager_ = nullptr;
};
