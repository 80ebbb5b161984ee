// The screen wipe: every mode's quads (screen rectangle, sheet rectangle, alpha) and its state over
// the frames that matter, read back from the real sprite batch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CSprite2D.h"
#include "engine/graphics/CTexture.h"
#include "game/core/Wipe.h"
#include "tests/engine/graphics/BatchFixture.h"

namespace {

// The wipe sheet's size: its cells reach down to 900 pixels and the growing shape right beyond 800.
constexpr float kSheetW = 1024.0f, kSheetH = 1024.0f;

// One decoded quad: where it lands on the 800x600 screen, which sheet pixels it reads, and its
// 0-255 alpha taken from the top byte of the vertex colour.
struct Quad {
    SpriteRect dst, src;
    int32_t alpha;
};

// Exact float comparison is enough here: screen positions come out as whole pixels, and scaling by
// 1024, a power of two, is exact in float.
bool operator==(const SpriteRect& a, const SpriteRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::string Show(const Quad& q) {
    auto r = [](const SpriteRect& s) {
        return "(" + std::to_string(s.x) + "," + std::to_string(s.y) + "," + std::to_string(s.w) + "," +
               std::to_string(s.h) + ")";
    };
    return r(q.dst) + " from " + r(q.src) + " alpha " + std::to_string(q.alpha);
}

class WipeTest : public batchtest::BatchFixture {
  protected:
    void SetUp() override {
        BatchFixture::SetUp();
        // With no texel offset, Run can multiply the queued UVs by the sheet size and get back the
        // sheet rectangles the cases list.
        VelaTexture::SetTexelOffset(0.0f);
        sheet = VelaTexture::Create(static_cast<uint32_t>(kSheetW), static_cast<uint32_t>(kSheetH), 14);
        sprite = VelaSprite::Create(600 * 6, 1, false);
        ASSERT_TRUE(sheet && sprite);
        VelaSprite::SetTexture(sprite, 0, sheet);
        SetWipeSprite(sprite);
        // Starting with mode 0 gives each test a known mode, counter and alpha.
        StartWipe(0);
    }
    void TearDown() override {
        // The wipe lets go of the sprite before it is released, so it is never left holding the
        // freed sprite.
        SetWipeSprite(nullptr);
        VelaSprite::Release(sprite);
        VelaTexture::Release(sheet);
        BatchFixture::TearDown();
    }
    // Draws `frames` frames and returns the quads of the last one.
    std::vector<Quad> Run(int frames) {
        // Begin comes before every DrawWipe, so only the last frame's vertices stay queued. A
        // frames value of 0 or below still draws that one frame.
        for (int i = 1; i < frames; ++i) {
            VelaSprite::Begin(sprite);
            DrawWipe();
        }
        VelaSprite::Begin(sprite);
        DrawWipe();
        const std::vector<PrimitiveVertex2D> v = Queued(sprite);
        EXPECT_EQ(v.size() % 6, 0u);
        std::vector<Quad> out;
        // Each quad is six vertices: the first is the top-left corner and the third the
        // bottom-right. The bound stops at the last whole quad, and the size check above flags a
        // partial one.
        for (size_t i = 0; i + 5 < v.size(); i += 6) {
            const PrimitiveVertex2D& tl = v[i];
            const PrimitiveVertex2D& br = v[i + 2];
            // The test requires RGB to be white, so quads differ only in alpha.
            EXPECT_EQ(v[i].color & 0x00FFFFFFu, 0x00FFFFFFu);
            EXPECT_FLOAT_EQ(tl.z, 32767.0f / 65535.0f);
            const float u0 = tl.uv[0][0] * kSheetW, v0 = tl.uv[0][1] * kSheetH;
            // The batch places corners half a pixel up and left, on pixel centres.
            out.push_back({{tl.x + 0.5f, tl.y + 0.5f, br.x - tl.x, br.y - tl.y},
                           {u0, v0, br.uv[0][0] * kSheetW - u0, br.uv[0][1] * kSheetH - v0},
                           static_cast<int32_t>(tl.color >> 24)});
        }
        return out;
    }
    static void ExpectQuads(const std::vector<Quad>& got, const std::vector<Quad>& want) {
        // An ASSERT here returns only from this helper, so the calling test still goes on to check
        // its counter and alpha.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(got[i].dst == want[i].dst && got[i].src == want[i].src &&
                        got[i].alpha == want[i].alpha)
                << "quad " << i << ": got " << Show(got[i]) << ", want " << Show(want[i]);
        }
    }

    CTexture* sheet = nullptr;
    CSprite2D* sprite = nullptr;
};

