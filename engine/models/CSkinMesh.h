// A mesh blended by bones: converted to an indexed-blended mesh whose bone combinations each draw with
// a palette of bone offset x bone frame world matrices; parameters go up in world space.
#pragma once

#include <vector>

#include "engine/models/CBaseMesh.h"

namespace LibModel {

class CSkinMesh : public CBaseMesh {
  public:
    static constexpr uint32_t kMaxPalette = 32;
    static constexpr uint32_t kMaxInfluences = 4;

    CSkinMesh(uint16_t vsMajor, uint16_t vsMinor) : CBaseMesh(vsMajor, vsMinor) {}

    void UpdateTransform(const CMatrix& parent, const CMatrix& root) override;
    uint32_t Rendering() override;
    // Each bone points at the world matrix of the first frame bearing its name; a bone no frame
    // bears is held at the identity.
    void BindBones(CFrame* const* frames, uint32_t count) override;
    bool CreateMesh(const std::shared_ptr<plat::d3dx::Mesh>& mesh, const std::shared_ptr<plat::d3dx::SkinInfo>& skin,
                    const uint32_t* adjacency) override;
    bool IsSkinMesh() const override { return true; }
    uint32_t GetInfluenceCount() const override { return influenceCount_; }
    uint32_t GetPaletteSize() const override { return paletteSize_; }
    bool ConvertVertices(plat::d3dx::Mesh* mesh, const plat::d3dx::AttributeRange* table, uint32_t count) override;
    void SetEffectParameters(const CMatrix& world) override;

    uint32_t GetBoneComboCount() const { return static_cast<uint32_t>(boneCombos_.size()); }
    const std::vector<plat::d3dx::BoneCombination>& GetBoneCombos() const { return boneCombos_; }
    const CMatrix* GetBoneMatrix(uint32_t bone) const { return bone < boneMatrices_.size() ? boneMatrices_[bone] : nullptr; }
    // The palette as the last drawn combination left it.
    static const CMatrix* GetPalette();

  protected:
    ~CSkinMesh() override = default;

  private:
    std::vector<CMatrix> boneOffsets_;
    uint32_t paletteSize_ = 0;
    uint32_t influenceCount_ = 0;
    std::vector<plat::d3dx::BoneCombination> boneCombos_;
    std::shared_ptr<plat::d3dx::SkinInfo> skinInfo_;
    std::vector<const CMatrix*> boneMatrices_;
};

}  // namespace LibModel
