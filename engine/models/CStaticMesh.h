// A mesh drawn in its attribute order with one world matrix (its frame's), culled by its box.
#pragma once

#include <vector>

#include "engine/models/CBaseMesh.h"

namespace LibModel {

class CStaticMesh : public CBaseMesh {
  public:
    CStaticMesh(uint16_t vsMajor, uint16_t vsMinor) : CBaseMesh(vsMajor, vsMinor) {}

    void UpdateTransform(const CMatrix& parent, const CMatrix& root) override;
    uint32_t Rendering() override;
    void BindBones(CFrame* const*, uint32_t) override {}
    bool CreateMesh(const std::shared_ptr<plat::d3dx::Mesh>& mesh, const std::shared_ptr<plat::d3dx::SkinInfo>& skin,
                    const uint32_t* adjacency) override;
    bool IsSkinMesh() const override { return false; }
    uint32_t GetInfluenceCount() const override { return 0; }
    uint32_t GetPaletteSize() const override { return 0; }
    bool ConvertVertices(plat::d3dx::Mesh* mesh, const plat::d3dx::AttributeRange* table, uint32_t count) override;
    // Model space: lights and the camera are brought to the mesh.
    void SetEffectParameters(const CMatrix& world) override;

    const std::vector<plat::d3dx::AttributeRange>& GetAttributeTable() const { return attributeTable_; }

  protected:
    ~CStaticMesh() override = default;

  private:
    std::vector<plat::d3dx::AttributeRange> attributeTable_;
};

}  // namespace LibModel
