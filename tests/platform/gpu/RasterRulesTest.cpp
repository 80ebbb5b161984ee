// Rasterization rules: which pixels a triangle owns, where texels land, culling and sampling.
// Every case runs on both paths.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/platform/gpu/RasterTestKit.h"

namespace rastertest {
namespace {

class RasterRules : public ::testing::TestWithParam<Rasterizer::Path> {
  protected:
    void SetUp() override { rz.SetPath(GetParam()); }
    Rasterizer rz;
};

// Additive drawing of 1 per pixel into black shows how often each pixel was drawn.
RasterState CountingState(int w, int h) {
    RasterState st = EngineState(w, h);
    SelectDiffuse(st);
    SetPreset(st, 3);
    return st;
}

TEST_P(RasterRules, MeshOfJitteredTrianglesCoversEveryPixelExactlyOnce) {
    constexpr int kW = 96, kH = 80, kCells = 8;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> jitter(-2.7f, 2.7f);
    for (int round = 0; round < 4; ++round) {
        // Grid vertices, some on exact pixel centres and edges, most at arbitrary sub-pixel spots.
        float gx[kCells + 1][kCells + 1], gy[kCells + 1][kCells + 1];
        for (int j = 0; j <= kCells; ++j)
            for (int i = 0; i <= kCells; ++i) {
                bool border = i == 0 || j == 0 || i == kCells || j == kCells;
                float snap = round == 0 ? 0.0f : 1.0f;
                gx[j][i] = 8.0f + i * 9.0f + (border ? 0.0f : snap * jitter(rng));
                gy[j][i] = 4.0f + j * 8.5f + (border ? 0.0f : snap * jitter(rng));
                if (round == 3 && !border) gx[j][i] = std::floor(gx[j][i]) + 0.5f;  // pixel edges exactly
            }
        std::vector<TlVertex> v;
        auto vert = [&](int i, int j) { return TlVertex{gx[j][i], gy[j][i], 0.5f, 1, 0x01010101u, 0, 0}; };
        for (int j = 0; j < kCells; ++j)
            for (int i = 0; i < kCells; ++i) {
                // Alternate the diagonal so both directions of shared edges occur.
                if ((i + j) & 1) {
                    v.insert(v.end(), {vert(i, j), vert(i + 1, j), vert(i + 1, j + 1)});
                    v.insert(v.end(), {vert(i + 1, j + 1), vert(i, j + 1), vert(i, j)});
                } else {
                    v.insert(v.end(), {vert(i, j), vert(i + 1, j), vert(i, j + 1)});
                    v.insert(v.end(), {vert(i + 1, j), vert(i + 1, j + 1), vert(i, j + 1)});
                }
            }
        Image target = Image::Argb(kW, kH);
        rz.Draw(CountingState(kW, kH), target.img, nullptr, TriangleList(v));
        // The mesh outline is the rectangle [8, 80) x [4, 72): pixel centres inside it, and only
        // those, are drawn, each once.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint32_t expected = (x >= 8 && x < 80 && y >= 4 && y < 72) ? 0x01010101u : 0u;
                ASSERT_EQ(target.Pixel(x, y), expected) << "round " << round << " pixel " << x << "," << y;
            }
    }
}

TEST_P(RasterRules, TopLeftRuleOnTriangleEdgesThroughPixelCentres) {
    // A fan around a centre on a pixel centre with spokes through pixel centres: the pixels on
    // the spokes belong to exactly one triangle, and the centre pixel is drawn once.
    constexpr int kW = 32, kH = 32;
    const float cx = 16, cy = 16;
    const float ring[8][2] = {{26, 16}, {26, 26}, {16, 26}, {6, 26}, {6, 16}, {6, 6}, {16, 6}, {26, 6}};
    std::vector<TlVertex> v;
    for (int i = 0; i < 8; ++i) {
        const float* a = ring[i];
        const float* b = ring[(i + 1) % 8];
        v.insert(v.end(), {TlVertex{cx, cy, 0.5f, 1, 0x01010101u, 0, 0},
                           TlVertex{a[0], a[1], 0.5f, 1, 0x01010101u, 0, 0},
                           TlVertex{b[0], b[1], 0.5f, 1, 0x01010101u, 0, 0}});
    }
    Image target = Image::Argb(kW, kH);
    rz.Draw(CountingState(kW, kH), target.img, nullptr, TriangleList(v));
    int drawn = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint32_t p = target.Pixel(x, y);
            ASSERT_TRUE(p == 0 || p == 0x01010101u) << x << "," << y;
            drawn += p != 0;
            // The square [6, 26) x [6, 26) under the top-left rule.
            EXPECT_EQ(p != 0, x >= 6 && x < 26 && y >= 6 && y < 26) << x << "," << y;
        }
    EXPECT_EQ(drawn, 400);
}

