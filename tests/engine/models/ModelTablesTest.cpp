// The two handle-based model tables, their entries filled the way a loader would: releases by
// reference count, the grid's device loss and rebuild, the end of the tables with entries still held,
// and the hierarchy allocator's rules.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/graphics/CShaderFx.h"
#include "engine/graphics/CTexture.h"
#include "engine/models/CHierarchyAllocator.h"
#include "engine/models/VelaGridModel.h"
#include "engine/models/VelaHierarchyModel.h"
#include "tests/engine/models/MeshFixture.h"

namespace {

using VelaGridModel::GridBlock;
using VelaGridModel::GridEntry;
using VelaGridModel::GridVertex;

// Brings both tables up after the mesh fixture's own setup and ends them before its teardown. The
// texture member keeps the texture FillGrid made, so a case can check its reference count after
// the table has let go of it.
class ModelTablesTest : public meshtest::MeshFixture {
  protected:
    void SetUp() override {
        MeshFixture::SetUp();
        // Both tables must start here, because every case reaches entries through GetEntry and
        // Release.
        ASSERT_TRUE(VelaGridModel::Initialize());
        ASSERT_TRUE(VelaHierarchyModel::Initialize());
    }
    void TearDown() override {
        // Ending a table that a case has already ended, as the grid case does, also passes through
        // here.
        VelaGridModel::Uninitialize();
        VelaHierarchyModel::Uninitialize();
        MeshFixture::TearDown();
    }
    // A 2 x 2 grid entry: blocks 0, 1 and 3 with a triangle each, block 2 empty; one textured
    // material, an effect and a small tree.
    GridEntry* FillGrid(int32_t handle, uint32_t references, bool tangentFrame) {
        // The entry is written field by field, as a loader would fill it. inUse and references are
        // what Release checks and counts down.
        GridEntry* e = VelaGridModel::GetEntry(handle);
        e->inUse = 1;
        e->references = references;
        // gridSize 2 means 2 x 2 blocks, which is why blocks is resized to 4.
        e->gridSize = 2;
        e->tangentFrame = tangentFrame ? 1 : 0;
        e->vsMajor = 2;
        e->blocks.resize(4);
        // Block 2 is left without vertices, so the rebuild can be shown to skip it.
        for (int b : {0, 1, 3}) {
            GridBlock& block = e->blocks[static_cast<size_t>(b)];
            for (int i = 0; i < 3; ++i) {
                GridVertex v{};
                // The x of each vertex encodes its block and slot, so it can be read back from the
                // buffer. For example, block 3, vertex 1 gives x = 31.
                v.position[0] = static_cast<float>(b * 10 + i);
                v.normal[1] = 1.0f;
                v.tangent[0] = 5.0f;
                // Vertex i gets colour 0xFF00FF00 + i, so vertex 1 reads back as 0xFF00FF01.
                v.color = 0xFF00FF00u + static_cast<uint32_t>(i);
                v.texcoord[1] = 0.5f;
                block.vertices.push_back(v);
                block.indices.push_back(static_cast<uint16_t>(i));
            }
        }
        // Each call replaces the member. A case must release the previous texture before it calls
        // FillGrid again.
        texture = VelaTexture::Create(4, 4, 12);
        e->materials.resize(1);
        e->materials[0].textures[1] = texture;
        // This is the material's own reference, on top of the one from Create, so the count reads
        // 2 while the entry holds it.
        VelaTexture::AddRef(texture);
        uint32_t usage = 0;
        e->effect = VelaShaderFx::Create(ShaderFlag::kStatic, 0, 0, &usage);
        // The root gets a child in slot 2, so freeing the entry has a nested node to walk.
        e->tree = new VelaGridModel::GridTreeNode();
        e->tree->children[2] = new VelaGridModel::GridTreeNode();
        return e;
    }
    CTexture* texture = nullptr;
};

TEST_F(ModelTablesTest, GridReleaseByReferencesAndRebuildAfterAReset) {
    // The table has 64 slots. Handle -1 is out of range, and slot 5 was never marked in use, so
    // both releases fail.
    EXPECT_EQ(VelaGridModel::GetEntryCount(), 64u);
    EXPECT_FALSE(VelaGridModel::Release(-1));
    EXPECT_FALSE(VelaGridModel::Release(5)) << "not in use";
    // The same handle 3 is filled, rebuilt and freed once for each vertex layout. This shows that
    // a freed slot can be filled again.
    for (bool tangentFrame : {false, true}) {
        GridEntry* e = FillGrid(3, 2, tangentFrame);
        // The rebuild creates buffers and a declaration for each block that has vertices.
        VelaGridModel::OnResetDevice();
        // The tangent frame adds 24 bytes ahead of the colour (36 against 60), and the colour
        // moves from offset 24 to 48. Three vertices make 108 or 180 bytes.
        const uint32_t stride = tangentFrame ? 60 : 36;
        for (int b : {0, 1, 3}) {
            const GridBlock& block = e->blocks[static_cast<size_t>(b)];
            ASSERT_NE(block.vertexBuffer, nullptr) << b;
            ASSERT_NE(block.indexBuffer, nullptr) << b;
            ASSERT_NE(block.declaration, nullptr) << b;
            EXPECT_EQ(block.declaration->Size(), stride);
            EXPECT_EQ(block.vertexBuffer->Size(), 3 * stride);
            void* data = nullptr;
            ASSERT_EQ(block.vertexBuffer->Lock(0, 0, &data, 0), plat::gpu::kOk);
            const auto* bytes = static_cast<const uint8_t*>(data);
            float x = 0;
            uint32_t colour = 0;
            // Position comes first in the vertex, so vertex 1's x starts at byte stride. For block
            // 3 it must read 31.0.
            std::memcpy(&x, bytes + stride, 4);
            std::memcpy(&colour, bytes + stride + (tangentFrame ? 48 : 24), 4);
            EXPECT_EQ(x, static_cast<float>(b * 10 + 1));
            EXPECT_EQ(colour, 0xFF00FF01u);
            block.vertexBuffer->Unlock();
        }
        EXPECT_EQ(e->blocks[2].vertexBuffer, nullptr) << "a block without vertices keeps no device objects";
        EXPECT_EQ(e->blocks[2].declaration, nullptr);
        // Loss drops the buffers and keeps the declaration.
        VelaGridModel::OnLostDevice();
        EXPECT_EQ(e->blocks[0].vertexBuffer, nullptr);
        EXPECT_EQ(e->blocks[0].indexBuffer, nullptr);
        EXPECT_NE(e->blocks[0].declaration, nullptr);
        // The device's reset sequence reaches the table.
        Vela3D::ResetDevice(true);
        // Block 3's buffers are back after the reset sequence, which shows that the
        // lost-then-reset hooks ran for this table.
        EXPECT_NE(e->blocks[3].vertexBuffer, nullptr);

        // Two references: one from Create and one from the material's AddRef.
        EXPECT_EQ(texture->GetReferenceCount(), 2u);
        // The entry was filled with two references. The first release only counts down and leaves
        // the entry and its buffers as they were.
        EXPECT_FALSE(VelaGridModel::Release(3)) << "a reference remains";
        EXPECT_EQ(e->inUse, 1u);
        EXPECT_NE(e->blocks[0].vertexBuffer, nullptr);
        // The last reference frees the blocks, the tree and the material's texture reference.
        EXPECT_TRUE(VelaGridModel::Release(3));
        EXPECT_EQ(e->inUse, 0u);
        EXPECT_TRUE(e->blocks.empty());
        EXPECT_EQ(e->tree, nullptr);
        EXPECT_EQ(texture->GetReferenceCount(), 1u) << "the material's reference went";
        // The slot is no longer in use, so a further release fails.
        EXPECT_FALSE(VelaGridModel::Release(3));
        // This drops the reference from Create before the next pass overwrites the member.
        VelaTexture::Release(texture);
    }
    // Ending the table releases entries whatever their count.
    FillGrid(7, 5, false);
    VelaGridModel::Uninitialize();
    EXPECT_EQ(texture->GetReferenceCount(), 1u);
    EXPECT_FALSE(VelaGridModel::IsAllocated());
    VelaTexture::Release(texture);
}

TEST_F(ModelTablesTest, HierarchyReleaseAndAllocatorRules) {
    CHierarchyAllocator allocator(12, 0);
    plat::d3dx::Frame* root = nullptr;
    // A named frame gets a copy of the name and an identity transform, so [0][0] is 1.
    ASSERT_EQ(allocator.CreateFrame("Root", &root), plat::gpu::kOk);
    EXPECT_STREQ(root->name, "Root");
    EXPECT_EQ(root->transformationMatrix.m[0][0], 1.0f);
    plat::d3dx::Frame* child = nullptr;
    // A null name stays null rather than becoming an empty string.
    ASSERT_EQ(allocator.CreateFrame(nullptr, &child), plat::gpu::kOk);
    EXPECT_EQ(child->name, nullptr);
    // The child is linked under the root so that freeing the hierarchy reaches both frames.
    root->firstChild = child;
    EXPECT_EQ(allocator.GetFramesCreated(), 2u);

    // A mesh without normals gets them; no materials: one grey default with its specular.
    std::shared_ptr<plat::d3dx::Mesh> mesh;
    ASSERT_EQ(plat::d3dx::Mesh::Create(1, 3, plat::d3dx::kMeshSystemMem, 0x002, &mesh), plat::gpu::kOk);
    // One triangle, (0,0,0), (0,1,0), (1,0,0). This gives one face and a box whose maximum x is 1.
    const float p[9] = {0, 0, 0, 0, 1, 0, 1, 0, 0};
    std::memcpy(mesh->LockVertexBuffer(), p, sizeof p);
    const uint16_t idx[3] = {0, 1, 2};
    std::memcpy(mesh->LockIndexBuffer(), idx, sizeof idx);
    plat::d3dx::MeshContainer* container = nullptr;
    // A null mesh is refused with kErrFail, and no container is counted.
    EXPECT_EQ(allocator.CreateMeshContainer("m", nullptr, nullptr, 0, nullptr, nullptr, &container), plat::gpu::kErrFail);
    ASSERT_EQ(allocator.CreateMeshContainer("m", mesh, nullptr, 0, nullptr, nullptr, &container), plat::gpu::kOk);
    auto* c = static_cast<HierarchyMeshContainer*>(container);
    // Bit 0x10 is set only after the allocator has added normals to the mesh.
    EXPECT_NE(c->mesh->GetFVF() & 0x10, 0u);
    ASSERT_EQ(c->numMaterials, 1u);
    EXPECT_EQ(c->materials[0].material.diffuse.r, 0.5f);
    EXPECT_EQ(c->materials[0].material.specular.g, 0.5f);
    EXPECT_EQ(c->faceCount, 1u);
    EXPECT_EQ(c->boxMax.x, 1.0f);
    root->meshContainer = container;

    // Materials: ambient a quarter of the diffuse; a texture named with a drive letter is looked up
    // by its last component and its name dropped; skin data keeps the bone offsets.
    plat::d3dx::XMaterial m{};
    // The ambient is a quarter of the diffuse, so red 0.8 gives 0.2.
    m.material.diffuse = {0.8f, 0.4f, 0.2f, 1.0f};
    // Only the last component, missing.png, is looked up. No such file exists in the current
    // folder, so stage 0 stays empty.
    m.textureFilename = "C:\\art\\missing.png";
    auto skin = std::make_shared<plat::d3dx::SkinInfo>(3);
    // The bone's offset is a translation of 4 along z, which lands in [3][2] of the kept offset
    // matrix.
    plat::d3dx::SkinInfo::Bone bone{"Root", meshtest::Translation(0, 0, 4).ToDevice(), {0, 1, 2}, {1, 1, 1}};
    ASSERT_EQ(skin->AddBone(bone), plat::gpu::kOk);
    plat::d3dx::MeshContainer* skinned = nullptr;
    ASSERT_EQ(allocator.CreateMeshContainer("s", mesh, &m, 1, nullptr, skin, &skinned), plat::gpu::kOk);
    auto* s = static_cast<HierarchyMeshContainer*>(skinned);
    EXPECT_FLOAT_EQ(s->materials[0].material.ambient.r, 0.2f);
    EXPECT_TRUE(s->materials[0].textureFilename.empty());
    EXPECT_EQ(s->textures[0], nullptr) << "the file does not exist";
    EXPECT_EQ(s->boneCount, 1u);
    EXPECT_EQ(s->boneOffsets[0].m[3][2], 4.0f);
    // The container holds the same shared mesh it was given as its source, not a copy.
    EXPECT_EQ(s->sourceMesh, mesh);
    // Chaining through next puts both containers on the root frame, so one free of the hierarchy
    // releases both.
    container->next = skinned;
    EXPECT_EQ(allocator.GetContainersCreated(), 2u);

    // The entry: two references, each release true; the last frees the hierarchy.
    VelaHierarchyModel::HierarchyEntry* e = VelaHierarchyModel::GetEntry(4);
    ASSERT_NE(e, nullptr);
    e->inUse = 1;
    e->references = 2;
    e->root = root;
    e->allocation.resize(16);
    EXPECT_EQ(VelaHierarchyModel::GetSharedMatrix().m[1][1], 1.0f);
    EXPECT_FALSE(VelaHierarchyModel::Release(-1));
    EXPECT_FALSE(VelaHierarchyModel::Release(5));
    // Unlike the grid table, every release returns true. The first only counts down and leaves the
    // root in place.
    EXPECT_TRUE(VelaHierarchyModel::Release(4));
    EXPECT_EQ(e->root, root);
    // The second release frees the frames and containers, clears root and marks the slot free.
    EXPECT_TRUE(VelaHierarchyModel::Release(4));
    EXPECT_EQ(e->inUse, 0u);
    EXPECT_EQ(e->root, nullptr);
    // The slot is free now, so a third release fails.
    EXPECT_FALSE(VelaHierarchyModel::Release(4));
}

}  // namespace
