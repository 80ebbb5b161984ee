// X-file models through the model manager: what the loader builds (frames, meshes, materials, skins,
// animation keys of every type), the manager's texture pass, device loss, the end of the module with
// models still held, the model's index rules and effects, and the demo models drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/VelaFile.h"
#include "engine/graphics/CShaderFx.h"
#include "engine/graphics/CTexture.h"
#include "engine/models/CBaseMesh.h"
#include "engine/models/CAnimationGroup.h"
#include "engine/models/CFrame.h"
#include "engine/models/CMaterial.h"
#include "engine/models/CModel.h"
#include "engine/models/CModelExManager.h"
#include "engine/models/CSkinMesh.h"
#include "engine/models/CVertexBuffer.h"
#include "engine/models/ModelClassNames.h"
#include "engine/models/VelaModelEx.h"
#include "platform/png/PngWriter.h"
#include "tests/engine/models/MeshFixture.h"
#include "tests/support/BackBuffer.h"
#include "tests/support/CurrentFolder.h"
#include "tests/support/TempDir.h"
#include "tools/mkdata/DemoModels.h"

namespace {

using LibModel::CModel;

// Tolerance for bounding-box corners read back from a loaded mesh.
constexpr float kModelEps = 1e-4f;

// Sixteen values, row by row, of the identity matrix, as a FrameTransformMatrix body takes them.
const char* kIdentity = "1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0";

// One quad mesh at x0..x0+1, named, with an optional material block.
std::string QuadMesh(const std::string& name, float x0, const std::string& material = "") {
    // std::to_string writes six decimals, for example 0 gives 0.000000, which the text reader
    // accepts as a float.
    const std::string a = std::to_string(x0), b = std::to_string(x0 + 1);
    // The corners are (x0,0), (x0,1), (x0+1,1) and (x0+1,0), and one face joins all four.
    std::string s = "Mesh " + name + " {\n 4;\n " + a + "; 0.0; 0.0;, " + a + "; 1.0; 0.0;, " + b + "; 1.0; 0.0;, " + b +
                    "; 0.0; 0.0;;\n 1;\n 4; 0, 1, 2, 3;;\n";
    // One material and one face, and face 0 uses material 0.
    if (!material.empty()) s += " MeshMaterialList { 1; 1; 0;;\n " + material + "\n }\n";
    return s + "}\n";
}

std::string Material(float r, float g, float b, const std::string& texture = "") {
    // Fields follow the X Material template: face colour RGBA with alpha 1, power 0, black
    // specular, and emissive (0.1, 0, 0).
    std::string s = "Material { " + std::to_string(r) + "; " + std::to_string(g) + "; " + std::to_string(b) +
                    "; 1.0;; 0.0; 0.0; 0.0; 0.0;; 0.1; 0.0; 0.0;;";
    if (!texture.empty()) s += " TextureFilename { \"" + texture + "\"; }";
    return s + " }";
}

std::string Frame(const std::string& name, const std::string& body) { return "Frame " + name + " {\n" + body + "}\n"; }

std::string Matrix(const char* values) { return "FrameTransformMatrix { " + std::string(values) + ";; }\n"; }

std::string File(const std::string& body) { return "xof 0303txt 0032\n" + body; }

// A strip of `bones` quads along x, quad i weighted wholly to bone "B<i>", each bone a frame.
std::string ManyBones(int bones) {
    std::string frames, verts, faces, weights;
    for (int i = 0; i < bones; ++i) {
        frames += "Frame B" + std::to_string(i) + " { }\n";
        const std::string a = std::to_string(i), b = std::to_string(i + 1);
        // The last vertex ends with ';' and the others with ',', as X arrays require. Faces end
        // the same way with ';;' and ';,'.
        verts += a + ".0; 0.0; 0.0;, " + a + ".0; 1.0; 0.0;, " + b + ".0; 1.0; 0.0;, " + b + ".0; 0.0; 0.0;" +
                 (i + 1 < bones ? ",\n" : ";\n");
        // Quad i owns vertices 4i to 4i+3. For example, quad 2 uses 8, 9, 10 and 11, and all four
        // weigh 1.0 on B2.
        const int v = i * 4;
        faces += "4; " + std::to_string(v) + ", " + std::to_string(v + 1) + ", " + std::to_string(v + 2) + ", " +
                 std::to_string(v + 3) + (i + 1 < bones ? ";,\n" : ";;\n");
        weights += "SkinWeights { \"B" + std::to_string(i) + "\"; 4; " + std::to_string(v) + ", " + std::to_string(v + 1) +
                   ", " + std::to_string(v + 2) + ", " + std::to_string(v + 3) + "; 1.0, 1.0, 1.0, 1.0; " + kIdentity +
                   ";; }\n";
    }
    // The header allows one weight per vertex and per face, and declares `bones` bones. Frames B0
    // onward come before the mesh in Root, so B<i> is frame i+1.
    const std::string mesh = "Mesh Strip {\n" + std::to_string(bones * 4) + ";\n" + verts + std::to_string(bones) +
                             ";\n" + faces + "MeshMaterialList { 1; 1; 0;; " + Material(1, 1, 1) + " }\n" +
                             "XSkinMeshHeader { 1; 1; " + std::to_string(bones) + "; }\n" + weights + "}\n";
    return File(Frame("Root", frames + mesh));
}

class ModelTest : public meshtest::MeshFixture {
  protected:
    void SetUp() override {
        MeshFixture::SetUp();
        ASSERT_TRUE(VelaModelEx::Initialize());
    }
    void TearDown() override {
        VelaModelEx::Uninitialize();
        MeshFixture::TearDown();
    }
    // Loads from text held in memory, so the model gets no file name.
    static CModel* Load(const std::string& text) {
        return VelaModelEx::CreateFromMemory(text.data(), static_cast<uint32_t>(text.size()), 2, 0, 0, 0);
    }
    // Frame 0 is the root, and children follow in the order they appear in the file. In ManyBones,
    // for example, frame 48 is B47.
    static LibModel::CFrame* FrameAt(CModel* m, uint32_t i) { return m->GetFrame(i); }
    // The world pixels of a model drawn with the default effect mode at a time of its animation 0.
    plat::png::ArgbImage Draw(CModel* model, float time) {
        model->UpdateAnimation(time, time, 1);
        model->UpdateTransform(meshtest::Identity());
        BeginFrame();
        model->Rendering();
        Vela3D::EndScene();
        return testsupport::BackBufferColours();
    }
};

TEST_F(ModelTest, TheCubeLoadsIntoOneFrameWithItsMeshAndMaterial) {
    CModel* m = Load(mkdata::CubeModelText(false));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetFrameCount(), 1u);
    ASSERT_EQ(m->GetMeshCount(), 1u);
    EXPECT_STREQ(m->GetRootFrame()->GetName(), "Cube");
    LibModel::CBaseMesh* mesh = m->GetMesh(0);
    EXPECT_STREQ(mesh->GetName(), "CubeMesh");
    EXPECT_FALSE(mesh->IsSkinMesh());
    EXPECT_EQ(mesh->GetVertexBuffer()->GetCount(), 24u);
    ASSERT_EQ(mesh->GetMaterialCount(), 1u);
    CVector3 lo, hi;
    mesh->GetBoundingBox(&lo, &hi, nullptr);
    EXPECT_NEAR(lo.x, -0.5f, kModelEps);
    EXPECT_NEAR(hi.z, 0.5f, kModelEps);
    // Lookup ignores case: "cubemesh" and "CUBE" both find index 0.
    EXPECT_EQ(m->FindMesh("cubemesh"), 0);
    EXPECT_EQ(m->FindFrame("CUBE"), 0);
    EXPECT_EQ(m->FindAnimation("x"), -1);
    EXPECT_EQ(m->GetAnimationCount(), 0u);
    CBaseObject* o = nullptr;
    // A found object comes back with a reference taken, which must be released.
    ASSERT_TRUE(m->GetObjectByName("CubeMesh", LibModel::kClassBaseMesh, &o));
    EXPECT_EQ(o, mesh);
    o->Release();
    // The model does not hand out materials by index, and index 1 is past its one mesh.
    EXPECT_FALSE(m->GetObjectByIndex(0, LibModel::kClassMaterial, &o));
    EXPECT_FALSE(m->GetObjectByIndex(1, LibModel::kClassBaseMesh, &o));
    m->Release();
}

