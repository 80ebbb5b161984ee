// Static and skinned meshes built in code the way the loader hands them over: conversion, normals,
// bounds, ray hits, morph targets, draw flags, the effect parameters by bit in model and world space,
// culling, the bone palette, and pictures read back from the device.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/VelaCamera.h"
#include "engine/graphics/CShaderFx.h"
#include "engine/models/CFrame.h"
#include "engine/models/CHitList.h"
#include "engine/models/CIndexBuffer.h"
#include "engine/models/CSkinMesh.h"
#include "engine/models/CStaticMesh.h"
#include "engine/models/CVertexBuffer.h"
#include "engine/models/ModelClassNames.h"
#include "tests/engine/models/MeshFixture.h"
#include "tests/support/BackBuffer.h"
#include "tests/support/GoldenImage.h"

namespace {

using LibModel::CFrame;
using LibModel::CSkinMesh;
using LibModel::CStaticMesh;
using LibModel::MeshVertex;
using meshtest::AddMaterial;
using meshtest::Identity;
using meshtest::MakeMesh;
using meshtest::RotationZ90;
using meshtest::Translation;
using meshtest::Vertex;

// Tolerance for comparisons of computed floats: normals, hit points and uploaded matrices.
constexpr float kMeshEps = 1e-4f;

// A unit square in the z = 0 plane from (x0, y0), facing -z, with the given file normal.
void AddQuad(std::vector<Vertex>* v, std::vector<uint16_t>* idx, float x0, float y0, float z = 0,
             const float* normal = nullptr) {
    static const float kFront[3] = {0, 0, -1};
    const float* n = normal ? normal : kFront;
    // Indices are offset by the current vertex count, so several quads can share one pair of
    // vectors.
    const auto b = static_cast<uint16_t>(v->size());
    // The corners go (0,0), (0,1), (1,1), (1,0) from (x0, y0). Each corner's texcoord equals its
    // offset, and triangles 0-1-2 and 0-2-3 cover the square.
    for (const auto& c : {std::pair{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}})
        v->push_back(Vertex{{x0 + c.first, y0 + c.second, z}, {n[0], n[1], n[2]}, {c.first, c.second}});
    for (uint16_t k : {0, 1, 2, 0, 2, 3}) idx->push_back(static_cast<uint16_t>(b + k));
}

CStaticMesh* MakeStatic(const std::vector<Vertex>& v, const std::vector<uint16_t>& idx,
                        const std::vector<uint32_t>& attributes = {}, int materials = 1) {
    // No effect is set here; each test attaches one with SetStaticEffect when it draws. Every
    // material is white, so the mesh itself adds no colour.
    auto* mesh = new CStaticMesh(2, 0);
    for (int i = 0; i < materials; ++i) AddMaterial(mesh, 1, 1, 1);
    EXPECT_TRUE(mesh->CreateMesh(MakeMesh(v, idx, attributes), nullptr, nullptr));
    return mesh;
}

// A cube of edge 1 centred on the origin, one normal per face.
CStaticMesh* MakeCube() {
    std::vector<Vertex> v;
    std::vector<uint16_t> idx;
    const float n[6][3] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    for (const auto& face : n) {
        // a is the axis that the face normal lies on, and u and w are the other two. For the face
        // {-1, 0, 0}, a = 0, u = 1, w = 2, so that face sits at x = -0.5.
        const int a = face[0] != 0 ? 0 : (face[1] != 0 ? 1 : 2);
        const int u = (a + 1) % 3, w = (a + 2) % 3;
        const auto b = static_cast<uint16_t>(v.size());
        for (const auto& c : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
            Vertex x{};
            x.p[a] = face[a] * 0.5f;
            x.p[u] = c.first;
            x.p[w] = c.second;
            std::memcpy(x.n, face, 12);
            v.push_back(x);
        }
        for (uint16_t k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<uint16_t>(b + k));
    }
    auto* mesh = new CStaticMesh(2, 0);
    // This colour is lit to 0xFFCC66 (0.8 * 255 = 0xCC, 0.4 * 255 = 0x66) in the cube picture
    // test.
    AddMaterial(mesh, 1.0f, 0.8f, 0.4f);
    EXPECT_TRUE(mesh->CreateMesh(MakeMesh(v, idx), nullptr, nullptr));
    return mesh;
}

// Root -> Upper -> Lower; a strip 0.4 high along +x from 0 to 2 skinned to Upper (x < 1) and Lower
// (x > 1), blended half and half at the elbow x = 1; Lower's bone starts at x = 1.
struct Arm {
    CFrame* root = nullptr;
    CFrame* upper = nullptr;
    CFrame* lower = nullptr;
    CSkinMesh* mesh = nullptr;

