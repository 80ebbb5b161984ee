// The sprite drawers: corners, texture coordinates from image pixels, rotations, rings, tubes,
// triangles and ribbons; the sprite's textures; and the world-space sprite.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/CMatrix.h"
#include "engine/core/CStyle.h"
#include "engine/graphics/CSprite2D.h"
#include "engine/graphics/CSprite3D.h"
#include "engine/graphics/CSprite3DManager.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/SpriteTextures.h"
#include "tests/engine/graphics/BatchFixture.h"

namespace batchtest {
namespace {

// Depth 32767 passed to the drawers becomes z = 32767 / 65535. The other tests show the same rule
// of depth over 65535, for example 1000 becomes 1000 / 65535 and 29000 becomes 29000 / 65535.
constexpr float kMid = 32767.0f / 65535.0f;

class SpriteTest : public BatchFixture {
  protected:
    // Each test starts with a begun sprite, so its Draw calls queue vertices that Q() reads back.
    // Tests that draw again after reading call Begin once more so that only the new shapes are
    // queued.
    void SetUp() override {
        BatchFixture::SetUp();
        sprite = VelaSprite::Create(600, 2, false);
        ASSERT_NE(sprite, nullptr);
        sprite->Begin();
        // A power-of-two image and one that is stretched over a larger texture (128 x 64).
        wide = VelaTexture::Create(256, 128, 14);
        odd = VelaTexture::Create(100, 50, 14);
        ASSERT_NE(wide, nullptr);
        ASSERT_NE(odd, nullptr);
        // The coordinate test depends on this: a 100 x 50 image on a 128-wide texture, so dividing
        // by the texture size would give different values.
        ASSERT_EQ(odd->GetWidth(), 128u);
    }
    void TearDown() override {
        VelaSprite::Release(sprite);
        VelaTexture::Release(wide);
        VelaTexture::Release(odd);
        BatchFixture::TearDown();
    }
    // Returns the vertices queued since the last Begin, in the order the drawers wrote them.
    std::vector<PrimitiveVertex2D> Q() { return Queued(sprite); }

