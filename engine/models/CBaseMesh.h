// What the static and the skinned mesh share: the engine's vertex and index buffers with their
// system copies, the materials (the mesh's children), the generated effect with the values uploaded to
// it, bounding volumes, a second position and normal set for morphing, draw flags and ray hits.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/CMatrix.h"
#include "engine/core/CVector3.h"
#include "engine/core/VelaCollision.h"
#include "engine/graphics/CClassName.h"
#include "engine/models/CBaseFrame.h"
#include "platform/d3dx/XMesh.h"

class CShaderFx;
class CTexture;

namespace LibModel {

class CHitList;
class CIndexBuffer;
class CMaterial;
class CVertexBuffer;
class CFrame;

// Adjacency, then attribute sort and vertex-cache order in place.
plat::gpu::Result OptimizeMesh(plat::d3dx::Mesh* mesh);

class CBaseMesh : public CBaseFrame {
  public:
    static constexpr uint32_t kNoVertexKind = 8;

    CBaseMesh(uint16_t vsMajor, uint16_t vsMinor);

    // Meshes carry no animation of their own.
    void UpdateAnimation(float, float, uint32_t) override {}
    void Dump() override;

    // A hit list of index count / 10 entries, at least one.
    virtual void CreateHitList();
    // Vertex normals from the faces, added to those already in the records; both position sets.
    virtual void ComputeNormals();
    virtual bool GetMaterial(uint32_t index, const CClassName& cls, CMaterial** out);
    virtual bool GetMaterialByName(const char* name, const CClassName& cls, CMaterial** out);
    virtual void OnLostDevice();
    virtual void OnResetDevice();
    // The materials array from the child list, in child order.
    virtual void BuildMaterialArray();
    virtual void SetEffect(CShaderFx* effect, uint32_t parameterFlags);
    virtual void SetVertexExtrusion(float v) { vertexExtrusion_ = v; }
    virtual void SetSlideTextureU(float v) { slideTextureU_ = v; }
    virtual void SetSlideTextureV(float v) { slideTextureV_ = v; }
    virtual void SetMorphWeight(float v) { morphWeight_ = v; }
    // Material `index`, or every material for an index outside the materials.
    virtual void SetTexture(uint32_t stage, CTexture* texture, int32_t index);
    virtual void SetAlpha(float alpha, int32_t index);
    // The other mesh's first set becomes this mesh's second; ignored for differing vertex counts.
    virtual void SetMorphTarget(CBaseMesh* other);
    virtual void GetBoundingSphere(CVector3* centre, float* radius) const;
    virtual void GetBoundingBox(CVector3* min, CVector3* max, VelaCollision::BoxVolume* worldBox) const;
    virtual void GetWorldMatrix(CMatrix* out) const { *out = worldTransform_; }
    // Triangles crossed by the segment start-end (both in world space), into the hit list.
    virtual bool HitTest(const CVector3& start, const CVector3& end, float unused, bool wantNormals);
    virtual bool GetHit(uint32_t index, CVector3* localPoint, CVector3* worldPoint, CVector3* localNormal,
                        CVector3* worldNormal) const;
    virtual uint32_t GetHitCount() const;
    virtual uint32_t GetMaterialCount() const { return static_cast<uint32_t>(materials_.size()); }
    virtual int32_t FindMaterial(const char* name) const;
    virtual bool IsMorphMesh() const { return vertexKind_ == 1; }
    virtual void BindBones(CFrame* const* frames, uint32_t count) = 0;
    // Converts the loader's mesh into the engine's buffers; false (logged) on failure.
    virtual bool CreateMesh(const std::shared_ptr<plat::d3dx::Mesh>& mesh,
                            const std::shared_ptr<plat::d3dx::SkinInfo>& skin, const uint32_t* adjacency) = 0;
    virtual bool IsSkinMesh() const = 0;
    virtual uint32_t GetInfluenceCount() const = 0;
    virtual uint32_t GetPaletteSize() const = 0;
    virtual void SetDrawFlags(uint8_t value, uint8_t mask) {
        drawFlags_ = static_cast<uint8_t>((drawFlags_ & ~mask) | (value & mask));
    }
    virtual uint8_t GetDrawFlags() const { return drawFlags_; }
    virtual bool ConvertVertices(plat::d3dx::Mesh* mesh, const plat::d3dx::AttributeRange* table,
                                 uint32_t count) = 0;
    virtual void SetEffectParameters(const CMatrix& world) = 0;

    uint32_t GetVertexKind() const { return vertexKind_; }
    uint32_t GetParameterFlags() const { return parameterFlags_; }
    CShaderFx* GetEffect() const { return effect_; }
    CVertexBuffer* GetVertexBuffer() const { return vertexBuffer_; }
    CIndexBuffer* GetIndexBuffer() const { return indexBuffer_; }
    CHitList* GetHitList() const { return hitList_; }
    uint16_t GetVsMajor() const { return vsMajor_; }
    uint16_t GetVsMinor() const { return vsMinor_; }

  protected:
    ~CBaseMesh() override;

    // Clones `mesh` to `fvf` (0x152 static, 0x115C skinned), fills the records, bounds, indices and
    // normals and creates the device buffers, the hit list and the materials array.
    bool ConvertInto(plat::d3dx::Mesh* mesh, uint32_t fvf, bool skinned);
    // Whether both buffers and the declaration exist, so the mesh can be drawn at all.
    bool IsDrawable() const;
    // Uploads the effect parameters by the flags: model space (world = W) or world space.
    void UploadParameters(const CMatrix& world, bool worldSpace);
    // The material of an attribute id, or null when the mesh has none for it.
    CMaterial* MaterialFor(uint32_t attribId) const;

    CVertexBuffer* vertexBuffer_ = nullptr;
    CIndexBuffer* indexBuffer_ = nullptr;
    CShaderFx* effect_ = nullptr;
    CHitList* hitList_ = nullptr;
    uint32_t vertexKind_ = kNoVertexKind;
    CVector3 boxMin_;
    CVector3 boxMax_;
    CVector3 sphereCentre_;
    float sphereRadius_ = 0.0f;
    VelaCollision::BoxVolume worldBox_{};
    uint32_t parameterFlags_ = 0;
    float slideTextureU_ = 0.0f;
    float slideTextureV_ = 0.0f;
    float vertexExtrusion_ = 0.0f;
    float morphWeight_ = 0.0f;
    std::vector<CMaterial*> materials_;
    uint16_t vsMajor_;
    uint16_t vsMinor_;
    uint8_t drawFlags_ = 0;
};

}  // namespace LibModel