    Arm() {
        std::vector<Vertex> v;
        std::vector<uint16_t> idx;
        // Ten vertices, numbered col * 2 + row: x runs 0, 0.5, 1, 1.5, 2 and row 0 is y = -0.2.
        // Vertices 4 and 5 are the elbow at x = 1.
        for (int col = 0; col < 5; ++col)
            for (float y : {-0.2f, 0.2f})
                v.push_back(Vertex{{col * 0.5f, y, 0}, {0, 0, -1}, {col * 0.25f, y + 0.2f}});
        for (uint16_t col = 0; col < 4; ++col) {
            const auto a = static_cast<uint16_t>(col * 2);
            // Each column pair makes two triangles from a, a+1, a+3 and a, a+3, a+2. Four columns
            // give eight triangles, which is the 8 that Rendering reports for the arm.
            for (uint16_t k : {0, 1, 3, 0, 3, 2}) idx.push_back(static_cast<uint16_t>(a + k));
        }
        auto skin = std::make_shared<plat::d3dx::SkinInfo>(10);
        // Upper fully weights vertices 0 to 3 and shares the elbow, vertices 4 and 5, at 0.5. Its
        // offset is the identity because its frame starts at the origin.
        plat::d3dx::SkinInfo::Bone up{"Upper", Identity().ToDevice(), {0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 0.5f, 0.5f}};
        // The offset Translation(-1, 0, 0) moves the elbow at x = 1 to the origin of Lower's
        // frame, which sits at x = 1 under Upper.
        plat::d3dx::SkinInfo::Bone lo{"lower", Translation(-1, 0, 0).ToDevice(), {4, 5, 6, 7, 8, 9},
                                      {0.5f, 0.5f, 1, 1, 1, 1}};
        EXPECT_EQ(skin->AddBone(up), plat::gpu::kOk);
        EXPECT_EQ(skin->AddBone(lo), plat::gpu::kOk);
        mesh = new CSkinMesh(2, 0);
        AddMaterial(mesh, 0.2f, 0.8f, 1.0f);
        const auto d3dxMesh = MakeMesh(v, idx);
        // Adjacency takes three entries per face: 8 faces give 24, the same as the index count.
        std::vector<uint32_t> adjacency(idx.size());
        d3dxMesh->GenerateAdjacency(0.0f, adjacency.data());
        EXPECT_TRUE(mesh->CreateMesh(d3dxMesh, skin, adjacency.data()));
        root = new CFrame();
        root->SetName("Root");
        upper = new CFrame();
        upper->SetName("Upper");
        lower = new CFrame();
        lower->SetName("Lower");
        lower->SetTransform(Translation(1, 0, 0));
        upper->AddChildFrame(lower);
        root->AddChildFrame(upper);
        root->SetMesh(mesh);
        CFrame* frames[3];
        uint32_t count = 0;
        // Gathers the three frames of the hierarchy, so that BindBones can match each bone to a
        // frame.
        root->CollectFrames(frames, &count);
        mesh->BindBones(frames, count);
        uint32_t usage = 0;
        // The effect is sized by the mesh's own influence count and palette size (2 and 2 per the
        // skinned strip test).
        CShaderFx* fx = VelaShaderFx::Create(ShaderFlag::kSkinned | ShaderFlag::kLight1,
                                             static_cast<int32_t>(mesh->GetInfluenceCount()),
                                             static_cast<int32_t>(mesh->GetPaletteSize()), &usage);
        EXPECT_NE(fx, nullptr);
        mesh->SetEffect(fx, usage);
        // Only the test's own reference is dropped here; the effect was already handed to the
        // mesh.
        VelaShaderFx::Release(fx);
    }
    // Upper, Lower and the mesh all hang under the root.
    ~Arm() { root->Release(); }
    void Pose(bool bent) {
        // Bent turns Lower a quarter about z before moving it to x = 1, so its local +x points up.
        // Lower's half of the strip then runs from (1, 0) to the tip at (1, 1).
        lower->SetTransform(bent ? RotationZ90().Multiply(Translation(1, 0, 0)) : Translation(1, 0, 0));
        root->UpdateTransform(Identity(), Identity());
    }
};

void SetStaticEffect(CStaticMesh* mesh, uint32_t flags) {
    uint32_t usage = 0;
    // A static effect has no influences and no palette, hence the two zeros.
    CShaderFx* fx = VelaShaderFx::Create(flags, 0, 0, &usage);
    ASSERT_NE(fx, nullptr);
    mesh->SetEffect(fx, usage);
    VelaShaderFx::Release(fx);
}

// Returns a parameter's values as floats, or an empty vector for an unknown name. Integer
// parameters such as BoneWeightCount are converted, so one helper serves both kinds of parameter.
std::vector<float> Floats(CShaderFx* fx, const char* name) {
    const auto* p = fx->GetEffect()->GetParameter(fx->GetEffect()->GetParameterByName(name));
    if (!p) return {};
    if (!p->floats.empty()) return p->floats;
    return std::vector<float>(p->ints.begin(), p->ints.end());
}

class MeshTest : public meshtest::MeshFixture {};

TEST_F(MeshTest, ConversionFillsRecordsBoundsAndNormals) {
    // One triangle whose file normals are zero: the face normal, facing the camera.
    {
        const float zero[3] = {0, 0, 0};
        // The face normal is (p1 - p0) x (p2 - p0) = (0,1,0) x (1,0,0) = (0, 0, -1), which faces
        // the camera at z = -5.
        std::vector<Vertex> v{{{0, 0, 0}, {0, 0, 0}, {0, 0}}, {{0, 1, 0}, {0, 0, 0}, {0, 1}}, {{1, 0, 0}, {0, 0, 0}, {1, 0}}};
        (void)zero;
        CStaticMesh* m = MakeStatic(v, {0, 1, 2});
        ASSERT_EQ(m->GetVertexKind(), 0u);
        const MeshVertex* r = m->GetVertexBuffer()->GetData();
        for (uint32_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(r[i].normal[2], -1.0f, kMeshEps);
            // The second normal is filled with the same value even though kind 0 does not pack it.
            EXPECT_NEAR(r[i].normal2[2], -1.0f, kMeshEps);
            EXPECT_EQ(r[i].color, 0xFFFFFFFFu) << "no vertex colour: white";
        }
        m->Release();
    }
    // A flat quad with file normals along +x: file normal plus the face normal, normalised; the
    // box is widened where it is flat.
    std::vector<Vertex> v;
    std::vector<uint16_t> idx;
    const float alongX[3] = {1, 0, 0};
    AddQuad(&v, &idx, 0, 0, 0, alongX);
    CStaticMesh* m = MakeStatic(v, idx);
    for (uint32_t i = 0; i < 4; ++i) {
        const MeshVertex& r = m->GetVertexBuffer()->GetData()[i];
        // Every corner ends up along (2, 0, -1) normalised: 2 / sqrt 5 ≈ 0.894427 and -1 / sqrt 5
        // ≈ -0.447214.
        EXPECT_NEAR(r.normal[0], 0.894427f, kMeshEps) << i;
        EXPECT_NEAR(r.normal[1], 0.0f, kMeshEps) << i;
        EXPECT_NEAR(r.normal[2], -0.447214f, kMeshEps) << i;
    }
    CVector3 lo, hi;
    m->GetBoundingBox(&lo, &hi, nullptr);
    // The quad has no depth, so the box gets 0.001 on each side in z while x and y keep the exact
    // unit extent.
    EXPECT_NEAR(lo.z, -0.001f, 1e-6f);
    EXPECT_NEAR(hi.z, 0.001f, 1e-6f);
    EXPECT_EQ(lo.x, 0.0f);
    EXPECT_EQ(hi.y, 1.0f);
    CVector3 centre;
    float radius = 0;
    m->GetBoundingSphere(&centre, &radius);
    EXPECT_NEAR(centre.x, 0.5f, kMeshEps);
    // The radius is half the unit square's diagonal, sqrt(0.5) ≈ 0.7071, around the centre (0.5,
    // 0.5, 0).
    EXPECT_NEAR(radius, 0.70710678f, kMeshEps);
    m->Release();
}

TEST_F(MeshTest, HitsAlongTheSegmentUpToItsEndAndTheListsCapacity) {
    std::vector<Vertex> v;
    std::vector<uint16_t> idx;
    AddQuad(&v, &idx, 0, 0);
    CStaticMesh* quad = MakeStatic(v, idx);
    // Six indices: a capacity of one all the same.
    EXPECT_EQ(quad->GetHitList()->GetCapacity(), 1u);
    CFrame* frame = new CFrame();
    // In world space the quad sits at z = 5, while the segments below start at z = 0 and run along
    // z.
    frame->SetTransform(Translation(0, 0, 5));
    frame->SetMesh(quad);
    frame->UpdateTransform(Identity(), Identity());
    struct Case {
        float endZ;
        bool hit;
    };
    // A segment ending exactly at 5 still hits, so the end point counts. Stopping at 4.99 falls
    // short of the plane.
    for (const Case& c : {Case{5.0f, true}, Case{6.0f, true}, Case{4.99f, false}}) {
        EXPECT_EQ(quad->HitTest(CVector3(0.25f, 0.5f, 0), CVector3(0.25f, 0.5f, c.endZ), 0, true), c.hit) << c.endZ;
        // Each HitTest replaces the previous hits, so the count follows only the latest case.
        EXPECT_EQ(quad->GetHitCount(), c.hit ? 1u : 0u);
    }
    quad->HitTest(CVector3(0.25f, 0.5f, 0), CVector3(0.25f, 0.5f, 5), 0, true);
    CVector3 local, world, localNormal, worldNormal;
    ASSERT_TRUE(quad->GetHit(0, &local, &world, &localNormal, &worldNormal));
    // The local point lies in the quad's own plane, z = 0, while the world point is at z = 5. The
    // sign of the normal is left open.
    EXPECT_NEAR(local.x, 0.25f, kMeshEps);
    EXPECT_NEAR(local.z, 0.0f, kMeshEps);
    EXPECT_NEAR(world.z, 5.0f, kMeshEps);
    EXPECT_NEAR(std::fabs(localNormal.z), 1.0f, kMeshEps);
    // Only one hit is stored, the list's capacity, so index 1 is refused.
    EXPECT_FALSE(quad->GetHit(1, &local, nullptr, nullptr, nullptr));
    frame->Release();

    // Ten triangles stacked along z (30 indices, capacity 3): a segment through all keeps three.
    v.clear();
    idx.clear();
    for (int i = 0; i < 10; ++i) {
        const auto b = static_cast<uint16_t>(v.size());
        const float z = static_cast<float>(i);
        v.push_back(Vertex{{0, 0, z}, {0, 0, -1}, {0, 0}});
        v.push_back(Vertex{{0, 1, z}, {0, 0, -1}, {0, 0}});
        v.push_back(Vertex{{1, 0, z}, {0, 0, -1}, {0, 0}});
        for (uint16_t k : {0, 1, 2}) idx.push_back(static_cast<uint16_t>(b + k));
    }
    CStaticMesh* stack = MakeStatic(v, idx);
    EXPECT_EQ(stack->GetHitList()->GetCapacity(), 3u);
    // From z = -1 to 20 the segment crosses all ten triangles at z = 0 to 9, yet only three are
    // kept, the capacity.
    EXPECT_TRUE(stack->HitTest(CVector3(0.25f, 0.25f, -1), CVector3(0.25f, 0.25f, 20), 0, false));
    EXPECT_EQ(stack->GetHitCount(), 3u);
    // Off to the side: nothing, and the old hits are gone.
    EXPECT_FALSE(stack->HitTest(CVector3(5, 5, -1), CVector3(5, 5, 20), 0, false));
    EXPECT_EQ(stack->GetHitCount(), 0u);
    stack->Release();
}

TEST_F(MeshTest, MorphTargetsDrawFlagsAndMaterialLookups) {
    std::vector<Vertex> v, w;
    std::vector<uint16_t> idx, idx2;
    AddQuad(&v, &idx, 0, 0);
    // Same four vertices as the first quad but moved to (3, 3) and z = 2, so this one can serve as
    // a morph target.
    AddQuad(&w, &idx2, 3, 3, 2);
    CStaticMesh* a = MakeStatic(v, idx);
    CStaticMesh* b = MakeStatic(w, idx2);
    std::vector<Vertex> three{{{0, 0, 0}, {0, 0, -1}, {0, 0}}, {{0, 1, 0}, {0, 0, -1}, {0, 0}}, {{1, 0, 0}, {0, 0, -1}, {0, 0}}};
    CStaticMesh* other = MakeStatic(three, {0, 1, 2});
    a->SetMorphTarget(other);  // different vertex counts: ignored
    EXPECT_FALSE(a->IsMorphMesh());
    // Equal vertex counts: the mesh becomes a morph mesh and its buffer switches to kind 1, which
    // carries a second position and normal.
    a->SetMorphTarget(b);
    EXPECT_TRUE(a->IsMorphMesh());
    EXPECT_EQ(a->GetVertexBuffer()->GetKind(), 1u);
    // Vertex 0's second position comes from the target's vertex 0, whose z is 2, while its own
    // position stays at z = 0.
    EXPECT_EQ(a->GetVertexBuffer()->GetData()[0].position2[2], 2.0f);
    EXPECT_EQ(a->GetVertexBuffer()->GetData()[0].position[2], 0.0f);
    {
        Arm arm;
        // Kind 2 carries a single float blend weight for the strip's two influences.
        ASSERT_EQ(arm.mesh->GetVertexKind(), 2u);  // two influences
        Arm bent;
        // A morph target on the skinned mesh moves it to kind 5, the morph kind with one weight
        // checked in the packing test. IsMorphMesh still reports false.
        arm.mesh->SetMorphTarget(bent.mesh);
        EXPECT_EQ(arm.mesh->GetVertexKind(), 5u);
        EXPECT_EQ(arm.mesh->GetVertexBuffer()->GetKind(), 5u);
        EXPECT_FALSE(arm.mesh->IsMorphMesh());
    }

    // Draw flags: masked writes; any set bit hides.
    a->SetDrawFlags(1, 1);
    // The arguments are value then mask. Setting bit 0 to 1 and then writing 0 under mask 2 leaves
    // the flags at 1. Writing 0 under mask 1 later clears bit 0, and the quad draws its 2
    // triangles.
    a->SetDrawFlags(0, 2);
    EXPECT_EQ(a->GetDrawFlags(), 1u);
    SetStaticEffect(a, ShaderFlag::kStatic);
    a->UpdateTransform(Identity(), Identity());
    BeginFrame();
    // Rendering returns the number of triangles drawn: 0 while hidden.
    EXPECT_EQ(a->Rendering(), 0u);
    a->SetDrawFlags(0, 1);
    EXPECT_EQ(a->Rendering(), 2u);
    Vela3D::EndScene();

    // Materials by index and by name; the wrong identity refused.
    LibModel::CMaterial* found = nullptr;
    // Index 0 exists, but asking for it as a frame is refused.
    EXPECT_FALSE(a->GetMaterial(0, LibModel::kClassFrame, &found));
    // The mesh has one material, so index 1 is out of range.
    EXPECT_FALSE(a->GetMaterial(1, LibModel::kClassMaterial, &found));
    ASSERT_TRUE(a->GetMaterialByName("", LibModel::kClassMaterial, &found));
    found->Release();
    // An unknown name gives -1 rather than an index.
    EXPECT_EQ(a->FindMaterial("none"), -1);
    a->Release();
    b->Release();
    other->Release();
}

TEST_F(MeshTest, ParametersGoUpByTheirBitsInModelOrWorldSpace) {
    // A point light at (3, 1, 0) and a directional one along (0, 2, 0); the mesh turned a quarter
    // about z and moved to (3, 0, 0), so in its own space they sit at (1, 0, 0) and point along x.
    VelaLight::Light point{};
    point.type = 1;
    point.diffuse = {1, 1, 1, 1};
    point.position = {3, 1, 0};
    VelaLight::Light directional{};
    directional.type = 3;
    directional.diffuse = {1, 1, 1, 1};
    directional.direction = {0, 2, 0};
    VelaLight::SetLight(0, point, true);
    VelaLight::SetLight(1, directional, true);
    // Rotate first and then translate. Undoing that (subtract (3, 0, 0), then turn back) takes the
    // point light to (1, 0, 0) and the direction (0, 2, 0) to (2, 0, 0).
    const CMatrix world = RotationZ90().Multiply(Translation(3, 0, 0));
    CMatrix view, viewProjection;
    VelaCamera::GetTransformMatrices(nullptr, &view, &viewProjection, nullptr);

    std::vector<Vertex> v;
    std::vector<uint16_t> idx;
    AddQuad(&v, &idx, 0, 0);
    CStaticMesh* stat = MakeStatic(v, idx);
    Arm arm;
    struct Case {
        uint32_t bit;
        const char* name;
    };
    // Each usage bit is paired with the one effect parameter it uploads.
    const Case cases[] = {{0x1, "mTransform"}, {0x2, "mWorld"}, {0x4, "mWorldView"}, {0x10, "LightParameter"},
                          {0x40, "SlideTextureU"}, {0x80, "VertexExtrusion"}, {0x800, "FogParameter"}};
    for (LibModel::CBaseMesh* mesh : {static_cast<LibModel::CBaseMesh*>(stat), static_cast<LibModel::CBaseMesh*>(arm.mesh)}) {
        const bool skinned = mesh->IsSkinMesh();
        for (const Case& c : cases) {
            uint32_t usage = 0;
            CShaderFx* fx = VelaShaderFx::Create(
                (skinned ? ShaderFlag::kSkinned : ShaderFlag::kStatic) | ShaderFlag::kLight2 | ShaderFlag::kEnvironment,
                2, 2, &usage);
            ASSERT_NE(fx, nullptr);
            // Every parameter starts at 7; only the bit's own may change.
            for (const Case& other : cases) {
                // Each parameter is overwritten with 7s at its current length, so any write by
                // SetEffectParameters shows as a value other than 7.
                std::vector<float> sevens(Floats(fx, other.name).size(), 7.0f);
                fx->GetEffect()->SetFloatArray(fx->GetEffect()->GetParameterByName(other.name), sevens.data(),
                                               static_cast<uint32_t>(sevens.size()));
            }
            mesh->SetSlideTextureU(0.25f);
            mesh->SetVertexExtrusion(0.5f);
            // The usage passed to SetEffect here is just this case's bit, so SetEffectParameters
            // should write this one parameter.
            mesh->SetEffect(fx, c.bit);
            mesh->SetEffectParameters(world);
            for (const Case& other : cases) {
                const std::vector<float> f = Floats(fx, other.name);
                ASSERT_FALSE(f.empty()) << other.name;
                const bool untouched = std::all_of(f.begin(), f.end(), [](float x) { return x == 7.0f; });
                EXPECT_EQ(untouched, other.bit != c.bit) << other.name << " with bit " << c.bit;
            }
            const std::vector<float> f = Floats(fx, c.name);
            // The static mesh is given its world matrix, while the skinned mesh is given the
            // identity.
            const CMatrix expectWorld = skinned ? Identity() : world;
            auto matrixIs = [&](const CMatrix& m) {
                for (int i = 0; i < 16; ++i)
                    EXPECT_NEAR(f[i], m.m[i / 4][i % 4], kMeshEps) << c.name << " " << skinned;
            };
            switch (c.bit) {
                // For the static mesh mTransform is world * viewProjection and mWorldView is world
                // * view.
                case 0x1: matrixIs(expectWorld.Multiply(viewProjection)); break;
                case 0x2: matrixIs(expectWorld); break;
                case 0x4: matrixIs(expectWorld.Multiply(view)); break;
                case 0x10: {
                    const std::vector<float> expect =
                        skinned ? std::vector<float>{3, 1, 0, 0, 0, 2, 0, 0} : std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0};
                    for (size_t i = 0; i < expect.size(); ++i)
                        EXPECT_NEAR(f[i], expect[i], kMeshEps) << i << " " << skinned;
                    // The array holds four lights, so slots 8 to 15 stay zero with only two lights
                    // on.
                    for (size_t i = expect.size(); i < 16; ++i) EXPECT_EQ(f[i], 0.0f) << "lights not in use";
                    break;
                }
                case 0x40: EXPECT_EQ(f[0], 0.25f); break;
                case 0x80: EXPECT_EQ(f[0], 0.5f); break;
                case 0x800:  // no fog range: zeros, not a division by zero
                    EXPECT_EQ(f, (std::vector<float>{0, 0}));
                    break;
            }
            // The effect is detached before it is released, so the mesh holds nothing between
            // cases.
            mesh->SetEffect(nullptr, 0);
            VelaShaderFx::Release(fx);
        }
    }
    stat->Release();
}

