/*
 * Keeps cameras in a fixed table allocated by Initialize, where each handle is a slot index.
 * Create claims the lowest free slot with one reference, and Release clears the slot when its
 * count reaches zero. A camera is built in order: CreateProjection sets its projection, LookAt
 * feeds its style, and Update copies the style's view and position and combines view with
 * projection. Apply makes the camera current: it copies the slot, derives the inverse
 * view-projection and the frustum that IsVisibleBox tests, and passes view and projection to the
 * device. The lock guards only Initialize, Uninitialize, Create and Release; the per-camera calls
 * and the queries run without it.
 */
#include "engine/core/VelaCamera.h"

#include <cstddef>
#include <new>

#include "engine/core/CCriticalSection.h"
#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "platform/d3dx/D3dxMath.h"
#include "platform/gpu/Device.h"

namespace VelaCamera {

namespace {

// The table comes from the core's zero-filling allocator, whose blocks are aligned for any
// fundamental type; the slots' matrices need 16 bytes.
static_assert(alignof(CameraSlot) <= alignof(std::max_align_t));

CCriticalSection lock;
// slotCount stays 0 while no table exists, so Find rejects every handle before Initialize and
// after Uninitialize.
CameraSlot* slots = nullptr;
uint32_t slotCount = 0;

// The current camera.
CMatrix currentProjection;
CMatrix currentView;
CMatrix currentViewProjection;
// Derived only in Apply, from currentViewProjection; it is the matrix the frustum is built
// through.
CMatrix currentInverseViewProjection;
CVector3 currentPosition;
// The view volume of the camera last applied, read by IsVisibleBox; Initialize resets it to a
// default box.
VelaCollision::BoxVolume frustum;

// Returns a slot to its free state with identity matrices and zero lens values; Create calls it
// before claiming, so a reused slot never keeps an earlier camera's data.
void ClearSlot(CameraSlot* s) {
    s->used = 0;
    s->referenceCount = 0;
    s->projection.Identity();
    s->view.Identity();
    s->viewProjection.Identity();
    s->position.Set(0.0f, 0.0f, 0.0f);
    s->style.Reset();
    s->fov = s->aspect = s->zNear = s->zFar = 0.0f;
}

// Every operation takes a handle from the game; one outside the table or on a free slot is ignored
// rather than followed into memory that is not a camera.
CameraSlot* Find(CameraHandle handle) {
    // A handle at or beyond slotCount, or on a slot whose used flag is 0, yields null, and every
    // caller then returns without acting.
    if (!slots || handle >= slotCount || !slots[handle].used) return nullptr;
    return &slots[handle];
}

// The device keeps its own copy of the view and projection for its fixed-function transforms. Before
// the device exists (or after it is gone) the camera still becomes current; a device reset applies it
// again.
void SetDeviceTransforms(const CMatrix& view, const CMatrix& projection) {
    plat::gpu::Device* device = Vela3D::GetDevice();
    // With no device the camera still becomes current in the globals; only the device copy is
    // skipped.
    if (!device) return;
    const plat::gpu::Matrix v = view.ToDevice();
    const plat::gpu::Matrix p = projection.ToDevice();
    device->SetTransform(plat::gpu::kTsView, &v);
    device->SetTransform(plat::gpu::kTsProjection, &p);
}

void FreeTable() {
    Vela::MemoryFree(slots);
    slots = nullptr;
    // Zeroing the count together with the pointer keeps Find's bounds test consistent with the
    // freed table.
    slotCount = 0;
}

}  // namespace

bool Initialize() {
    CCriticalSectionLock hold(lock);
    // A second Initialize discards the old table, so every handle issued before it becomes
    // invalid.
    FreeTable();
    void* block = Vela::MemoryAlloc(static_cast<uint32_t>(sizeof(CameraSlot) * kSlotCount));
    if (!block) return false;
    slots = static_cast<CameraSlot*>(block);
    slotCount = kSlotCount;
    // Placement new constructs each slot in the raw block before ClearSlot gives it its free-state
    // values.
    for (uint32_t i = 0; i < slotCount; ++i) ClearSlot(new (&slots[i]) CameraSlot);
    currentProjection.Identity();
    currentView.Identity();
    currentViewProjection.Identity();
    currentInverseViewProjection.Identity();
    currentPosition.Set(0.0f, 0.0f, 0.0f);
    frustum = VelaCollision::BoxVolume{};
    return true;
}

void Uninitialize() {
    CCriticalSectionLock hold(lock);
    if (!slots) return;
    for (uint32_t i = 0; i < slotCount; ++i) {
        CameraSlot& s = slots[i];
        // Drops one reference from each used slot and clears those that reach zero; the whole
        // table is freed afterwards either way.
        if (s.used && --s.referenceCount == 0) ClearSlot(&s);
    }
    FreeTable();
}

CameraHandle Create() {
    CCriticalSectionLock hold(lock);
    if (!slots) return kNoCamera;
    for (uint32_t i = 0; i < slotCount; ++i) {
        if (!slots[i].used) {
            ClearSlot(&slots[i]);
            slots[i].used = 1;
            slots[i].referenceCount = 1;
            // The handle is the slot index, so the first camera created in a fresh table is 0; a
            // full table or a missing table returns kNoCamera.
            return i;
        }
    }
    return kNoCamera;
}

void Release(CameraHandle handle) {
    CCriticalSectionLock hold(lock);
    CameraSlot* s = Find(handle);
    if (!s) return;
    VelaLog::Print("VelaCamera::Release");
    VelaLog::Print(" : [ No.%u ]", handle);
    VelaLog::NewLine();
    // Only when the count reaches zero does the slot become free for Create to reuse.
    if (--s->referenceCount == 0) ClearSlot(s);
}

void CreateProjection(CameraHandle handle, float fov, float zNear, float zFar, float aspect) {
    CameraSlot* s = Find(handle);
    if (!s) return;
    s->fov = fov;
    s->zNear = zNear;
    s->zFar = zFar;
    s->aspect = aspect;
    plat::d3dx::Matrix m;
    plat::d3dx::MatrixPerspectiveFovLH(&m, fov, aspect, zNear, zFar);
    // Only the projection changes here; viewProjection keeps its old value until the next Update.
    s->projection = CMatrix(m);
}

void Reset(CameraHandle handle) {
    CameraSlot* s = Find(handle);
    if (!s) return;
    s->style.Reset();
    // viewProjection and position are left as they were until Update recomputes them.
    s->view.Identity();
}

void LookAt(CameraHandle handle, const CVector3& eye, const CVector3& target, const CVector3* up) {
    CameraSlot* s = Find(handle);
    if (!s) return;
    // Only the style changes; the slot's view and position follow at the next Update.
    s->style.LookAt(eye, target, up);
}

void Update(CameraHandle handle) {
    CameraSlot* s = Find(handle);
    if (!s) return;
    s->style.TransformUpdate();
    s->position = s->style.position;
    s->view = s->style.view;
    // A later CreateProjection or LookAt needs another Update before Apply sees it.
    s->viewProjection = s->view.Multiply(s->projection);
}

void Apply(CameraHandle handle) {
    CameraSlot* s = Find(handle);
    if (!s) return;
    currentPosition = s->position;
    currentView = s->view;
    currentProjection = s->projection;
    currentViewProjection = s->viewProjection;
    currentInverseViewProjection.Inverse(currentViewProjection);
    // Maps the clip-space box, x and y from -1 to 1 and z from 0 to 1, back through the inverse
    // view-projection to get the visible volume.
    VelaCollision::CreateFrustum(&frustum, CVector3(-1.0f, -1.0f, 0.0f), CVector3(1.0f, 1.0f, 1.0f),
                                 currentInverseViewProjection);
    SetDeviceTransforms(currentView, currentProjection);
}

void GetPosition(CameraHandle handle, CVector3* out) {
    if (!out) return;
    // kNoCamera asks for the current camera: the position copied by the last Apply.
    if (handle == kNoCamera) {
        *out = currentPosition;
        return;
    }
    // Reads the style's own position rather than the copy made by Update; an invalid handle leaves
    // *out unchanged.
    if (const CameraSlot* s = Find(handle)) *out = s->style.position;
}

void GetTransformMatrices(CMatrix* projection, CMatrix* view, CMatrix* viewProjection,
                          CMatrix* inverseViewProjection) {
    // All four come from the last Apply, not from any slot; null outputs are skipped.
    if (projection) *projection = currentProjection;
    if (view) *view = currentView;
    if (viewProjection) *viewProjection = currentViewProjection;
    if (inverseViewProjection) *inverseViewProjection = currentInverseViewProjection;
}

// Tests against the frustum of the camera last applied; before any Apply it uses the box
// Initialize set.
bool IsVisibleBox(const VelaCollision::BoxVolume& box) { return VelaCollision::BoxOverlap(frustum, box); }

}  // namespace VelaCamera
