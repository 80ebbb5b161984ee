// The integer resampler against the floating-point one it replaced (kept here as the reference), on a
// table of sizes and filters: equal pixel for pixel, and both the exact means rounded to nearest with
// halves up (the table reaches many exact halves). And one resampled picture pinned as a golden PNG,
// as textures load it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/d3dx/ImageFile.h"
#include "platform/d3dx/ImageResample.h"
#include "platform/gpu/DeviceFormats.h"
#include "tests/platform/gpu/DeviceTestFixture.h"
#include "tests/support/ImageBuilder.h"

namespace {

using plat::d3dx::ArgbImage;
namespace d3dx = plat::d3dx;

// ---- The resampler as it was: float taps, a float image of filtered rows, +0.5 and truncation ----

struct OldTap {
    // Source pixel index along one axis, with its share of the target pixel.
    uint32_t index;
    double weight;
};
// Taps of target pixel i are taps[first[i]] up to taps[first[i + 1]]; first holds one more entry
// than there are target pixels, so the last pixel's range needs no special case.
struct OldTaps {
    std::vector<uint32_t> first;
    std::vector<OldTap> taps;
};

// Builds area (box) taps: target pixel i covers the source span [i·scale, (i+1)·scale), and each
// source pixel it overlaps gets overlap/scale, so a pixel's weights sum to 1. For 3 → 2, scale is
// 1.5: pixel 0 takes source 0 at 2/3 and source 1 at 1/3, and pixel 1 takes source 1 at 1/3 and
// source 2 at 2/3.
OldTaps OldAreaTaps(uint32_t src, uint32_t dst) {
    OldTaps t;
    const double scale = static_cast<double>(src) / dst;
    for (uint32_t i = 0; i < dst; ++i) {
        t.first.push_back(static_cast<uint32_t>(t.taps.size()));
        const double lo = i * scale, hi = (i + 1) * scale;
        const uint32_t begin = static_cast<uint32_t>(lo);
        // The clamp keeps the last pixel in range when (dst)·scale rounds to just above src and
        // its ceiling would point past the image.
        const uint32_t end = std::min(src, static_cast<uint32_t>(std::ceil(hi)));
        for (uint32_t j = begin; j < end; ++j) {
            const double overlap = std::min(hi, j + 1.0) - std::max(lo, static_cast<double>(j));
            // Skips a source pixel the span only touches at its edge.
            if (overlap > 0) t.taps.push_back({j, overlap / scale});
        }
    }
    // Closing entry: the end of the last pixel's taps.
    t.first.push_back(static_cast<uint32_t>(t.taps.size()));
    return t;
}

// Builds two-tap linear weights from centre alignment: target pixel i samples source position (i +
// 0.5)·scale − 0.5, clamped to [0, src − 1]. For 2 → 4, scale is 0.5: pixel 0 lands at −0.25, is
// clamped to 0 and takes one tap, pixel 1 lands at 0.25 and takes source 0 at 0.75 and source 1 at
// 0.25, and pixel 3 is clamped to 1 and takes one tap.
OldTaps OldLinearTaps(uint32_t src, uint32_t dst) {
    OldTaps t;
    const double scale = static_cast<double>(src) / dst;
    for (uint32_t i = 0; i < dst; ++i) {
        t.first.push_back(static_cast<uint32_t>(t.taps.size()));
        // src − 1 needs src ≥ 1, which every size in the table meets.
        const double f = std::clamp((i + 0.5) * scale - 0.5, 0.0, static_cast<double>(src - 1));
        const uint32_t a = static_cast<uint32_t>(f);
        const uint32_t b = std::min(a + 1, src - 1);
        const double w = f - a;
        t.taps.push_back({a, 1.0 - w});
        // The second tap is dropped on the last source pixel (b == a) and on a whole-number
        // position (w == 0), so each target pixel has one or two taps.
        if (b != a && w > 0) t.taps.push_back({b, w});
    }
    t.first.push_back(static_cast<uint32_t>(t.taps.size()));
    return t;
}

// The channel means (B, G, R, A per pixel) of the separable filter, computed in T: float is the old
// resampler's arithmetic (its weights were rounded to float too), double stands in for the exact means.
template <class T>
std::vector<T> OldMeans(const ArgbImage& image, const OldTaps& tx, const OldTaps& ty, uint32_t dw, uint32_t dh) {
    // The horizontal pass goes into an intermediate image that is source-height tall and
    // target-width wide, four channels per pixel, in T.
    std::vector<T> rows(size_t{image.height} * dw * 4);
    for (uint32_t y = 0; y < image.height; ++y) {
        for (uint32_t x = 0; x < dw; ++x) {
            T acc[4] = {};
            for (uint32_t k = tx.first[x]; k < tx.first[x + 1]; ++k) {
                const uint32_t p = image.At(tx.taps[k].index, y);
                // Channel c is bits 8c to 8c + 7, so c = 0 is blue and c = 3 alpha. The weight is
                // cast to T first, which for float rounds it as the old code did.
                for (int c = 0; c < 4; ++c) acc[c] += static_cast<T>(tx.taps[k].weight) * ((p >> (8 * c)) & 0xFF);
            }
            std::copy(acc, acc + 4, rows.data() + (size_t{y} * dw + x) * 4);
        }
    }
    // Zero-initialised, because the vertical pass adds into it.
    std::vector<T> out(size_t{dw} * dh * 4);
    for (uint32_t y = 0; y < dh; ++y) {
        for (uint32_t x = 0; x < dw; ++x) {
            for (uint32_t k = ty.first[y]; k < ty.first[y + 1]; ++k) {
                // The vertical pass reads the filtered row named by the tap, in the same target
                // column.
                const T* p = rows.data() + (size_t{ty.taps[k].index} * dw + x) * 4;
                for (int c = 0; c < 4; ++c) out[(size_t{y} * dw + x) * 4 + c] += static_cast<T>(ty.taps[k].weight) * p[c];
            }
        }
    }
    return out;
}

// Packs the channels by adding 0.5, clamping to [0, 255] and truncating. For example 127.5 becomes
// 128 and 127.49 becomes 127; a float mean just below a half can therefore fall the other way from
// the exact rule.
uint32_t OldPack(const float* ch) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) out |= static_cast<uint32_t>(std::clamp(ch[c] + 0.5f, 0.0f, 255.0f)) << (8 * c);
    return out;
}

