// The background layers: parallax offsets for camera and player positions per background set, the
// wrap-around quads, the auto-scroll drift and the alpha pulses.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

namespace {

using Quad = StageQuad;

// Each test shares the globals areaInfo, gameCamera, player and stagePlay with the code under
// test. ComposeBackground reads these and writes back into areaInfo, and its results persist from
// one call to the next.
class BackgroundTest : public ::testing::Test {
  protected:
    // The globals are value-initialised before each test so that offsets, spans and pulse alphas
    // left by an earlier test cannot shift the expected numbers. mapBase is not reset here; Area
    // overwrites only its width and height.
    void SetUp() override {
        areaInfo = cAreaInfo{};
        gameCamera = cGameCamera{};
        player = cPlayer{};
        stagePlay = cStagePlay{};
    }
    // A map of w x h pixels with background set `set`, the camera following.
    void Area(int32_t set, int32_t w, int32_t h) {
        // Loading the set does not fill the spans: bgSpanMiddleW is still zero right after this,
        // and the spans are filled only once Compose has run.
        LoadStageBackground(set);
        mapBase.width = w;
        mapBase.height = h;
    }
    // One call is one frame: it appends that frame's quads and moves the stored offsets. Repeated
    // calls therefore advance drift and alpha pulses frame by frame.
    std::vector<Quad> Compose() {
        std::vector<Quad> quads;
        mapBase.ComposeBackground(&quads);
        return quads;
    }
};

// Each field is compared with float tolerance, and the label names the failing rectangle.
void ExpectRect(const StageRect& r, float x, float y, float w, float h, const char* what) {
    EXPECT_FLOAT_EQ(r.x, x) << what;
    EXPECT_FLOAT_EQ(r.y, y) << what;
    EXPECT_FLOAT_EQ(r.w, w) << what;
    EXPECT_FLOAT_EQ(r.h, h) << what;
}

// The expected offsets are 0.2, 0.4 and 0.6 of the player's x for back, middle and front. For
// example, 1000 gives 200, 400 and 600. Positions outside 360..1960 are held at the bound: 200
// gives 0.6*360 = 216, and 3000 gives 0.6*1960 = 1176.
TEST_F(BackgroundTest, FollowParallaxFromThePlayersX) {
    struct Case {
        float px;
        float back, middle, front;
    };
    // Map 2400 wide: the layers follow between 360 and W - 440 = 1960.
    const Case cases[] = {
        {200, 72, 144, 216}, {360, 5, 6, 7}, {1000, 200, 400, 600}, {1960, 5, 6, 7}, {3000, 392, 784, 1176},
    };
    for (const Case& c : cases) {
        // The offsets are preset on every pass because the two cases exactly at a bound expect
        // them untouched; otherwise the previous case's values would show through.
        areaInfo.bgBackU = 5;  // 360 and W - 440 themselves leave the offsets alone
        areaInfo.bgMiddleU = 6;
        areaInfo.bgFrontU = 7;
        Area(0, 2400, 640);
        player.lastX = c.px;
        const auto quads = Compose();
        EXPECT_FLOAT_EQ(areaInfo.bgBackU, c.back) << c.px;
        EXPECT_FLOAT_EQ(areaInfo.bgMiddleU, c.middle) << c.px;
        EXPECT_FLOAT_EQ(areaInfo.bgFrontU, c.front) << c.px;
        // The layers come out back, middle, front, each opaque white and covering the full 800x600
        // screen. The back quad's source x is the freshly stored offset.
        ASSERT_EQ(quads.size(), 3u);
        EXPECT_EQ(quads[0].slot, cMapBase::kBackSlot);
        EXPECT_EQ(quads[1].slot, cMapBase::kMiddleSlot);
        EXPECT_EQ(quads[2].slot, cMapBase::kFrontSlot);
        for (const Quad& q : quads) {
            EXPECT_EQ(q.color, 0xFFFFFFFFu);
            ExpectRect(q.dst, 0, 0, 800, 600, "whole screen");
        }
        EXPECT_FLOAT_EQ(quads[0].src.x, c.back);
    }
    // The look-ahead counts as part of the position.
    Area(0, 2400, 640);
    // With a look-ahead of 100, the position is 900 + 100 = 1000, so the front offset becomes
    // 0.6*1000 = 600.
    player.lastX = 900;
    gameCamera.lookAhead = 100;
    Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontU, 600.0f);
}

