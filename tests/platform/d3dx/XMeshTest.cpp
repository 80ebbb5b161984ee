// The mesh helpers of the model loader: Mesh objects read from X files, cloning, adjacency,
// optimisation by attribute, normals, bounds, the indexed-blended conversion and the quaternion
// helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/d3dx/D3dxMath.h"
#include "platform/d3dx/XFile.h"
#include "platform/d3dx/XMesh.h"
#include "tests/platform/d3dx/XFileTestWriter.h"

namespace {

using namespace plat::d3dx;
using plat::gpu::kOk;

// Depth-first search for the first object of type kTidMesh, starting with `o` itself. It returns
// nullptr when the subtree holds none. Children that are references are skipped, so a mesh is
// found only where it is declared and not through an object that points to it.
const XFileData* FindMesh(const XFileData* o) {
    if (o->GetType() == kTidMesh) return o;
    for (size_t i = 0; i < o->GetChildren(); ++i) {
        if (o->IsReference(i)) continue;
        if (const XFileData* m = FindMesh(o->GetChild(i))) return m;
    }
    return nullptr;
}

// Keeps the enumeration object alive next to the loaded mesh. `result` starts as kErrFail, so a
// file that fails to parse or holds no mesh reads as a failure without further checks.
struct Loaded {
    std::unique_ptr<XFileEnumObject> file;
    LoadedMesh mesh;
    plat::gpu::Result result = plat::gpu::kErrFail;
};

// Registers the standard templates and parses `bytes`. It then walks the top-level objects in
// order and loads the first mesh it finds into system memory. When parsing fails it returns early
// with `result` still kErrFail.
Loaded LoadFirstMesh(const std::string& bytes) {
    Loaded l;
    XFile xf;
    xf.RegisterTemplates(StandardTemplates(), StandardTemplatesSize());
    if (plat::gpu::Failed(xf.CreateEnumObject(bytes.data(), bytes.size(), &l.file))) return l;
    for (size_t i = 0; i < l.file->GetChildren(); ++i) {
        if (const XFileData* m = FindMesh(l.file->GetChild(i))) {
            // Only the first mesh is loaded; any later meshes in the file are ignored.
            l.result = LoadSkinMeshFromXof(*m, kMeshSystemMem, &l.mesh);
            break;
        }
    }
    return l;
}

// Reads the leading 12 bytes of vertex `v`. That is the position for any format whose vertices
// start with three floats. The stride comes from the mesh, so it works for every vertex size.
Vector3 Pos(const Mesh& m, uint32_t v) {
    Vector3 p;
    std::memcpy(&p, m.LockVertexBuffer() + v * m.GetNumBytesPerVertex(), 12);
    return p;
}

// Reads bytes 12 to 24 of vertex `v`. This holds only for formats where the normal directly
// follows the position, as in the Xyz|Normal meshes used here.
Vector3 Normal(const Mesh& m, uint32_t v) {
    Vector3 n;
    std::memcpy(&n, m.LockVertexBuffer() + v * m.GetNumBytesPerVertex() + 12, 12);
    return n;
}

// The file gives each cube face one normal, so each of the 8 corners needs a separate vertex per
// face it touches: 8 × 3 = 24. The 32-byte stride is 12 bytes of position, 12 of normal and 8 of
// texture coordinate.
TEST(XMeshLoad, CubeWithFaceNormalsSplitsIntoTwentyFourVertices) {
    Loaded l = LoadFirstMesh(xfiletest::ReadFixture("cube.x"));
    ASSERT_EQ(l.result, kOk);
    const Mesh& m = *l.mesh.mesh;
    EXPECT_EQ(m.GetNumVertices(), 24u);
    EXPECT_EQ(m.GetNumFaces(), 12u);
    EXPECT_EQ(m.GetFVF(), plat::gpu::kFvfXyz | plat::gpu::kFvfNormal | kFvfTex1);
    EXPECT_EQ(m.GetNumBytesPerVertex(), 32u);
    EXPECT_EQ(m.GetOptions(), kMeshSystemMem);
    // Every vertex carries its face's normal; the two triangles of a face share their four vertices.
    for (uint32_t f = 0; f < 12; ++f) {
        // Indices are 16-bit, three per face, so face `f` starts at index f*3.
        const uint16_t* idx = m.LockIndexBuffer() + f * 3;
        const Vector3 n0 = Normal(m, idx[0]);
        for (int k = 1; k < 3; ++k) {
            const Vector3 n = Normal(m, idx[k]);
            EXPECT_EQ(n.x, n0.x);
            EXPECT_EQ(n.y, n0.y);
            EXPECT_EQ(n.z, n0.z);
        }
        // (f/2)%2 gives faces 0,1 → 0; 2,3 → 1; 4,5 → 0; and so on. The material alternates per
        // cube side, that is per pair of triangles.
        EXPECT_EQ(m.LockAttributeBuffer()[f], (f / 2) % 2) << "the file's alternating materials";
    }
    // The cube is closed: every edge has a face across it.
    ASSERT_EQ(l.mesh.adjacency.size(), 36u);
    for (uint32_t f = 0; f < 12; ++f) {
        for (uint32_t e = 0; e < 3; ++e) {
            const uint32_t g = l.mesh.adjacency[f * 3 + e];
            ASSERT_LT(g, 12u);
            EXPECT_NE(g, f);
            const uint32_t* back = &l.mesh.adjacency[g * 3];
            EXPECT_TRUE(back[0] == f || back[1] == f || back[2] == f);
        }
    }
    // Materials: the referenced one as in the file, the inline one with its texture name.
    ASSERT_EQ(l.mesh.materials.size(), 2u);
    EXPECT_EQ(l.mesh.materials[0].material.diffuse.r, 1.0f);
    EXPECT_EQ(l.mesh.materials[0].material.diffuse.g, 0.0f);
    EXPECT_EQ(l.mesh.materials[0].material.power, 12.5f);
    EXPECT_EQ(l.mesh.materials[0].material.specular.r, 0.5f);
    EXPECT_TRUE(l.mesh.materials[0].textureFilename.empty());
    EXPECT_EQ(l.mesh.materials[1].material.diffuse.a, 0.5f);
    EXPECT_EQ(l.mesh.materials[1].material.emissive.g, 0.25f);
    EXPECT_EQ(l.mesh.materials[1].textureFilename, "C:\\textures\\wood.png");
    EXPECT_EQ(l.mesh.skin, nullptr);
}

TEST(XMeshLoad, SameMeshFromEveryEncoding) {
    const std::string text = xfiletest::ReadFixture("skin.x");
    Loaded base = LoadFirstMesh(text);
    ASSERT_EQ(base.result, kOk);
    // The text is re-encoded three ways: both TextToBinary variants, and the compressed form of
    // the first. Each encoding must produce byte-identical vertex and index buffers.
    for (const std::string& bytes : {xfiletest::TextToBinary(text, false), xfiletest::TextToBinary(text, true),
                                     xfiletest::Compress(xfiletest::TextToBinary(text, false))}) {
        Loaded l = LoadFirstMesh(bytes);
        ASSERT_EQ(l.result, kOk);
        const Mesh& a = *base.mesh.mesh;
        const Mesh& b = *l.mesh.mesh;
        ASSERT_EQ(a.GetNumVertices(), b.GetNumVertices());
        EXPECT_EQ(0, std::memcmp(a.LockVertexBuffer(), b.LockVertexBuffer(), a.GetNumVertices() * a.GetNumBytesPerVertex()));
        // Six bytes per face: three 16-bit indices.
        EXPECT_EQ(0, std::memcmp(a.LockIndexBuffer(), b.LockIndexBuffer(), a.GetNumFaces() * 6));
        EXPECT_EQ(l.mesh.skin->GetNumBones(), 2u);
    }
}

TEST(XMeshLoad, FanSplitColoursShortMaterialListAndSkin) {
    Loaded l = LoadFirstMesh(xfiletest::ReadFixture("skin.x"));
    ASSERT_EQ(l.result, kOk);
    const Mesh& m = *l.mesh.mesh;
    // Corner 0 and corner 1 have two normals each (pentagon and triangle), so 6 positions give 8.
    ASSERT_EQ(m.GetNumVertices(), 8u);
    ASSERT_EQ(m.GetNumFaces(), 4u);
    // The pentagon is fanned from its first corner into (0,1,2), (0,2,3), (0,3,4). The lone
    // triangle uses the split copies 5 to 7.
    const uint16_t want[12] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 5, 6, 7};
    EXPECT_EQ(0, std::memcmp(m.LockIndexBuffer(), want, sizeof want));
    EXPECT_EQ(m.GetFVF(), plat::gpu::kFvfXyz | plat::gpu::kFvfNormal | plat::gpu::kFvfDiffuse | kFvfTex1);
    for (uint32_t f = 0; f < 4; ++f) EXPECT_EQ(m.LockAttributeBuffer()[f], 1u) << "the last entry repeats";
    auto colour = [&](uint32_t v) {
        uint32_t c;
        // The diffuse colour sits at offset 24, after the 12-byte position and 12-byte normal.
        std::memcpy(&c, m.LockVertexBuffer() + v * m.GetNumBytesPerVertex() + 24, 4);
        return c;
    };
    EXPECT_EQ(colour(0), 0xFFFF0000u);
    EXPECT_EQ(colour(5), 0xFFFF0000u) << "the split copy keeps its position's colour";
    EXPECT_EQ(colour(6), 0x800000FFu);
    EXPECT_EQ(colour(2), 0xFFFFFFFFu);
    EXPECT_EQ(Normal(m, 0).z, -1.0f);
    EXPECT_EQ(Normal(m, 5).z, 1.0f);
    EXPECT_EQ(l.mesh.materials[1].textureFilename, "D:\\art\\leg.png");

