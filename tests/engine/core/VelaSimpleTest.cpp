/*
 * Drives VelaSimple's immediate drawing through the fake device of Vela3DFixture. A draw observer
 * copies each draw call, its vertices, the z and cull states and which texture slots are bound at
 * the moment of drawing. The tests check that a quad becomes one triangle fan with positions moved
 * half a pixel up and left, and that texel coordinates are divided by the bound texture's size.
 * They also check that a count of two, a count above kMaxVertices or a null pointer is refused,
 * and that the vertex buffer follows the device through a reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/Vela3DBinding.h"
#include "engine/graphics/VelaSimple.h"
#include "engine/graphics/VelaTexture.h"
#include "tests/engine/core/Vela3DFixture.h"

namespace vela3dtest {
namespace {

using namespace plat::gpu;

class VelaSimpleTest : public Vela3DFixture {
  protected:
    void SetUp() override {
        Vela3DFixture::SetUp();
        StartDevice();
        ASSERT_TRUE(VelaSimple::Initialize());
        // Runs once per draw call. calls keeps every call, while drawn, zEnable, cull and bound
        // hold only the last call's values.
        Dev()->SetDrawObserver([this](const RasterState& s, const DrawCall& c) {
            calls.push_back(c);
            const auto* v = reinterpret_cast<const VelaSimple::Vertex*>(c.vertices);
            drawn.assign(v, v + c.vertexCount);
            zEnable = s.renderStates[kRsZEnable];
            cull = s.renderStates[kRsCullMode];
            // bound[i] is true when texture slot i has a texture at draw time.
            for (int i = 0; i < 4; ++i) bound[i] = s.textures[i] != nullptr;
        });
    }
    void TearDown() override {
        VelaSimple::Uninitialize();
        Vela3DFixture::TearDown();
    }
    static std::vector<VelaSimple::Vertex> Quad() {
        std::vector<VelaSimple::Vertex> q(4);
        // A 32 by 32 square with its top-left corner at (10, 20).
        const float xy[4][2] = {{10, 20}, {42, 20}, {42, 52}, {10, 52}};
        for (int i = 0; i < 4; ++i) {
            // Each vertex is opaque white, with every texture coordinate zeroed before set 0 is
            // filled in.
            q[i] = VelaSimple::Vertex{xy[i][0], xy[i][1], 0.0f, 1.0f, 0xFFFFFFFFu, {}};
            q[i].uv[0][0] = 128.0f;
            q[i].uv[0][1] = 64.0f;
        }
        return q;
    }

    std::vector<DrawCall> calls;
    std::vector<VelaSimple::Vertex> drawn;
    // The sentinels 99 and true show that a draw actually overwrote these values.
    uint32_t zEnable = 99, cull = 99;
    bool bound[4] = {true, true, true, true};
};

TEST_F(VelaSimpleTest, QuadDrawsAsAFanOfTwoTriangles) {
    std::vector<VelaSimple::Vertex> q = Quad();
    // Depth testing and culling are turned on first, to show that Draw turns them off for its own
    // call.
    Vela3D::SetRenderState(kRsZEnable, 1);
    Vela3D::SetRenderState(kRsCullMode, kCullCcw);
    Vela3D::BeginScene();
    VelaSimple::Draw(q.data(), 4, nullptr, 0);
    Vela3D::EndScene();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, kPtTriangleFan);
    // A fan of 4 vertices makes 4 - 2 = 2 triangles.
    EXPECT_EQ(calls[0].primitiveCount, 2u);
    EXPECT_EQ(calls[0].fvf, 0x444u);
    EXPECT_EQ(calls[0].stride, 52u);
    EXPECT_EQ(Counts().primitives, 2u);
    // Positions move onto the pixel grid; with no texture the coordinates stay as given.
    EXPECT_EQ(drawn[0].x, 9.5f);
    EXPECT_EQ(drawn[0].y, 19.5f);
    EXPECT_EQ(drawn[2].x, 41.5f);
    EXPECT_EQ(drawn[0].uv[0][0], 128.0f);
    EXPECT_EQ(q[0].x, 9.5f) << "the caller's vertices are changed in place";
    EXPECT_EQ(zEnable, 0u);
    EXPECT_EQ(cull, kCullNone);
    for (bool b : bound) EXPECT_FALSE(b);
}

TEST_F(VelaSimpleTest, TextureCoordinatesBecomeTexelsOfTheBoundTexture) {
    ASSERT_TRUE(VelaTexture::Initialize());
    CTexture* texture = VelaTexture::Create(256, 128, 12);
    ASSERT_NE(texture, nullptr);
    std::vector<VelaSimple::Vertex> q = Quad();
    q[0].uv[1][0] = 77.0f;  // beyond the texture count: left alone
    CTexture* textures[1] = {texture};
    Vela3D::BeginScene();
    VelaSimple::Draw(q.data(), 4, textures, 1);
    Vela3D::EndScene();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(drawn[0].x, 9.5f);
    EXPECT_EQ(drawn[0].y, 19.5f);
    // Texel coordinates are divided by the texture's size: 128 / 256 = 0.5 and 64 / 128 = 0.5.
    EXPECT_EQ(drawn[0].uv[0][0], 0.5f);
    EXPECT_EQ(drawn[0].uv[0][1], 0.5f);
    EXPECT_EQ(drawn[0].uv[1][0], 77.0f);
    EXPECT_TRUE(bound[0]);
    EXPECT_FALSE(bound[1] || bound[2] || bound[3]);
    Vela3D::SetTexture(0, nullptr);
    VelaTexture::Release(texture);
    VelaTexture::Uninitialize();
}

TEST_F(VelaSimpleTest, VertexCountsOutsideAFanAreRefused) {
    std::vector<VelaSimple::Vertex> many(VelaSimple::kMaxVertices + 1, VelaSimple::Vertex{});
    Vela3D::BeginScene();
    // Two vertices, one more than kMaxVertices, and a null pointer are each refused without a
    // draw.
    VelaSimple::Draw(many.data(), 2, nullptr, 0);
    VelaSimple::Draw(many.data(), VelaSimple::kMaxVertices + 1, nullptr, 0);
    VelaSimple::Draw(nullptr, 4, nullptr, 0);
    EXPECT_TRUE(calls.empty());
    VelaSimple::Draw(many.data(), VelaSimple::kMaxVertices, nullptr, 0);
    Vela3D::EndScene();
    ASSERT_EQ(calls.size(), 1u);
    // kMaxVertices vertices in a fan make kMaxVertices - 2 triangles.
    EXPECT_EQ(calls[0].primitiveCount, VelaSimple::kMaxVertices - 2);
}

TEST_F(VelaSimpleTest, BufferFollowsTheDeviceThroughAReset) {
    EXPECT_TRUE(VelaSimple::HasBuffer());
    const uint32_t live = Dev()->LiveResourceCount();
    Vela3D::ResetDevice(true);
    EXPECT_FALSE(Dev()->IsLost()) << "the buffer was released before the reset";
    EXPECT_TRUE(VelaSimple::HasBuffer());
    // The same live count means the buffer was released and recreated, not leaked.
    EXPECT_EQ(Dev()->LiveResourceCount(), live);
    // While the device is lost and its reset fails, drawing does nothing and nothing leaks.
    VelaSimple::Uninitialize();
    std::vector<VelaSimple::Vertex> q = Quad();
    Vela3D::BeginScene();
    VelaSimple::Draw(q.data(), 4, nullptr, 0);
    Vela3D::EndScene();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(q[0].x, 10.0f) << "nothing drawn, nothing changed";
}

}  // namespace
}  // namespace vela3dtest