TEST_F(BackgroundTest, FollowParallaxWrapsAtTheImageWidth) {
    Area(10, 8000, 640);
    // Set 10's images are 2048 wide: the front offset 0.6*3600 = 2160 wraps to 112. The middle
    // (1440) and back (720) stay below 2048 and are unchanged.
    player.lastX = 3600;  // front 2160 -> 112
    Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontU, 112.0f);
    EXPECT_FLOAT_EQ(areaInfo.bgMiddleU, 1440.0f);
    EXPECT_FLOAT_EQ(areaInfo.bgBackU, 720.0f);
}

TEST_F(BackgroundTest, PastU1248TheLayerWrapsInTwoQuads) {
    Area(0, 2400, 640);
    // With auto-scroll at speed 0, the offsets set by hand reach the quads unchanged.
    gameCamera.mode = cGameCamera::kAutoScroll;  // no follow step, no drift at speed 0
    areaInfo.bgBackU = 1500;
    areaInfo.bgBackV = 100;
    areaInfo.bgMiddleU = 1248;
    // The back layer at 1500 needs 800 columns, but only 2048 - 1500 = 548 remain. It is drawn as
    // 548 columns from 1500 followed by 252 from column 0, both at V 100. The middle at 1248 ends
    // exactly at 2048 and stays a single quad, so 4 quads in all.
    const auto quads = Compose();
    ASSERT_EQ(quads.size(), 4u);
    ExpectRect(quads[0].src, 1500, 100, 548, 600, "back, right part of the image");
    ExpectRect(quads[0].dst, 0, 0, 548, 600, "back, left of the screen");
    ExpectRect(quads[1].src, 0, 100, 252, 600, "back, left part of the image");
    ExpectRect(quads[1].dst, 548, 0, 252, 600, "back, right of the screen");
    ExpectRect(quads[2].src, 1248, 0, 800, 600, "middle at 1248: one quad");
    EXPECT_EQ(quads[2].slot, cMapBase::kMiddleSlot);
}

TEST_F(BackgroundTest, VerticalMappingFollowsTheCamera) {
    // The expected values read the position as camera y + 40, so -40 maps to 0 and 1160 maps to
    // 1200. The range 424 is 1024 - 600.
    Area(0, 2400, 640);  // images 1024 high, taller than the map
    gameCamera.y = -40;
    Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontV, 384.0f);  // (0 + 1024 - 640) * 424 / 424
    EXPECT_FLOAT_EQ(areaInfo.bgBackV, 384.0f);
    EXPECT_FLOAT_EQ(areaInfo.bgMiddleV, 384.0f * 424.0f / 1024.0f);  // the middle divides by the height
    EXPECT_EQ(areaInfo.bgSpanFrontH, 1024);
    EXPECT_EQ(areaInfo.bgSpanMiddleH, 1024);

    // On a 3000-high map, the front divides by 3000 - 600 = 2400 and the middle by the map height.
    // Camera positions past either end clamp the front V to 0..424.
    Area(0, 2400, 3000);  // a tall map: the image is the smaller
    gameCamera.y = 1160;
    Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontV, 1200.0f * 424.0f / 2400.0f);
    EXPECT_FLOAT_EQ(areaInfo.bgMiddleV, 1200.0f * 424.0f / 3000.0f);
    gameCamera.y = 5000;
    Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontV, 424.0f);  // clamped
    gameCamera.y = -500;
    Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontV, 0.0f);
}

TEST_F(BackgroundTest, MiddleSpanStartsAtZeroAndTakesTheImageWhenTheMapIsNarrower) {
    Area(60, 1600, 640);
    EXPECT_EQ(areaInfo.bgSpanMiddleW, 0);
    Compose();
    EXPECT_EQ(areaInfo.bgSpanMiddleW, 2048);
    EXPECT_EQ(areaInfo.bgSpanBackW, 2048);
    // areaInfo is cleared after Area so that spans filled by the previous Compose cannot carry
    // over; Area itself leaves them alone.
    Area(60, 4000, 4000);
    areaInfo = cAreaInfo{};
    Compose();
    EXPECT_EQ(areaInfo.bgSpanMiddleW, 0);
    EXPECT_EQ(areaInfo.bgSpanBackW, 1024);
}

