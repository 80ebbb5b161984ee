/*
 * A model owns one reference to each top-level frame and each animation group, and these are what
 * its destructor releases. The frame and mesh arrays are filled from the first top-level frame's
 * tree. BindAnimations walks frames_, so frames must be added, the frame array built and the
 * groups set before binding. Per-mesh settings go through ForMeshes and per-material ones through
 * ForMaterials, which fetches each material with a reference that lasts only for the call.
 * Rendering, transform and animation updates run over the mesh array or from the root frame.
 */
#include "engine/models/CModel.h"

#include <strings.h>

#include "engine/core/Vela.h"
#include "engine/graphics/VelaShaderFx.h"
#include "engine/models/CAnimationGroup.h"
#include "engine/models/CBaseMesh.h"
#include "engine/models/CFrame.h"
#include "engine/models/CMaterial.h"
#include "engine/models/ModelClassNames.h"

namespace LibModel {

namespace {

template <typename T>
int32_t FindByName(const std::vector<T*>& items, const char* name) {
    // A null name matches nothing; comparison ignores case, and the first match wins when names
    // repeat.
    if (!name) return -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (strcasecmp(items[i]->GetName(), name) == 0) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

CModel::CModel(CBaseManager* manager) : CDeviceObject(manager) {}

CModel::~CModel() {
    for (CAnimationGroup* g : animations_) g->Release();
    for (CFrame* f : rootFrames_) f->Release();
}

template <typename F>
void CModel::ForMeshes(int32_t mesh, F&& f) {
    // An index in range selects one mesh; any other value, negative or too large, selects every
    // mesh.
    if (mesh >= 0 && static_cast<size_t>(mesh) < meshes_.size()) {
        f(meshes_[static_cast<size_t>(mesh)]);
        return;
    }
    for (CBaseMesh* m : meshes_) f(m);
}

template <typename F>
void CModel::ForMaterials(int32_t mesh, int32_t material, F&& f) {
    ForMeshes(mesh, [&](CBaseMesh* m) {
        const auto n = static_cast<int32_t>(m->GetMaterialCount());
        // Material 0 addresses every material, as the index rule of these operations has it.
        const bool one = material >= 1 && material < n;
        // Example: with 5 materials, material 3 visits only index 3, while 0, a negative value or
        // 5 and above visit indices 0 through 4.
        for (int32_t i = one ? material : 0; i < (one ? material + 1 : n); ++i) {
            CMaterial* mat = nullptr;
            // A material that GetMaterial refuses is skipped; each one it returns carries a
            // reference that is released right after f.
            if (!m->GetMaterial(static_cast<uint32_t>(i), kClassMaterial, &mat)) continue;
            f(mat);
            mat->Release();
        }
    });
}

void CModel::OnLostDevice() {
    for (CBaseMesh* m : meshes_) m->OnLostDevice();
}

void CModel::OnResetDevice() {
    for (CBaseMesh* m : meshes_) m->OnResetDevice();
}

CFrame* CModel::GetRootFrame() const { return rootFrames_.empty() ? nullptr : rootFrames_.front(); }

void CModel::BuildFrameArray(uint32_t count) {
    frames_.clear();
    CFrame* root = GetRootFrame();
    if (!root) return;
    uint32_t n = 0;
    // Two passes: the first call with a null array only counts, and the second fills an array
    // sized from that count.
    root->CollectFrames(nullptr, &n);
    // The tree decides the length; the count given only ever agrees with it.
    (void)count;
    frames_.resize(n);
    n = 0;
    root->CollectFrames(frames_.data(), &n);
}

void CModel::BuildMeshArray(uint32_t count) {
    meshes_.clear();
    CFrame* root = GetRootFrame();
    if (!root) return;
    // The same count-then-fill passes as BuildFrameArray, here over the tree's meshes.
    uint32_t n = 0;
    root->CollectMeshes(nullptr, &n);
    (void)count;
    meshes_.resize(n);
    n = 0;
    root->CollectMeshes(meshes_.data(), &n);
}

void CModel::SetAnimationSets(const std::vector<CAnimationGroup*>& groups) {
    for (CAnimationGroup* g : animations_) g->Release();
    // The given list replaces the old one without AddRef, so the callers' references become the
    // model's.
    animations_ = groups;
}

void CModel::BindAnimations() {
    // Every frame gets one slot per group before any binding, so group k always lands in slot k.
    for (CFrame* f : frames_) f->AllocateAnimationSlots(static_cast<uint32_t>(animations_.size()));
    for (uint32_t k = 0; k < animations_.size(); ++k)
        for (CFrame* f : frames_) f->BindAnimationSet(k, animations_[k]);
}

void CModel::AddFrame(CFrame* frame) {
    if (frame) rootFrames_.push_back(frame);
}

bool CModel::IsSkinMesh(int32_t mesh) const {
    if (mesh < 0 || static_cast<size_t>(mesh) >= meshes_.size()) return true;
    return meshes_[static_cast<size_t>(mesh)]->IsSkinMesh();
}

uint32_t CModel::GetAnimationTime(uint32_t index) const {
    return index < animations_.size() ? animations_[index]->GetMaxTime() : 0;
}

int32_t CModel::FindFrame(const char* name) const { return FindByName(frames_, name); }
int32_t CModel::FindMesh(const char* name) const { return FindByName(meshes_, name); }
int32_t CModel::FindAnimation(const char* name) const { return FindByName(animations_, name); }

void CModel::SetUseStateBlock(bool use, int32_t mesh, int32_t material) {
    ForMaterials(mesh, material, [&](CMaterial* m) { m->SetUseStateBlock(use); });
}

void CModel::CreateEffect(uint32_t mode, int32_t mesh) {
    static const uint32_t kModeBits[6] = {0x208, 0x808, 0x280, 0x880, 0x1080, 0x408};
    ForMeshes(mesh, [&](CBaseMesh* m) {
        // Kind bits: 4 for a skin mesh, else 2 for a morph mesh, else 1; a mesh that is both
        // skinned and morphed gets 4.
        const uint32_t kind = m->IsSkinMesh() ? 4u : (m->IsMorphMesh() ? 2u : 1u);
        // A mode of 6 or more adds no feature bits and leaves only the kind.
        const uint32_t features = mode < 6 ? kModeBits[mode] : 0u;
        uint32_t usage = 0;
        CShaderFx* fx = VelaShaderFx::Create(kind | features, static_cast<int32_t>(m->GetInfluenceCount()),
                                             static_cast<int32_t>(m->GetPaletteSize()), &usage);
        // usage, filled in by Create, becomes the mesh's parameter flags for the new effect;
        // Create's reference is released right after.
        m->SetEffect(fx, usage);
        VelaShaderFx::Release(fx);
    });
}

void CModel::SetEffect(CShaderFx* effect, int32_t mesh, uint32_t parameterFlags) {
    if (!effect) return;
    ForMeshes(mesh, [&](CBaseMesh* m) { m->SetEffect(effect, parameterFlags); });
}

void CModel::SetMeshTexture(uint32_t stage, CTexture* texture, int32_t mesh, int32_t material) {
    ForMeshes(mesh, [&](CBaseMesh* m) { m->SetTexture(stage, texture, material); });
}

void CModel::SetAlpha(float alpha, int32_t mesh, int32_t material) {
    ForMeshes(mesh, [&](CBaseMesh* m) { m->SetAlpha(alpha, material); });
}

void CModel::SetVertexExtrusion(float v, int32_t mesh) {
    ForMeshes(mesh, [&](CBaseMesh* m) { m->SetVertexExtrusion(v); });
}
void CModel::SetSlideTextureU(float v, int32_t mesh) {
    ForMeshes(mesh, [&](CBaseMesh* m) { m->SetSlideTextureU(v); });
}
void CModel::SetSlideTextureV(float v, int32_t mesh) {
    ForMeshes(mesh, [&](CBaseMesh* m) { m->SetSlideTextureV(v); });
}
void CModel::SetMorphWeight(float v, int32_t mesh) {
    ForMeshes(mesh, [&](CBaseMesh* m) { m->SetMorphWeight(v); });
}

void CModel::SetMorphTarget(int32_t mesh, CModel* other, int32_t otherMesh) {
    if (!other || mesh < 0 || static_cast<size_t>(mesh) >= meshes_.size() || otherMesh < 0 ||
        static_cast<size_t>(otherMesh) >= other->meshes_.size())
        return;
    meshes_[static_cast<size_t>(mesh)]->SetMorphTarget(other->meshes_[static_cast<size_t>(otherMesh)]);
}

void CModel::UpdateTransform(const CMatrix& m) {
    // Only the first top-level frame is updated; with no frames nothing happens.
    if (CFrame* root = GetRootFrame()) root->UpdateTransform(m, m);
}

void CModel::UpdateAnimation(float timeA, float timeB, uint32_t interpolation) {
    if (CFrame* root = GetRootFrame()) root->UpdateAnimation(timeA, timeB, interpolation);
}

uint32_t CModel::Rendering() {
    uint32_t n = 0;
    // Sums each mesh's triangle count; the total is added to the engine's polygon counter once per
    // call.
    for (CBaseMesh* m : meshes_) n += m->Rendering();
    Vela::AddPolygonCount3D(n);
    return n;
}

void CModel::SetDrawFlags(uint8_t value, uint8_t mask, int32_t mesh) {
    // An index at or beyond the count returns here before reaching ForMeshes, so only negative
    // indices fan out to every mesh.
    if (mesh >= 0 && static_cast<size_t>(mesh) >= meshes_.size()) return;
    ForMeshes(mesh, [&](CBaseMesh* m) { m->SetDrawFlags(value, mask); });
}

uint8_t CModel::GetDrawFlags(int32_t mesh) const {
    if (mesh < 0 || static_cast<size_t>(mesh) >= meshes_.size()) return 0;
    return meshes_[static_cast<size_t>(mesh)]->GetDrawFlags();
}

void CModel::SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value, int32_t mesh, int32_t material) {
    ForMaterials(mesh, material, [&](CMaterial* m) { m->SetTextureStageState(stage, type, value); });
}
void CModel::SetSamplerState(uint32_t stage, uint32_t type, uint32_t value, int32_t mesh, int32_t material) {
    ForMaterials(mesh, material, [&](CMaterial* m) { m->SetSamplerState(stage, type, value); });
}
void CModel::SetBlendingType(uint32_t preset, int32_t mesh, int32_t material) {
    ForMaterials(mesh, material, [&](CMaterial* m) { m->SetBlendingType(preset); });
}
void CModel::SetFilterEnable(bool on, int32_t mesh, int32_t material) {
    ForMaterials(mesh, material, [&](CMaterial* m) { m->SetFilterEnable(on ? 1 : 0); });
}
void CModel::SetAlphaTestEnable(bool on, int32_t mesh, int32_t material) {
    ForMaterials(mesh, material, [&](CMaterial* m) { m->SetAlphaTestEnable(on ? 1 : 0); });
}
void CModel::SetZTestEnable(bool on, int32_t mesh, int32_t material) {
    ForMaterials(mesh, material, [&](CMaterial* m) { m->SetZTestEnable(on ? 1 : 0); });
}
void CModel::SetZWriteEnable(bool on, int32_t mesh, int32_t material) {
    ForMaterials(mesh, material, [&](CMaterial* m) { m->SetZWriteEnable(on ? 1 : 0); });
}

bool CModel::GetObjectByIndex(uint32_t index, const CClassName& cls, CBaseObject** out) {
    if (!out) return false;
    CBaseObject* o = nullptr;
    // Only the mesh and frame classes are looked up; any other class, or an index past its array,
    // returns false.
    if (cls.IsSame(kClassBaseMesh) && index < meshes_.size()) o = meshes_[index];
    if (cls.IsSame(kClassFrame) && index < frames_.size()) o = frames_[index];
    if (!o) return false;
    // The caller receives its own reference and must release it.
    o->AddRef();
    *out = o;
    return true;
}

bool CModel::GetObjectByName(const char* name, const CClassName& cls, CBaseObject** out) {
    int32_t i = -1;
    if (cls.IsSame(kClassBaseMesh)) i = FindMesh(name);
    if (cls.IsSame(kClassFrame)) i = FindFrame(name);
    // The name is first turned into an index, and GetObjectByIndex then supplies the reference.
    return i >= 0 && GetObjectByIndex(static_cast<uint32_t>(i), cls, out);
}

}  // namespace LibModel
