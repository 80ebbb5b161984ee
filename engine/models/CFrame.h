// A frame of a model's tree: a local transform (from the file or from animation), child frames, at
// most one mesh, and one animation slot per animation group of the model.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/CClassName.h"
#include "engine/models/CBaseFrame.h"

namespace LibModel {

class AnimasionSet;
class CAnimationGroup;
class CBaseMesh;

class CFrame : public CBaseFrame {
  public:
    CFrame() = default;

    // world = local x parent; then the children and the mesh, with the root passed on unchanged.
    void UpdateTransform(const CMatrix& parent, const CMatrix& root) override;
    // The local transform from the selected slots (see SetAnimation); then children and mesh. A frame
    // without slots returns at once.
    void UpdateAnimation(float timeA, float timeB, uint32_t interpolation) override;
    uint32_t Rendering() override;
    void Dump() override;

    // Depth-first pre-order: this frame, then each child's subtree. `out` may be null to count only.
    virtual void CollectFrames(CFrame** out, uint32_t* count);
    virtual void CollectMeshes(CBaseMesh** out, uint32_t* count);
    // With the AnimasionSet identity and a bound slot: the slot's object with a reference added.
    virtual bool GetAnimationSet(uint32_t slot, const CClassName& cls, AnimasionSet** out);
    virtual bool GetAnimationSetByName(const char* name, const CClassName& cls, AnimasionSet** out);
    // The first bound slot whose object bears the name (ignoring case); -1 when none.
    virtual int32_t FindAnimationSet(const char* name);
    // Slot A played at time A, slot B at time B, B weighted by `weight`. Slots at or beyond the slot
    // count are refused (false, nothing changes).
    virtual bool SetAnimation(uint32_t slotA, uint32_t slotB, float weight);
    // Takes over the caller's reference.
    virtual void AddChildFrame(CFrame* frame);
    // Attaches `mesh` (taking over the reference) when the frame has none; returns the attached mesh.
    virtual CBaseMesh* SetMesh(CBaseMesh* mesh);
    // Base and local transform = m.
    virtual void SetTransform(const CMatrix& m);
    virtual void AllocateAnimationSlots(uint32_t count);
    // Slot k = the group's first AnimasionSet named like this frame (ignoring case), or empty.
    virtual void BindAnimationSet(uint32_t slot, CAnimationGroup* group);

    CBaseMesh* GetMesh() const { return mesh_; }
    uint32_t GetChildFrameCount() const { return static_cast<uint32_t>(children_.size()); }
    CFrame* GetChildFrame(uint32_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    uint32_t GetAnimationSlotCount() const { return static_cast<uint32_t>(slots_.size()); }

  protected:
    ~CFrame() override;

  private:
    CBaseMesh* mesh_ = nullptr;
    std::vector<AnimasionSet*> slots_;
    std::vector<CFrame*> children_;
    uint32_t animationA_ = 0;
    uint32_t animationB_ = 0;
    float blendWeight_ = 0.0f;
};

}  // namespace LibModel
