// The model loader on references inside frames: a frame that names a mesh or a frame defined
// elsewhere in the file carries it as if it were written in place, under the frame's own transform.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CMatrix.h"
#include "engine/models/CBaseMesh.h"
#include "engine/models/CFrame.h"
#include "engine/models/CModel.h"
#include "engine/models/VelaModelEx.h"
#include "tests/engine/models/MeshFixture.h"

namespace {

const std::string kQuad =
    "Mesh QuadMesh {\n 4;\n 0.0; 0.0; 0.0;, 0.0; 1.0; 0.0;, 1.0; 1.0; 0.0;, 1.0; 0.0; 0.0;;\n 1;\n 4; 0, 1, 2, 3;;\n}\n";
const std::string kMoveFive =
    "FrameTransformMatrix { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 5.0, 0.0, 0.0, 1.0;; }\n";

class ModelLoaderReference : public meshtest::MeshFixture {
  protected:
    void SetUp() override {
        MeshFixture::SetUp();
        ASSERT_TRUE(VelaModelEx::Initialize());
    }
    void TearDown() override {
        VelaModelEx::Uninitialize();
        MeshFixture::TearDown();
    }
    static LibModel::CModel* Load(const std::string& body) {
        const std::string text = "xof 0303txt 0032\n" + body;
        return VelaModelEx::CreateFromMemory(text.data(), static_cast<uint32_t>(text.size()), 2, 0, 0, 0);
    }
};

TEST_F(ModelLoaderReference, AFrameCarriesTheMeshItNames) {
    struct Case {
        const char* what;
        std::string body;
        int depth;        // of the frame that must carry the mesh: 0 the root, 1 its first child
        uint32_t meshes;  // the mesh written at the top level also lands on the root frame
    };
    const Case cases[] = {
        {"the root frame", "Frame Offset {\n" + kMoveFive + "{ QuadMesh }\n}\n" + kQuad, 0, 1},
        {"a child frame", "Frame Root { Frame Offset {\n" + kMoveFive + "{ QuadMesh }\n} }\n" + kQuad, 1, 2},
    };
    for (const Case& c : cases) {
        LibModel::CModel* m = Load(c.body);
        ASSERT_NE(m, nullptr) << c.what;
        LibModel::CFrame* f = m->GetRootFrame();
        ASSERT_NE(f, nullptr) << c.what;
        for (int i = 0; i < c.depth; ++i) {
            f = f->GetChildFrame(0);
            ASSERT_NE(f, nullptr) << c.what;
        }
        EXPECT_STREQ(f->GetName(), "Offset") << c.what;
        ASSERT_NE(f->GetMesh(), nullptr) << c.what;
        EXPECT_STREQ(f->GetMesh()->GetName(), "QuadMesh") << c.what;
        // The top-level copy lands on the root frame, which keeps only the first mesh it is given.
        EXPECT_EQ(m->GetMeshCount(), c.meshes) << c.what;
        CMatrix world;
        f->GetMesh()->GetWorldMatrix(&world);
        EXPECT_FLOAT_EQ(world.m[3][0], 5.0f) << c.what << ": the frame's transform moves the mesh";
        m->Release();
    }
}

TEST_F(ModelLoaderReference, AFrameNamingAFrameGetsItAsAChild) {
    LibModel::CModel* m = Load("Frame Root { { Arm } }\nFrame Arm {\n" + kMoveFive + kQuad + "}\n");
    ASSERT_NE(m, nullptr);
    LibModel::CFrame* root = m->GetRootFrame();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildFrameCount(), 1u);
    LibModel::CFrame* arm = root->GetChildFrame(0);
    EXPECT_STREQ(arm->GetName(), "Arm");
    ASSERT_NE(arm->GetMesh(), nullptr);
    EXPECT_EQ(m->GetFrameCount(), 2u) << "the root's tree: Root and the Arm it names";
    EXPECT_EQ(m->GetMeshCount(), 1u);
    m->Release();
}

}  // namespace