TEST_F(MeshTest, OnlyTheStaticMeshIsCulled) {
    std::vector<Vertex> v;
    std::vector<uint16_t> idx;
    AddQuad(&v, &idx, 0, 0);
    CStaticMesh* quad = MakeStatic(v, idx);
    SetStaticEffect(quad, ShaderFlag::kStatic);
    Arm arm;
    BeginFrame();
    // Behind the camera.
    quad->UpdateTransform(Translation(0, 0, -20), Identity());
    arm.root->UpdateTransform(Identity(), Translation(0, 0, -20));
    EXPECT_EQ(quad->Rendering(), 0u);
    // The static quad draws nothing, while the skinned arm still draws all 8 triangles.
    EXPECT_EQ(arm.mesh->Rendering(), 8u);
    // In view.
    quad->UpdateTransform(Identity(), Identity());
    EXPECT_EQ(quad->Rendering(), 2u);
    Vela3D::EndScene();
    quad->Release();
}

TEST_F(MeshTest, InterleavedMaterialsDrawTheirOwnRanges) {
    // Four quads in a row with attributes 0, 1, 0, 2: red, blue, red, and one without a material.
    std::vector<Vertex> v;
    std::vector<uint16_t> idx;
    // The quads cover x = -2 to 2 and y = -0.5 to 0.5, in the camera's z = 0 plane.
    for (int i = 0; i < 4; ++i) AddQuad(&v, &idx, -2.0f + static_cast<float>(i), -0.5f);
    auto* mesh = new CStaticMesh(2, 0);
    AddMaterial(mesh, 1, 0, 0);
    AddMaterial(mesh, 0, 0, 1);
    // Two faces per quad, so the attributes read 0, 1, 0 and 3 by quad. The three ids 0, 1 and 3
    // give the table's three entries, and id 3 has no material because only two were added.
    ASSERT_TRUE(mesh->CreateMesh(MakeMesh(v, idx, {0, 0, 1, 1, 0, 0, 3, 3}), nullptr, nullptr));
    ASSERT_EQ(mesh->GetAttributeTable().size(), 3u);
    SetStaticEffect(mesh, ShaderFlag::kStatic | ShaderFlag::kUnlit);
    mesh->UpdateTransform(Identity(), Identity());
    BeginFrame();
    // Three quads of two triangles are drawn, and the fourth quad's range is passed over.
    EXPECT_EQ(mesh->Rendering(), 6u) << "the range without a material is skipped";
    Vela3D::EndScene();
    const plat::png::ArgbImage image = testsupport::BackBufferColours();
    const int y = PixelY(0);
    // Quad centres lie at x = -1.5, -0.5, 0.5 and 1.5. With about 28.97 pixels per unit at
    // distance 5, -1.5 lands on pixel 37. Unlit, each quad shows its material colour, and the last
    // shows the black clear colour.
    EXPECT_EQ(image.At(PixelX(-1.5f), y), 0xFF0000u);
    EXPECT_EQ(image.At(PixelX(-0.5f), y), 0x0000FFu);
    EXPECT_EQ(image.At(PixelX(0.5f), y), 0xFF0000u);
    EXPECT_EQ(image.At(PixelX(1.5f), y), 0x000000u);
    mesh->Release();
}