constexpr SpriteRect kScreen{0, 0, 800, 600};
constexpr SpriteRect kBlack{0, 0, 50, 50};
constexpr SpriteRect kPicture1{0, 300, 400, 300};
constexpr SpriteRect kPicture2{0, 600, 400, 300};
constexpr SpriteRect kClosing2{400, 300, 50, 50};
constexpr SpriteRect kStripe{0, 0, 20, 20};

// Mode 5 once every stripe has closed.
std::vector<Quad> AllStripes() {
    std::vector<Quad> q;
    // There are 42 full-height stripes, each 20 wide, from x = -20 (k = 0) to x = 800 (k = 41).
    for (int k = 0; k <= 41; ++k) q.push_back({{20.0f * k - 20, 0, 20, 600}, kStripe, 255});
    return q;
}

struct Case {
    const char* name;
    int32_t mode;
    int frames;
    std::vector<Quad> quads;
    int32_t counter;
    int32_t alpha;  // wipeAlpha after the frame
};

TEST_F(WipeTest, EachModeQueuesItsQuadsOverItsFrames) {
    std::vector<Quad> stripes59 = AllStripes();
    // At frame 59 the last stripe is still growing: it sits at x = 791 and is 38 wide, where the
    // closed stripe is at 800 and 20 wide.
    stripes59.back() = {{791, 0, 38, 600}, kStripe, 255};
    // Rates traced from the table. Fade in drops 10 per frame (255 - 10 x 25 = 5, clamped to 0 at
    // frame 26). Fade out adds 7 per frame to the quad while wipeAlpha stays 0 (7 x 36 = 252, then
    // 255 at 37). The growing shape gains 16 x 12 per frame from a half-size sheet rectangle, and
    // from frame 40 a band widens by 36 per frame (23 x 36 = 828 at 63). Pictures rise 10 per
    // frame, then the covering quad rises 10 per frame from frame 26.
    const std::vector<Case> cases = {
        {"fade in, first frame", 0, 1, {{kScreen, kBlack, 245}}, 1, 245},
        {"fade in, nearly clear", 0, 25, {{kScreen, kBlack, 5}}, 25, 5},
        {"fade in, clear at 26", 0, 26, {{kScreen, kBlack, 0}}, 26, 0},
        {"fade in, stays clear", 0, 40, {{kScreen, kBlack, 0}}, 40, 0},
        {"fade out, first frame", 1, 1, {{kScreen, kBlack, 7}}, 1, 0},
        {"fade out, nearly black", 1, 36, {{kScreen, kBlack, 252}}, 36, 0},
        {"fade out, black at 37", 1, 37, {{kScreen, kBlack, 255}}, 37, 0},
        {"fade out, stays black", 1, 90, {{kScreen, kBlack, 255}}, 90, 0},
        {"grow, first frame", 3, 1, {{{0, 0, 16, 12}, {400, 0, 8, 6}, 255}}, 1, 255},
        {"grow, before the band", 3, 39, {{{0, 0, 624, 468}, {400, 0, 312, 234}, 255}}, 1, 255},
        {"grow, band starts empty",
         3,
         40,
         {{{0, 0, 640, 480}, {400, 0, 320, 240}, 255}, {{0, 0, 0, 600}, kBlack, 255}},
         1,
         255},
        {"grow, band covers at 63",
         3,
         63,
         {{{0, 0, 1008, 756}, {400, 0, 504, 378}, 255}, {{0, 0, 828, 600}, kBlack, 255}},
         1,
         255},
        {"picture, first frame", 4, 1, {{kScreen, kPicture1, 10}, {kScreen, kBlack, 0}}, 1, 10},
        {"picture, nearly shown", 4, 25, {{kScreen, kPicture1, 250}, {kScreen, kBlack, 0}}, 25, 250},
        {"picture, shown at 26", 4, 26, {{kScreen, kPicture1, 255}, {kScreen, kBlack, 10}}, 26, 255},
        {"picture, black at 51", 4, 51, {{kScreen, kPicture1, 255}, {kScreen, kBlack, 255}}, 51, 255},
        {"stripes, first frame",
         5,
         1,
         {{{-12, 0, 4, 600}, kStripe, 255}, {{9, 0, 2, 600}, kStripe, 255}, {{30, 0, 0, 600}, kStripe, 255}},
         1,
         255},
        {"stripes, last one growing", 5, 59, stripes59, 59, 255},
        {"stripes, all closed at 60", 5, 60, AllStripes(), 60, 255},
        {"stripes, stay closed", 5, 75, AllStripes(), 75, 255},
        {"second picture, first frame", 6, 1, {{kScreen, kPicture2, 10}, {kScreen, kClosing2, 0}}, 1, 10},
        {"second picture, shown at 26",
         6,
         26,
         {{kScreen, kPicture2, 255}, {kScreen, kClosing2, 10}},
         26,
         255},
        {"second picture, black at 51",
         6,
         51,
         {{kScreen, kPicture2, 255}, {kScreen, kClosing2, 255}},
         51,
         255},
        {"no effect for mode 2", 2, 5, {}, 0, 255},
        {"no effect for mode 7", 7, 5, {}, 0, 255},
        {"no effect for a negative mode", -1, 5, {}, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts the wipe, so nothing carries over from the case before. Unknown modes
        // queue nothing and leave the counter at 0 and the alpha at 255, as StartWipe set them.
        StartWipe(c.mode);
        ExpectQuads(Run(c.frames), c.quads);
        EXPECT_EQ(wipeCounter, c.counter);
        EXPECT_EQ(wipeAlpha, c.alpha);
    }
}

TEST_F(WipeTest, RestartingTheGrowingShapeStartsItFromNothing) {
    // In the growing mode wipeOffsetX counts frames (50 after 50) while the counter holds at 1, so
    // only a restart brings the shape back to its 16 x 12 start.
    StartWipe(3);
    Run(50);
    EXPECT_EQ(wipeOffsetX, 50.0f);
    StartWipe(3);
    ExpectQuads(Run(1), {{{0, 0, 16, 12}, {400, 0, 8, 6}, 255}});
    EXPECT_EQ(wipeOffsetX, 1.0f);
}

TEST_F(WipeTest, FadeOutSetWithoutItsCounterResetSkipsItsFirstFrameReset) {
    // Setting the fields directly leaves the counter non-zero, so the first-frame reset does not
    // run. The counter goes from 10 to 11, the quad's alpha is 11 x 7 = 77, and wipeAlpha and
    // wipeOffsetX keep their values.
    wipeMode = 1;
    wipeCounter = 10;
    wipeAlpha = 99;
    wipeOffsetX = 3.0f;
    ExpectQuads(Run(1), {{kScreen, kBlack, 77}});
    EXPECT_EQ(wipeAlpha, 99);
    EXPECT_EQ(wipeOffsetX, 3.0f);
}

TEST_F(WipeTest, PictureOffsetsResetOnTheFirstFrameAndMoveThePictureAfterwards) {
    StartWipe(4);
    wipeOffsetX = 30.0f;  // cleared by the first frame
    ExpectQuads(Run(1), {{kScreen, kPicture1, 10}, {kScreen, kBlack, 0}});
    // Set after the first frame, these offsets move the picture's screen rectangle to (12, -8)
    // while its alpha goes on to 20. The covering quad stays put.
    wipeOffsetX = 12.0f;
    wipeOffsetY = -8.0f;
    ExpectQuads(Run(1), {{{12, -8, 800, 600}, kPicture1, 20}, {kScreen, kBlack, 0}});
}

TEST_F(WipeTest, FadeInAfterACoveringWipeStartsFromBlack) {
    // Whatever a covering wipe left behind after 80 frames, the fade in's first frame shows 245,
    // one step down from full black.
    for (int32_t mode : {1, 5}) {
        SCOPED_TRACE(mode);
        StartWipe(mode);
        Run(80);
        StartWipe(0);
        ExpectQuads(Run(1), {{kScreen, kBlack, 245}});
    }
}

TEST_F(WipeTest, StartingAWipeWritesAllOfItsState) {
    // Every field is set to a non-default value first, so the test shows that StartWipe writes
    // each one.
    wipeOffsetX = 5.0f;
    wipeOffsetY = 6.0f;
    wipeCounter = 7;
    wipeAlpha = 8;
    StartWipe(6);
    EXPECT_EQ(wipeMode, 6);
    EXPECT_EQ(wipeCounter, 0);
    EXPECT_EQ(wipeAlpha, 255);
    EXPECT_EQ(wipeOffsetX, 0.0f);
    EXPECT_EQ(wipeOffsetY, 0.0f);
}

TEST_F(WipeTest, WithoutItsSpriteTheWipeStillAdvances) {
    // With no sprite nothing is queued, yet three frames still move the counter to 3 and the alpha
    // to 255 - 3 x 10 = 225.
    SetWipeSprite(nullptr);
    StartWipe(0);
    for (int i = 0; i < 3; ++i) DrawWipe();
    EXPECT_EQ(wipeCounter, 3);
    EXPECT_EQ(wipeAlpha, 225);
    SetWipeSprite(sprite);
}

TEST_F(WipeTest, AFinishedWipeCounterDoesNotOverflow) {
    StartWipe(5);
    // From INT32_MAX - 1, the first frame reaches INT32_MAX and the next two keep it there instead
    // of wrapping. The stripes stay closed throughout.
    wipeCounter = INT32_MAX - 1;
    ExpectQuads(Run(3), AllStripes());
    EXPECT_EQ(wipeCounter, INT32_MAX);
}

// One frame through the device and its rasterizer: the growing shape with its band, then a half
// fade from black over a clear screen.
TEST_F(WipeTest, RenderedFramesShowTheShapeTheBandAndTheFade) {
    constexpr uint32_t kBackground = 0xFF3060C0u, kBlackCell = 0xFF000000u, kShape = 0xFF00FF00u;
    void* bits = nullptr;
    uint32_t pitch = 0;
    ASSERT_TRUE(sheet->Lock(nullptr, &bits, &pitch, nullptr, nullptr, nullptr));
    for (uint32_t y = 0; y < static_cast<uint32_t>(kSheetH); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bits) + y * pitch);
        // Columns from x = 400 on take the shape's colour and the rest are black. This matches the
        // shape's source at x = 400 and the black cell at the origin.
        for (uint32_t x = 0; x < static_cast<uint32_t>(kSheetW); ++x) row[x] = x >= 400 ? kShape : kBlackCell;
    }
    sheet->Unlock();
    Vela3D::SetAlphaTestEnable(true);
    Vela3D::SetFilterEnable(false);
    Vela3D::SetZBufferEnable(false);
    auto frame = [&]() {
        // Each frame ends the batch, clears to the background, renders the queued quads and reads
        // back the back buffer with alpha masked off.
        VelaSprite::End(sprite);
        EXPECT_TRUE(Vela3D::Clear(plat::gpu::kClearTarget, kBackground, 1.0f, 0));
        EXPECT_TRUE(Vela3D::BeginScene());
        Vela3D::SetBlendingType(1);
        VelaSprite::Rendering(sprite);
        Vela3D::EndScene();
        uint32_t w = 0, h = 0, format = 0;
        void* px = nullptr;
        uint32_t p = 0;
        EXPECT_TRUE(Vela3D::LockBackBuffer(&px, &p, &format, &w, &h));
        std::vector<uint32_t> out(static_cast<size_t>(w) * h);
        for (uint32_t y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(px) + y * p);
            for (uint32_t x = 0; x < w; ++x) out[y * w + x] = row[x] & 0x00FFFFFFu;
        }
        Vela3D::UnlockBackBuffer();
        // The pixel indices below assume rows 800 wide.
        EXPECT_EQ(w, 800u);
        return out;
    };

    // Frame 50 of the growing shape: the shape covers the screen, the band its first 360 pixels.
    StartWipe(3);
    for (int i = 0; i < 50; ++i) {
        VelaSprite::Begin(sprite);
        DrawWipe();
    }
    std::vector<uint32_t> px = frame();
    // After fifty frames the shape is 800 x 600, the whole screen, and the band is (50 - 40) x 36
    // = 360 wide: black left of x = 360, the shape colour right of it.
    EXPECT_EQ(px[100 * 800 + 10], 0u);
    EXPECT_EQ(px[599 * 800 + 359], 0u);
    EXPECT_EQ(px[100 * 800 + 361], kShape & 0xFFFFFFu);
    EXPECT_EQ(px[599 * 800 + 799], kShape & 0xFFFFFFu);

    // Frame 13 of the fade in: black at alpha 125 over the scene, about half of each channel left.
    StartWipe(0);
    for (int i = 0; i < 13; ++i) {
        VelaSprite::Begin(sprite);
        DrawWipe();
    }
    px = frame();
    // Frame 13 leaves alpha at 255 - 130 = 125, so each background channel keeps 130/255 of its
    // value, for example 0x30 x 130 / 255 = 24. The tolerance of 2 allows for rounding.
    for (uint32_t at : {0u, 300u * 800 + 400, 599u * 800 + 799}) {
        const uint32_t c = px[at];
        EXPECT_NEAR(static_cast<int>((c >> 16) & 0xFF), 0x30 * 130 / 255, 2);
        EXPECT_NEAR(static_cast<int>((c >> 8) & 0xFF), 0x60 * 130 / 255, 2);
        EXPECT_NEAR(static_cast<int>(c & 0xFF), 0xC0 * 130 / 255, 2);
    }
}

}  // namespace
