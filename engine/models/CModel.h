// One loaded X-file model: the frame tree (only the first top-level frame's tree takes part in
// anything), flat arrays of its frames, meshes and animation groups, a style, and the operations that
// fan settings out over meshes (a mesh index outside the meshes means every mesh) and their materials.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CMatrix.h"
#include "engine/core/CStyle.h"
#include "engine/graphics/CClassName.h"
#include "engine/graphics/CDeviceObject.h"

class CBaseManager;
class CShaderFx;
class CTexture;

namespace LibModel {

class CAnimationGroup;
class CBaseMesh;
class CFrame;
class CMaterial;

class CModel : public CDeviceObject {
  public:
    explicit CModel(CBaseManager* manager);

    void OnLostDevice() override;
    void OnResetDevice() override;

    virtual CFrame* GetRootFrame() const;
    virtual void BuildFrameArray(uint32_t count);
    virtual void BuildMeshArray(uint32_t count);
    // Takes over the groups' references, in order.
    virtual void SetAnimationSets(const std::vector<CAnimationGroup*>& groups);
    virtual void BindAnimations();
    // Takes over the caller's reference.
    virtual void AddFrame(CFrame* frame);
    // True for an index outside the meshes.
    virtual bool IsSkinMesh(int32_t mesh) const;
    virtual uint32_t GetAnimationTime(uint32_t index) const;
    virtual uint32_t GetAnimationCount() const { return static_cast<uint32_t>(animations_.size()); }
    virtual int32_t FindFrame(const char* name) const;
    virtual int32_t FindMesh(const char* name) const;
    virtual int32_t FindAnimation(const char* name) const;
    virtual uint32_t GetMeshCount() const { return static_cast<uint32_t>(meshes_.size()); }
    virtual uint32_t GetFrameCount() const { return static_cast<uint32_t>(frames_.size()); }
    virtual CBaseMesh* const* GetMeshArray() const { return meshes_.data(); }
    virtual void SetUseStateBlock(bool use, int32_t mesh, int32_t material);
    // A generated effect per selected mesh: its vertex kind and the mode's features.
    virtual void CreateEffect(uint32_t mode, int32_t mesh);
    virtual void SetEffect(CShaderFx* effect, int32_t mesh, uint32_t parameterFlags);
    virtual void SetMeshTexture(uint32_t stage, CTexture* texture, int32_t mesh, int32_t material);
    virtual void SetAlpha(float alpha, int32_t mesh, int32_t material);
    virtual void SetVertexExtrusion(float v, int32_t mesh);
    virtual void SetSlideTextureU(float v, int32_t mesh);
    virtual void SetSlideTextureV(float v, int32_t mesh);
    virtual void SetMorphWeight(float v, int32_t mesh);
    // Both indices must name meshes; otherwise nothing happens.
    virtual void SetMorphTarget(int32_t mesh, CModel* other, int32_t otherMesh);
    virtual void UpdateTransform(const CMatrix& m);
    virtual void UpdateAnimation(float timeA, float timeB, uint32_t interpolation);
    // Triangles drawn, also added to the frame's 3-D polygon count.
    virtual uint32_t Rendering();
    virtual void SetStyle(const CStyle& style) { style_ = style; }
    virtual void GetStyle(CStyle* style) const { *style = style_; }
    // A negative index reaches every mesh, one at or beyond the count none.
    virtual void SetDrawFlags(uint8_t value, uint8_t mask, int32_t mesh);
    virtual uint8_t GetDrawFlags(int32_t mesh) const;
    virtual void SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value, int32_t mesh, int32_t material);
    virtual void SetSamplerState(uint32_t stage, uint32_t type, uint32_t value, int32_t mesh, int32_t material);
    virtual void SetBlendingType(uint32_t preset, int32_t mesh, int32_t material);
    virtual void SetFilterEnable(bool on, int32_t mesh, int32_t material);
    virtual void SetAlphaTestEnable(bool on, int32_t mesh, int32_t material);
    virtual void SetZTestEnable(bool on, int32_t mesh, int32_t material);
    virtual void SetZWriteEnable(bool on, int32_t mesh, int32_t material);
    // A mesh or a frame by index (by its class identity), with a reference for the caller.
    virtual bool GetObjectByIndex(uint32_t index, const CClassName& cls, CBaseObject** out);
    virtual bool GetObjectByName(const char* name, const CClassName& cls, CBaseObject** out);

    uint32_t GetRootFrameCount() const { return static_cast<uint32_t>(rootFrames_.size()); }
    CFrame* GetFrame(uint32_t i) const { return i < frames_.size() ? frames_[i] : nullptr; }
    CBaseMesh* GetMesh(uint32_t i) const { return i < meshes_.size() ? meshes_[i] : nullptr; }
    CAnimationGroup* GetAnimationGroup(uint32_t i) const { return i < animations_.size() ? animations_[i] : nullptr; }

  protected:
    ~CModel() override;

  private:
    template <typename F>
    void ForMeshes(int32_t mesh, F&& f);
    template <typename F>
    void ForMaterials(int32_t mesh, int32_t material, F&& f);

    CStyle style_;
    std::vector<CFrame*> frames_;
    std::vector<CBaseMesh*> meshes_;
    std::vector<CAnimationGroup*> animations_;
    std::vector<CFrame*> rootFrames_;
};

}  // namespace LibModel
