// The fast path against the reference over seeded random draws: states, formats, triangles and
// quads of every kind the engine sends, compared byte for byte in the target and depth buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <random>

#include "platform/gpu/RasterKernel.h"
#include "tests/platform/gpu/RasterRandomDraws.h"

namespace rastertest {
namespace {

namespace raster = plat::gpu::raster;

TEST(RasterRandom, FastPathEqualsReferenceOverSeededDraws) {
    // RASTER_RANDOM_CASES raises the count for a longer hunt.
    const char* env = std::getenv("RASTER_RANDOM_CASES");
    const uint32_t cases = env ? static_cast<uint32_t>(std::strtoul(env, nullptr, 10)) : 600;
    for (uint32_t seed = 1; seed <= cases; ++seed) {
        RandomDraw r(seed);
        static const Format targets[] = {kFmtX8R8G8B8, kFmtX8R8G8B8, kFmtA8R8G8B8, kFmtA8R8G8B8, kFmtR5G6B5};
        const Format tf = r.Pick(targets);
        const int w = r.Int(1, 97), h = r.Int(1, 83);
        Image target(tf, w, h, tf == kFmtR5G6B5 ? 2 : 4);
        for (auto& b : target.store) b = static_cast<uint8_t>(r.Int(0, 255));
        Image depth = Image::Depth(w, h);
        for (auto& b : depth.store) b = static_cast<uint8_t>(r.Int(0, 255));
        const bool useDepth = r.Chance(70);
        Image texture = RandomTexture(r);
        const bool haveTexture = r.Chance(85);

        RasterState st = EngineState(w, h);
        RandomState(r, st, haveTexture ? &texture : nullptr);
        if (r.Chance(10)) {
            st.renderStates[kRsScissorTestEnable] = 1;
            st.scissor = Rect{r.Int(0, w / 2), r.Int(0, h / 2), r.Int(w / 2, w), r.Int(h / 2, h)};
        }
        std::vector<TlVertex> verts = RandomTriangles(r, w, h, texture.img.width, texture.img.height);

        Image targetRef = target, depthRef = depth;
        targetRef.img.bits = targetRef.store.data();
        depthRef.img.bits = depthRef.store.data();
        Rasterizer fast, ref;
        ref.SetPath(Rasterizer::Path::kReference);
        fast.Draw(st, target.img, useDepth ? &depth.img : nullptr, TriangleList(verts));
        ref.Draw(st, targetRef.img, useDepth ? &depthRef.img : nullptr, TriangleList(verts));
        ASSERT_TRUE(target.store == targetRef.store)
            << "seed " << seed << " " << FirstDifference(target, targetRef, tf == kFmtR5G6B5 ? 2 : 4);
        ASSERT_TRUE(depth.store == depthRef.store)
            << "seed " << seed << " depth " << FirstDifference(depth, depthRef, 2);
    }
}

// Upright rectangles of one colour as sprites, map chips, glyphs and full-screen layers are drawn,
// which the rectangle kernels take: scales either side of one texel a pixel, one to one, mirrored
// and offset cells, rows on texel centres, every tail width, textures large enough to be
// prefetched, depth buffers that hide whole groups, and the blend, alpha and depth states the
// engine uses. Byte for byte against the reference, and most of them must reach those kernels: the
// sixteen-pixel one where the processor has it, and the eight-pixel one with it turned off.
class RasterRectangles : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { raster::AllowWideKernels(GetParam()); }
    void TearDown() override { raster::AllowWideKernels(true); }
};

TEST_P(RasterRectangles, UprightRectanglesEqualReferenceOverSeededDraws) {
    const bool wide = GetParam() && raster::WideKernelsSupported();
    const uint64_t kernelDrawsBefore = raster::RectangleKernelDraws();
    const uint64_t wideDrawsBefore = raster::WideRectangleKernelDraws();
    uint64_t rectangles = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        RandomDraw r(seed);
        const Format tf = r.Chance(50) ? kFmtX8R8G8B8 : kFmtA8R8G8B8;
        const int w = r.Int(1, 90), h = r.Int(1, 70);
        Image target(tf, w, h, 4);
        for (auto& b : target.store) b = static_cast<uint8_t>(r.Int(0, 255));
        Image depth = Image::Depth(w, h);
        // Mostly far, some nearer than the rectangles: whole groups fail the depth test.
        for (size_t i = 0; i < depth.store.size(); i += 2) {
            const uint16_t z = r.Chance(80) ? 0xFFFF : static_cast<uint16_t>(r.Int(0, 0xFFFF));
            std::memcpy(depth.store.data() + i, &z, 2);
        }
        static const int sizes[] = {16, 32, 64, 128, 256};
        const int tw = r.Pick(sizes), th = r.Chance(20) ? 256 : r.Pick(sizes);
        Image texture(r.Chance(75) ? kFmtA8R8G8B8 : kFmtX8R8G8B8, tw, th, 4);
        for (auto& b : texture.store) b = static_cast<uint8_t>(r.Chance(30) ? 0 : r.Chance(40) ? 255 : r.Int(0, 255));

        RasterState st = EngineState(w, h);
        uint32_t* rs = st.renderStates;
        if (r.Chance(80))
            SetPreset(st, r.Chance(60) ? 1 : r.Int(0, 7));
        else
            rs[kRsAlphaBlendEnable] = 0;
        if (r.Chance(60)) {
            rs[kRsAlphaTestEnable] = 1;
            rs[kRsAlphaFunc] = r.Chance(70) ? kCmpGreater : static_cast<uint32_t>(r.Int(1, 8));
            rs[kRsAlphaRef] = r.Chance(70) ? 0 : static_cast<uint32_t>(r.Int(0, 255));
        }
        const bool useDepth = r.Chance(60);
        rs[kRsZEnable] = useDepth;
        rs[kRsZWriteEnable] = r.Chance(80);
        rs[kRsZFunc] = r.Chance(70) ? kCmpLessEqual : static_cast<uint32_t>(r.Int(1, 8));
        st.textures[0] = &texture.img;
        uint32_t* ss = st.samplerStates[0];
        ss[kSampAddressU] = r.Chance(50) ? kTaddressWrap : kTaddressClamp;
        ss[kSampAddressV] = r.Chance(50) ? kTaddressWrap : kTaddressClamp;
        const bool linear = r.Chance(60);
        ss[kSampMagFilter] = ss[kSampMinFilter] = linear ? kTexfLinear : kTexfPoint;
        const bool selectTexture = r.Chance(25);
        if (selectTexture) {
            st.stageStates[0][kTssColorOp] = st.stageStates[0][kTssAlphaOp] = kTopSelectArg1;
        } else if (r.Chance(15)) {
            st.stageStates[0][kTssColorOp] = kTopSelectArg1;  // texture colour, modulated alpha
        }

        std::vector<TlVertex> verts;
        const int count = r.Int(1, 8);
        for (int i = 0; i < count; ++i) {
            const float x0 = std::floor(r.Real(-12, float(w))) - 0.5f, y0 = std::floor(r.Real(-12, float(h))) - 0.5f;
            const float sw = float(r.Int(1, 80)), sh = float(r.Int(1, 60));
            // Texels a pixel: one to one, a cell inset by the texel offset, or scaled.
            const int how = r.Int(0, 2);
            const float su = how == 0 ? 1.0f : how == 1 ? (sw - 1) / sw : r.Real(0.3f, 1.9f);
            const float sv = how == 0 ? 1.0f : how == 1 ? (sh - 1) / sh : r.Real(0.2f, 2.5f);
            const float inset = linear && how == 1 ? 0.5f : 0.0f;
            const float sx = float(r.Int(-4, tw)), sy = float(r.Int(-4, th));
            float u0 = (sx + inset) / float(tw), u1 = u0 + sw * su / float(tw);
            const float v0 = (sy + inset) / float(th), v1 = v0 + sh * sv / float(th);
            if (r.Chance(15)) std::swap(u0, u1);  // mirrored
            const float z = r.Chance(50) ? 32767.0f / 65535.0f : r.Real(0.0f, 1.0f);
            const uint32_t c = r.Chance(60) ? 0xFFFFFFFFu : r.Color();
            PushQuad(verts, x0, y0, x0 + sw, y0 + sh, c, u0, v0, u1, v1, z);
            if (selectTexture && r.Chance(30)) {
                // Shaded across: the texture alone does not read it.
                const uint32_t right = r.Color();
                for (size_t k = verts.size() - 6; k < verts.size(); ++k)
                    if (verts[k].x > x0) verts[k].color = right;
            }
            ++rectangles;
        }

        Image targetRef = target, depthRef = depth;
        targetRef.img.bits = targetRef.store.data();
        depthRef.img.bits = depthRef.store.data();
        Rasterizer fast, ref;
        ref.SetPath(Rasterizer::Path::kReference);
        fast.Draw(st, target.img, useDepth ? &depth.img : nullptr, TriangleList(verts));
        ref.Draw(st, targetRef.img, useDepth ? &depthRef.img : nullptr, TriangleList(verts));
        ASSERT_TRUE(target.store == targetRef.store) << "seed " << seed << " " << FirstDifference(target, targetRef, 4);
        ASSERT_TRUE(depth.store == depthRef.store) << "seed " << seed << " depth " << FirstDifference(depth, depthRef, 2);
    }
    if (raster::KernelsSupported()) {
        const uint64_t reached = raster::RectangleKernelDraws() - kernelDrawsBefore;
        EXPECT_GT(reached * 3, rectangles) << reached << " of " << rectangles << " rectangles";
    }
    const uint64_t reachedWide = raster::WideRectangleKernelDraws() - wideDrawsBefore;
    if (wide)
        EXPECT_GT(reachedWide * 4, rectangles) << reachedWide << " of " << rectangles << " rectangles";
    else
        EXPECT_EQ(reachedWide, 0u);
}

INSTANTIATE_TEST_SUITE_P(Widths, RasterRectangles, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WideWhereSupported" : "EightPixels";
                         });

}  // namespace
}  // namespace rastertest