TEST_F(ModelTest, FileStructureCases) {
    // Two top-level frames: both kept, only the first traversed.
    {
        // A contains A1, and B contains the mesh. Only A's tree is walked, so the count is A and
        // A1, and no mesh is listed.
        CModel* m = Load(File(Frame("A", Frame("A1", "")) + Frame("B", QuadMesh("BQuad", 0))));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetRootFrameCount(), 2u);
        EXPECT_EQ(m->GetFrameCount(), 2u);
        EXPECT_EQ(m->GetMeshCount(), 0u) << "the second frame's mesh is not listed";
        m->Release();
    }
    // A mesh before any frame goes into FRAME_ROOT; a frame after it is a second root.
    {
        CModel* m = Load(File(QuadMesh("Loose", 0) + Frame("Later", "")));
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(m->GetRootFrame()->GetName(), "FRAME_ROOT");
        EXPECT_EQ(m->GetMeshCount(), 1u);
        EXPECT_EQ(m->GetRootFrameCount(), 2u);
        m->Release();
    }
    // A 15-float matrix does not fit its template: this reader refuses the file, and so the model.
    EXPECT_EQ(Load(File(Frame("F", "FrameTransformMatrix { 2.0, 0.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, "
                                   "2.0, 0.0, 5.0, 5.0, 5.0;; }\n"))),
              nullptr);
    // A frame keeps its first mesh; the second is dropped and not counted.
    {
        // The file's identity matrix becomes the root's world transform, because nothing sits
        // above it.
        CModel* m = Load(File(Frame("F", Matrix(kIdentity) + QuadMesh("First", 0) + QuadMesh("Second", 3))));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetRootFrame()->GetWorldTransform().m[0][0], 1.0f);
        ASSERT_EQ(m->GetMeshCount(), 1u);
        EXPECT_STREQ(m->GetMesh(0)->GetName(), "First");
        m->Release();
    }
    // Names longer than the name buffer are cut.
    {
        const std::string longName(100, 'n');
        CModel* m = Load(File(Frame(longName, "")));
        ASSERT_NE(m, nullptr);
        // 63 characters are kept from a 100-character name.
        EXPECT_EQ(std::string(m->GetRootFrame()->GetName()), longName.substr(0, 63));
        m->Release();
    }
    // Not an X file: null.
    EXPECT_EQ(Load("not a model"), nullptr);
    // A file of nothing but templates: an empty model.
    CModel* empty = Load(File(""));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetRootFrame(), nullptr);
    EXPECT_EQ(empty->Rendering(), 0u);
    empty->Release();
}

