// Rendering bands: frames recorded and drawn in bands on several threads equal the one thread's
// frames byte for byte — the golden frame, and seeded frames of random clears and draws in every
// blend, test, format and primitive kind, with the caller's vertices overwritten before the bands
// run (they must have been copied).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>

#include "platform/gpu/PngIO.h"
#include "tests/platform/gpu/RasterGoldenFrame.h"
#include "tests/platform/gpu/RasterRandomDraws.h"

namespace rastertest {
namespace {

TEST(RasterBands, GoldenFrameEqualsTheStoredPictureOnEveryThreadCount) {
    const Image sheet = SpriteSheet();
    const std::string golden = std::string(NURIHA_SOURCE_DIR) + "/tests/platform/gpu/golden/raster_frame.png";
    std::vector<uint8_t> pixels;
    RasterImage stored;
    ASSERT_TRUE(PngIO::Read(golden.c_str(), &pixels, &stored)) << golden;
    ASSERT_EQ(stored.width, kGoldenW);
    ASSERT_EQ(stored.height, kGoldenH);
    for (int threads : {2, 3, 5, 8}) {
        for (Rasterizer::Path path : {Rasterizer::Path::kFast, Rasterizer::Path::kReference}) {
            Rasterizer rz(threads);
            rz.SetPath(path);
            Image target = Image::Argb(kGoldenW, kGoldenH, kFmtX8R8G8B8);
            Image depth = Image::Depth(kGoldenW, kGoldenH);
            DrawFrame(rz, target, depth, sheet);
            EXPECT_TRUE(rz.Pending()) << "the frame was drawn at once, not in bands";
            rz.Finish();
            EXPECT_FALSE(rz.Pending());
            int differing = 0;
            for (int y = 0; y < kGoldenH; ++y)
                for (int x = 0; x < kGoldenW; ++x) {
                    uint32_t want;
                    std::memcpy(&want, stored.bits + y * stored.pitch + x * 4, 4);
                    differing += target.Pixel(x, y) != want;
                }
            EXPECT_EQ(differing, 0) << threads << " threads, "
                                    << (path == Rasterizer::Path::kFast ? "fast" : "reference") << " path";
        }
    }
}

// One recorded operation of a random frame, with the memory its draw reads.
struct RandomOp {
    bool clear = false;
    bool second = false;  // drawn into the second target
    RasterState state{};
    std::vector<uint8_t> vertices;
    std::vector<uint8_t> indices;
    DrawCall call;
    uint32_t flags = 0, color = 0;
    float z = 0;
    std::vector<Rect> rects;
    Rect clip{};
};

// A world-space vertex: the identity transforms put x and y of -1..1 on the viewport.
struct XyzVertex {
    float x, y, z;
    uint32_t color;
    float u, v;
};

// The triangles of a random draw in one of the ways the device hands them over: a list as it is,
// indexed (16 or 32 bits, the vertices shuffled, a base vertex), a strip, a fan, lines, points, or
// world-space vertices.
void MakeCall(RandomDraw& r, std::vector<TlVertex> tl, RandomOp& op) {
    DrawCall& c = op.call;
    c = DrawCall{};
    const int kind = r.Int(0, 9);
    const uint32_t n = static_cast<uint32_t>(tl.size());
    if (kind == 9) {
        std::vector<XyzVertex> xyz;
        for (const TlVertex& v : tl)
            xyz.push_back(XyzVertex{r.Real(-1.3f, 1.3f), r.Real(-1.3f, 1.3f), r.Real(-0.1f, 1.1f), v.color, v.u, v.v});
        op.vertices.assign(reinterpret_cast<const uint8_t*>(xyz.data()),
                           reinterpret_cast<const uint8_t*>(xyz.data() + xyz.size()));
        c.fvf = kFvfXyz | kFvfDiffuse | (1u << kFvfTexCountShift);
        c.stride = sizeof(XyzVertex);
        c.type = kPtTriangleList;
        c.vertexCount = n;
        c.primitiveCount = n / 3;
        return;
    }
    c.fvf = kTlFvf;
    c.stride = sizeof(TlVertex);
    if (kind >= 6) {
        // Indexed: the pool holds the vertices in another order behind some unused ones.
        const uint32_t lead = static_cast<uint32_t>(r.Int(0, 5));
        std::vector<uint32_t> order(n);
        std::iota(order.begin(), order.end(), 0u);
        std::shuffle(order.begin(), order.end(), r.rng());
        std::vector<TlVertex> pool(lead + n, TlVertex{1e6f, -1e6f, 0, 1, 0, 0, 0});
        std::vector<uint32_t> where(n);
        for (uint32_t i = 0; i < n; ++i) {
            pool[lead + i] = tl[order[i]];
            where[order[i]] = i;
        }
        const int32_t base = static_cast<int32_t>(lead) - static_cast<int32_t>(r.Int(0, static_cast<int>(lead)));
        const uint32_t skip = static_cast<uint32_t>(r.Int(0, 3));  // indices before the first
        c.indices32 = r.Chance(50);
        std::vector<uint32_t> idx(skip, 7);
        for (uint32_t i = 0; i < n; ++i) idx.push_back(where[i] + lead - static_cast<uint32_t>(base));
        if (r.Chance(15)) idx.back() = 60000;  // names no vertex: that triangle is skipped
        for (uint32_t v : idx) {
            if (c.indices32) {
                op.indices.insert(op.indices.end(), reinterpret_cast<uint8_t*>(&v), reinterpret_cast<uint8_t*>(&v) + 4);
            } else {
                const uint16_t s = static_cast<uint16_t>(v);
                op.indices.insert(op.indices.end(), reinterpret_cast<const uint8_t*>(&s),
                                  reinterpret_cast<const uint8_t*>(&s) + 2);
            }
        }
        tl = pool;
        c.baseVertex = base;
        c.startIndex = skip;
        c.indexCount = r.Chance(20) ? skip + n - 2 : static_cast<uint32_t>(idx.size());  // sometimes cut short
        c.type = kPtTriangleList;
        c.primitiveCount = n / 3;
    } else {
        static const PrimitiveType types[] = {kPtTriangleList, kPtTriangleList, kPtTriangleStrip,
                                              kPtTriangleFan,  kPtLineList,     kPtPointList};
        c.type = types[kind];
        switch (c.type) {
            case kPtTriangleStrip:
            case kPtTriangleFan:
                c.primitiveCount = n >= 3 ? n - 2 : 0;
                break;
            case kPtLineList:
                c.primitiveCount = n / 2;
                break;
            case kPtPointList:
                c.primitiveCount = n;
                break;
            default:
                c.primitiveCount = n / 3;
        }
    }
    c.vertexCount = static_cast<uint32_t>(tl.size());
    op.vertices.assign(reinterpret_cast<const uint8_t*>(tl.data()),
                       reinterpret_cast<const uint8_t*>(tl.data() + tl.size()));
}

void Apply(Rasterizer& rz, RandomOp& op, Image& target, Image& second, Image& depth, bool useDepth) {
    Image& t = op.second ? second : target;
    RasterImage* d = useDepth && !op.second ? &depth.img : nullptr;
    if (op.clear) {
        rz.Clear(&t.img, d, op.flags, op.rects.empty() ? nullptr : op.rects.data(),
                 static_cast<uint32_t>(op.rects.size()), op.color, op.z, op.clip);
        return;
    }
    op.call.vertices = op.vertices.data();
    op.call.indices = op.indices.empty() ? nullptr : op.indices.data();
    rz.Draw(op.state, t.img, d, op.call);
}

TEST(RasterBands, SeededFramesEqualOneThreadByteForByte) {
    // RASTER_BANDS_CASES raises the count for a longer hunt.
    const char* env = std::getenv("RASTER_BANDS_CASES");
    const uint32_t cases = env ? static_cast<uint32_t>(std::strtoul(env, nullptr, 10)) : 250;
    for (uint32_t seed = 1; seed <= cases; ++seed) {
        RandomDraw r(seed * 7919u);
        static const Format formats[] = {kFmtX8R8G8B8, kFmtA8R8G8B8, kFmtA8R8G8B8, kFmtR5G6B5};
        const Format tf = r.Pick(formats);
        const int bpp = tf == kFmtR5G6B5 ? 2 : 4;
        const int w = r.Int(1, 130), h = r.Int(1, 150);
        Image target(tf, w, h, bpp), second = Image::Argb(r.Int(1, 60), r.Int(1, 190));
        for (auto& b : target.store) b = static_cast<uint8_t>(r.Int(0, 255));
        for (auto& b : second.store) b = static_cast<uint8_t>(r.Int(0, 255));
        Image depth = Image::Depth(w, h);
        for (auto& b : depth.store) b = static_cast<uint8_t>(r.Int(0, 255));
        const bool useDepth = r.Chance(70);
        Image textures[2] = {RandomTexture(r), RandomTexture(r)};

        std::vector<RandomOp> ops(static_cast<size_t>(r.Int(1, 7)));
        for (RandomOp& op : ops) {
            op.second = r.Chance(15);
            const Image& t = op.second ? second : target;
            const int tw = t.img.width, th = t.img.height;
            if (r.Chance(20)) {
                op.clear = true;
                op.flags = static_cast<uint32_t>(r.Int(1, 3));  // target, depth or both
                op.color = r.Color();
                op.z = r.Real(-0.2f, 1.2f);
                op.clip = Rect{r.Int(0, tw / 2), r.Int(0, th / 2), r.Int(tw / 2, tw), r.Int(th / 2, th)};
                for (int k = r.Chance(50) ? r.Int(1, 3) : 0; k > 0; --k)
                    op.rects.push_back(Rect{r.Int(-5, tw), r.Int(-5, th), r.Int(0, tw + 5), r.Int(0, th + 5)});
                continue;
            }
            const Image& tex = textures[r.Int(0, 1)];
            op.state = EngineState(tw, th);
            RandomState(r, op.state, r.Chance(90) ? &tex : nullptr);
            if (r.Chance(10)) {
                op.state.renderStates[kRsScissorTestEnable] = 1;
                op.state.scissor = Rect{r.Int(0, tw / 2), r.Int(0, th / 2), r.Int(tw / 2, tw), r.Int(th / 2, th)};
            }
            MakeCall(r, RandomTriangles(r, tw, th, tex.img.width, tex.img.height), op);
        }

        Image oneTarget = target, oneSecond = second, oneDepth = depth;
        oneTarget.img.bits = oneTarget.store.data();
        oneSecond.img.bits = oneSecond.store.data();
        oneDepth.img.bits = oneDepth.store.data();
        const int threads = r.Int(2, 8);
        const bool reference = r.Chance(10);
        Rasterizer one, bands(threads);
        if (reference) {
            one.SetPath(Rasterizer::Path::kReference);
            bands.SetPath(Rasterizer::Path::kReference);
        }
        for (RandomOp& op : ops) {
            Apply(one, op, oneTarget, oneSecond, oneDepth, useDepth);
            Apply(bands, op, target, second, depth, useDepth);
            // The bands draw later: what the caller hands over must have been copied.
            std::fill(op.vertices.begin(), op.vertices.end(), uint8_t{0xCD});
            std::fill(op.indices.begin(), op.indices.end(), uint8_t{0x5A});
        }
        bands.Finish();
        const std::string what = "seed " + std::to_string(seed * 7919u) + ", " + std::to_string(threads) + " threads";
        ASSERT_TRUE(target.store == oneTarget.store) << what << " " << FirstDifference(target, oneTarget, bpp);
        ASSERT_TRUE(second.store == oneSecond.store) << what << " second " << FirstDifference(second, oneSecond, 4);
        ASSERT_TRUE(depth.store == oneDepth.store) << what << " depth " << FirstDifference(depth, oneDepth, 2);
    }
}

TEST(RasterBands, ThreadCountChangeFinishesWhatIsRecorded) {
    Image target = Image::Argb(8, 40);
    const Rect full{0, 0, 8, 40};
    Rasterizer rz(4);
    rz.Clear(&target.img, nullptr, kClearTarget, nullptr, 0, 0xFF102030u, 1.0f, full);
    EXPECT_TRUE(rz.Pending());
    EXPECT_EQ(target.Pixel(3, 30), 0u);
    rz.SetThreads(1);
    EXPECT_FALSE(rz.Pending());
    EXPECT_EQ(target.Pixel(3, 30), 0xFF102030u);
    // One thread draws at once.
    rz.Clear(&target.img, nullptr, kClearTarget, nullptr, 0, 0xFF405060u, 1.0f, full);
    EXPECT_FALSE(rz.Pending());
    EXPECT_EQ(target.Pixel(7, 39), 0xFF405060u);
}

}  // namespace
}  // namespace rastertest