    CSprite2D* sprite = nullptr;
    CTexture* wide = nullptr;
    CTexture* odd = nullptr;
};

TEST_F(SpriteTest, SquareCornersAndTexelInsetCoordinates) {
    VelaTexture::SetTexelOffset(0.5f);
    VelaSprite::SetTexture(sprite, 0, wide);
    const SpriteRect dst{100, 50, 32, 16};
    const SpriteRect src[2] = {{8, 4, 32, 16}, {0, 0, 10, 10}};
    VelaSprite::DrawSquare(sprite, &dst, 32767, src, 0x80FF8040u, 2);
    const std::vector<PrimitiveVertex2D> q = Q();
    ASSERT_EQ(q.size(), 6u);
    // (TL, TR, BR) and (BR, BL, TL).
    const float xs[6] = {99.5f, 131.5f, 131.5f, 131.5f, 99.5f, 99.5f};
    const float ys[6] = {49.5f, 49.5f, 65.5f, 65.5f, 65.5f, 49.5f};
    // With an offset of 0.5, U runs from 8 + 0.5 = 8.5 to 8 + 32 - 0.5 = 39.5 texels over the
    // 256-wide image, so both edges sit half a texel inside. V works the same way from 4.5 to 19.5
    // over 128, and positions are shifted by -0.5 (100 becomes 99.5).
    const float us[6] = {8.5f / 256, 39.5f / 256, 39.5f / 256, 39.5f / 256, 8.5f / 256, 8.5f / 256};
    const float vs[6] = {4.5f / 128, 4.5f / 128, 19.5f / 128, 19.5f / 128, 19.5f / 128, 4.5f / 128};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(q[i].x, xs[i]) << i;
        EXPECT_EQ(q[i].y, ys[i]) << i;
        EXPECT_FLOAT_EQ(q[i].uv[0][0], us[i]) << i;
        EXPECT_FLOAT_EQ(q[i].uv[0][1], vs[i]) << i;
        EXPECT_EQ(q[i].uv[1][0], 0.0f) << "stage 1 has no texture, whatever its source says";
        EXPECT_FLOAT_EQ(q[i].z, kMid);
        EXPECT_EQ(q[i].rhw, 1.0f);
        EXPECT_EQ(q[i].color, 0x80FF8040u);
    }
}

// The offset is zero here, so U = 50 / 100 = 0.5 and the right edge is 100 / 100 = 1.0. Dividing
// by the 128-wide texture would give 0.390625. Stage 1 has a texture but lies outside the count of
// 1.
TEST_F(SpriteTest, CoordinatesDivideByTheImageSizeNotTheTextureSize) {
    VelaTexture::SetTexelOffset(0.0f);
    VelaSprite::SetTexture(sprite, 0, odd);
    VelaSprite::SetTexture(sprite, 1, odd);
    const SpriteRect dst{0, 0, 10, 10};
    const SpriteRect src[2] = {{50, 25, 50, 25}, {50, 25, 50, 25}};
    VelaSprite::DrawSquare(sprite, &dst, 0, src, 0xFFFFFFFFu, 1);
    const std::vector<PrimitiveVertex2D> q = Q();
    ASSERT_EQ(q.size(), 6u);
    EXPECT_EQ(q[0].uv[0][0], 0.5f);
    EXPECT_EQ(q[0].uv[0][1], 0.5f);
    EXPECT_EQ(q[2].uv[0][0], 1.0f);
    EXPECT_EQ(q[2].uv[0][1], 1.0f);
    EXPECT_EQ(q[2].uv[1][0], 0.0f) << "stages at or beyond the count get nothing";
}

TEST_F(SpriteTest, RotatedSquareTurnsClockwiseAboutItsPivot) {
    const SpriteRect dst{100, 50, 32, 16};
    // With a zero pivot offset the turn is about the centre (116, 58). The top-left offset (-16,
    // -8) becomes (8, -16), so the corner lands at (124, 42) minus 0.5.
    VelaSprite::DrawSquareRotate(sprite, &dst, 0, nullptr, 0xFFFFFFFFu, 16384, 1, 0.0f, 0.0f);
    // The pivot moved onto the top-left corner keeps that corner in place.
    VelaSprite::DrawSquareRotate(sprite, &dst, 0, nullptr, 0xFFFFFFFFu, 16384, 1, -16.0f, -8.0f);
    const std::vector<PrimitiveVertex2D> q = Q();
    ASSERT_EQ(q.size(), 12u);
    EXPECT_NEAR(q[0].x, 123.5f, 1e-4);
    EXPECT_NEAR(q[0].y, 41.5f, 1e-4);
    EXPECT_NEAR(q[2].x, 107.5f, 1e-4);
    EXPECT_NEAR(q[2].y, 73.5f, 1e-4);
    EXPECT_NEAR(q[6].x, 99.5f, 1e-4);
    EXPECT_NEAR(q[6].y, 49.5f, 1e-4);
    // The top-right offset (32, 0) from the top-left pivot becomes (0, 32), which gives (100, 82)
    // minus 0.5.
    EXPECT_NEAR(q[7].x, 99.5f, 1e-4) << "the top edge now points down";
    EXPECT_NEAR(q[7].y, 81.5f, 1e-4);
}

TEST_F(SpriteTest, SquareTurnedInThreeAxesMovesDepthsAndTurnsAgainstTheFlatRotation) {
    const SpriteRect dst{100, 50, 32, 16};
    // The first two squares are compared vertex by vertex: +16384 about z in the three-axis drawer
    // equals -16384 in the flat one. The third square turns a quarter about x at the middle depth.
    sprite->DrawSquareRotateXYZ(&dst, 0, nullptr, 0xFFFFFFFFu, 0, 0, 16384, 1);
    sprite->DrawSquareRotate(&dst, 0, nullptr, 0xFFFFFFFFu, -16384, 1, 0.0f, 0.0f);
    sprite->DrawSquareRotateXYZ(&dst, 32767, nullptr, 0xFFFFFFFFu, 16384, 0, 0, 1);
    const std::vector<PrimitiveVertex2D> q = Q();
    ASSERT_EQ(q.size(), 18u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(q[i].x, q[6 + i].x, 1e-3) << i;
        EXPECT_NEAR(q[i].y, q[6 + i].y, 1e-3) << i;
    }
    // A quarter turn about x lays the quad into the depth: the top and bottom edges move 8 deep.
    EXPECT_NEAR(std::fabs(q[12].z * 65535.0f - 32767.0f), 8.0f, 1e-2);
    EXPECT_NEAR(q[12].z * 65535.0f + q[14].z * 65535.0f, 2 * 32767.0f, 1e-2);
    // The top edge, 8 above the centre y of 58, is folded into depth, so its y falls to the
    // centre: 58 - 0.5.
    EXPECT_NEAR(q[12].y, 57.5f, 1e-3) << "seen edge-on";
}

TEST_F(SpriteTest, MatrixSquareTakesItsSizeFromTheSourceAndItsPlaceFromTheMatrix) {
    CMatrix m;
    m.Identity();
    // Only the translation row places the quad. The 32 x 16 size comes from src, centred on (100,
    // 50), so the top-left is 100 - 16 - 0.5 = 83.5. Translation z 1000 becomes the depth.
    m.m[3][0] = 100;
    m.m[3][1] = 50;
    m.m[3][2] = 1000;
    const SpriteRect src{0, 0, 32, 16};
    sprite->DrawSquareMatrix(&m, &src, 0xFFFFFFFFu, 1);
    const std::vector<PrimitiveVertex2D> q = Q();
    ASSERT_EQ(q.size(), 6u);
    EXPECT_EQ(q[0].x, 83.5f);
    EXPECT_EQ(q[0].y, 41.5f);
    EXPECT_EQ(q[2].x, 115.5f);
    EXPECT_EQ(q[2].y, 57.5f);
    EXPECT_FLOAT_EQ(q[0].z, 1000.0f / 65535.0f);
}

TEST_F(SpriteTest, RingSegmentsRunClockwiseFromTheTop) {
    VelaTexture::SetTexelOffset(0.0f);
    VelaSprite::SetTexture(sprite, 0, wide);
    const SpriteRect src{0, 0, 256, 64};
    // The arguments are centre (400, 300), radii 10 and 20, inner and outer colours, 4 segments
    // and vScale 2. Segment s starts at angle -16384 + s * 65536 / 4. Its first outer point is
    // therefore the centre plus 20 toward the top, right, bottom and left in turn.
    sprite->DrawRing(400, 300, 0, &src, 10, 20, 0x11111111u, 0x22222222u, 4, 2.0f, 1);
    std::vector<PrimitiveVertex2D> q = Q();
    ASSERT_EQ(q.size(), 24u);
    // The first outer point of each segment: top, right, bottom, left.
    const float starts[4][2] = {{400, 280}, {420, 300}, {400, 320}, {380, 300}};
    for (int s = 0; s < 4; ++s) {
        const PrimitiveVertex2D& oa = q[6 * s];
        EXPECT_NEAR(oa.x, starts[s][0] - 0.5f, 1e-3) << s;
        EXPECT_NEAR(oa.y, starts[s][1] - 0.5f, 1e-3) << s;
        EXPECT_EQ(oa.color, 0x22222222u);
        EXPECT_EQ(q[6 * s + 2].color, 0x11111111u) << "Ib lies on the inner radius";
    }
    // Oa (uL, vB), Ob (uL, vT), Ib (uR, vT), Ia (uR, vB); V pixels scaled by vScale.
    EXPECT_EQ(q[0].uv[0][0], 0.0f);
    // The 64 source rows scaled by 2 make 128, the full height of the 128-row image, so vB comes
    // to 1.0.
    EXPECT_EQ(q[0].uv[0][1], 1.0f);
    EXPECT_EQ(q[1].uv[0][1], 0.0f);
    EXPECT_EQ(q[2].uv[0][0], 1.0f);
    EXPECT_EQ(q[4].uv[0][1], 1.0f);
    EXPECT_NEAR(q[4].x, 399.5f, 1e-3) << "Ia of the top segment: the inner top point";
    EXPECT_NEAR(q[4].y, 289.5f, 1e-3);

    // Three segments: boundaries at -16384, 65536/3 - 16384 = 5461 (truncated), ...
    sprite->Begin();
    sprite->DrawRing(400, 300, 0, &src, 10, 20, 0, 0, 3, 1.0f, 1);
    q = Q();
    ASSERT_EQ(q.size(), 18u);
    EXPECT_NEAR(q[6].x, 400 + 20 * std::cos(5461 * 2 * M_PI / 65536) - 0.5, 1e-2);
    EXPECT_NEAR(q[6].y, 300 + 20 * std::sin(5461 * 2 * M_PI / 65536) - 0.5, 1e-2);

    sprite->Begin();
    // A count of zero or below queues no vertices at all.
    sprite->DrawRing(400, 300, 0, &src, 10, 20, 0, 0, 0, 1.0f, 1);
    sprite->DrawRing(400, 300, 0, &src, 10, 20, 0, 0, -2, 1.0f, 1);
    EXPECT_TRUE(Q().empty());
    // The start angle 16384 moves the first outer point from the top to (420, 300).
    sprite->DrawRingRotate(400, 300, 0, &src, 10, 20, 0, 0, 4, 16384, 1.0f, 1);
    q = Q();
    ASSERT_EQ(q.size(), 24u);
    EXPECT_NEAR(q[0].x, 419.5f, 1e-3) << "the start angle turns the first segment to the right";
}

TEST_F(SpriteTest, TubeReachesFromTheNearToTheFarDepth) {
    VelaTexture::SetTexelOffset(0.0f);
    VelaSprite::SetTexture(sprite, 0, wide);
    const SpriteRect src{0, 0, 256, 128};
    // The tube is centred at depth 30000, and 2000 is its length. The near ring sits at 30000 -
    // 1000 and the far ring at 30000 + 1000; radius 50 puts the first point at y = 300 - 50.
    sprite->DrawTube(400, 300, 30000, &src, 50, 2000, 0xFF00FF00u, 4, 1.0f, 1);
    const std::vector<PrimitiveVertex2D> q = Q();
    ASSERT_EQ(q.size(), 24u);
    // (Na, Fa, Fb), (Fb, Nb, Na): Na (uR, vT), Fa (uL, vT), Fb (uL, vB), Nb (uR, vB).
    EXPECT_FLOAT_EQ(q[0].z, 29000.0f / 65535.0f);
    EXPECT_FLOAT_EQ(q[1].z, 31000.0f / 65535.0f);
    EXPECT_EQ(q[0].x, q[1].x);
    EXPECT_NEAR(q[0].y, 249.5f, 1e-3);
    EXPECT_EQ(q[0].uv[0][0], 1.0f);
    EXPECT_EQ(q[1].uv[0][0], 0.0f);
    EXPECT_EQ(q[2].uv[0][1], 1.0f);
    EXPECT_FLOAT_EQ(q[4].z, 29000.0f / 65535.0f);
    EXPECT_NEAR(q[4].x, 449.5f, 1e-3) << "Nb: the next quarter, near";
}

TEST_F(SpriteTest, TriangleTurnsAboutItsCentroidWithImagePixelCoordinates) {
    // The last two fields of each corner are image pixels. For a, 50 / 100 and 25 / 50 give 0.5
    // and 0.5, with no half-texel inset.
    VelaTexture::SetTexelOffset(0.5f);  // not applied to the triangle drawers
    VelaSprite::SetTexture(sprite, 0, odd);
    VelaSprite::SetTexture(sprite, 1, odd);
    const SpriteVertex a{10, 10, 100, 0, 0xFF0000FFu, 50, 25};
    const SpriteVertex b{40, 10, 200, 0, 0xFF00FF00u, 100, 0};
    const SpriteVertex c{10, 40, 300, 0, 0xFFFF0000u, 0, 50};
    // In this call the fourth argument is 0, so corners keep their places. In the next call it is
    // 32768, a half turn. The centroid of the three corners is ((10 + 40 + 10) / 3, (10 + 10 + 40)
    // / 3) = (20, 20).
    sprite->DrawTriangleRotate(&a, &b, &c, 0, 12345);
    sprite->DrawTriangleRotate(&a, &b, &c, 32768, 0);
    const std::vector<PrimitiveVertex2D> q = Q();
    ASSERT_EQ(q.size(), 6u);
    EXPECT_NEAR(q[0].x, 9.5f, 1e-3);
    EXPECT_FLOAT_EQ(q[1].z, 200.0f / 65535.0f);
    EXPECT_EQ(q[1].color, 0xFF00FF00u);
    EXPECT_EQ(q[0].uv[0][0], 0.5f) << "50 of a 100-pixel image";
    EXPECT_EQ(q[0].uv[0][1], 0.5f);
    EXPECT_EQ(q[0].uv[1][0], 0.0f) << "stage 0 only";
    // A half turn mirrors each corner through the centroid (20, 20).
    EXPECT_NEAR(q[3].x, 30 - 0.5f, 1e-3);
    EXPECT_NEAR(q[3].y, 30 - 0.5f, 1e-3);
    // Corner b (40, 10) mirrored through (20, 20) lands at (0, 30).
    EXPECT_NEAR(q[4].x, 0 - 0.5f, 1e-3);
}

TEST_F(SpriteTest, RibbonStripsAlongItsPointsWithVFromTopToBottom) {
    VelaTexture::SetTexelOffset(0.0f);
    VelaSprite::SetTexture(sprite, 0, wide);
    const SpriteRect src{0, 0, 128, 128};
    const float xs[3] = {100, 150, 200}, ys[3] = {100, 100, 100}, zs[3] = {0, 0, 0}, hw[3] = {5, 5, 10};
    const int32_t angles[3] = {0, 0, 0};
    const uint32_t colors[3] = {1, 2, 3};
    // A single point makes no segment, so nothing is queued. Three points make two segments of six
    // vertices.
    sprite->DrawRibbon(xs, ys, zs, hw, angles, colors, 1, &src);
    EXPECT_TRUE(Q().empty());
    sprite->DrawRibbon(xs, ys, zs, hw, angles, colors, 3, &src);
    const std::vector<PrimitiveVertex2D> q = Q();
    ASSERT_EQ(q.size(), 12u);
    // (A0, B0, A1), (A1, B1, B0): A above the point, B below it at angle 0.
    EXPECT_EQ(q[0].x, 99.5f);
    EXPECT_EQ(q[0].y, 94.5f);
    EXPECT_EQ(q[1].y, 104.5f);
    EXPECT_EQ(q[0].uv[0][0], 0.0f);
    // U spans across the ribbon: A takes the left of src and B the right, here 128 / 256 = 0.5. V
    // runs along the points, so A1, the middle of three points, gets 0.5.
    EXPECT_EQ(q[1].uv[0][0], 0.5f);
    EXPECT_EQ(q[0].uv[0][1], 0.0f);
    EXPECT_EQ(q[2].uv[0][1], 0.5f);
    EXPECT_EQ(q[10].y, 109.5f) << "B2 at the last point's half width";
    EXPECT_EQ(q[10].uv[0][1], 1.0f) << "V reaches the bottom at the last point";
    EXPECT_EQ(q[10].color, 3u);
}

TEST_F(SpriteTest, TexturesAreHeldOnePerStage) {
    // Creating the texture leaves one reference. Each stage of each sprite that holds it adds one,
    // and that reference is dropped when the stage is replaced, cleared with nullptr, or its
    // sprite is released.
    EXPECT_EQ(wide->GetReferenceCount(), 1u);
    VelaSprite::SetTexture(sprite, 0, wide);
    VelaSprite::SetTexture(sprite, 0, wide);
    EXPECT_EQ(wide->GetReferenceCount(), 2u) << "setting twice holds one reference";
    VelaSprite::SetTexture(sprite, 4, odd);
    EXPECT_EQ(odd->GetReferenceCount(), 1u) << "stage 4 is ignored";
    VelaSprite::SetTexture(sprite, 0, odd);
    EXPECT_EQ(wide->GetReferenceCount(), 1u) << "the replaced texture is let go";
    VelaSprite::SetTexture(sprite, 3, wide);
    CSprite2D* other = VelaSprite::Create(6, 1, false);
    VelaSprite::SetTexture(other, 0, wide);
    EXPECT_EQ(wide->GetReferenceCount(), 3u);
    VelaSprite::Release(other);
    EXPECT_EQ(wide->GetReferenceCount(), 2u) << "a destroyed sprite releases its textures";
    VelaSprite::SetTexture(sprite, 3, nullptr);
    EXPECT_EQ(wide->GetReferenceCount(), 1u);
}

// Two squares of six vertices each go out as a single list of 4 triangles. Only stage 1 was given
// a texture, so only stage 1 is bound when Rendering runs.
TEST_F(SpriteTest, RenderingBindsEachStageAndDrawsOneTriangleList) {
    VelaSprite::SetTexture(sprite, 1, wide);
    const SpriteRect dst{0, 0, 10, 10};
    VelaSprite::DrawSquare(sprite, &dst, 0, nullptr, 0xFFFFFFFFu, 2);
    VelaSprite::DrawSquare(sprite, &dst, 0, nullptr, 0xFFFFFFFFu, 2);
    VelaSprite::End(sprite);
    Vela3D::BeginScene();
    VelaSprite::Rendering(sprite);
    Vela3D::EndScene();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].call.type, plat::gpu::kPtTriangleList);
    EXPECT_EQ(draws[0].call.primitiveCount, 4u);
    EXPECT_EQ(draws[0].call.fvf, 0x244u);
    EXPECT_EQ(draws[0].call.stride, 36u);
    plat::gpu::DeviceTexture* bound[2] = {};
    Dev()->GetTexture(0, &bound[0]);
    Dev()->GetTexture(1, &bound[1]);
    EXPECT_EQ(bound[0], nullptr);
    EXPECT_NE(bound[1], nullptr);
    // The texture handed back by GetTexture is released here once it has been checked.
    if (bound[1]) bound[1]->Release();
}