TEST_F(ModelTest, FortyEightBonesLoadAsASkinAndFortyNineAreRefused) {
    CModel* ok = Load(ManyBones(48));
    ASSERT_NE(ok, nullptr);
    ASSERT_EQ(ok->GetMeshCount(), 1u);
    EXPECT_TRUE(ok->GetMesh(0)->IsSkinMesh());
    // A palette holds 32 bones, so 48 bones need at least two bone combinations.
    EXPECT_EQ(ok->GetMesh(0)->GetPaletteSize(), 32u);
    auto* skin = static_cast<LibModel::CSkinMesh*>(ok->GetMesh(0));
    EXPECT_GE(skin->GetBoneComboCount(), 2u) << "48 bones in palettes of 32";
    // The root is frame 0 and B0 to B47 are frames 1 to 48, so bone 47 must point at frame 48's
    // matrix.
    EXPECT_EQ(skin->GetBoneMatrix(47), FrameAt(ok, 48)->GetMatrix()) << "bone B47 bound to its frame";
    ok->Release();
    // With 49 bones the skin is dropped, and the mesh with it. The frames still load: Root plus B0
    // to B48 make 50.
    CModel* refused = Load(ManyBones(49));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->GetMeshCount(), 0u);
    EXPECT_EQ(refused->GetFrameCount(), 50u);
    refused->Release();
}