TEST_F(BackgroundTest, Set89DriftsWhileThePlayerStandsStill) {
    Area(89, 2400, 640);
    areaInfo.bgBackU = 2040;
    // Three frames from a still player: front 27 is 9 per frame and middle 42 is 14 per frame.
    // Back goes 2040 + 3*20 = 2100, which wraps to 52.
    for (int i = 0; i < 3; ++i) Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontU, 27.0f);
    EXPECT_FLOAT_EQ(areaInfo.bgMiddleU, 42.0f);
    EXPECT_FLOAT_EQ(areaInfo.bgBackU, 52.0f);  // 2100 wrapped by 2048
}

TEST_F(BackgroundTest, Set51HoldsItsBackLayerAt100) {
    Area(51, 2400, 640);
    player.lastX = 1000;
    Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgBackU, 100.0f);
    // The player at 1000 would give 600 under follow parallax, but the front stays at 0.
    EXPECT_FLOAT_EQ(areaInfo.bgFrontU, 0.0f);  // no follow parallax for set 51
}

TEST_F(BackgroundTest, Set100MapsTheCameraAcrossItsNarrowImages) {
    Area(100, 4000, 640);
    gameCamera.x = 1560;
    // The camera at 1560 is position 1600, and 1600*565/3200 = 282.5 for back and front. The
    // middle's 1600*1248/3200 = 624 is clamped to 565. No middle quad is emitted.
    auto quads = Compose();
    // (1600) * (1365 - 800) / (4000 - 800) = 282.5; the middle (2048 wide): 1600 * 1248 / 3200 clamped.
    EXPECT_FLOAT_EQ(areaInfo.bgBackU, 282.5f);
    EXPECT_FLOAT_EQ(areaInfo.bgFrontU, 282.5f);
    EXPECT_FLOAT_EQ(areaInfo.bgMiddleU, 565.0f);
    ASSERT_EQ(quads.size(), 2u);  // the back layer alone, then the front
    EXPECT_EQ(quads[0].slot, cMapBase::kBackSlot);
    ExpectRect(quads[0].src, 282.5f, 0, 800, 600, "back, at the V of the frame before");
    EXPECT_EQ(quads[1].slot, cMapBase::kFrontSlot);

    // A map narrower than the image maps through the image's span.
    Area(100, 1000, 640);
    gameCamera.x = -40;
    Compose();
    // The camera at -40 maps to 0, so U = 365*565/565 = 365.
    EXPECT_FLOAT_EQ(areaInfo.bgBackU, 365.0f);  // (0 + 1365 - 1000) * 565 / (1365 - 800)
}

TEST_F(BackgroundTest, Set70ScrollsVerticallyWithWrapAndPulses) {
    Area(70, 1600, 4000);
    player.lastY = 1000;  // V = 0.6, 0.4, 0.2 of it
    gameCamera.x = 360;
    // The player's y of 1000 gives front, middle and back V of 600, 400 and 200. The camera at 360
    // maps to 400. The front at V 600 needs 600 rows but only 424 remain before 1024, so it splits
    // 424 + 176.
    const auto quads = Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontV, 600.0f);
    EXPECT_FLOAT_EQ(areaInfo.bgMiddleV, 400.0f);
    EXPECT_FLOAT_EQ(areaInfo.bgBackV, 200.0f);
    // Horizontal mapping: (400) * (1024 - 800) / (1600 - 800) = 112.
    EXPECT_FLOAT_EQ(areaInfo.bgBackU, 112.0f);
    ASSERT_EQ(quads.size(), 4u);  // back and middle one quad each, the front past 424 in two
    EXPECT_EQ(quads[0].slot, cMapBase::kBackSlot);
    ExpectRect(quads[0].src, 112, 200, 800, 600, "back");
    EXPECT_EQ(quads[1].slot, cMapBase::kMiddleSlot);
    EXPECT_EQ(quads[1].color >> 24, 102u);  // pulse 100 -> 102
    EXPECT_EQ(quads[2].slot, cMapBase::kFrontSlot);
    ExpectRect(quads[2].src, 112, 600, 800, 424, "front, bottom of the image");
    ExpectRect(quads[2].dst, 0, 0, 800, 424, "front, top of the screen");
    ExpectRect(quads[3].src, 112, 0, 800, 176, "front, top of the image");
    ExpectRect(quads[3].dst, 0, 424, 800, 176, "front, rest of the screen");
    EXPECT_EQ(quads[3].color >> 24, 101u);  // second pulse: steps of 1

    player.lastY = 100;
    // A y of 100 is held at 360, giving 0.6*360 = 216.
    Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontV, 216.0f);
    player.lastY = 3900;  // beyond H - 440: held at 3560 * 0.6 = 2136, wrapped below 1024
    // The camera at 5000 pushes U past 1024 - 800, so it is clamped to 224.
    gameCamera.x = 5000;
    Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontV, 2136.0f - 2048.0f);
    EXPECT_FLOAT_EQ(areaInfo.bgBackU, 224.0f);  // clamped
}