TEST_P(RasterRules, QuadAtMinusHalfMapsTexelsOneToOne) {
    constexpr int kN = 16;
    Image tex = Image::Argb(kN, kN);
    for (int y = 0; y < kN; ++y)
        for (int x = 0; x < kN; ++x)
            tex.SetPixel(x, y, 0xFF000000u | (x * 16) << 16 | (y * 16) << 8 | ((x * 7 + y * 3) & 0xFF));
    for (uint32_t filter : {kTexfPoint, kTexfLinear}) {
        RasterState st = EngineState(kN, kN);
        st.textures[0] = &tex.img;
        st.samplerStates[0][kSampMagFilter] = st.samplerStates[0][kSampMinFilter] = filter;
        std::vector<TlVertex> v;
        // The engine's mapping: a pixel rectangle lowered by half a pixel.
        PushQuad(v, -0.5f, -0.5f, kN - 0.5f, kN - 0.5f, 0xFFFFFFFFu);
        Image target = Image::Argb(kN, kN);
        rz.Draw(st, target.img, nullptr, TriangleList(v));
        for (int y = 0; y < kN; ++y)
            for (int x = 0; x < kN; ++x)
                ASSERT_EQ(target.Pixel(x, y), tex.Pixel(x, y)) << "filter " << filter << " " << x << "," << y;
    }
}