TEST_F(ModelTest, AnimationKeysOfEveryType) {
    struct Case {
        const char* what;
        std::string keys;  // the Animation's key objects
        float x, m01;      // the frame's local translation x and matrix [0][1] at time 10
        uint32_t maxTime;
    };
    // Type 0 is a quaternion. At time 10 it is halfway through a 90-degree turn about z, so [0][1]
    // is sin 45°, about 0.7071. The file's x of 1 is kept.
    const std::string rot = "AnimationKey { 0; 2; 0; 4; 1.0, 0.0, 0.0, 0.0;;, 20; 4; 0.7071068, 0.0, 0.0, -0.7071068;;; }\n";
    // Type 1 is scale, halfway from 1 to 3, so 2 at time 10. This leaves [0][1] at 0 and x at 1.
    const std::string scale = "AnimationKey { 1; 2; 0; 3; 1.0, 1.0, 1.0;;, 20; 3; 3.0, 3.0, 3.0;;; }\n";
    // Type 2 is position, from 0 to 8 over 20. At time 10 x is 4, replacing the file's 1.
    const std::string pos = "AnimationKey { 2; 2; 0; 3; 0.0, 0.0, 0.0;;, 20; 3; 8.0, 0.0, 0.0;;; }\n";
    // Type 4 replaces the whole matrix. At time 10 it is a third of the way to time 30, so x = 6 ×
    // 10 / 30 = 2.
    const std::string matrix = "AnimationKey { 4; 2; 0; 16; " + std::string(kIdentity) +
                               ";;, 30; 16; 2.0, 0.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 2.0, 0.0, 6.0, 0.0, "
                               "0.0, 1.0;;; }\n";
    const Case cases[] = {
        // The file places the frame at x = 1.
        {"rotation", rot, 1.0f, 0.70710678f, 20},
        {"scale", scale, 1.0f, 0.0f, 20},
        {"position", pos, 4.0f, 0.0f, 20},
        {"matrix", matrix, 2.0f, 0.0f, 30},
        {"type 3 contributes nothing", "AnimationKey { 3; 1; 0; 3; 5.0, 5.0, 5.0;;; }\n", 1.0f, 0.0f, 0},
        {"a named key object is still read", "AnimationKey Named { 2; 1; 7; 3; 9.0, 0.0, 0.0;;; }\n", 9.0f, 0.0f, 7},
        {"a record shorter than its type", "AnimationKey { 2; 1; 0; 2; 5.0, 5.0;;; }\n", 1.0f, 0.0f, 0},
        {"no rotation keys", "AnimationKey { 0; 0; }\n", 1.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        // Arm sits under Root at x = 1, and the animation names Arm by reference.
        const std::string text = File(Frame("Root", Frame("Arm", Matrix("1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, "
                                                                         "0.0, 1.0, 0.0, 1.0, 0.0, 0.0, 1.0"))) +
                                      "AnimationSet Go { Animation { { Arm }\n" + c.keys + "} }\n");
        CModel* m = Load(text);
        ASSERT_NE(m, nullptr) << c.what;
        ASSERT_EQ(m->GetAnimationCount(), 1u) << c.what;
        EXPECT_EQ(m->GetAnimationTime(0), c.maxTime) << c.what;
        // An animation index past the count reads as 0 and does not fail.
        EXPECT_EQ(m->GetAnimationTime(1), 0u);
        m->UpdateAnimation(10, 10, 1);
        // Frame 1 is Arm, the child the keys are bound to.
        const CMatrix& local = FrameAt(m, 1)->GetLocalTransform();
        EXPECT_NEAR(local.m[3][0], c.x, 1e-3f) << c.what;
        EXPECT_NEAR(local.m[0][1], c.m01, 1e-3f) << c.what;
        m->Release();
    }
    // The group's last key time is the latest over all its animations, not the last one read.
    CModel* m = Load(File(Frame("Root", Frame("A", "") + Frame("B", "")) +
                          "AnimationSet Go { Animation { { A } AnimationKey { 2; 1; 50; 3; 1.0, 0.0, 0.0;;; } }\n"
                          "Animation { { B } AnimationKey { 2; 1; 10; 3; 1.0, 0.0, 0.0;;; } } }\n"));
    ASSERT_NE(m, nullptr);
    // The last key time is the maximum over the group's animations: A ends at 50 and B at 10.
    EXPECT_EQ(m->GetAnimationTime(0), 50u);
    // Animation names are found regardless of case.
    EXPECT_EQ(m->FindAnimation("go"), 0);
    m->Release();
}

TEST_F(ModelTest, TexturesNamedMissingAndShared) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "model");
    {
        // A 4 x 4 PNG is written beside the model folder, and the current folder is set to it, so
        // a texture name without a path resolves there.
        const std::vector<uint32_t> pixels(16, 0xFF336699u);
        const std::vector<uint8_t> png = plat::png::EncodeRgbaPng(4, 4, pixels);
        std::ofstream(dir / "crate.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                 static_cast<std::streamsize>(png.size()));
        const std::string crate = mkdata::CubeModelText(true);
        std::ofstream(dir / "model/crate.x", std::ios::binary) << crate;
        std::string missing = crate;
        // Nine characters, the length of "crate.png", are replaced, so the only difference is a
        // texture that does not exist.
        missing.replace(missing.find("crate.png"), 9, "gone.png");
        std::ofstream(dir / "model/missing.x", std::ios::binary) << missing;
    }
    testsupport::CurrentFolder here(dir.path());
    // Returns the stage-0 texture of the first mesh's material 0. It releases the references that
    // GetObjectByIndex and GetMaterial took, and checks the kept texture name on the way.
    auto stage0 = [](CModel* m) {
        CTexture* t = nullptr;
        CBaseObject* o = nullptr;
        if (!m->GetObjectByIndex(0, LibModel::kClassBaseMesh, &o)) return t;
        auto* mesh = static_cast<LibModel::CBaseMesh*>(o);
        LibModel::CMaterial* mat = nullptr;
        if (mesh->GetMaterial(0, LibModel::kClassMaterial, &mat)) {
            t = mat->GetTexture(0);
            char name[LibModel::CMaterial::kNameSize];
            mat->GetTextureName(0, name);
            EXPECT_STREQ(name, t ? "crate.png" : "gone.png") << "cut at the last backslash";
            mat->Release();
        }
        mesh->Release();
        return t;
    };
    // A file load names the model after its path. A load from memory, like b below, leaves the
    // name empty.
    CModel* a = VelaModelEx::CreateFromFile("model/crate.x", 2, 0, 0, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(std::string(a->GetName()).find("crate.x"), std::string::npos) << "named after its file";
    CTexture* ta = stage0(a);
    ASSERT_NE(ta, nullptr);
    const std::string text = mkdata::CubeModelText(true);
    CModel* b = Load(text);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    // The second model gets the same texture object from the cache, not a fresh copy.
    EXPECT_EQ(stage0(b), ta) << "one texture, shared through the cache";
    EXPECT_EQ(ta->GetReferenceCount(), 2u) << "each material holds its own reference";
    EXPECT_STREQ(b->GetName(), "");
    // A missing texture leaves the stage empty; the model loads all the same (both variants).
    CModel* c = VelaModelEx::CreateFromFile("model/missing.x", 2, 0, 0, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(stage0(c), nullptr);
    std::ifstream in("model/missing.x", std::ios::binary);
    const std::string missing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CModel* d = Load(missing);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(stage0(d), nullptr);
    // A path that does not exist gives null, not an empty model.
    EXPECT_EQ(VelaModelEx::CreateFromFile("model/none.x", 2, 0, 0, 0), nullptr);
    a->Release();
    // Releasing a drops its material's reference, leaving b's.
    EXPECT_EQ(ta->GetReferenceCount(), 1u);
    b->Release();
    c->Release();
    d->Release();
}

TEST_F(ModelTest, DeviceLossWithAndWithoutModels) {
    // No model: the hooks run and nothing happens.
    Vela3D::ResetDevice(true);
    CModel* m = Load(mkdata::CubeModelText(false));
    ASSERT_NE(m, nullptr);
    // An effect has to exist before Draw can put the cube on screen.
    m->CreateEffect(2, -1);
    const plat::png::ArgbImage before = Draw(m, 0);
    Vela3D::ResetDevice(true);
    EXPECT_TRUE(m->GetMesh(0)->GetVertexBuffer()->IsReady()) << "rebuilt by the reset hooks";
    const plat::png::ArgbImage after = Draw(m, 0);
    // The rebuilt buffers must draw pixel for pixel as before the reset.
    EXPECT_TRUE(before.pixels == after.pixels);
    // Loss on its own leaves the vertex buffer unready until OnResetDevice rebuilds it.
    VelaModelEx::OnLostDevice();
    EXPECT_FALSE(m->GetMesh(0)->GetVertexBuffer()->IsReady());
    VelaModelEx::OnResetDevice();
    m->Release();
    // Without a manager the hooks do nothing.
    VelaModelEx::Uninitialize();
    VelaModelEx::OnLostDevice();
    VelaModelEx::OnResetDevice();
    // With the manager gone, creating a model fails and returns null. TearDown's Uninitialize then
    // runs on a module that has already ended.
    EXPECT_EQ(Load(mkdata::CubeModelText(false)), nullptr);
}

TEST_F(ModelTest, EndingTheModuleLeavesAHeldModelUsable) {
    CModel* m = Load(mkdata::CubeModelText(false));
    ASSERT_NE(m, nullptr);
    CModel* n = Load(mkdata::CubeModelText(false));
    ASSERT_NE(n, nullptr);
    // n is released before the end, so only m is still held when the manager goes.
    n->Release();
    VelaModelEx::Uninitialize();
    // Ending the module takes no reference from m. The holder's reference is the only one left,
    // and the model still updates.
    EXPECT_EQ(m->GetReferenceCount(), 1u);
    EXPECT_EQ(m->GetManager(), nullptr) << "cut loose from the manager";
    m->UpdateTransform(meshtest::Identity());
    m->Release();
}

TEST_F(ModelTest, IndexRules) {
    // Two meshes (two frames), each with two materials.
    const std::string twoMaterials = Material(1, 0, 0) + "\n" + Material(0, 1, 0);
    auto mesh = [&](const std::string& name, float x) {
        const std::string a = std::to_string(x), b = std::to_string(x + 1);
        return "Mesh " + name + " {\n 4;\n " + a + "; 0.0; 0.0;, " + a + "; 1.0; 0.0;, " + b + "; 1.0; 0.0;, " + b +
               "; 0.0; 0.0;;\n 2;\n 3; 0, 1, 2;, 3; 0, 2, 3;;\n MeshMaterialList { 2; 2; 0, 1;;\n " + twoMaterials +
               "\n }\n}\n";
    };
    CModel* m = Load(File(Frame("Root", mesh("M0", 0) + Frame("Child", mesh("M1", 2)))));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->GetMeshCount(), 2u);
    // The reference taken by GetMaterial is released at once. The pointer stays valid because the
    // mesh still holds the material.
    auto material = [&](uint32_t meshIndex, uint32_t k) {
        LibModel::CMaterial* mat = nullptr;
        EXPECT_TRUE(m->GetMesh(meshIndex)->GetMaterial(k, LibModel::kClassMaterial, &mat));
        mat->Release();
        return mat;
    };
    struct Case {
        int32_t mesh, material;
        bool hit[2][2];  // [mesh][material] that got the state
    };
    // Mesh -1 or an index past the count selects every mesh. Material 0, -1 or 2 (past the count
    // of 2) selects every material, while material 1 selects index 1 alone.
    const Case cases[] = {
        {-1, 0, {{true, true}, {true, true}}},   // material 0: every material
        {0, 1, {{false, true}, {false, false}}}, // one mesh, material 1 only
        {1, -1, {{false, false}, {true, true}}},
        {7, 2, {{true, true}, {true, true}}},    // mesh out of range: every mesh; material 2: every material
    };
    for (const Case& c : cases) {
        // Every material is reset to blend type 0 first, so each case sees only its own call.
        m->SetBlendingType(0, -1, 0);
        m->SetBlendingType(3, c.mesh, c.material);
        for (uint32_t i = 0; i < 2; ++i)
            for (uint32_t k = 0; k < 2; ++k)
                EXPECT_EQ(material(i, k)->GetStateBlock().blendType == 3, c.hit[i][k])
                    << "mesh " << c.mesh << " material " << c.material << " at " << i << "," << k;
    }
    // Alpha and textures follow the mesh's own rule: material 0 is the first only.
    m->SetAlpha(0.5f, 0, 0);
    EXPECT_EQ(material(0, 0)->GetColours().diffuse.a, 0.5f);
    EXPECT_EQ(material(0, 1)->GetColours().diffuse.a, 1.0f);
    EXPECT_EQ(material(1, 0)->GetColours().diffuse.a, 1.0f);
    // Draw flags: -1 every mesh, the count none; outside reads 0; IsSkinMesh outside is true.
    m->SetDrawFlags(1, 1, 2);
    EXPECT_EQ(m->GetDrawFlags(0), 0u);
    m->SetDrawFlags(1, 1, -1);
    EXPECT_EQ(m->GetDrawFlags(0), 1u);
    EXPECT_EQ(m->GetDrawFlags(1), 1u);
    EXPECT_EQ(m->GetDrawFlags(-1), 0u);
    EXPECT_TRUE(m->IsSkinMesh(-1));
    EXPECT_FALSE(m->IsSkinMesh(0));
    // Morph targets between meshes of this model; indices out of range are refused.
    m->SetMorphTarget(5, m, 0);
    m->SetMorphTarget(0, m, -1);
    EXPECT_FALSE(m->GetMesh(0)->IsMorphMesh());
    // Mesh 0 now morphs toward mesh 1 of the same model.
    m->SetMorphTarget(0, m, 1);
    EXPECT_TRUE(m->GetMesh(0)->IsMorphMesh());
    m->Release();
}

TEST_F(ModelTest, CreateEffectBitsByMode) {
    CModel* cube = Load(mkdata::CubeModelText(false));
    CModel* arm = Load(mkdata::ArmModelText());
    ASSERT_TRUE(cube && arm);
    struct Case {
        CModel* model;
        uint32_t mode;
        plat::d3dx::ProgramKind kind;
        int lights;
        plat::d3dx::ProgramCoords coords;
    };
    using plat::d3dx::ProgramCoords;
    using plat::d3dx::ProgramKind;
    const Case cases[] = {
        {cube, 0, ProgramKind::Static, 0, ProgramCoords::Plain},     // 0x209: static, unlit, plain
        {arm, 3, ProgramKind::Skinned, 4, ProgramCoords::Reflection}, // 0x884: skinned, four lights
        {cube, 2, ProgramKind::Static, 4, ProgramCoords::Plain},
        {cube, 9, ProgramKind::Static, 0, ProgramCoords::Plain},      // no feature bits
    };
    for (const Case& c : cases) {
        c.model->CreateEffect(c.mode, -1);
        LibModel::CBaseMesh* mesh = c.model->GetMesh(0);
        ASSERT_NE(mesh->GetEffect(), nullptr) << c.mode;
        // Pass 0's program features show what the mode asked for: kind, light count and coordinate
        // source.
        const plat::d3dx::ProgramFeatures& f = mesh->GetEffect()->GetEffect()->PassFeatures(0);
        EXPECT_EQ(f.kind, c.kind) << c.mode;
        EXPECT_EQ(f.lights, c.lights) << c.mode;
        EXPECT_EQ(f.coords, c.coords) << c.mode;
        // CreateEffect takes no extra reference, so only the mesh holds the effect.
        EXPECT_EQ(mesh->GetEffect()->GetReferenceCount(), 1u) << "the mesh's own reference only";
        if (c.kind == ProgramKind::Skinned) {
            // For the skinned kind, the mesh sets parameter bit 0x8, and the program blends as
            // many weights as the mesh has influences.
            EXPECT_NE(mesh->GetParameterFlags() & 0x8, 0u);
            EXPECT_EQ(f.weights, static_cast<int>(mesh->GetInfluenceCount()));
        }
    }
    // A morph mesh asks for the morph kind (0x40A in mode 5).
    CModel* other = Load(mkdata::CubeModelText(false));
    // Cube mesh 0 morphs toward the other cube's mesh 0. Mode 5 with mesh 0 then picks the morph
    // program and parameter bit 0x100.
    cube->SetMorphTarget(0, other, 0);
    cube->CreateEffect(5, 0);
    EXPECT_EQ(cube->GetMesh(0)->GetEffect()->GetEffect()->PassFeatures(0).kind, ProgramKind::Morph);
    EXPECT_NE(cube->GetMesh(0)->GetParameterFlags() & 0x100, 0u);
    // other is released only after the effect check, because cube's morph mesh refers to its mesh.
    other->Release();
    cube->Release();
    arm->Release();
}

TEST_F(ModelTest, TheArmBendsUpByItsAnimation) {
    CModel* arm = Load(mkdata::ArmModelText());
    ASSERT_NE(arm, nullptr);
    ASSERT_EQ(arm->GetMeshCount(), 1u);
    ASSERT_TRUE(arm->GetMesh(0)->IsSkinMesh());
    // The arm's animation ends at 40, the time used for the bent pose.
    EXPECT_EQ(arm->GetAnimationTime(0), 40u);
    arm->CreateEffect(2, -1);
    const plat::png::ArgbImage straight = Draw(arm, 0);
    // At time 0 the arm lies along x, so there is colour at x 1.8 on the axis, and nothing above
    // the elbow at (1.0, 0.9).
    EXPECT_NE(straight.At(PixelX(1.8f), PixelY(0)), 0u);
    EXPECT_EQ(straight.At(PixelX(1.0f), PixelY(0.9f)), 0u);
    const plat::png::ArgbImage bent = Draw(arm, 40);
    // At time 40 the tip has left the axis and covers (1.0, 0.8), while the base at x 0.3 stays
    // drawn.
    EXPECT_EQ(bent.At(PixelX(1.8f), PixelY(0)), 0u);
    EXPECT_NE(bent.At(PixelX(1.0f), PixelY(0.8f)), 0u) << "the tip points up";
    EXPECT_NE(bent.At(PixelX(0.3f), PixelY(0)), 0u);
    // Rendering returns 36 for the arm, where the empty model returned 0.
    EXPECT_EQ(arm->Rendering(), 36u);
    // The binary form draws the same.
    CModel* binary = Load(mkdata::ModelTextToBinary(mkdata::ArmModelText()));
    ASSERT_NE(binary, nullptr);
    binary->CreateEffect(2, -1);
    EXPECT_TRUE(Draw(binary, 40).pixels == bent.pixels);
    binary->Release();
    arm->Release();
}

}  // namespace