    ASSERT_NE(l.mesh.skin, nullptr);
    const SkinInfo& s = *l.mesh.skin;
    ASSERT_EQ(s.GetNumBones(), 2u);
    EXPECT_STREQ(s.GetBoneName(0), "Hip");
    EXPECT_STREQ(s.GetBoneName(1), "Knee");
    // A bone index past the last bone yields nullptr rather than failing.
    EXPECT_EQ(s.GetBoneName(2), nullptr);
    // Row 3 holds the translation, so m[3][1] is the offset's y shift.
    EXPECT_EQ(s.GetBoneOffsetMatrix(1)->m[3][1], -1.0f);
    // Each file position's weight is followed by the weight of its split copy. For example,
    // position 0 weighs 1.0 and so does its copy 5; position 1 weighs 0.5 and so does its copy 7.
    EXPECT_EQ(s.GetBone(0).vertices, (std::vector<uint32_t>{0, 5, 1, 7, 6}));
    EXPECT_EQ(s.GetBone(0).weights, (std::vector<float>{1.0f, 1.0f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(s.GetBone(1).vertices, (std::vector<uint32_t>{1, 7, 6}));
}

// Every body below parses as a valid X file but describes an invalid mesh. Loading must fail and
// leave no mesh behind.
TEST(XMeshLoad, BadMeshesAreRefused) {
    const std::string h = "xof 0303txt 0032\n";
    const std::string tri = "3; 0;0;0;, 1;0;0;, 0;1;0;;\n";
    struct Case {
        const char* what;
        std::string body;
    };
    // 65536 zero positions, one more than 16-bit indices can address, followed by a single face.
    std::string huge = "Mesh M { 65536;";
    for (int i = 0; i < 65536; ++i) huge += "0;0;0;,";
    huge += "; 1; 3; 0,1,2;; }";
    const std::vector<Case> cases = {
        {"face index out of range", "Mesh M { " + tri + "1; 3; 0,1,3;; }"},
        {"face of two corners", "Mesh M { " + tri + "1; 2; 0,1;; }"},
        {"no vertices", "Mesh M { 0;; 0;; }"},
        {"no faces", "Mesh M { " + tri + "0;; }"},
        {"normal index out of range", "Mesh M { " + tri + "1; 3; 0,1,2;; MeshNormals { 1; 0;0;1;; 1; 3; 0,0,1;; } }"},
        {"face normals fewer than faces", "Mesh M { " + tri + "1; 3; 0,1,2;; MeshNormals { 1; 0;0;1;; 0;; } }"},
        {"face normal corners differ", "Mesh M { " + tri + "1; 3; 0,1,2;; MeshNormals { 1; 0;0;1;; 1; 4; 0,0,0,0;; } }"},
        {"material index out of range",
         "Mesh M { " + tri + "1; 3; 0,1,2;; MeshMaterialList { 1; 1; 1;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }"},
        {"materials missing", "Mesh M { " + tri + "1; 3; 0,1,2;; MeshMaterialList { 2; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }"},
        {"too few texture coordinates", "Mesh M { " + tri + "1; 3; 0,1,2;; MeshTextureCoords { 2; 0;0;, 1;1;; } }"},
        {"colour index out of range", "Mesh M { " + tri + "1; 3; 0,1,2;; MeshVertexColors { 1; 3; 1;1;1;1;;; } }"},
        {"skin vertex out of range",
         "Mesh M { " + tri + "1; 3; 0,1,2;; SkinWeights { \"B\"; 1; 9; 1.0; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; } }"},
        {"more than 65535 vertices", huge},
    };
    for (const Case& c : cases) {
        Loaded l = LoadFirstMesh(h + c.body);
        // Asserting that the file parsed ensures the failure comes from the mesh loader and not
        // the parser. On a parse failure the parser's reason is printed.
        ASSERT_NE(l.file, nullptr) << c.what << ": " << LastXParseError().reason;
        EXPECT_TRUE(plat::gpu::Failed(l.result)) << c.what;
        EXPECT_EQ(l.mesh.mesh, nullptr) << c.what;
    }
    // A redeclared Mesh template whose data no longer holds a mesh is refused too, not misread.
    Loaded l = LoadFirstMesh(h + "template Mesh { <3D82AB44-62DA-11CF-AB39-0020AF71E433> DWORD n; }\nMesh M { 5; }");
    ASSERT_NE(l.file, nullptr);
    EXPECT_TRUE(plat::gpu::Failed(l.result));
}

TEST(XMeshOptimize, InterleavedMaterialsSortIntoTwoContiguousRanges) {
    Loaded l = LoadFirstMesh(xfiletest::ReadFixture("cube.x"));
    ASSERT_EQ(l.result, kOk);
    Mesh& m = *l.mesh.mesh;
    // 99 is a sentinel showing that GetAttributeTable really writes the count, including zero.
    uint32_t count = 99;
    ASSERT_EQ(m.GetAttributeTable(nullptr, &count), kOk);
    EXPECT_EQ(count, 0u) << "no table before optimisation";
    std::vector<Vector3> before(24);
    for (uint32_t v = 0; v < 24; ++v) before[v] = Pos(m, v);
    // Sized 36 adjacency entries, 12 faces and 24 vertices to match the cube. Each remap entry
    // names the old index that the new slot came from.
    std::vector<uint32_t> adj2(36), faceRemap(12), vertexRemap(24);
    ASSERT_EQ(m.OptimizeInplace(kMeshOptAttrSort, l.mesh.adjacency.data(), adj2.data(), faceRemap.data(),
                                vertexRemap.data()),
              kOk);
    ASSERT_EQ(m.GetAttributeTable(nullptr, &count), kOk);
    ASSERT_EQ(count, 2u);
    AttributeRange t[2];
    m.GetAttributeTable(t, &count);
    EXPECT_EQ(t[0].attribId, 0u);
    EXPECT_EQ(t[0].faceStart, 0u);
    EXPECT_EQ(t[0].faceCount, 6u);
    EXPECT_EQ(t[0].vertexStart, 0u);
    EXPECT_EQ(t[0].vertexCount, 12u);
    EXPECT_EQ(t[1].attribId, 1u);
    EXPECT_EQ(t[1].faceStart, 6u);
    EXPECT_EQ(t[1].faceCount, 6u);
    EXPECT_EQ(t[1].vertexStart, 12u);
    EXPECT_EQ(t[1].vertexCount, 12u);
    for (uint32_t f = 0; f < 12; ++f) {
        const uint32_t a = m.LockAttributeBuffer()[f];
        EXPECT_EQ(a, f < 6 ? 0u : 1u);
        for (int k = 0; k < 3; ++k) {
            const uint16_t v = m.LockIndexBuffer()[f * 3 + k];
            EXPECT_TRUE(v >= t[a].vertexStart && v < t[a].vertexStart + t[a].vertexCount);
        }
        // The faces of a group keep their order: the even faces first, then the odd ones.
        EXPECT_EQ(faceRemap[f], f < 6 ? (f / 2) * 4 + f % 2 : ((f - 6) / 2) * 4 + 2 + f % 2);
    }
    for (uint32_t v = 0; v < 24; ++v) {
        const Vector3 p = Pos(m, v);
        // vertexRemap maps a new vertex to its old slot, so the moved vertex must keep its old
        // position.
        EXPECT_EQ(p.x, before[vertexRemap[v]].x);
        EXPECT_EQ(p.z, before[vertexRemap[v]].z);
    }
    // The adjacency follows the faces: still symmetric.
    for (uint32_t f = 0; f < 12; ++f) {
        for (uint32_t e = 0; e < 3; ++e) {
            const uint32_t g = adj2[f * 3 + e];
            ASSERT_LT(g, 12u);
            EXPECT_TRUE(adj2[g * 3] == f || adj2[g * 3 + 1] == f || adj2[g * 3 + 2] == f);
        }
    }
    std::vector<uint32_t> regenerated(36);
    // Regenerating adjacency from the reordered buffers with zero epsilon must match the remapped
    // adjacency exactly. This shows remapping kept each edge slot in place.
    ASSERT_EQ(m.GenerateAdjacency(0.0f, regenerated.data()), kOk);
    EXPECT_EQ(regenerated, adj2);
    // A second pass by vertex cache keeps this order.
    const std::vector<uint16_t> indices(m.LockIndexBuffer(), m.LockIndexBuffer() + 36);
    // The input and output adjacency buffers swap roles here, so the loader's adjacency vector is
    // reused as the output. Null remap pointers are accepted.
    ASSERT_EQ(m.OptimizeInplace(kMeshOptVertexCache, adj2.data(), l.mesh.adjacency.data(), nullptr, nullptr), kOk);
    EXPECT_EQ(std::vector<uint16_t>(m.LockIndexBuffer(), m.LockIndexBuffer() + 36), indices);
    // Flags of 0 ask for no optimisation and are refused.
    EXPECT_EQ(m.OptimizeInplace(0, nullptr, nullptr, nullptr, nullptr), plat::gpu::kErrInvalidCall);
}

TEST(XMeshHelpers, CloneNormalsAndBounds) {
    Loaded l = LoadFirstMesh(xfiletest::ReadFixture("cube.x"));
    ASSERT_EQ(l.result, kOk);
    std::shared_ptr<Mesh> c;
    const uint32_t fvf = plat::gpu::kFvfXyz | plat::gpu::kFvfNormal | plat::gpu::kFvfDiffuse | kFvfTex1;
    // The target adds a 4-byte diffuse colour between the normal and the texture coordinate: 12 +
    // 12 + 4 + 8 = 36 bytes.
    ASSERT_EQ(l.mesh.mesh->CloneMeshFVF(kMeshManaged, fvf, &c), kOk);
    EXPECT_EQ(c->GetNumBytesPerVertex(), 36u);
    EXPECT_EQ(c->GetOptions(), kMeshManaged);
    for (uint32_t v = 0; v < 24; ++v) {
        const uint8_t* src = l.mesh.mesh->LockVertexBuffer() + v * 32;
        const uint8_t* dst = c->LockVertexBuffer() + v * 36;
        EXPECT_EQ(0, std::memcmp(src, dst, 24)) << "position and normal";
        uint32_t diffuse;
        std::memcpy(&diffuse, dst + 24, 4);
        EXPECT_EQ(diffuse, 0u) << "absent in the source";
        // The texture coordinate moves from source offset 24 to target offset 28, behind the
        // inserted colour.
        EXPECT_EQ(0, std::memcmp(src + 24, dst + 28, 8)) << "texture coordinate";
    }
    // Normals recomputed from the faces equal the file's face normals (no vertex is shared by faces).
    std::vector<Vector3> file(24);
    for (uint32_t v = 0; v < 24; ++v) file[v] = Normal(*c, v);
    std::memset(c->LockVertexBuffer(), 0, 0);
    // No adjacency is passed, so normals come from the index buffer alone.
    ASSERT_EQ(ComputeNormals(c.get(), nullptr), kOk);
    for (uint32_t v = 0; v < 24; ++v) {
        const Vector3 n = Normal(*c, v);
        EXPECT_NEAR(n.x, file[v].x, 1e-6);
        EXPECT_NEAR(n.y, file[v].y, 1e-6);
        EXPECT_NEAR(n.z, file[v].z, 1e-6);
    }
    // Without normals in the format there is nowhere to put them.
    std::shared_ptr<Mesh> bare;
    ASSERT_EQ(c->CloneMeshFVF(kMeshSystemMem, plat::gpu::kFvfXyz, &bare), kOk);
    EXPECT_EQ(ComputeNormals(bare.get(), nullptr), plat::gpu::kErrInvalidCall);
    // A vertex shared by three faces of a corner gets the normalised sum of their normals.
    std::shared_ptr<Mesh> corner;
    // Three faces over four vertices. Vertex 0 is the origin, shared by all three faces, each
    // lying in a coordinate plane.
    ASSERT_EQ(Mesh::Create(3, 4, kMeshSystemMem, plat::gpu::kFvfXyz | plat::gpu::kFvfNormal, &corner), kOk);
    const float pts[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int v = 0; v < 4; ++v) std::memcpy(corner->LockVertexBuffer() + v * 24, pts[v], 12);
    // With this winding, each face's normal points along the negative axis perpendicular to it.
    // Their sum at vertex 0 is (-1,-1,-1), which normalises to -1/√3 ≈ -0.577 per component.
    const uint16_t tris[9] = {0, 2, 1, 0, 1, 3, 0, 3, 2};
    std::memcpy(corner->LockIndexBuffer(), tris, sizeof tris);
    ASSERT_EQ(ComputeNormals(corner.get(), nullptr), kOk);
    const Vector3 n0 = Normal(*corner, 0);
    const float k = -1.0f / std::sqrt(3.0f);
    EXPECT_NEAR(n0.x, k, 1e-6);
    EXPECT_NEAR(n0.y, k, 1e-6);
    EXPECT_NEAR(n0.z, k, 1e-6);

    Vector3 lo, hi, centre;
    float radius = 0;
    // Positions lead each 36-byte vertex, so the buffer start with a 36-byte stride walks every
    // position.
    const auto* first = reinterpret_cast<const Vector3*>(c->LockVertexBuffer());
    ASSERT_EQ(ComputeBoundingBox(first, 24, 36, &lo, &hi), kOk);
    EXPECT_EQ(lo.x, -1.0f);
    EXPECT_EQ(lo.y, -1.0f);
    EXPECT_EQ(hi.z, 1.0f);
    // The cube spans -1 to 1 on each axis. The bounding sphere is centred at the origin with
    // radius equal to the corner distance √(1+1+1) = √3.
    ASSERT_EQ(ComputeBoundingSphere(first, 24, 36, &centre, &radius), kOk);
    EXPECT_NEAR(centre.x, 0.0f, 1e-6);
    EXPECT_NEAR(centre.y, 0.0f, 1e-6);
    EXPECT_NEAR(radius, std::sqrt(3.0f), 1e-6);
    EXPECT_EQ(ComputeBoundingBox(first, 0, 36, &lo, &hi), plat::gpu::kErrInvalidCall);

    std::shared_ptr<Mesh> none;
    // 65536 vertices cannot be indexed with 16 bits, which gives the invalid-mesh error. The
    // 32-bit option and a zero format are both refused as invalid calls. In every case `none` is
    // left empty.
    EXPECT_EQ(Mesh::Create(1, 65536, 0, plat::gpu::kFvfXyz, &none), plat::gpu::kErrXInvalidMesh);
    EXPECT_EQ(Mesh::Create(1, 3, kMesh32Bit, plat::gpu::kFvfXyz, &none), plat::gpu::kErrInvalidCall);
    EXPECT_EQ(Mesh::Create(1, 3, 0, 0, &none), plat::gpu::kErrInvalidCall);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(FvfVertexSize(0x152), 36u);
    // 0x115C is the same format code the blended test clones into.
    EXPECT_EQ(FvfVertexSize(0x115C), 52u);
}

// The strip of the blended-conversion property test: `segments` quads along x, each vertex weighted
// by up to four of `bones` bones that lie along the strip.
struct Strip {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<SkinInfo> skin;
    // The reference weights, one list per vertex. Each list pairs a bone with its weight divided
    // by the vertex's total, so every list sums to 1.
    std::vector<std::vector<std::pair<uint32_t, float>>> weights;  // normalised, per vertex
};

// Vertex v sits at x = v/2 and y = v%2, with z = 0.25*(v%3) so the strip is not flat. Each quad q
// becomes triangles (a,b,c) and (c,b,d), and the attribute q % attributes interleaves materials
// when attributes > 1.
Strip MakeStrip(uint32_t segments, uint32_t bones, uint32_t attributes, uint32_t seed) {
    Strip s;
    const uint32_t nv = (segments + 1) * 2;
    Mesh::Create(segments * 2, nv, kMeshSystemMem, plat::gpu::kFvfXyz | plat::gpu::kFvfNormal | kFvfTex1, &s.mesh);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.05f, 1.0f);
    for (uint32_t v = 0; v < nv; ++v) {
        const float p[3] = {static_cast<float>(v / 2), static_cast<float>(v % 2), 0.25f * static_cast<float>(v % 3)};
        std::memcpy(s.mesh->LockVertexBuffer() + v * 32, p, 12);
        // u runs from 0 to 1 along the strip and v equals y.
        const float uv[2] = {p[0] / static_cast<float>(segments), p[1]};
        std::memcpy(s.mesh->LockVertexBuffer() + v * 32 + 24, uv, 8);
    }
    for (uint32_t q = 0; q < segments; ++q) {
        const uint16_t a = static_cast<uint16_t>(q * 2), b = static_cast<uint16_t>(a + 1), c = static_cast<uint16_t>(a + 2),
                       d = static_cast<uint16_t>(a + 3);
        const uint16_t tri[6] = {a, b, c, c, b, d};
        std::memcpy(s.mesh->LockIndexBuffer() + q * 6, tri, sizeof tri);
        s.mesh->LockAttributeBuffer()[q * 2] = q % attributes;
        s.mesh->LockAttributeBuffer()[q * 2 + 1] = q % attributes;
    }
    std::vector<SkinInfo::Bone> bs(bones);
    s.weights.resize(nv);
    for (uint32_t v = 0; v < nv; ++v) {
        // Bones are spread along the strip. With 60 segments and 40 bones, column 30 gets centre
        // 30*40/61 = 19.
        const uint32_t centre = (v / 2) * bones / (segments + 1);
        const uint32_t count = 1 + rng() % 4;
        float sum = 0;
        std::vector<std::pair<uint32_t, float>> list;
        for (uint32_t k = 0; k < count; ++k) {
            // Clamping to the last bone can repeat it near the strip's end. Bone numbers only rise
            // along k, so a duplicate is always the previous entry, and that check alone drops it.
            const uint32_t bone = std::min(bones - 1, centre + k);
            if (!list.empty() && list.back().first == bone) continue;
            list.emplace_back(bone, unit(rng));
            sum += list.back().second;
        }
        for (auto& [bone, w] : list) {
            bs[bone].vertices.push_back(v);
            bs[bone].weights.push_back(w);  // unnormalised in the file
            // The file receives the raw weight, while the reference list keeps the normalised one.
            // This exercises the converter's own renormalisation.
            w /= sum;
        }
        s.weights[v] = list;
    }
    // Sized to the strip's vertex count. Identity offsets make a skinned position simply the
    // source position transformed by BoneMatrix.
    s.skin = std::make_shared<SkinInfo>(nv);
    for (uint32_t b = 0; b < bones; ++b) {
        bs[b].name = "Bone" + std::to_string(b);
        MatrixIdentity(&bs[b].offset);
        s.skin->AddBone(bs[b]);
    }
    return s;
}

Matrix BoneMatrix(uint32_t b) {
    // A deterministic, distinct rotation and translation per bone, built from b%7, b%5 and b%3.
    // The quaternion is not unit length; the quaternion test relies on MatrixRotationQuaternion
    // giving the same matrix regardless of scale.
    Quaternion q{0.1f * static_cast<float>(b % 7), 0.2f, -0.05f * static_cast<float>(b % 5), 1.0f};
    Matrix m;
    MatrixRotationQuaternion(&m, &q);
    m.m[3][0] = static_cast<float>(b) * 0.5f;
    m.m[3][1] = -static_cast<float>(b % 3);
    m.m[3][2] = 0.25f;
    return m;
}

// Palette skinning of vertex v of a blended mesh in format `fvf`: the stored weights, the last as 1
// minus their sum, each through the palette entry its index byte names.
Vector3 PaletteSkin(const Mesh& m, uint32_t v, uint32_t storedWeights, const std::vector<uint32_t>& boneIds) {
    const uint8_t* p = m.LockVertexBuffer() + v * m.GetNumBytesPerVertex();
    Vector3 pos;
    std::memcpy(&pos, p, 12);
    float w[4] = {};
    std::memcpy(w, p + 12, storedWeights * 4);
    uint8_t idx[4];
    std::memcpy(idx, p + 12 + storedWeights * 4, 4);
    float last = 1.0f;
    for (uint32_t k = 0; k < storedWeights; ++k) last -= w[k];
    w[storedWeights] = last;
    Vector3 out{0, 0, 0};
    for (uint32_t k = 0; k <= storedWeights; ++k) {
        // Zero weights are skipped, so index bytes of unused influences are never looked up in the
        // palette.
        if (w[k] == 0.0f) continue;
        EXPECT_LT(idx[k], boneIds.size());
        const uint32_t bone = boneIds[idx[k]];
        EXPECT_NE(bone, kUnusedBone);
        const Matrix bm = BoneMatrix(bone);
        Vector3 t;
        Vec3TransformCoord(&t, &pos, &bm);
        out.x += w[k] * t.x;
        out.y += w[k] * t.y;
        out.z += w[k] * t.z;
    }
    return out;
}

TEST(XMeshBlended, FortyBonesOverAStripSplitIntoPalettesThatSkinExactly) {
    const uint32_t segments = 60, bones = 40, palette = 32;
    for (uint32_t attributes : {1u, 3u}) {
        Strip s = MakeStrip(segments, bones, attributes, 7 + attributes);
        std::shared_ptr<Mesh> blended;
        uint32_t maxInfl = 0, comboCount = 0;
        std::vector<BoneCombination> combos;
        ASSERT_EQ(s.skin->ConvertToIndexedBlendedMesh(*s.mesh, kMeshSystemMem | kMeshOptVertexCache, palette, nullptr,
                                                      &maxInfl, &comboCount, &combos, &blended),
                  kOk);
        // At least one vertex draws on four distinct bones, the most MakeStrip assigns.
        ASSERT_EQ(maxInfl, 4u);
        EXPECT_EQ(blended->GetFVF(), kFvfXyzB4 | kFvfLastBetaUByte4 | plat::gpu::kFvfNormal | kFvfTex1);
        EXPECT_EQ(blended->GetOptions(), kMeshSystemMem);
        ASSERT_EQ(comboCount, combos.size());
        EXPECT_GE(comboCount, 2u) << "forty bones do not fit one palette of 32";
        // The combinations cover every face once, in order, each over its own vertex range.
        uint32_t nextFace = 0, nextVertex = 0;
        // Remembers each face's combination so the skinning check can look up the palette that
        // face is drawn with.
        std::vector<uint32_t> comboOfFace(blended->GetNumFaces());
        for (uint32_t c = 0; c < combos.size(); ++c) {
            const BoneCombination& bc = combos[c];
            EXPECT_EQ(bc.faceStart, nextFace);
            EXPECT_EQ(bc.vertexStart, nextVertex);
            nextFace += bc.faceCount;
            nextVertex += bc.vertexCount;
            ASSERT_EQ(bc.boneIds.size(), palette);
            // Counts the real bone ids in the palette. The next check then requires every
            // kUnusedBone entry to sit after them.
            const auto used = static_cast<uint32_t>(
                std::count_if(bc.boneIds.begin(), bc.boneIds.end(), [](uint32_t b) { return b != kUnusedBone; }));
            EXPECT_LE(used, palette);
            for (uint32_t k = used; k < palette; ++k) EXPECT_EQ(bc.boneIds[k], kUnusedBone) << "unused ids come last";
            for (uint32_t f = bc.faceStart; f < bc.faceStart + bc.faceCount; ++f) {
                comboOfFace[f] = c;
                EXPECT_EQ(blended->LockAttributeBuffer()[f], bc.attribId);
                for (int k = 0; k < 3; ++k) {
                    const uint16_t v = blended->LockIndexBuffer()[f * 3 + k];
                    EXPECT_TRUE(v >= bc.vertexStart && v < bc.vertexStart + bc.vertexCount);
                }
            }
        }
        EXPECT_EQ(nextFace, segments * 2);
        EXPECT_EQ(nextVertex, blended->GetNumVertices());
        // Each source face appears once: its positions reappear in the same order.
        std::multiset<std::vector<float>> sourceFaces, blendedFaces;
        for (uint32_t f = 0; f < segments * 2; ++f) {
            std::vector<float> a, b;
            for (int k = 0; k < 3; ++k) {
                const Vector3 p = Pos(*s.mesh, s.mesh->LockIndexBuffer()[f * 3 + k]);
                a.insert(a.end(), {p.x, p.y, p.z});
                const Vector3 q = Pos(*blended, blended->LockIndexBuffer()[f * 3 + k]);
                b.insert(b.end(), {q.x, q.y, q.z});
            }
            sourceFaces.insert(a);
            blendedFaces.insert(b);
        }
        EXPECT_EQ(sourceFaces, blendedFaces);

        // Palette skinning equals skinning straight from the normalised weights, before and after the
        // engine's clone to three weights and four index bytes.
        std::shared_ptr<Mesh> engineFormat;
        ASSERT_EQ(blended->CloneMeshFVF(kMeshManaged, 0x115C, &engineFormat), kOk);
        for (uint32_t f = 0; f < blended->GetNumFaces(); ++f) {
            const BoneCombination& bc = combos[comboOfFace[f]];
            for (int k = 0; k < 3; ++k) {
                const uint16_t v = blended->LockIndexBuffer()[f * 3 + k];
                const Vector3 p = Pos(*blended, v);
                // The source vertex: same position, found through the strip's layout.
                const uint32_t src = static_cast<uint32_t>(p.x) * 2 + static_cast<uint32_t>(p.y);
                Vector3 direct{0, 0, 0};
                float sum = 0;
                for (const auto& [bone, w] : s.weights[src]) {
                    const Matrix bm = BoneMatrix(bone);
                    Vector3 t;
                    Vec3TransformCoord(&t, &p, &bm);
                    direct.x += w * t.x;
                    direct.y += w * t.y;
                    direct.z += w * t.z;
                    sum += w;
                }
                ASSERT_NEAR(sum, 1.0f, 1e-6);
                // The blended format stores maxInfl-1 = 3 weights; the cloned engine format also
                // stores 3, per its own check below.
                const Vector3 a = PaletteSkin(*blended, v, maxInfl - 1, bc.boneIds);
                const Vector3 b = PaletteSkin(*engineFormat, v, 3, bc.boneIds);
                EXPECT_NEAR(a.x, direct.x, 1e-5);
                EXPECT_NEAR(a.y, direct.y, 1e-5);
                EXPECT_NEAR(a.z, direct.z, 1e-5);
                EXPECT_NEAR(b.x, direct.x, 1e-5);
                EXPECT_NEAR(b.y, direct.y, 1e-5);
                EXPECT_NEAR(b.z, direct.z, 1e-5);
            }
        }
        // Optimising the blended mesh by attribute, as the engine does, keeps the combinations valid.
        std::vector<uint16_t> indices(blended->LockIndexBuffer(), blended->LockIndexBuffer() + segments * 6);
        ASSERT_EQ(blended->OptimizeInplace(kMeshOptAttrSort, nullptr, nullptr, nullptr, nullptr), kOk);
        EXPECT_EQ(std::vector<uint16_t>(blended->LockIndexBuffer(), blended->LockIndexBuffer() + segments * 6), indices);
    }
}

TEST(XMeshBlended, StrongestFourInfluencesRenormalisedAndPaletteLimits) {
    std::shared_ptr<Mesh> m;
    ASSERT_EQ(Mesh::Create(1, 3, 0, plat::gpu::kFvfXyz, &m), kOk);
    const uint16_t tri[3] = {0, 1, 2};
    std::memcpy(m->LockIndexBuffer(), tri, sizeof tri);
    SkinInfo skin(3);
    // All six bones weight vertex 0 except bone 5, which is reassigned below to vertices 1 (weight
    // 1) and 2 (weight 0).
    const float w[6] = {0.1f, 0.4f, 0.05f, 0.2f, 0.2f, 0.05f};
    for (uint32_t b = 0; b < 6; ++b) {
        SkinInfo::Bone bone;
        bone.name = "B" + std::to_string(b);
        MatrixIdentity(&bone.offset);
        bone.vertices = {0};
        bone.weights = {w[b]};
        if (b == 5) {
            bone.vertices = {1, 2};
            bone.weights = {1.0f, 0.0f};
        }
        ASSERT_EQ(skin.AddBone(bone), kOk);
    }
    SkinInfo::Bone bad;
    bad.vertices = {3};
    bad.weights = {1.0f};
    // SkinInfo was made for three vertices, so vertex 3 is out of range.
    EXPECT_NE(skin.AddBone(bad), kOk) << "vertex out of range";

    std::shared_ptr<Mesh> out;
    uint32_t infl = 0, n = 0;
    std::vector<BoneCombination> combos;
    // A palette of 8 holds all six bones, giving a single combination.
    ASSERT_EQ(skin.ConvertToIndexedBlendedMesh(*m, 0, 8, nullptr, &infl, &n, &combos, &out), kOk);
    EXPECT_EQ(infl, 4u);
    ASSERT_EQ(n, 1u);
    // Vertex 0 keeps bones 1, 3, 4, 0 (0.4, 0.2, 0.2, 0.1 of 0.9), strongest first.
    float stored[3];
    uint8_t idx[4];
    // Built from an Xyz-only source, the blended vertex is 12 bytes of position, 12 of three
    // weights, then four index bytes at offset 24.
    std::memcpy(stored, out->LockVertexBuffer() + 12, 12);
    std::memcpy(idx, out->LockVertexBuffer() + 24, 4);
    EXPECT_NEAR(stored[0], 0.4f / 0.9f, 1e-6);
    EXPECT_NEAR(stored[1], 0.2f / 0.9f, 1e-6);
    EXPECT_NEAR(stored[2], 0.2f / 0.9f, 1e-6);
    EXPECT_EQ(combos[0].boneIds[idx[0]], 1u);
    EXPECT_EQ(combos[0].boneIds[idx[1]], 3u);
    EXPECT_EQ(combos[0].boneIds[idx[2]], 4u);
    // The tie between bones 3 and 4 at 0.2 keeps bone order. The dropped bones 2 (0.05) and 5 (0
    // on this vertex) leave 0.9, which the kept weights are divided by. The fourth weight is
    // implicit: 0.1/0.9.
    EXPECT_EQ(combos[0].boneIds[idx[3]], 0u);
    // A face needing more bones than the palette holds cannot be drawn in one pass.
    EXPECT_EQ(skin.ConvertToIndexedBlendedMesh(*m, 0, 4, nullptr, &infl, &n, &combos, &out),
              plat::gpu::kErrXTooManyInfluences);
    std::shared_ptr<Mesh> withNormal;
    ASSERT_EQ(m->CloneMeshFVF(0, kFvfXyzB1, &withNormal), kOk);
    EXPECT_EQ(skin.ConvertToIndexedBlendedMesh(*withNormal, 0, 8, nullptr, &infl, &n, &combos, &out),
              plat::gpu::kErrInvalidCall)
        << "the source must have a plain position";
}

TEST(XMeshQuaternion, HandComputedValues) {
    const float s45 = std::sqrt(0.5f);
    const Quaternion id{0, 0, 0, 1};
    const Quaternion z90{0, 0, s45, s45};
    Quaternion q;
    QuaternionSlerp(&q, &id, &z90, 0.5f);
    // Halfway between identity and 90° about z is a 45° turn. Its half angle of 22.5° puts sin in
    // z and cos in w.
    EXPECT_NEAR(q.z, std::sin(0.3926991f), 1e-6);  // 22.5 degrees
    EXPECT_NEAR(q.w, std::cos(0.3926991f), 1e-6);
    QuaternionSlerp(&q, &id, &z90, 0.0f);
    EXPECT_NEAR(q.w, 1.0f, 1e-6);
    QuaternionSlerp(&q, &id, &z90, 1.0f);
    EXPECT_NEAR(q.z, s45, 1e-6);
    // The shorter arc: -z90 is the same rotation, and the path goes the same way.
    const Quaternion negZ90{0, 0, -s45, -s45};
    QuaternionSlerp(&q, &id, &negZ90, 0.5f);
    EXPECT_NEAR(q.z, std::sin(0.3926991f), 1e-6);
    EXPECT_NEAR(q.w, std::cos(0.3926991f), 1e-6);

    // Row vectors: 90 degrees about z turns +x into +y.
    Matrix m;
    MatrixRotationQuaternion(&m, &z90);
    const Vector3 x{1, 0, 0};
    Vector3 r;
    Vec3TransformCoord(&r, &x, &m);
    EXPECT_NEAR(r.x, 0.0f, 1e-6);
    EXPECT_NEAR(r.y, 1.0f, 1e-6);
    EXPECT_EQ(m.m[3][3], 1.0f);
    EXPECT_EQ(m.m[3][0], 0.0f);
    // An unnormalised quaternion gives the same matrix.
    const Quaternion big{0, 0, 2 * s45, 2 * s45};
    Matrix m2;
    MatrixRotationQuaternion(&m2, &big);
    // With row vectors, row 0 is the image of +x; a 90° turn about z puts 1 in its y slot.
    EXPECT_NEAR(m2.m[0][1], 1.0f, 1e-6);
    // Matrix to quaternion and back, through every branch (trace positive, and 180 degrees about
    // each axis).
    const Quaternion cases[] = {{0.1f, 0.2f, 0.3f, 0.9273618f}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0},
                                {s45, s45, 0, 0}};
    for (const Quaternion& c : cases) {
        MatrixRotationQuaternion(&m, &c);
        QuaternionRotationMatrix(&q, &m);
        const float dot = q.x * c.x + q.y * c.y + q.z * c.z + q.w * c.w;
        // q and -q are the same rotation, so only |dot| is required to be 1.
        EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5) << c.x << " " << c.y << " " << c.z;
    }
    MatrixRotationQuaternion(&m, &z90);
    // For positive trace the exact quaternion comes back, not its negation.
    QuaternionRotationMatrix(&q, &m);
    EXPECT_NEAR(q.z, s45, 1e-6);
    EXPECT_NEAR(q.w, s45, 1e-6);
}