TEST_F(BackgroundTest, PulsesTurnAtTheirBounds) {
    Area(61, 2400, 640);
    std::vector<int> alphas;
    // Set 61's middle alpha rises by 2 from 100, reaching 250 on the 75th frame ((250 - 100) / 2 =
    // 75). It then falls; none of the later frames draws an alpha below 102.
    for (int i = 0; i < 160; ++i) {
        const auto quads = Compose();
        ASSERT_EQ(quads.size(), 3u);
        alphas.push_back(static_cast<int>(quads[1].color >> 24));
    }
    // 100 -> up by 2 to 250, then down to 100, then up again.
    EXPECT_EQ(alphas[0], 102);
    EXPECT_EQ(alphas[74], 250);
    EXPECT_EQ(alphas[75], 248);
    EXPECT_EQ(*std::min_element(alphas.begin() + 75, alphas.end()), 102);
    EXPECT_EQ(*std::max_element(alphas.begin(), alphas.end()), 250);

    // World 5's front layer pulses down to 50.
    areaInfo = cAreaInfo{};
    // areaInfo is cleared first so the world is the only carried value; the front layer is the
    // last quad.
    areaInfo.world = 5;
    Area(50, 2400, 640);
    int lowest = 255;
    for (int i = 0; i < 300; ++i) {
        const auto quads = Compose();
        lowest = std::min(lowest, static_cast<int>(quads.back().color >> 24));
    }
    EXPECT_EQ(lowest, 52);
}

TEST_F(BackgroundTest, AutoScrollDriftsAtTheParallaxRatesUnlessFrozen) {
    Area(0, 2400, 640);
    gameCamera.mode = cGameCamera::kAutoScroll;
    gameCamera.scrollSpeed = 2.0f;
    gameCamera.scrollAngle = 0;
    // At speed 2 and angle 0, the layers move 0.6, 0.4 and 0.2 of the speed per frame, giving 1.2,
    // 0.8 and 0.4.
    Compose();
    EXPECT_FLOAT_EQ(areaInfo.bgFrontU, 1.2f);
    EXPECT_FLOAT_EQ(areaInfo.bgMiddleU, 0.8f);
    EXPECT_FLOAT_EQ(areaInfo.bgBackU, 0.4f);
    for (int which = 0; which < 3; ++which) {
        // The freeze flags are cleared on each pass so that only one of pause, event lock or
        // stopped camera is set at a time. Each flag alone must keep the front at 1.2.
        stagePlay = cStagePlay{};
        gameCamera.stopped = 0;
        if (which == 0) stagePlay.pauseOpen = 1;
        if (which == 1) stagePlay.eventLock = 1;
        if (which == 2) gameCamera.stopped = 1;
        Compose();
        EXPECT_FLOAT_EQ(areaInfo.bgFrontU, 1.2f) << which;
    }
}

TEST_F(BackgroundTest, ALongAutoScrollKeepsTheOffsetsWithinTheImage) {
    Area(0, 2400, 640);
    gameCamera.mode = cGameCamera::kAutoScroll;
    gameCamera.scrollSpeed = 8.0f;
    // An angle of 32768 runs the drift leftward. After 5000 frames at 4.8 per frame, the front has
    // passed the 2048 width many times. Every split quad must still stay within 0..2048.
    for (int32_t angle : {0, 32768}) {  // right, then left
        gameCamera.scrollAngle = angle;
        for (int i = 0; i < 5000; ++i) {
            const auto quads = Compose();
            for (const Quad& q : quads) {
                ASSERT_GE(q.src.x, 0.0f) << i;
                ASSERT_GE(q.src.w, 0.0f) << i;
                ASSERT_LE(q.src.x + q.src.w, 2048.0f) << i;
            }
        }
        EXPECT_LT(areaInfo.bgFrontU, 2048.0f);
        EXPECT_GE(areaInfo.bgFrontU, 0.0f);
    }
}

}  // namespace
