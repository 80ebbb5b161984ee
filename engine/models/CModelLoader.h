// Turns the bytes of an X file into a model: the frame tree, static and skinned meshes with their
// materials, the animation groups, and finally bones and animation slots wired to the frames. One
// loader lives for one create operation of the model manager.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/CBaseObject.h"
#include "platform/d3dx/XFile.h"
#include "platform/d3dx/XMesh.h"

class CBaseManager;

namespace LibModel {

class AnimasionSet;
class CAnimationGroup;
class CBaseMesh;
class CFrame;
class CModel;

class CModelLoader : public CBaseObject {
  public:
    // Buffer sizes of the names read from the file (terminator included); longer names are cut.
    static constexpr size_t kNameSize = 64;
    static constexpr size_t kFrameReferenceSize = 260;
    // More bones than this in one mesh are refused.
    static constexpr uint32_t kMaxBones = 48;

    CModelLoader() = default;

    virtual bool ParseFile(const plat::d3dx::XFileEnumObject& file);
    virtual bool LoadFrame(const plat::d3dx::XFileData& object, CFrame* frame);
    virtual void LoadTransformMatrix(const plat::d3dx::XFileData& object, CFrame* frame);
    virtual void LoadMesh(const plat::d3dx::XFileData& object, CFrame* frame);
    virtual bool LoadAnimationSet(const plat::d3dx::XFileData& object, CAnimationGroup* group);
    virtual bool LoadAnimation(const plat::d3dx::XFileData& object, AnimasionSet* animation, CAnimationGroup* group);
    virtual bool LoadMaterials(CBaseMesh* mesh, const std::vector<plat::d3dx::XMaterial>& materials);
    // Adds normals to a mesh whose format lacks them (nothing in a load calls it).
    virtual bool EnsureNormals(std::shared_ptr<plat::d3dx::Mesh>* mesh);
    virtual void BindSkins();
    virtual bool LoadFromFile(const char* fileName, uint16_t vsMajor, uint16_t vsMinor, CBaseManager* manager);
    virtual bool LoadFromMemory(const void* data, uint32_t size, uint16_t vsMajor, uint16_t vsMinor,
                                CBaseManager* manager);
    // The model with a reference for the caller; false when none was built.
    virtual bool GetModel(CModel** out);

  protected:
    ~CModelLoader() override;

  private:
    uint16_t vsMajor_ = 0;
    uint16_t vsMinor_ = 0;
    CModel* model_ = nullptr;
    std::vector<CAnimationGroup*> animationGroups_;
    uint32_t frameCount_ = 0;
    uint32_t meshCount_ = 0;
};

// The part of a texture name after its last '\'.
const char* TextureFileName(const char* name);

}  // namespace LibModel