TEST_F(MeshTest, LitCubePicture) {
    CStaticMesh* cube = MakeCube();
    SetStaticEffect(cube, ShaderFlag::kStatic | ShaderFlag::kLight1);
    CFrame* frame = new CFrame();
    frame->SetMesh(cube);
    auto draw = [&](const CMatrix& turn) {
        frame->SetTransform(turn);
        frame->UpdateTransform(Identity(), Identity());
        BeginFrame();
        // Six faces of two triangles each.
        EXPECT_EQ(frame->Rendering(), 12u);
        Vela3D::EndScene();
        return testsupport::BackBufferColours();
    };
    // Face on: a square of edge 1 at z = -0.5 (4.5 from the camera), lit fully.
    const plat::png::ArgbImage square = draw(Identity());
    // The front face is 4.5 from the camera, so its half edge of 0.5 projects like 0.5 * 5 / 4.5 ≈
    // 0.556 on the z = 0 plane that PixelX and PixelY assume.
    const float half = 0.5f * 5.0f / 4.5f;
    // The material (1, 0.8, 0.4) lit fully by the white light.
    EXPECT_EQ(square.At(80, 60), 0xFFCC66u);
    // Two pixels inside the corner are lit; two pixels past each edge show the black background.
    EXPECT_EQ(square.At(PixelX(half) - 2, PixelY(half) + 2), 0xFFCC66u);
    EXPECT_EQ(square.At(PixelX(half) + 2, 60), 0u);
    EXPECT_EQ(square.At(80, PixelY(half) - 2), 0u);
    // Turned 35 degrees about y and 25 about x: three faces, each its own brightness.
    const float a = 0.61086524f, b = 0.43633231f;
    const CMatrix ry(std::cos(a), 0, -std::sin(a), 0, 0, 1, 0, 0, std::sin(a), 0, std::cos(a), 0, 0, 0, 0, 1);
    const CMatrix rx(1, 0, 0, 0, 0, std::cos(b), std::sin(b), 0, 0, -std::sin(b), std::cos(b), 0, 0, 0, 0, 1);
    // Each visible face meets the light at its own angle, so at least three different non-black
    // colours must appear.
    const plat::png::ArgbImage turned = draw(ry.Multiply(rx));
    std::set<uint32_t> colours;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (turned.At(x, y) != 0) colours.insert(turned.At(x, y));
    EXPECT_GE(colours.size(), 3u);
    EXPECT_TRUE(testsupport::GoldenImage("tests/engine/models/data/lit_cube.png").Matches(turned));
    frame->Release();
}

