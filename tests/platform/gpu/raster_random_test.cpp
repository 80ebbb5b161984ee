// The fast path against the reference over seeded random draws: states, formats, triangles and
// quads of every kind the engine sends, compared byte for byte in the target and depth buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "tests/platform/gpu/RasterRandomDraws.h"

namespace rastertest {
namespace {

// Every case is rebuilt from its seed, so a failure reported with seed N can be replayed by
// running that seed alone.
TEST(RasterRandom, FastPathEqualsReferenceOverSeededDraws) {
    // RASTER_RANDOM_CASES raises the count for a longer hunt.
    const char* env = std::getenv("RASTER_RANDOM_CASES");
    const uint32_t cases = env ? static_cast<uint32_t>(std::strtoul(env, nullptr, 10)) : 600;
    for (uint32_t seed = 1; seed <= cases; ++seed) {
        RandomDraw r(seed);
        // Each 32-bit format appears twice, so four of the five entries are 32-bit targets.
        static const Format targets[] = {kFmtX8R8G8B8, kFmtX8R8G8B8, kFmtA8R8G8B8, kFmtA8R8G8B8, kFmtR5G6B5};
        const Format tf = r.Pick(targets);
        const int w = r.Int(1, 97), h = r.Int(1, 83);
        // Bytes per pixel are 2 for R5G6B5 and 4 otherwise; the same stride is passed to
        // FirstDifference below.
        Image target(tf, w, h, tf == kFmtR5G6B5 ? 2 : 4);
        // Random starting bytes in both buffers make blending and the depth test read real values.
        // Both paths start from the same bytes because the copies are made afterwards.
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
            // Left and top come from the first half and right and bottom from the second, so the
            // far edge is never before the near one.
            st.scissor = Rect{r.Int(0, w / 2), r.Int(0, h / 2), r.Int(w / 2, w), r.Int(h / 2, h)};
        }
        // The texture size is passed even when no texture is bound.
        std::vector<TlVertex> verts = RandomTriangles(r, w, h, texture.img.width, texture.img.height);

        Image targetRef = target, depthRef = depth;
        // Pointing bits at the copy's own store makes the reference path draw into the copy rather
        // than into whatever bits held after the copy.
        targetRef.img.bits = targetRef.store.data();
        depthRef.img.bits = depthRef.store.data();
        // fast keeps the Rasterizer's default path; only ref is switched to the reference path.
        Rasterizer fast, ref;
        ref.SetPath(Rasterizer::Path::kReference);
        fast.Draw(st, target.img, useDepth ? &depth.img : nullptr, TriangleList(verts));
        ref.Draw(st, targetRef.img, useDepth ? &depthRef.img : nullptr, TriangleList(verts));
        // The first mismatching seed stops the loop, and FirstDifference locates the byte.
        ASSERT_TRUE(target.store == targetRef.store)
            << "seed " << seed << " " << FirstDifference(target, targetRef, tf == kFmtR5G6B5 ? 2 : 4);
        // Depth is compared with a 2-byte stride.
        ASSERT_TRUE(depth.store == depthRef.store)
            << "seed " << seed << " depth " << FirstDifference(depth, depthRef, 2);
    }
}

}  // namespace
}  // namespace rastertest