// What the source observer heard: "name x y w h" per stage.
std::vector<std::string> heardSources;
// The source rectangle is truncated to integers and joined with the texture name, so reports
// compare as plain strings.
void HearSource(const char* texture, const SpriteRect& src) {
    heardSources.push_back(std::string(texture) + " " + std::to_string(static_cast<int>(src.x)) + " " +
                           std::to_string(static_cast<int>(src.y)) + " " + std::to_string(static_cast<int>(src.w)) +
                           " " + std::to_string(static_cast<int>(src.h)));
}

TEST_F(SpriteTest, SourceObserverHearsEveryTexturedStageOfEveryShapeWithItsTextureName) {
    wide->SetName("img/wide.png");
    odd->SetName("img/odd.png");
    VelaSprite::SetTexture(sprite, 0, wide);
    VelaSprite::SetTexture(sprite, 1, odd);
    const SpriteRect dst{0, 0, 10, 10};
    const SpriteRect src[3] = {{8, 4, 32, 16}, {1, 2, 3, 4}, {9, 9, 9, 9}};
    heardSources.clear();
    SpriteStages::SetSourceObserver(&HearSource);
    // Three textured-or-not stages are requested, and stage 2 has no texture, so only two reports
    // come from this square. The 8-segment ring reports once for the shape, not once per segment.
    VelaSprite::DrawSquare(sprite, &dst, 0, src, 0xFFFFFFFFu, 3);  // stage 2 has no texture
    sprite->DrawRing(50, 50, 0, src, 5, 10, 0xFFFFFFFFu, 0xFFFFFFFFu, 8, 1.0f, 1);
    SpriteStages::SetSourceObserver(nullptr);
    VelaSprite::DrawSquare(sprite, &dst, 0, src, 0xFFFFFFFFu, 2);
    const std::vector<std::string> expected = {"img/wide.png 8 4 32 16", "img/odd.png 1 2 3 4",
                                               "img/wide.png 8 4 32 16"};
    EXPECT_EQ(heardSources, expected) << "one report per textured stage of a shape, none once it is unset";
    // The expected count is the first square (6), eight ring segments of 6 vertices, and the last
    // square (6).
    EXPECT_EQ(Q().size(), 6u + 8u * 6u + 6u) << "the observer changes nothing that is queued";
}

