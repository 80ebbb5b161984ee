/*
 * Keeps a frame tree up to date, recursing over the child frames and the attached mesh.
 * UpdateAnimation writes each local transform from at most two bound animation slots.
 * UpdateTransform then folds each local transform into the parent's world matrix. SetAnimation and
 * AllocateAnimationSlots keep the two selected slot indices inside the slot list, which
 * UpdateAnimation indexes without checking. The frame holds one reference to each bound set, to
 * each child and to its mesh, and drops them all when destroyed.
 */
#include "engine/models/CFrame.h"

#include <strings.h>

#include "engine/core/Vela.h"
#include "engine/models/AnimasionSet.h"
#include "engine/models/CAnimationGroup.h"
#include "engine/models/CBaseMesh.h"
#include "engine/models/ModelClassNames.h"

namespace LibModel {

CFrame::~CFrame() {
    for (AnimasionSet* s : slots_)
        if (s) s->Release();
    for (CFrame* c : children_) c->Release();
    if (mesh_) mesh_->Release();
}

void CFrame::UpdateTransform(const CMatrix& parent, const CMatrix& root) {
    worldTransform_ = localTransform_.Multiply(parent);
    for (CFrame* c : children_) c->UpdateTransform(worldTransform_, root);
    if (mesh_) mesh_->UpdateTransform(worldTransform_, root);
}

void CFrame::UpdateAnimation(float timeA, float timeB, uint32_t interpolation) {
    if (slots_.empty()) return;
    // SetAnimation keeps both indices inside the slots.
    const AnimasionSet* a = slots_[animationA_];
    const AnimasionSet* b = slots_[animationB_];
    const float w = blendWeight_;
    // Falls back to the file's base pose when the side the weight selects is unbound. For example,
    // with w = 0 and slot A empty, the base pose is used even if slot B holds a set.
    if ((!a && !b) || (w <= 0.0f && !a) || (w >= 1.0f && !b)) {
        localTransform_ = baseTransform_;
    } else if (!a || w >= 1.0f) {
        b->EvaluateMatrix(&localTransform_, timeB, interpolation, baseTranslation_, baseScale_, baseRotation_);
    } else if (!b || w <= 0.0f) {
        a->EvaluateMatrix(&localTransform_, timeA, interpolation, baseTranslation_, baseScale_, baseRotation_);
    } else {
        // True blend with 0 < w < 1: scale and translation are lerped and rotation is slerped. For
        // example, scale x 1 in A and 3 in B at w = 0.25 gives 1 + (3 - 1) × 0.25 = 1.5.
        CVector3 sA, sB, tA, tB;
        plat::d3dx::Quaternion qA, qB, q;
        a->EvaluateComponents(&sA, &qA, &tA, timeA, interpolation, baseTranslation_, baseScale_, baseRotation_);
        b->EvaluateComponents(&sB, &qB, &tB, timeB, interpolation, baseTranslation_, baseScale_, baseRotation_);
        plat::d3dx::QuaternionSlerp(&q, &qA, &qB, w);
        plat::d3dx::Matrix r;
        plat::d3dx::MatrixRotationQuaternion(&r, &q);
        localTransform_.Scaling(sA.x + (sB.x - sA.x) * w, sA.y + (sB.y - sA.y) * w, sA.z + (sB.z - sA.z) * w);
        localTransform_.MultiplyAssign(CMatrix(r));
        // The translation row is written last, so the scale × rotation product above cannot
        // disturb it.
        localTransform_.m[3][0] = tA.x + (tB.x - tA.x) * w;
        localTransform_.m[3][1] = tA.y + (tB.y - tA.y) * w;
        localTransform_.m[3][2] = tA.z + (tB.z - tA.z) * w;
    }
    // Children and mesh get the same times, and each evaluates its own slots.
    for (CFrame* c : children_) c->UpdateAnimation(timeA, timeB, interpolation);
    if (mesh_) mesh_->UpdateAnimation(timeA, timeB, interpolation);
}

uint32_t CFrame::Rendering() {
    uint32_t n = 0;
    for (CFrame* c : children_) n += c->Rendering();
    if (mesh_) n += mesh_->Rendering();
    return n;
}

void CFrame::Dump() {
    PrintLogIndent();
    VelaLog::Print("[ %s ]", GetName());
    VelaLog::NewLine();
    AddLogDepth(1);
    if (mesh_) mesh_->Dump();
    for (CFrame* c : children_) c->Dump();
    AddLogDepth(-1);
}

// Callers can count with a null `out` first, then pass an array of at least that many entries;
// `*count` must start at the first free index.
void CFrame::CollectFrames(CFrame** out, uint32_t* count) {
    if (out) out[*count] = this;
    ++*count;
    for (CFrame* c : children_) c->CollectFrames(out, count);
}

void CFrame::CollectMeshes(CBaseMesh** out, uint32_t* count) {
    if (mesh_) {
        if (out) out[*count] = mesh_;
        ++*count;
    }
    for (CFrame* c : children_) c->CollectMeshes(out, count);
}

bool CFrame::GetAnimationSet(uint32_t slot, const CClassName& cls, AnimasionSet** out) {
    if (!cls.IsSame(kClassAnimasionSet) || slot >= slots_.size() || !slots_[slot] || !out) return false;
    // The caller receives its own reference and must release it.
    slots_[slot]->AddRef();
    *out = slots_[slot];
    return true;
}

int32_t CFrame::FindAnimationSet(const char* name) {
    if (!name) return -1;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] && strcasecmp(slots_[i]->GetName(), name) == 0) return static_cast<int32_t>(i);
    return -1;
}

