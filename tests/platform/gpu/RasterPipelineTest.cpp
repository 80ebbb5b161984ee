// Per-pixel operations and vertex input: blend presets, alpha and depth tests, missing textures,
// clears, formats, transformed vertices and indexed draws. Every case runs on both paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/platform/gpu/RasterTestKit.h"

namespace rastertest {
namespace {

// Each test runs twice, once per path named by the parameter. SetUp selects the path on a fresh
// rasterizer before the test body draws anything, so no state carries over from one test or path
// to the next.
class RasterPipeline : public ::testing::TestWithParam<Rasterizer::Path> {
  protected:
    void SetUp() override { rz.SetPath(GetParam()); }
    Rasterizer rz;
};

// Returns byte i of a packed colour: i = 0 is the lowest byte and i = 3 the alpha, so
// Channel(0x80C04020, 3) is 0x80.
uint32_t Channel(uint32_t c, int i) { return (c >> (8 * i)) & 0xFF; }

// x * y / 255 rounded, by a different road than the rasterizer's.
uint32_t Scale(uint32_t x, uint32_t y) { return static_cast<uint32_t>(std::lround(x * y / 255.0)); }

// The expected colour is worked out per channel, alpha included, from each preset's formula. For
// preset 1 on the red channel: s = 0xC0, d = 0x30 and sa = 0x80 give 96 + Scale(48, 127) = 96 + 24
// = 120.
TEST_P(RasterPipeline, EachBlendPresetOnKnownColours) {
    const uint32_t src = 0x80C04020u, dst = 0x6030A0F0u;  // alpha 0x80 over alpha 0x60
    for (int preset = 0; preset < 8; ++preset) {
        RasterState st = EngineState(4, 4);
        SelectDiffuse(st);
        SetPreset(st, preset);
        Image target = Image::Argb(4, 4);
        target.Fill(dst);
        std::vector<TlVertex> v;
        // The quad's edges lie half a pixel outside the outer pixel centres, so it covers all 16
        // pixels and (1, 1) sees the blend alone.
        PushQuad(v, -0.5f, -0.5f, 3.5f, 3.5f, src);
        rz.Draw(st, target.img, nullptr, TriangleList(v));
        uint32_t expected = 0;
        for (int i = 0; i < 4; ++i) {
            const uint32_t s = Channel(src, i), d = Channel(dst, i), sa = src >> 24;
            int r = 0;
            switch (preset) {
                case 0:
                    r = s;
                    break;
                case 1:
                    r = Scale(s, sa) + Scale(d, 255 - sa);
                    break;
                case 2:
                    r = Scale(s, sa) + d;
                    break;
                case 3:
                    r = s + d;
                    break;
                case 4:
                    r = int(d) - int(Scale(s, sa));
                    break;
                case 5:
                    r = int(d) - int(s);
                    break;
                case 6:
                    r = Scale(d, s);
                    break;
                case 7:
                    r = Scale(s, 255 - d);
                    break;
            }
            // Sums and differences leave the byte range and are clamped. Preset 3 on blue gives
            // 0x20 + 0xF0 = 272, clamped to 255. Preset 5 on red gives 48 - 192, clamped to 0.
            expected |= static_cast<uint32_t>(std::clamp(r, 0, 255)) << (8 * i);
        }
        EXPECT_EQ(target.Pixel(1, 1), expected) << "preset " << preset;
    }
}

TEST_P(RasterPipeline, BlendingKeepsTheFormatsRules) {
    // X8R8G8B8 reads alpha 255 and stores 0xFF there; R5G6B5 keeps the high bits.
    RasterState st = EngineState(2, 2);
    SelectDiffuse(st);
    // The white source goes through Scale(s, 255 - d). With stored alpha 0 read as 255, alpha
    // comes out 0 and the colour channels come out 0xFF - 0x10 = 0xEF, 0xDF and 0xCF. The format
    // then stores 0xFF in the alpha byte.
    SetPreset(st, 7);  // inverse destination colour: the destination alpha matters
    Image x8 = Image::Argb(2, 2, kFmtX8R8G8B8);
    x8.Fill(0x00102030u);
    std::vector<TlVertex> v;
    PushQuad(v, -0.5f, -0.5f, 1.5f, 1.5f, 0xFFFFFFFFu);
    rz.Draw(st, x8.img, nullptr, TriangleList(v));
    EXPECT_EQ(x8.Pixel(0, 0), 0xFFEFDFCFu);

    SetPreset(st, 0);
    Image rgb565(kFmtR5G6B5, 2, 2, 2);
    v.clear();
    PushQuad(v, -0.5f, -0.5f, 1.5f, 1.5f, 0xFF8C4C27u);
    rz.Draw(st, rgb565.img, nullptr, TriangleList(v));
    // Each channel is cut, not rounded: 0x8C >> 3 = 17, 0x4C >> 2 = 19 and 0x27 >> 3 = 4 pack to
    // 0x8A64.
    EXPECT_EQ(rgb565.Pixel16(1, 1), (0x8C >> 3) << 11 | (0x4C >> 2) << 5 | (0x27 >> 3));
}

TEST_P(RasterPipeline, AlphaTestDiscardsAlphaZeroBeforeDepthAndColourWrites) {
    Image tex = Image::Argb(2, 1);
    tex.SetPixel(0, 0, 0x00FF0000u);  // transparent red
    tex.SetPixel(1, 0, 0xFF00FF00u);  // opaque green
    RasterState st = EngineState(2, 1);
    st.textures[0] = &tex.img;
    st.samplerStates[0][kSampMagFilter] = st.samplerStates[0][kSampMinFilter] = kTexfPoint;
    st.renderStates[kRsAlphaTestEnable] = 1;
    st.renderStates[kRsAlphaFunc] = kCmpGreater;
    // With the reference at 0 and the func Greater, only alpha 0 fails. Pixel 0 samples the
    // transparent texel, and the point filter keeps it from mixing with the green one.
    st.renderStates[kRsAlphaRef] = 0;
    st.renderStates[kRsZEnable] = 1;
    st.renderStates[kRsZWriteEnable] = 1;
    Image target = Image::Argb(2, 1);
    target.Fill(0xFF123456u);
    Image depth = Image::Depth(2, 1);
    rz.Clear(nullptr, &depth.img, kClearZBuffer, nullptr, 0, 0, 1.0f, Rect{0, 0, 2, 1});
    std::vector<TlVertex> v;
    PushQuad(v, -0.5f, -0.5f, 1.5f, 0.5f, 0xFFFFFFFFu, 0, 0, 1, 1, 0.25f);
    rz.Draw(st, target.img, &depth.img, TriangleList(v));
    EXPECT_EQ(target.Pixel(0, 0), 0xFF123456u);
    // The discarded pixel keeps the 1.0 clear, so the alpha test must come before the depth write.
    EXPECT_EQ(depth.Pixel16(0, 0), 65535);
    EXPECT_EQ(target.Pixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(depth.Pixel16(1, 0), 16384);  // 0.25 * 65535 rounded
}

TEST_P(RasterPipeline, DepthLessEqualLetsEqualDepthsThrough) {
    RasterState st = EngineState(4, 4);
    SelectDiffuse(st);
    st.renderStates[kRsZEnable] = 1;
    st.renderStates[kRsZWriteEnable] = 1;
    Image target = Image::Argb(4, 4);
    Image depth = Image::Depth(4, 4);
    rz.Clear(&target.img, &depth.img, kClearTarget | kClearZBuffer, nullptr, 0, 0xFF000000u, 1.0f,
             Rect{0, 0, 4, 4});
    // On the 16-bit buffer this z stores as 32767. The step of 2 / 65535 moves it to 32769
    // (behind, fails) or 32765 (in front, passes).
    const float z = 32767.0f / 65535.0f;  // the game's depth for every 2-D drawing
    struct Step {
        float z;
        uint32_t color, expected;
    } steps[] = {{z, 0xFF0000FFu, 0xFF0000FFu},
                 {z, 0xFF00FF00u, 0xFF00FF00u},                    // equal passes
                 {z + 2.0f / 65535.0f, 0xFFFF0000u, 0xFF00FF00u},  // behind fails
                 {z - 2.0f / 65535.0f, 0xFFFFFFFFu, 0xFFFFFFFFu}};
    for (const Step& s : steps) {
        std::vector<TlVertex> v;
        PushQuad(v, -0.5f, -0.5f, 3.5f, 3.5f, s.color, 0, 0, 1, 1, s.z);
        rz.Draw(st, target.img, &depth.img, TriangleList(v));
        EXPECT_EQ(target.Pixel(2, 1), s.expected);
    }
    // 32765 is the last step's depth, so only passing pixels write depth.
    EXPECT_EQ(depth.Pixel16(2, 1), 32765);
    // Without depth write the buffer keeps its values; without depth test nothing is compared.
    st.renderStates[kRsZWriteEnable] = 0;
    std::vector<TlVertex> v;
    // z 0.0 is in front of 32765, so the colour lands while depth stays unchanged.
    PushQuad(v, -0.5f, -0.5f, 3.5f, 3.5f, 0xFF0000FFu, 0, 0, 1, 1, 0.0f);
    rz.Draw(st, target.img, &depth.img, TriangleList(v));
    EXPECT_EQ(target.Pixel(2, 1), 0xFF0000FFu);
    EXPECT_EQ(depth.Pixel16(2, 1), 32765);
    st.renderStates[kRsZEnable] = 0;
    // The depth test is off while depth write is on. z 1.0 would fail a test, yet it draws, and
    // the buffer still holds 32765, so depth is written only while the test is enabled.
    st.renderStates[kRsZWriteEnable] = 1;
    v.clear();
    PushQuad(v, -0.5f, -0.5f, 3.5f, 3.5f, 0xFF00FFFFu, 0, 0, 1, 1, 1.0f);
    rz.Draw(st, target.img, &depth.img, TriangleList(v));
    EXPECT_EQ(target.Pixel(2, 1), 0xFF00FFFFu);
    EXPECT_EQ(depth.Pixel16(2, 1), 32765);
}

TEST_P(RasterPipeline, StageWithoutTextureDrawsNothingUnderAlphaBlending) {
    RasterState st = EngineState(4, 4);
    SetPreset(st, 1);
    Image target = Image::Argb(4, 4);
    target.Fill(0xFF405060u);
    std::vector<TlVertex> v;
    PushQuad(v, -0.5f, -0.5f, 3.5f, 3.5f, 0xFFFFFFFFu);
    // No SelectDiffuse here, so the stage reads its texture. A missing texture reads as 0,
    // transparent black, and under preset 1 its alpha 0 leaves the destination as it was.
    rz.Draw(st, target.img, nullptr, TriangleList(v));  // no texture on stage 0
    EXPECT_EQ(target.Pixel(1, 2), 0xFF405060u);
    // With blending off the transparent black shows.
    SetPreset(st, 0);
    rz.Draw(st, target.img, nullptr, TriangleList(v));
    EXPECT_EQ(target.Pixel(1, 2), 0u);
}

// The vertices span y -1 to 1.5 and so cover row 0's centres. Red grows by 255 / 8 per pixel:
// pixel 4 gets 127.5, which lround takes to 128.
TEST_P(RasterPipeline, GouraudColourRunsLinearlyAcrossTheTriangle) {
    RasterState st = EngineState(9, 1);
    SelectDiffuse(st);
    // Red 0 at the left pixel centre, 255 at the right one: 255 / 8 per pixel.
    std::vector<TlVertex> v = {{0, -1, 0.5f, 1, 0xFF000000u, 0, 0},   {8, -1, 0.5f, 1, 0xFFFF0000u, 0, 0},
                               {8, 1.5f, 0.5f, 1, 0xFFFF0000u, 0, 0}, {8, 1.5f, 0.5f, 1, 0xFFFF0000u, 0, 0},
                               {0, 1.5f, 0.5f, 1, 0xFF000000u, 0, 0}, {0, -1, 0.5f, 1, 0xFF000000u, 0, 0}};
    Image target = Image::Argb(9, 1);
    rz.Draw(st, target.img, nullptr, TriangleList(v));
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(target.Pixel(x, 0), 0xFF000000u | std::lround(x * 255.0 / 8.0) << 16) << x;
    // Pixel 8's centre sits exactly on the right edge, which the fill rule leaves out. Its
    // untouched value shows the target starts at 0.
    EXPECT_EQ(target.Pixel(8, 0), 0u);  // the right edge is not drawn
}

TEST_P(RasterPipeline, ClearFillsInsideTheViewportAndRectangles) {
    Image target(kFmtR5G6B5, 8, 8, 2);
    Image depth = Image::Depth(8, 8);
    const Rect viewport{1, 1, 7, 7};
    // The viewport's right and bottom are exclusive: (6, 6) is cleared, (7, 6) is not. 0xFFFF8040
    // packs to 565 as 31 << 11 | 32 << 5 | 8 = 0xFC08, and depth 0.5 gives 32767.5, rounded to
    // 32768.
    rz.Clear(&target.img, &depth.img, kClearTarget | kClearZBuffer, nullptr, 0, 0xFFFF8040u, 0.5f, viewport);
    EXPECT_EQ(target.Pixel16(0, 0), 0);
    EXPECT_EQ(target.Pixel16(1, 1), 0xFC08);
    EXPECT_EQ(target.Pixel16(6, 6), 0xFC08);
    EXPECT_EQ(target.Pixel16(7, 6), 0);
    EXPECT_EQ(depth.Pixel16(3, 3), 32768);
    const Rect rects[2] = {{0, 0, 3, 3}, {5, 5, 20, 20}};
    // The rectangles are intersected with the viewport, so {0, 0, 3, 3} clears only {1, 1, 3, 3}
    // and {5, 5, 20, 20} clears only {5, 5, 7, 7}. Only depth is flagged.
    rz.Clear(&target.img, &depth.img, kClearZBuffer, rects, 2, 0, 1.0f, viewport);
    EXPECT_EQ(depth.Pixel16(0, 0), 0);      // outside the viewport
    EXPECT_EQ(depth.Pixel16(2, 2), 65535);  // first rectangle
    EXPECT_EQ(depth.Pixel16(3, 3), 32768);  // between them
    EXPECT_EQ(depth.Pixel16(6, 6), 65535);  // second, cut by the viewport
    EXPECT_EQ(depth.Pixel16(7, 7), 0);
    EXPECT_EQ(target.Pixel16(2, 2), 0xFC08);  // the target was not in the flags
}

// Clears store many pixels a store: every pixel of the rectangle and none beside it, for widths
// around those stores' sizes, whole padless targets (one block) and rectangles inside them.
TEST_P(RasterPipeline, ClearWritesExactlyItsRectangleAtEveryWidth) {
    struct Case {
        int width, height;
        Rect rect;
        const char* what;
    };
    const Case cases[] = {
        {1, 3, {0, 0, 1, 3}, "one column, whole"},    {7, 2, {0, 0, 7, 2}, "seven, whole"},
        {8, 2, {0, 0, 8, 2}, "eight, whole"},         {17, 3, {0, 0, 17, 3}, "seventeen, whole"},
        {33, 4, {0, 0, 33, 4}, "thirty-three, whole"}, {67, 3, {0, 0, 67, 3}, "sixty-seven, whole"},
        {40, 5, {1, 1, 38, 4}, "inside, odd width"},  {40, 5, {3, 0, 20, 5}, "inside, seventeen wide"},
        {70, 4, {5, 1, 70, 3}, "to the right edge"},  {70, 4, {-9, -2, 90, 9}, "beyond every edge"},
    };
    for (const Case& c : cases) {
        for (const bool wide : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (wide ? ", 32-bit" : ", 16-bit"));
            Image target = wide ? Image::Argb(c.width, c.height) : Image(kFmtR5G6B5, c.width, c.height, 2);
            Image depth = Image::Depth(c.width, c.height);
            // The 0x5A fill marks every byte the clear must not touch. Pixels outside therefore
            // read 0x5A5A5A5A (32-bit) or 0x5A5A (16-bit) and depth reads 0x5A5A.
            std::fill(target.store.begin(), target.store.end(), uint8_t{0x5A});
            std::fill(depth.store.begin(), depth.store.end(), uint8_t{0x5A});
            rz.Clear(&target.img, &depth.img, kClearTarget | kClearZBuffer, &c.rect, 1, 0xFF123456u, 0.25f,
                     Rect{0, 0, c.width, c.height});
            rz.Finish();
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) {
                    // The case's rectangle is used as written. Since x and y run only over the
                    // target, a rectangle past every edge such as {-9, -2, 90, 9} counts every
                    // pixel as inside.
                    const bool in = x >= c.rect.left && x < c.rect.right && y >= c.rect.top && y < c.rect.bottom;
                    const uint32_t got = wide ? target.Pixel(x, y) : target.Pixel16(x, y);
                    // 0xFF123456 in 565 is 0x12 >> 3 = 2, 0x34 >> 2 = 13 and 0x56 >> 3 = 10, that
                    // is 0x1000 | 0x1A0 | 0xA = 0x11AA. Depth 0.25 gives 16384.
                    const uint32_t want = wide ? (in ? 0xFF123456u : 0x5A5A5A5Au) : (in ? 0x11AAu : 0x5A5Au);
                    // ASSERT ends the case at its first wrong pixel, which keeps a broken width
                    // from flooding the log with thousands of failures.
                    ASSERT_EQ(got, want) << x << "," << y;
                    ASSERT_EQ(depth.Pixel16(x, y), in ? 16384 : 0x5A5A) << x << "," << y;
                }
        }
    }
}

TEST_P(RasterPipeline, WorldSpaceVerticesGoThroughTransformsAndViewport) {
    // A world quad from (-1, -1) to (1, 1) scaled by the world matrix to half size, viewed with
    // identity view and projection: it covers the middle half of an 8 x 8 viewport.
    struct V {
        float x, y, z;
        uint32_t color;
    };
    const V quad[6] = {{-1, 1, 0.5f, 0xFFFF0000u}, {1, 1, 0.5f, 0xFFFF0000u},   {1, -1, 0.5f, 0xFFFF0000u},
                       {1, -1, 0.5f, 0xFFFF0000u}, {-1, -1, 0.5f, 0xFFFF0000u}, {-1, 1, 0.5f, 0xFFFF0000u}};
    RasterState st = EngineState(8, 8);
    SelectDiffuse(st);
    // World corner 1 becomes 0.5, and the viewport maps it to (0.5 + 1) * 4 = 6. Corner -1 maps to
    // 2.
    st.world.m[0][0] = st.world.m[1][1] = 0.5f;
    // Counter-clockwise culling is on and both triangles still draw, so the winding as listed is
    // the one kept.
    st.renderStates[kRsCullMode] = kCullCcw;
    DrawCall call;
    call.type = kPtTriangleList;
    call.fvf = kFvfXyz | kFvfDiffuse;
    call.stride = sizeof(V);
    call.vertices = reinterpret_cast<const uint8_t*>(quad);
    call.vertexCount = 6;
    call.primitiveCount = 2;
    Image target = Image::Argb(8, 8);
    rz.Draw(st, target.img, nullptr, call);
    // Screen x = (x + 1) * 4: the quad spans [2, 6) in both axes.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(target.Pixel(x, y), (x >= 2 && x < 6 && y >= 2 && y < 6) ? 0xFFFF0000u : 0u)
                << x << "," << y;
    // Behind the near plane nothing is drawn.
    st.world.m[3][2] = -1.0f;
    Image behind = Image::Argb(8, 8);
    rz.Draw(st, behind.img, nullptr, call);
    EXPECT_EQ(behind.Pixel(3, 3), 0u);
}

TEST_P(RasterPipeline, IndexedFanAndOutOfRangeIndices) {
    RasterState st = EngineState(8, 8);
    SelectDiffuse(st);
    std::vector<TlVertex> v = {{-0.5f, -0.5f, 0.5f, 1, 0xFF00FF00u, 0, 0},
                               {7.5f, -0.5f, 0.5f, 1, 0xFF00FF00u, 0, 0},
                               {7.5f, 7.5f, 0.5f, 1, 0xFF00FF00u, 0, 0},
                               {-0.5f, 7.5f, 0.5f, 1, 0xFF00FF00u, 0, 0}};
    DrawCall fan = TriangleList(v);
    fan.type = kPtTriangleFan;
    // Two fan triangles from four vertices: (0, 1, 2) holds pixel (7, 0) and (0, 2, 3) holds pixel
    // (0, 7).
    fan.primitiveCount = 2;
    Image target = Image::Argb(8, 8);
    rz.Draw(st, target.img, nullptr, fan);
    EXPECT_EQ(target.Pixel(0, 7), 0xFF00FF00u);
    EXPECT_EQ(target.Pixel(7, 0), 0xFF00FF00u);

    // Second triangle names vertex 9 of a 4-vertex stream: skipped, the first still drawn.
    const uint16_t indices[6] = {0, 1, 2, 2, 9, 0};
    DrawCall indexed = TriangleList(v);
    indexed.indices = indices;
    indexed.primitiveCount = 2;
    Image t2 = Image::Argb(8, 8);
    rz.Draw(st, t2.img, nullptr, indexed);
    EXPECT_EQ(t2.Pixel(7, 0), 0xFF00FF00u);
    EXPECT_EQ(t2.Pixel(0, 7), 0u);

    // Indices past the count the caller gives are not read: the second triangle is skipped.
    const uint16_t fanIndices[6] = {0, 1, 2, 2, 3, 0};
    indexed.indices = fanIndices;
    // Five indices hold one whole triangle and two leftovers. The second triangle would need
    // indices 3 to 5, so it is not drawn even though its values are valid.
    indexed.indexCount = 5;
    Image t3 = Image::Argb(8, 8);
    rz.Draw(st, t3.img, nullptr, indexed);
    EXPECT_EQ(t3.Pixel(7, 0), 0xFF00FF00u);
    EXPECT_EQ(t3.Pixel(0, 7), 0u);
}

TEST_P(RasterPipeline, ScissorAndViewportBoundTheDrawnPixels) {
    RasterState st = EngineState(8, 8);
    SelectDiffuse(st);
    // The viewport starts at x 1 and is 6 wide, so it spans columns 1 to 6. The scissor spans rows
    // 2 to 4. The drawn area is the intersection of the two.
    st.viewport = Viewport{1, 0, 6, 8, 0, 1};
    st.scissor = Rect{0, 2, 8, 5};
    st.renderStates[kRsScissorTestEnable] = 1;
    std::vector<TlVertex> v;
    // The quad reaches far beyond the 8 x 8 target, so only the viewport and scissor bound it.
    PushQuad(v, -10, -10, 20, 20, 0xFFFFFFFFu);
    Image target = Image::Argb(8, 8);
    rz.Draw(st, target.img, nullptr, TriangleList(v));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(target.Pixel(x, y) != 0, x >= 1 && x < 7 && y >= 2 && y < 5) << x << "," << y;
}

TEST_P(RasterPipeline, HugeAndBrokenVerticesAreSafe) {
    RasterState st = EngineState(8, 8);
    SelectDiffuse(st);
    std::vector<TlVertex> v = {
        {-1e9f, -1e9f, 0.5f, 1, 0xFFFFFFFFu, 0, 0}, {1e9f, -1e9f, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
        {0, 1e9f, 0.5f, 1, 0xFFFFFFFFu, 0, 0},      {NAN, 0, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
        {4, 4, 0.5f, 1, 0xFFFFFFFFu, 0, 0},         {0, 4, 0.5f, 1, 0xFFFFFFFFu, 0, 0}};
    Image target = Image::Argb(8, 8);
    // The second triangle has a NaN x. The first already whitens every pixel, so this check shows
    // the draw finishes and the NaN leaves no mark.
    rz.Draw(st, target.img, nullptr, TriangleList(v));
    // The giant triangle, clipped to the guard band, still covers the whole target.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(target.Pixel(x, y), 0xFFFFFFFFu);
    // A stride shorter than the vertex format draws nothing.
    DrawCall bad = TriangleList(v);
    // 16 bytes cannot hold the position, rhw, colour and texture coordinates the call's format
    // names.
    bad.stride = 16;
    Image t2 = Image::Argb(8, 8);
    rz.Draw(st, t2.img, nullptr, bad);
    EXPECT_EQ(t2.Pixel(4, 4), 0u);
}

TEST_P(RasterPipeline, TextureCoordinatesFollowThePerspective) {
    // Along a row from rhw 1 (u = 0) to rhw 1/3 (u = 1) the screen midpoint sees
    // u = (0 * 1 + 1 * 1/3) / (1 + 1/3) = 1/4, not the affine 1/2.
    Image tex = Image::Argb(4, 1);
    // Texel i has blue i * 0x40, which keeps the four texels apart.
    for (int i = 0; i < 4; ++i) tex.SetPixel(i, 0, 0xFF000000u | uint32_t(i * 0x40));
    RasterState st = EngineState(17, 3);
    st.textures[0] = &tex.img;
    st.samplerStates[0][kSampMagFilter] = st.samplerStates[0][kSampMinFilter] = kTexfPoint;
    // Clamping keeps u near 1 on texel 3 rather than wrapping it back to texel 0.
    st.samplerStates[0][kSampAddressU] = kTaddressClamp;
    const float q = 1.0f / 3.0f;
    std::vector<TlVertex> v = {{0, -1, 0.5f, 1, 0xFFFFFFFFu, 0, 0}, {16, -1, 0.5f, q, 0xFFFFFFFFu, 1, 0},
                               {16, 3, 0.5f, q, 0xFFFFFFFFu, 1, 0}, {16, 3, 0.5f, q, 0xFFFFFFFFu, 1, 0},
                               {0, 3, 0.5f, 1, 0xFFFFFFFFu, 0, 0},  {0, -1, 0.5f, 1, 0xFFFFFFFFu, 0, 0}};
    Image target = Image::Argb(17, 3);
    rz.Draw(st, target.img, nullptr, TriangleList(v));
    EXPECT_EQ(target.Pixel(8, 1), tex.Pixel(1, 0));  // u = 0.25: texel 1
    EXPECT_EQ(target.Pixel(0, 1), tex.Pixel(0, 0));
    // At pixel 15, t = 15 / 16 gives u = (t * q) / ((1 - t) + t * q) = 0.3125 / 0.375 = 0.83,
    // which falls in texel 3.
    EXPECT_EQ(target.Pixel(15, 1), tex.Pixel(3, 0));
}

TEST_P(RasterPipeline, PointsAndLinesLandOnTheirPixels) {
    RasterState st = EngineState(8, 8);
    SelectDiffuse(st);
    // A point owns the pixel whose centre is within half a pixel; a line steps its major axis
    // over pixel centres from its start up to, not including, its end.
    std::vector<TlVertex> pts = {{2.4f, 5.6f, 0.5f, 1, 0xFFFF0000u, 0, 0},
                                 {6.5f, 0.5f, 0.5f, 1, 0xFF00FF00u, 0, 0}};
    DrawCall points = TriangleList(pts);
    points.type = kPtPointList;
    points.primitiveCount = 2;
    Image target = Image::Argb(8, 8);
    rz.Draw(st, target.img, nullptr, points);
    // (2.4, 5.6) falls closest to the centre (2, 6).
    EXPECT_EQ(target.Pixel(2, 6), 0xFFFF0000u);
    EXPECT_EQ(target.Pixel(6, 0), 0xFF00FF00u);  // centre 6.0 lies in [6.0, 7.0)
    int drawn = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) drawn += target.Pixel(x, y) != 0;
    // Exactly two pixels are lit, so each point fills one pixel only.
    EXPECT_EQ(drawn, 2);

    std::vector<TlVertex> line = {{1, 3, 0.5f, 1, 0xFF0000FFu, 0, 0}, {6, 4, 0.5f, 1, 0xFF0000FFu, 0, 0}};
    DrawCall lines = TriangleList(line);
    lines.type = kPtLineList;
    lines.primitiveCount = 1;
    Image t2 = Image::Argb(8, 8);
    rz.Draw(st, t2.img, nullptr, lines);
    // At x = 4, y = 3.6 rounds to 4. At x = 3, y = 3.4 rounds to 3.
    const int expectY[5] = {3, 3, 3, 4, 4};  // y = 3 + (x - 1) / 5, rounded
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(t2.Pixel(x, expectY[x - 1]), 0xFF0000FFu) << x;
    // The end point's pixel (6, 4) stays unlit.
    EXPECT_EQ(t2.Pixel(6, 4), 0u);
}

INSTANTIATE_TEST_SUITE_P(Paths, RasterPipeline,
                         ::testing::Values(Rasterizer::Path::kFast, Rasterizer::Path::kReference),
                         [](const auto& info) {
                             // The suffixes name each instantiation by path, so test names and
                             // filters show which path failed.
                             return info.param == Rasterizer::Path::kFast ? "Fast" : "Reference";
                         });

}  // namespace
}  // namespace rastertest