TEST_P(RasterRules, CullModeDropsTrianglesByScreenWinding) {
    // (0,0) (8,0) (0,8) turns clockwise on a screen whose y grows downward.
    const TlVertex a{0.5f, 0.5f, 0.5f, 1, 0xFFFFFFFFu, 0, 0}, b{8.5f, 0.5f, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
        c{0.5f, 8.5f, 0.5f, 1, 0xFFFFFFFFu, 0, 0};
    struct Case {
        uint32_t cull;
        bool clockwiseDrawn, counterDrawn;
    } cases[] = {{kCullNone, true, true}, {kCullCcw, true, false}, {kCullCw, false, true}};
    for (const Case& k : cases) {
        for (bool clockwise : {true, false}) {
            RasterState st = EngineState(10, 10);
            SelectDiffuse(st);
            st.renderStates[kRsCullMode] = k.cull;
            std::vector<TlVertex> v =
                clockwise ? std::vector<TlVertex>{a, b, c} : std::vector<TlVertex>{a, c, b};
            Image target = Image::Argb(10, 10);
            rz.Draw(st, target.img, nullptr, TriangleList(v));
            EXPECT_EQ(target.Pixel(2, 2) != 0, clockwise ? k.clockwiseDrawn : k.counterDrawn)
                << "cull " << k.cull << (clockwise ? " clockwise" : " counter-clockwise");
        }
    }
}

TEST_P(RasterRules, PointAndLinearSamplingAcrossATexelEdge) {
    // A black and a white texel stretched over 16 pixels: point sampling switches at the middle,
    // linear filtering ramps between the texel centres (clamped at the ends).
    Image tex = Image::Argb(2, 1);
    tex.SetPixel(0, 0, 0xFF000000u);
    tex.SetPixel(1, 0, 0xFFFFFFFFu);
    for (uint32_t filter : {kTexfPoint, kTexfLinear}) {
        RasterState st = EngineState(16, 1);
        st.textures[0] = &tex.img;
        st.samplerStates[0][kSampMagFilter] = st.samplerStates[0][kSampMinFilter] = filter;
        st.samplerStates[0][kSampAddressU] = st.samplerStates[0][kSampAddressV] = kTaddressClamp;
        std::vector<TlVertex> v;
        PushQuad(v, -0.5f, -0.5f, 15.5f, 0.5f, 0xFFFFFFFFu);
        Image target = Image::Argb(16, 1);
        rz.Draw(st, target.img, nullptr, TriangleList(v));
        for (int x = 0; x < 16; ++x) {
            uint32_t grey;
            if (filter == kTexfPoint) {
                grey = x < 8 ? 0 : 255;
            } else {
                // Texel position (x + 0.5) / 8 - 0.5; between the centres the weight of the white
                // texel is its fraction in 1/256.
                double pos = (x + 0.5) / 8.0 - 0.5;
                double w = std::clamp(pos, 0.0, 1.0);
                grey = static_cast<uint32_t>(std::floor(w * 256.0) * 255.0 / 256.0 + 0.5);
            }
            EXPECT_EQ(target.Pixel(x, 0), 0xFF000000u | grey * 0x010101u)
                << "filter " << filter << " x " << x;
        }
    }
}

TEST_P(RasterRules, WrapRepeatsAndClampStretchesTheEdgeTexels) {
    Image tex = Image::Argb(4, 1);
    const uint32_t texel[4] = {0xFF110000u, 0xFF002200u, 0xFF000033u, 0xFF444444u};
    for (int i = 0; i < 4; ++i) tex.SetPixel(i, 0, texel[i]);
    for (uint32_t mode : {kTaddressWrap, kTaddressClamp}) {
        RasterState st = EngineState(12, 1);
        st.textures[0] = &tex.img;
        st.samplerStates[0][kSampMagFilter] = st.samplerStates[0][kSampMinFilter] = kTexfPoint;
        st.samplerStates[0][kSampAddressU] = mode;
        std::vector<TlVertex> v;
        PushQuad(v, -0.5f, -0.5f, 11.5f, 0.5f, 0xFFFFFFFFu, -1.0f, 0.0f, 2.0f, 1.0f);
        Image target = Image::Argb(12, 1);
        rz.Draw(st, target.img, nullptr, TriangleList(v));
        for (int x = 0; x < 12; ++x) {
            int i = mode == kTaddressWrap ? x % 4 : (x < 4 ? 0 : x < 8 ? x - 4 : 3);
            EXPECT_EQ(target.Pixel(x, 0), texel[i])
                << (mode == kTaddressWrap ? "wrap" : "clamp") << " x " << x;
        }
    }
}

TEST_P(RasterRules, MirrorMirrorOnceAndBorderAddressTheTexelsAsTheTableSays) {
    // Twelve pixels over u from -1 to 2 sample texel indices -4 .. 7 of a four-texel row.
    Image tex = Image::Argb(4, 1);
    const uint32_t texel[4] = {0xFF110000u, 0xFF002200u, 0xFF000033u, 0xFF444444u};
    for (int i = 0; i < 4; ++i) tex.SetPixel(i, 0, texel[i]);
    constexpr uint32_t kBorder = 0xFF5A6B7Cu;
    constexpr int B = -1;  // the border colour
    struct Case {
        uint32_t mode;
        const char* name;
        int index[12];
    };
    const Case cases[] = {
        {kTaddressMirror, "mirror", {3, 2, 1, 0, 0, 1, 2, 3, 3, 2, 1, 0}},
        {kTaddressMirrorOnce, "mirror once", {3, 2, 1, 0, 0, 1, 2, 3, 3, 3, 3, 3}},
        {kTaddressBorder, "border", {B, B, B, B, 0, 1, 2, 3, B, B, B, B}},
    };
    for (const Case& c : cases) {
        RasterState st = EngineState(12, 1);
        st.textures[0] = &tex.img;
        st.samplerStates[0][kSampMagFilter] = st.samplerStates[0][kSampMinFilter] = kTexfPoint;
        st.samplerStates[0][kSampAddressU] = c.mode;
        st.samplerStates[0][kSampBorderColor] = kBorder;
        std::vector<TlVertex> v;
        PushQuad(v, -0.5f, -0.5f, 11.5f, 0.5f, 0xFFFFFFFFu, -1.0f, 0.0f, 2.0f, 1.0f);
        Image target = Image::Argb(12, 1);
        rz.Draw(st, target.img, nullptr, TriangleList(v));
        for (int x = 0; x < 12; ++x) {
            const uint32_t want = c.index[x] == B ? kBorder : texel[c.index[x]];
            EXPECT_EQ(target.Pixel(x, 0), want) << c.name << " x " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RasterRules,
                         ::testing::Values(Rasterizer::Path::kFast, Rasterizer::Path::kReference),
                         [](const auto& info) {
                             return info.param == Rasterizer::Path::kFast ? "Fast" : "Reference";
                         });

}  // namespace
}  // namespace rastertest