TEST_F(MeshTest, SkinnedStripFollowsItsBones) {
    Arm arm;
    ASSERT_EQ(arm.mesh->GetInfluenceCount(), 2u);
    ASSERT_EQ(arm.mesh->GetPaletteSize(), 2u);
    auto draw = [&](bool bent) {
        arm.Pose(bent);
        BeginFrame();
        EXPECT_EQ(arm.root->Rendering(), 8u);
        Vela3D::EndScene();
        return testsupport::BackBufferColours();
    };
    const uint32_t lit = 0x33CCFFu;  // the material under a head-on white light
    const plat::png::ArgbImage straight = draw(false);
    // Both halves are lit on the straight strip. Nothing shows at (1, 0.8) or at y = 0.35, which
    // is above the strip's 0.2 half height.
    EXPECT_EQ(straight.At(PixelX(0.2f), PixelY(0)), lit);
    EXPECT_EQ(straight.At(PixelX(1.8f), PixelY(0)), lit);
    EXPECT_EQ(straight.At(PixelX(1.0f), PixelY(0.8f)), 0u);
    EXPECT_EQ(straight.At(PixelX(0.2f), PixelY(0.35f)), 0u) << "0.4 high";
    EXPECT_TRUE(testsupport::GoldenImage("tests/engine/models/data/skinned_strip_straight.png").Matches(straight));

    // Lower turned up: the tip lies at (1, 1), the upper half stays.
    const plat::png::ArgbImage bent = draw(true);
    EXPECT_EQ(bent.At(PixelX(0.2f), PixelY(0)), lit);
    // Bent, a point (1 + t, y) of Lower's half moves to (1 - y, t), so (1, 0.9) is covered and
    // (1.8, 0) is empty.
    EXPECT_EQ(bent.At(PixelX(1.0f), PixelY(0.9f)), lit);
    EXPECT_EQ(bent.At(PixelX(1.8f), PixelY(0)), 0u);
    EXPECT_TRUE(testsupport::GoldenImage("tests/engine/models/data/skinned_strip_bent.png").Matches(bent));

    // The palette of the last combination: each bone's offset times its frame's world matrix, and
    // what the effect was given.
    const CMatrix* palette = CSkinMesh::GetPalette();
    const auto& combo = arm.mesh->GetBoneCombos().back();
    // Each palette entry is the bone's offset times its frame's world matrix. Upper's offset is
    // the identity, so its entry is just the frame's world matrix.
    const CMatrix expectLower = Translation(-1, 0, 0).Multiply(arm.lower->GetWorldTransform());
    const CMatrix expectUpper = arm.upper->GetWorldTransform();
    const std::vector<float> uploaded = Floats(arm.mesh->GetEffect(), "mBoneMatrixArray");
    // 32 floats: the two 4 x 4 matrices of the palette.
    ASSERT_EQ(uploaded.size(), 32u);
    for (uint32_t i = 0; i < 2; ++i) {
        // Bone id 0 is Upper, the first bone added.
        const CMatrix& expect = combo.boneIds[i] == 0 ? expectUpper : expectLower;
        for (int k = 0; k < 16; ++k) {
            EXPECT_NEAR(palette[i].m[k / 4][k % 4], expect.m[k / 4][k % 4], kMeshEps) << i;
            EXPECT_NEAR(uploaded[i * 16 + static_cast<uint32_t>(k)], expect.m[k / 4][k % 4], kMeshEps) << i;
        }
    }
    // One weight for the two influences.
    EXPECT_EQ(Floats(arm.mesh->GetEffect(), "BoneWeightCount"), (std::vector<float>{1}));
    // A bone no frame bears is held at the identity.
    CFrame* only = arm.root;
    // Binding only the root leaves bone 1 with no matching frame, so its matrix stays the
    // identity, with zero translation and a 1 on the diagonal.
    arm.mesh->BindBones(&only, 1);
    ASSERT_NE(arm.mesh->GetBoneMatrix(1), nullptr);
    EXPECT_EQ(arm.mesh->GetBoneMatrix(1)->m[3][0], 0.0f);
    EXPECT_EQ(arm.mesh->GetBoneMatrix(1)->m[0][0], 1.0f);
}

TEST_F(MeshTest, DrawsTheSameAfterADeviceReset) {
    Arm arm;
    arm.Pose(true);
    auto draw = [&]() {
        BeginFrame();
        EXPECT_EQ(arm.root->Rendering(), 8u);
        Vela3D::EndScene();
        return testsupport::BackBufferColours();
    };
    const plat::png::ArgbImage before = draw();
    arm.mesh->OnLostDevice();
    BeginFrame();
    // Without device buffers the arm draws no triangles, but the call still succeeds.
    EXPECT_EQ(arm.root->Rendering(), 0u) << "no buffers: nothing drawn";
    Vela3D::EndScene();
    arm.mesh->OnResetDevice();
    const plat::png::ArgbImage after = draw();
    // The reset rebuilds the buffers from the kept copies, so the bent pose draws pixel for pixel
    // the same.
    EXPECT_TRUE(before.pixels == after.pixels);
}

}  // namespace
