#include "engine/graphics/CDeviceObjectManager.h"

#include "engine/graphics/CDeviceObject.h"

// Only device objects enter a manager's list (their constructor puts them there).
void CDeviceObjectManager::OnLostDevice() {
    for (CBaseObject* o = Top(); o; o = Next(o)) static_cast<CDeviceObject*>(o)->OnLostDevice();
}

void CDeviceObjectManager::OnResetDevice() {
    for (CBaseObject* o = Top(); o; o = Next(o)) static_cast<CDeviceObject*>(o)->OnResetDevice();
}