// Allocates plain Frame and MeshContainer objects while counting how many are alive. It also
// records the order in which frames are destroyed.
class CountingAllocator : public AllocateHierarchy {
  public:
    plat::gpu::Result CreateFrame(const char*, Frame** out) override {
        *out = new Frame();
        ++frames;
        return kOk;
    }
    plat::gpu::Result CreateMeshContainer(const char*, const std::shared_ptr<Mesh>& mesh, const XMaterial*, uint32_t,
                                          const uint32_t*, const std::shared_ptr<SkinInfo>& skin,
                                          MeshContainer** out) override {
        *out = new MeshContainer();
        (*out)->mesh = mesh;
        (*out)->skinInfo = skin;
        // Each container copies the shared mesh and skin pointers, adding one owner to each.
        ++containers;
        return kOk;
    }
    plat::gpu::Result DestroyFrame(Frame* f) override {
        order.push_back(f);
        delete f;
        --frames;
        return kOk;
    }
    plat::gpu::Result DestroyMeshContainer(MeshContainer* c) override {
        delete c;
        --containers;
        return kOk;
    }
    int frames = 0;
    int containers = 0;
    std::vector<Frame*> order;
};

// Builds a tree where root has child c1, c1 has sibling c2, and c2 has child g. Containers are
// placed on root (two, chained through next) and on g.
TEST(XMeshHierarchy, FrameDestroyReachesEveryFrameAndContainer) {
    CountingAllocator a;
    Frame *root, *c1, *c2, *g;
    a.CreateFrame("root", &root);
    a.CreateFrame("c1", &c1);
    a.CreateFrame("c2", &c2);
    a.CreateFrame("g", &g);
    root->firstChild = c1;
    c1->sibling = c2;
    c2->firstChild = g;
    std::shared_ptr<Mesh> mesh;
    Mesh::Create(1, 3, 0, plat::gpu::kFvfXyz, &mesh);
    a.CreateMeshContainer("m", mesh, nullptr, 0, nullptr, nullptr, &root->meshContainer);
    a.CreateMeshContainer("m2", mesh, nullptr, 0, nullptr, nullptr, &root->meshContainer->next);
    a.CreateMeshContainer("m3", mesh, nullptr, 0, nullptr, nullptr, &g->meshContainer);
    // Four owners: the test's own pointer plus the three containers.
    EXPECT_EQ(mesh.use_count(), 4);
    ASSERT_EQ(FrameDestroy(root, &a), kOk);
    EXPECT_EQ(a.frames, 0);
    EXPECT_EQ(a.containers, 0);
    // Back to one owner, so every container was destroyed and released its mesh.
    EXPECT_EQ(mesh.use_count(), 1);
    ASSERT_EQ(a.order.size(), 4u);
    EXPECT_EQ(a.order.back(), root) << "children before their parent";
    // A null root is refused rather than treated as an empty tree.
    EXPECT_EQ(FrameDestroy(nullptr, &a), plat::gpu::kErrInvalidCall);
}

}  // namespace