// The old resampler over a whole image (point and none need no reference beyond the rule itself).
ArgbImage OldResample(const ArgbImage& image, uint32_t dw, uint32_t dh, uint32_t filter) {
    ArgbImage out{dw, dh, std::vector<uint32_t>(size_t{dw} * dh)};
    // Only the low byte selects the filter. Linear takes the two-tap weights, and every other
    // filter (triangle, box, default) takes the area weights.
    const bool linear = (filter & 0xFF) == d3dx::kFilterLinear;
    const OldTaps tx = linear ? OldLinearTaps(image.width, dw) : OldAreaTaps(image.width, dw);
    const OldTaps ty = linear ? OldLinearTaps(image.height, dh) : OldAreaTaps(image.height, dh);
    // Float on purpose, to reproduce the old rounding rather than the exact one.
    const std::vector<float> means = OldMeans<float>(image, tx, ty, dw, dh);
    for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = OldPack(means.data() + 4 * i);
    return out;
}

// Deterministic for a given seed (mt19937), so a failing case replays exactly.
ArgbImage Noise(uint32_t w, uint32_t h, uint32_t seed) {
    std::mt19937 rng(seed);
    // Pixels start at zero so the channels can be ORed in.
    ArgbImage img{w, h, std::vector<uint32_t>(size_t{w} * h)};
    // Few distinct values, so that exact halves occur often.
    const uint32_t levels[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    for (uint32_t& p : img.pixels) {
        // Each of the four channels independently takes one of the six levels.
        for (int c = 0; c < 4; ++c) p |= levels[rng() % 6] << (8 * c);
    }
    return img;
}

// Source width and height, then target width and height.
struct SizeCase {
    uint32_t sw, sh, dw, dh;
};

// With and without the vector loops.
class ResampleFilters : public ::testing::TestWithParam<bool> {
  protected:
    // Each parameter runs the whole test with the vector loops allowed or forbidden, so both paths
    // must meet the same rule.
    void SetUp() override { d3dx::AllowResampleVectors(GetParam()); }
    // Allows the vectors again, so tests that run afterwards don't inherit a forbidden setting.
    void TearDown() override { d3dx::AllowResampleVectors(true); }
};

// For every size and filter, the new output must equal both the old float resampler and the exact
// double mean rounded half up. Where those two would disagree (a float mean just off a half), the
// test fails, so the table doubles as proof that they agree there.
TEST_P(ResampleFilters, IntegerFiltersEqualTheOldOnesAndRoundHalvesUp) {
    // Covers upscaling, downscaling, single pixels, one axis unchanged (33 → 33) and one-row or
    // one-column images.
    const SizeCase sizes[] = {
        {1, 1, 4, 4},   {2, 2, 1, 1},   {3, 1, 2, 1},     {5, 3, 8, 4},     {7, 9, 16, 16},  {2, 2, 3, 3},
        {6, 6, 4, 4},   {64, 64, 17, 23}, {33, 17, 33, 40}, {40, 30, 64, 32}, {100, 75, 128, 128},
        {300, 200, 512, 256}, {255, 3, 256, 4}, {9, 1, 1, 1}, {1, 9, 1, 16},
    };
    // The last entry sets a bit above the low byte. OldResample masks it off, so the new resampler
    // passes only if that bit does not change its output.
    const uint32_t filters[] = {d3dx::kFilterLinear, d3dx::kFilterTriangle, d3dx::kFilterBox,
                                d3dx::kFilterDefault, d3dx::kFilterTriangle | 0x10000};
    // Counts channels whose exact mean is a half. The check at the end requires more than 1000, so
    // the rounding direction really is exercised.
    size_t halves = 0;
    // A new seed per size, so each source image differs.
    uint32_t seed = 1;
    for (const SizeCase& sc : sizes) {
        const ArgbImage src = Noise(sc.sw, sc.sh, seed++);
        for (uint32_t filter : filters) {
            SCOPED_TRACE(testing::Message() << sc.sw << "x" << sc.sh << " -> " << sc.dw << "x" << sc.dh << " filter "
                                            << std::hex << filter);
            ArgbImage got;
            // The source rectangle is the whole image.
            ASSERT_TRUE(d3dx::Resample(src, {0, 0, static_cast<int32_t>(sc.sw), static_cast<int32_t>(sc.sh)}, sc.dw,
                                       sc.dh, filter, &got));
            ASSERT_EQ(got.pixels.size(), size_t{sc.dw} * sc.dh);
            const ArgbImage old = OldResample(src, sc.dw, sc.dh, filter);
            const bool linear = (filter & 0xFF) == d3dx::kFilterLinear;
            // The same taps evaluated in double give the reference means.
            const std::vector<double> exact =
                OldMeans<double>(src,
                                 linear ? OldLinearTaps(sc.sw, sc.dw) : OldAreaTaps(sc.sw, sc.dw),
                                 linear ? OldLinearTaps(sc.sh, sc.dh) : OldAreaTaps(sc.sh, sc.dh), sc.dw, sc.dh);
            int failures = 0;
            // Stops after the pixel where the fifth failure occurs, to keep the output short.
            for (size_t i = 0; i < got.pixels.size() && failures < 5; ++i) {
                for (int c = 0; c < 4; ++c) {
                    const uint32_t now = (got.pixels[i] >> (8 * c)) & 0xFF;
                    const uint32_t before = (old.pixels[i] >> (8 * c)) & 0xFF;
                    const double mean = exact[4 * i + c];
                    // A mean within 1e-7 of x.5 counts as a half, which allows for double error.
                    const bool half = std::fabs(mean - std::floor(mean) - 0.5) < 1e-7;
                    halves += half;
                    // The rule: the mean rounded to nearest, an exact half up.
                    const auto rule = static_cast<uint32_t>(std::floor(mean + 0.5 + 1e-7));
                    if (now != rule) {
                        ADD_FAILURE() << "pixel " << i << " channel " << c << ": " << now << ", mean " << mean;
                        ++failures;
                    }
                    if (now != before) {
                        ADD_FAILURE() << "pixel " << i << " channel " << c << ": " << now << ", was " << before
                                      << ", mean " << mean;
                        ++failures;
                    }
                }
            }
        }
    }
    // Guards against a table change that stops producing halves and so would test nothing about
    // their rounding.
    EXPECT_GT(halves, 1000u) << "the table reaches exact halves";
}

INSTANTIATE_TEST_SUITE_P(VectorsOrNot, ResampleFilters, ::testing::Bool());

// Checks point, none and the equal-size case against exact pixel rules. The other filters at other
// sizes are left to the parameterised test.
TEST(ResampleTable, PointNoneAndFittingSizesCopyPixels) {
    const ArgbImage src = Noise(13, 7, 99);
    // View over the whole source, used by the refusals at the end.
    const d3dx::ArgbView view{src.pixels.data(), src.width, src.width, src.height};
    for (uint32_t filter : {d3dx::kFilterPoint, d3dx::kFilterLinear, d3dx::kFilterTriangle, d3dx::kFilterNone}) {
        // The same size, larger on both axes, smaller on both, and wider on neither but taller.
        for (const auto& [dw, dh] : std::vector<std::pair<uint32_t, uint32_t>>{{13, 7}, {32, 16}, {5, 3}, {13, 20}}) {
            SCOPED_TRACE(testing::Message() << filter << " " << dw << "x" << dh);
            ArgbImage got;
            ASSERT_TRUE(d3dx::Resample(src, {0, 0, 13, 7}, dw, dh, filter, &got));
            for (uint32_t y = 0; y < dh; ++y) {
                for (uint32_t x = 0; x < dw; ++x) {
                    uint32_t want = 0;
                    // When the target size equals the source, linear and triangle are checked to
                    // copy too.
                    if (dw == 13 && dh == 7) {
                        want = src.At(x, y);  // the size fits: copied whatever the filter
                    } else if (filter == d3dx::kFilterPoint) {
                        // The source pixel under the target pixel's centre.
                        want = src.At((2 * x + 1) * 13 / (2 * dw), (2 * y + 1) * 7 / (2 * dh));
                    } else if (filter == d3dx::kFilterNone) {
                        // None copies the top-left corner unscaled and leaves zero wherever the
                        // target reaches past the source.
                        want = x < 13 && y < 7 ? src.At(x, y) : 0;
                    } else {
                        // Linear and triangle at other sizes have no simple rule here.
                        continue;
                    }
                    ASSERT_EQ(got.At(x, y), want) << x << "," << y;
                }
            }
        }
    }
    // A rectangle inside the image: its stride is the image's.
    ArgbImage part;
    // The rectangle is left, top, right, bottom, so the source is 4 × 3 from (3, 2) and each
    // source pixel doubles. Target (7, 5) maps to 15·4/16 = 3 and 11·3/12 = 2, which is source (6,
    // 4).
    ASSERT_TRUE(d3dx::Resample(src, {3, 2, 7, 5}, 8, 6, d3dx::kFilterPoint, &part));
    EXPECT_EQ(part.At(0, 0), src.At(3, 2));
    EXPECT_EQ(part.At(7, 5), src.At(6, 4));
    // Empty sizes and sources are refused.
    struct Sink final : d3dx::ResampleSink {
        // Counts delivered rows, so the check below shows a refusal delivers none.
        void Row(uint32_t, const uint32_t*) override { ++rows; }
        int rows = 0;
    } sink;
    // Zero target width.
    EXPECT_FALSE(d3dx::ResampleRows(view, 0, 4, d3dx::kFilterTriangle, &sink));
    // A default view, with no pixels.
    EXPECT_FALSE(d3dx::ResampleRows(d3dx::ArgbView{}, 4, 4, d3dx::kFilterTriangle, &sink));
    EXPECT_EQ(sink.rows, 0);
}

// A picture with hard edges, soft gradients and alpha, 100 x 75, loaded as a texture loads it: stretched
// to 128 x 128 with the triangle filter into a surface of the texture's format.
class ResamplePicture : public plat::gpu::test::DeviceFixture {
  protected:
    // Red ramps 0 to 255 across x, green ramps down y, blue is a checkerboard of 10-pixel squares,
    // and alpha is 0x80 inside a circle of radius 30 around (50, 37) and 0xFF outside it.
    static ArgbImage Picture() {
        ArgbImage src{100, 75, std::vector<uint32_t>(100 * 75)};
        for (uint32_t y = 0; y < 75; ++y) {
            for (uint32_t x = 0; x < 100; ++x) {
                const uint32_t r = x * 255 / 99, g = y * 255 / 74, b = ((x / 10 + y / 10) % 2) * 255;
                const int dx = static_cast<int>(x) - 50, dy = static_cast<int>(y) - 37;
                const uint32_t a = dx * dx + dy * dy < 900 ? 0x80 : 0xFF;
                // ARGB with blue in the low byte, the same channel order OldMeans reads.
                src.pixels[y * 100 + x] = a << 24 | r << 16 | g << 8 | b;
            }
        }
        return src;
    }
    // The picture loaded into level 0 of a 128 x 128 texture of the format, read back as 32-bit words.
    std::vector<uint32_t> Load(plat::gpu::Format format) {
        const ArgbImage src = Picture();
        // Encoded as PNG so the load goes through file decoding, as a texture load would.
        const std::vector<uint8_t> file = testsupport::BuildPngArgb(100, 75, src.pixels);
        plat::gpu::DeviceTexture* texture = nullptr;
        EXPECT_EQ(device_->CreateTexture(128, 128, 1, 0, format, plat::gpu::kPoolManaged, &texture), plat::gpu::kOk);
        // Returns empty after a failure. Callers assert the size, which turns this into a clean
        // failure instead of a crash.
        if (!texture) return {};
        plat::gpu::DeviceSurface* surface = nullptr;
        EXPECT_EQ(texture->GetSurfaceLevel(0, &surface), plat::gpu::kOk);
        // The source is the whole picture. With no target rectangle the whole 128 × 128 surface is
        // filled, which the caller compares with OldResample at 128 × 128.
        const plat::gpu::Rect source{0, 0, 100, 75};
        EXPECT_EQ(d3dx::LoadSurfaceFromFileInMemory(surface, nullptr, nullptr, file.data(),
                                                    static_cast<uint32_t>(file.size()), &source,
                                                    d3dx::kFilterTriangle, 0, nullptr),
                  plat::gpu::kOk);
        const plat::gpu::RasterImage& img = surface->Image();
        // R5G6B5 takes two bytes per pixel, and they are copied into the first bytes of a zeroed
        // word. The 32-bit formats take four.
        const uint32_t bytes = format == plat::gpu::kFmtR5G6B5 ? 2 : 4;
        std::vector<uint32_t> out(128 * 128);
        for (int y = 0; y < 128; ++y) {
            // Rows are addressed by pitch, which may be wider than 128 pixels.
            for (int x = 0; x < 128; ++x) std::memcpy(&out[y * 128 + x], img.bits + y * img.pitch + x * bytes, bytes);
        }
        surface->Release();
        texture->Release();
        return out;
    }
};

// The upload is pinned three ways: equal to the old resampler, equal to a stored PNG, and
// converted consistently into two other formats.
TEST_F(ResamplePicture, TextureUploadIsPinnedInEveryFormat) {
    const std::vector<uint32_t> got = Load(plat::gpu::kFmtA8R8G8B8);
    ASSERT_EQ(got.size(), 128u * 128u);
    // Today's picture is the old resampler's, pixel for pixel.
    EXPECT_EQ(got, OldResample(Picture(), 128, 128, d3dx::kFilterTriangle).pixels);

    const std::filesystem::path golden =
        std::filesystem::path(NURIHA_SOURCE_DIR) / "tests/platform/d3dx/data/resampled_100x75_to_128.png";
    // With the variable set to 1, the golden file is rewritten from this run before the
    // comparison, so that run passes by construction.
    const char* update = std::getenv("NURIHA_UPDATE_GOLDEN");
    if (update && *update == '1') {
        const std::vector<uint8_t> png = testsupport::BuildPngArgb(128, 128, got);
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    std::ifstream in(golden, std::ios::binary);
    // Reads the whole golden file as bytes.
    const std::vector<uint8_t> want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ArgbImage expected;
    ASSERT_TRUE(d3dx::DecodeImage(want.data(), static_cast<uint32_t>(want.size()), &expected)) << golden;
    ASSERT_EQ(expected.pixels.size(), got.size());
    size_t differ = 0;
    // Counts differing 32-bit pixels.
    for (size_t i = 0; i < got.size(); ++i) differ += got[i] != expected.pixels[i];
    // On a mismatch, the actual picture is written next to the golden one for side-by-side
    // inspection.
    if (differ) {
        const std::vector<uint8_t> png = testsupport::BuildPngArgb(128, 128, got);
        std::ofstream(golden.parent_path() / "resampled_100x75_to_128_actual.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    EXPECT_EQ(differ, 0u) << "pixels differ from " << golden;

    // The other formats hold the same picture converted.
    const std::vector<uint32_t> opaque = Load(plat::gpu::kFmtX8R8G8B8);
    const std::vector<uint32_t> r565 = Load(plat::gpu::kFmtR5G6B5);
    ASSERT_EQ(opaque.size(), got.size());
    ASSERT_EQ(r565.size(), got.size());
    for (size_t i = 0; i < got.size(); ++i) {
        // X8R8G8B8 holds the same picture with alpha forced to 0xFF.
        ASSERT_EQ(opaque[i], got[i] | 0xFF000000u) << i;
        uint32_t packed = 0;
        // R5G6B5 must hold exactly what PackColor makes of the ARGB pixel.
        ASSERT_TRUE(plat::gpu::PackColor(plat::gpu::kFmtR5G6B5, got[i], &packed));
        ASSERT_EQ(r565[i], packed) << i;
    }
}

// Loading decodes row by row into the resampler: the surface must hold what the whole image decoded,
// colour-keyed, cut to the source rectangle and resampled would give, for every reader (PNG plain and
// interlaced, TGA of both depths, origins and encodings, DDS), rectangles and filters; a damaged file
// fails.
TEST_F(ResamplePicture, StreamedLoadEqualsTheWholeImagePath) {
    // An odd 37 × 29 size, so no row or rectangle lines up with a power of two.
    ArgbImage src = Noise(37, 29, 7);
    // These two pixels equal the key used by several cases, so keying changes the output.
    src.pixels[5] = src.pixels[40] = 0xFF00FF00u;  // colour-keyed
    testsupport::PngSpec interlaced;
    interlaced.width = 37;
    interlaced.height = 29;
    // PNG colour type 6 is RGBA at 8 bits per channel.
    interlaced.colorType = 6;
    interlaced.interlaced = true;
    for (uint32_t p : src.pixels) {
        // Bytes go in R, G, B, A order, taken from the ARGB word by shifts 16, 8, 0 and 24.
        for (int c : {16, 8, 0, 24}) interlaced.rows.push_back(static_cast<uint8_t>(p >> c));
    }
    // One image in several encodings. The labels name each TGA's options, so a failure identifies
    // its reader.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> files = {
        {"png", testsupport::BuildPngArgb(37, 29, src.pixels)},
        {"interlaced png", testsupport::BuildPng(interlaced)},
        {"tga", testsupport::BuildTga(37, 29, src.pixels, testsupport::TgaSpec{})},
        {"tga rle top right-to-left", testsupport::BuildTga(37, 29, src.pixels, {true, true, true, true})},
        {"tga rle bottom 24-bit", testsupport::BuildTga(37, 29, src.pixels, {false, true, false, false})},
        {"tga top 24-bit", testsupport::BuildTga(37, 29, src.pixels, {false, false, true, false})},
        {"dds", testsupport::BuildDds(37, 29, src.pixels)},
    };
    // A source rectangle in the image, a target rectangle in the 64 × 64 surface, the filter and
    // the colour key.
    struct Case {
        plat::gpu::Rect source, dest;
        uint32_t filter, key;
    };
    // Covers the whole image stretched, a crop to an offset target, an unchanged size, point, none
    // with a crop, and box shrinking into a target inside the surface.
    const Case cases[] = {
        {{0, 0, 37, 29}, {0, 0, 64, 32}, d3dx::kFilterTriangle, 0xFF00FF00u},
        {{3, 2, 30, 21}, {5, 1, 40, 60}, d3dx::kFilterLinear, 0},
        {{0, 0, 37, 29}, {0, 0, 37, 29}, d3dx::kFilterTriangle, 0xFF00FF00u},
        {{1, 1, 20, 20}, {2, 3, 50, 40}, d3dx::kFilterPoint, 0xFF00FF00u},
        {{4, 4, 37, 29}, {0, 0, 64, 64}, d3dx::kFilterNone, 0},
        {{0, 0, 37, 29}, {10, 10, 25, 20}, d3dx::kFilterBox, 0},
    };
    plat::gpu::DeviceTexture* texture = nullptr;
    ASSERT_EQ(device_->CreateTexture(64, 64, 1, 0, plat::gpu::kFmtA8R8G8B8, plat::gpu::kPoolManaged, &texture),
              plat::gpu::kOk);
    plat::gpu::DeviceSurface* surface = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &surface), plat::gpu::kOk);
    const plat::gpu::RasterImage& img = surface->Image();
    for (const auto& [kind, file] : files) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kind << " filter " << c.filter << " dest " << c.dest.right);
            // Fills the surface with 0xCD so that any write outside the target rectangle shows up
            // against 0xCDCDCDCD.
            std::fill(img.bits, img.bits + static_cast<size_t>(img.pitch) * 64, 0xCD);
            ASSERT_EQ(d3dx::LoadSurfaceFromFileInMemory(surface, nullptr, &c.dest, file.data(),
                                                        static_cast<uint32_t>(file.size()), &c.source, c.filter,
                                                        c.key, nullptr),
                      plat::gpu::kOk);
            // The reference path: decode the whole file, key it, then resample the source
            // rectangle to the target's size.
            ArgbImage keyed;
            ASSERT_TRUE(d3dx::DecodeImage(file.data(), static_cast<uint32_t>(file.size()), &keyed));
            d3dx::ApplyColorKey(&keyed, c.key);
            ArgbImage want;
            const uint32_t dw = static_cast<uint32_t>(c.dest.right - c.dest.left);
            const uint32_t dh = static_cast<uint32_t>(c.dest.bottom - c.dest.top);
            ASSERT_TRUE(d3dx::Resample(keyed, c.source, dw, dh, c.filter, &want));
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    uint32_t got = 0;
                    std::memcpy(&got, img.bits + y * img.pitch + x * 4, 4);
                    // Rectangles are half-open: right and bottom are excluded.
                    const bool inside = x >= c.dest.left && x < c.dest.right && y >= c.dest.top && y < c.dest.bottom;
                    const uint32_t expect =
                        inside ? want.At(static_cast<uint32_t>(x - c.dest.left), static_cast<uint32_t>(y - c.dest.top))
                               : 0xCDCDCDCDu;
                    ASSERT_EQ(got, expect) << x << "," << y;
                }
            }
        }
    }
    // A PNG or run-length TGA cut short fails as damaged data; a source rectangle outside the image is
    // refused.
    for (size_t f : {size_t{0}, size_t{4}}) {
        std::vector<uint8_t> cut = files[f].second;
        cut.resize(cut.size() / 2);
        EXPECT_EQ(d3dx::LoadSurfaceFromFileInMemory(surface, nullptr, nullptr, cut.data(),
                                                    static_cast<uint32_t>(cut.size()), nullptr, d3dx::kFilterTriangle,
                                                    0, nullptr),
                  plat::gpu::kErrXInvalidData)
            << files[f].first;
    }
    // One column wider than the 37-pixel image.
    const plat::gpu::Rect beyond{0, 0, 38, 29};
    EXPECT_EQ(d3dx::LoadSurfaceFromFileInMemory(surface, nullptr, nullptr, files[0].second.data(),
                                                static_cast<uint32_t>(files[0].second.size()), &beyond,
                                                d3dx::kFilterTriangle, 0, nullptr),
              plat::gpu::kErrInvalidCall);
    surface->Release();
    texture->Release();
}

}  // namespace