bool CFrame::GetAnimationSetByName(const char* name, const CClassName& cls, AnimasionSet** out) {
    const int32_t i = FindAnimationSet(name);
    return i >= 0 && GetAnimationSet(static_cast<uint32_t>(i), cls, out);
}

bool CFrame::SetAnimation(uint32_t slotA, uint32_t slotB, float weight) {
    if (slotA >= slots_.size() || slotB >= slots_.size()) return false;
    animationA_ = slotA;
    animationB_ = slotB;
    // The weight is not clamped; UpdateAnimation treats anything at or below 0 as A only and at or
    // above 1 as B only.
    blendWeight_ = weight;
    return true;
}

void CFrame::AddChildFrame(CFrame* frame) {
    if (frame) children_.push_back(frame);
}

CBaseMesh* CFrame::SetMesh(CBaseMesh* mesh) {
    // An existing mesh is never replaced; the frame's current mesh is returned instead.
    if (!mesh_) mesh_ = mesh;
    return mesh_;
}

void CFrame::SetTransform(const CMatrix& m) {
    localTransform_ = m;
    baseTransform_ = m;
    // Runs after the base is stored, so the split reads the new matrix.
    SplitBaseTransform();
}

void CFrame::AllocateAnimationSlots(uint32_t count) {
    // A zero count leaves the current slots and their references untouched.
    if (count == 0) return;
    for (AnimasionSet* s : slots_)
        if (s) s->Release();
    slots_.assign(count, nullptr);
    // Resetting both indices keeps them valid for the new, possibly shorter, slot list.
    animationA_ = animationB_ = 0;
}

void CFrame::BindAnimationSet(uint32_t slot, CAnimationGroup* group) {
    if (slot >= slots_.size() || !group) return;
    for (CBaseObject* o = group->GetFirstChild(); o; o = o->GetNextSibling()) {
        auto* set = dynamic_cast<AnimasionSet*>(o);
        if (set && strcasecmp(set->GetName(), GetName()) == 0) {
            // The reference is added before the old one is released, so rebinding the object
            // already in the slot cannot free it first. When no set matches, the slot keeps what
            // it had.
            set->AddRef();
            if (slots_[slot]) slots_[slot]->Release();
            slots_[slot] = set;
            return;
        }
    }
}

}  // namespace LibModel
