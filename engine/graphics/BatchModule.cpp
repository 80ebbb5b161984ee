/*
 * Gives each batch manager type its module functions. One static ManagerModule per type holds that
 * type's manager, and every function passes on to it. Initialize registers the type's lost and
 * reset hooks with the device module, then creates the manager. The 2-D variant passes zoom and
 * perspective on only while a manager exists. The member bodies are defined here, so callers
 * elsewhere can use only the types instantiated at the end.
 */
#include "engine/graphics/BatchModule.h"

#include "engine/core/Vela3D.h"
#include "engine/graphics/CLine2DManager.h"
#include "engine/graphics/CLine3DManager.h"
#include "engine/graphics/CPoint2DManager.h"
#include "engine/graphics/CPoint3DManager.h"
#include "engine/graphics/CPrimitive2DManager.h"
#include "engine/graphics/CPrimitive3DManager.h"
#include "engine/graphics/ManagerModule.h"

namespace {
// One lock and one manager per module.
template <class Manager>
ManagerModule<Manager> module;

// Where each module's lost and reset hooks stand in the device module's fixed order.
template <class Manager>
constexpr Vela3D::DeviceHook kHook = Vela3D::DeviceHook::kCount;
// The primary value kCount means no hook. Each of the six managers instantiated below has its own
// specialization.
template <>
constexpr Vela3D::DeviceHook kHook<CLine2DManager> = Vela3D::DeviceHook::kLine;
template <>
constexpr Vela3D::DeviceHook kHook<CLine3DManager> = Vela3D::DeviceHook::kLine3D;
template <>
constexpr Vela3D::DeviceHook kHook<CPoint2DManager> = Vela3D::DeviceHook::kPoint;
template <>
constexpr Vela3D::DeviceHook kHook<CPoint3DManager> = Vela3D::DeviceHook::kPoint3D;
template <>
constexpr Vela3D::DeviceHook kHook<CPrimitive2DManager> = Vela3D::DeviceHook::kPrimitive;
template <>
constexpr Vela3D::DeviceHook kHook<CPrimitive3DManager> = Vela3D::DeviceHook::kPrimitive3D;
}  // namespace

template <class Manager>
bool BatchModule<Manager>::Initialize() {
    // Registration happens whether or not the manager is created on the next line.
    Vela3D::SetDeviceHooks(kHook<Manager>, &BatchModule::OnLostDevice, &BatchModule::OnResetDevice);
    return module<Manager>.Initialize();
}

template <class Manager>
void BatchModule<Manager>::Uninitialize() {
    module<Manager>.Uninitialize();
}

template <class Manager>
void BatchModule<Manager>::OnLostDevice() {
    module<Manager>.OnLostDevice();
}

template <class Manager>
void BatchModule<Manager>::OnResetDevice() {
    module<Manager>.OnResetDevice();
}

template <class Manager>
Manager* BatchModule<Manager>::GetManager() {
    return module<Manager>.Get();
}

template <class Manager>
void BatchModule2D<Manager>::SetZoom(bool on, float centerX, float centerY, float scale) {
    if (Manager* m = module<Manager>.Get()) m->SetZoom(on, centerX, centerY, scale);
}

template <class Manager>
void BatchModule2D<Manager>::SetPerspective(bool on, float centerX, float centerY, float strength) {
    if (Manager* m = module<Manager>.Get()) m->SetPerspective(on, centerX, centerY, strength);
}

// Without these explicit instantiations, callers in other files would find no member bodies at
// link time. Instantiating the 2-D class instantiates only its own members, so its base is listed
// separately. The 3-D managers get no zoom or perspective class.
template class BatchModule<CLine2DManager>;
template class BatchModule<CPoint2DManager>;
template class BatchModule<CPrimitive2DManager>;
template class BatchModule2D<CLine2DManager>;
template class BatchModule2D<CPoint2DManager>;
template class BatchModule2D<CPrimitive2DManager>;
template class BatchModule<CLine3DManager>;
template class BatchModule<CPoint3DManager>;
template class BatchModule<CPrimitive3DManager>;
