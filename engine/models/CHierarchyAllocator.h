// The allocator through which a frame hierarchy of the hierarchy model table is built and destroyed:
// frames with a combined matrix, mesh containers with normals ensured, materials with their textures,
// skin data with the bone offsets, and bounds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/d3dx/XMesh.h"

class CTexture;

struct HierarchyFrame : plat::d3dx::Frame {
    plat::d3dx::Matrix combinedTransform{};
};

struct HierarchyMeshContainer : plat::d3dx::MeshContainer {
    std::shared_ptr<plat::d3dx::Mesh> sourceMesh;
    std::vector<plat::d3dx::AttributeRange> attributeTable;
    std::vector<const plat::d3dx::Matrix*> boneMatrixPointers;
    std::vector<plat::d3dx::Matrix> boneMatrices;
    std::vector<plat::d3dx::Matrix> boneOffsets;
    uint32_t boneCount = 0;
    std::vector<CTexture*> textures;  // one per material, a reference each (or null)
    float sphereRadius = 0.0f;
    plat::d3dx::Vector3 sphereCentre{};
    plat::d3dx::Vector3 boxMin{};
    plat::d3dx::Vector3 boxMax{};
    uint32_t vertexCount = 0;
    uint32_t faceCount = 0;
    std::vector<plat::d3dx::XMaterial> materialStore;
    std::vector<uint32_t> adjacencyStore;
};

class CHierarchyAllocator : public plat::d3dx::AllocateHierarchy {
  public:
    CHierarchyAllocator(uint32_t textureKind, uint32_t colorKey) : textureKind_(textureKind), colorKey_(colorKey) {}

    plat::gpu::Result CreateFrame(const char* name, plat::d3dx::Frame** out) override;
    plat::gpu::Result CreateMeshContainer(const char* name, const std::shared_ptr<plat::d3dx::Mesh>& mesh,
                                          const plat::d3dx::XMaterial* materials, uint32_t numMaterials,
                                          const uint32_t* adjacency,
                                          const std::shared_ptr<plat::d3dx::SkinInfo>& skin,
                                          plat::d3dx::MeshContainer** out) override;
    plat::gpu::Result DestroyFrame(plat::d3dx::Frame* frame) override;
    plat::gpu::Result DestroyMeshContainer(plat::d3dx::MeshContainer* container) override;

    uint32_t GetFramesCreated() const { return framesCreated_; }
    uint32_t GetContainersCreated() const { return containersCreated_; }

  private:
    uint32_t framesCreated_ = 0;
    uint32_t containersCreated_ = 0;
    uint32_t textureKind_;
    uint32_t colorKey_;
};