TEST_F(SpriteTest, ModuleFunctionsIgnoreANullSprite) {
    const SpriteRect r{0, 0, 1, 1};
    // Every module call below receives nullptr. The reference count and the empty draw list show
    // that nothing was taken or drawn.
    VelaSprite::SetTexture(nullptr, 0, wide);
    VelaSprite::Begin(nullptr);
    VelaSprite::DrawSquare(nullptr, &r, 0, &r, 0, 1);
    VelaSprite::DrawSquareRotate(nullptr, &r, 0, &r, 0, 100, 1, 0, 0);
    VelaSprite::End(nullptr);
    VelaSprite::Rendering(nullptr);
    VelaSprite::Release(nullptr);
    EXPECT_EQ(wide->GetReferenceCount(), 1u);
    EXPECT_TRUE(draws.empty());
}

TEST_F(SpriteTest, WorldSpaceSpriteOrientsItsShapesByTheGivenTransform) {
    CSprite3D* s = VelaSprite3D::Create(60, 1);
    ASSERT_NE(s, nullptr);
    s->Begin();
    VelaTexture::SetTexelOffset(0.0f);
    s->SetTexture(0, wide);
    CStyle style;
    const SpriteRect src{0, 0, 256, 128};
    // The default style leaves the square at (10, 20, 30). Half of the 4 x 2 size gives the first
    // corner (12, 21, 30), with U from 0 on the right to 1 on the left.
    s->DrawSquare(&style, 10, 20, 30, 4, 2, &src, 0xFFFFFFFFu, 1);
    // A quarter turn about y: right becomes -front.
    CStyle turned;
    turned.LocalRotationY(16384);
    turned.TransformUpdate();
    // Segment 1's first outer point would be (2, 0, 0). The turn about y moves it onto the z axis,
    // which leaves x at 0 and |z| at 2.
    s->DrawRing(&turned, 0, 0, 0, &src, 1, 2, 0, 0, 4, 1.0f, 1);
    const float xs[2] = {0, 0}, ys[2] = {0, 10}, zs[2] = {0, 0}, hw[2] = {1, 1};
    const int32_t angles[2] = {0, 0};
    const uint32_t colors[2] = {0, 0};
    // This ribbon is queued after the square's 6 and the ring's 24, which is why its first vertex
    // is read at q[30].
    s->DrawRibbonXZ(xs, ys, zs, hw, angles, colors, 2, &src);
    const std::vector<PrimitiveVertex3D> q = Queued(s);
    ASSERT_EQ(q.size(), 6u + 24u + 6u);
    // Corners (w/2, h/2), (-w/2, h/2), (-w/2, -h/2), (w/2, -h/2) around (x, y, z).
    EXPECT_EQ(q[0].x, 12.0f);
    EXPECT_EQ(q[0].y, 21.0f);
    EXPECT_EQ(q[0].z, 30.0f);
    EXPECT_EQ(q[0].uv[0][0], 0.0f);
    EXPECT_EQ(q[1].x, 8.0f);
    EXPECT_EQ(q[1].uv[0][0], 1.0f);
    EXPECT_EQ(q[2].y, 19.0f);
    EXPECT_EQ(q[2].uv[0][1], 1.0f);
    // The ring's right point (segment 1's Oa) is turned out of the x-y plane.
    EXPECT_NEAR(std::fabs(q[12].z), 2.0f, 1e-4);
    EXPECT_NEAR(q[12].x, 0.0f, 1e-4);
    // XZ ribbon: the offset (0, -1) of angle 0 goes to z.
    EXPECT_EQ(q[30].z, -1.0f);
    EXPECT_EQ(q[30].y, 0.0f);
    EXPECT_EQ(q[31].z, 1.0f);
    s->End();
    Vela3D::BeginScene();
    s->Rendering();
    Vela3D::EndScene();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].call.fvf, 0x142u);
    // The 36 queued vertices form 12 triangles in one draw.
    EXPECT_EQ(draws[0].call.primitiveCount, 12u);
    s->Release();
    // Releasing the world-space sprite lets go of its stage-0 reference, leaving only the creating
    // one.
    EXPECT_EQ(wide->GetReferenceCount(), 1u);
}

}  // namespace
}  // namespace batchtest
