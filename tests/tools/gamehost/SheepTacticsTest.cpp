// The sheep butler's game played from the left wall: the station takes the frame only where she stands
// on the ground at it, turns her to the right and presses MAGIC anew each time a swing may begin. Where
// the pens let out their next sheep is foreseen from each pen's count.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/sheep/Hituji_Start.h"
#include "tools/gamehost/SheepTactics.h"

namespace {

constexpr float kStation = 60.0f;

struct StationCase {
    const char* name;
    float x;
    uint8_t onGround;
    int32_t anim;  // even: facing right
    int32_t castFrames;
    uint8_t actionLock;
    uint16_t last;
    bool takes;
    uint16_t buttons;
};

constexpr StationCase kCases[] = {
    {"away_from_the_station", kStation + gamehost::SheepStation::kRoom + 1.0f, 1, 0, 0, 0, 0, false, 0},
    {"in_the_air", kStation, 0, 0, 0, 0, 0, false, 0},
    {"swinging_holds_nothing", kStation, 1, 0, 10, 1, 0, true, 0},
    {"locked_holds_nothing", kStation + 4.0f, 1, 0, 0, 1, 0, true, 0},
    {"facing_left_turns_right", kStation, 1, 1, 0, 0, 0, true, kButtonRight},
    {"facing_right_swings", kStation - 6.0f, 1, 0, 0, 0, 0, true, kButtonMagic},
    {"magic_held_is_let_go", kStation, 1, 0, 0, 0, kButtonMagic, true, 0},
    {"drifted_within_reach_swings", kStation + gamehost::SheepStation::kRoom, 1, 2, 0, 0, kButtonRight, true,
     kButtonMagic},
};

class SheepStationTest : public ::testing::TestWithParam<StationCase> {
  protected:
    void TearDown() override { player = cPlayer{}; }
};

TEST_P(SheepStationTest, ChoosesTheButtonsAtTheStation) {
    const StationCase& c = GetParam();
    player = cPlayer{};
    player.lastX = player.x = c.x;
    player.onGround = c.onGround;
    player.anim = c.anim;
    player.castFrames = c.castFrames;
    player.actionLock = c.actionLock;
    const gamehost::SheepStation station(kStation);
    uint16_t buttons = 0xffff;
    ASSERT_EQ(station.Buttons(c.last, &buttons), c.takes);
    if (c.takes) {
        EXPECT_EQ(buttons, c.buttons);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SheepStationTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StationCase>& info) { return info.param.name; });

TEST(SheepStationTarget, LiesAStandOffShortOfTheStationOutOfTheBlowsReach) {
    player = cPlayer{};
    player.lastY = 490.0f;
    const gamehost::SheepStation station(kStation);
    float x = 0.0f, y = 0.0f;
    ASSERT_TRUE(station.Target()(&x, &y));
    // The fight player stands its stand-off away from the target: at the station.
    EXPECT_FLOAT_EQ(x + gamehost::SheepStation::kStandOff, kStation);
    EXPECT_LT(y, player.lastY - 1000.0f);
    player = cPlayer{};
}

// A pen at (700, 440) letting out a sheep every `interval` frames of its count from `first` on.
struct PenCase {
    const char* name;
    int32_t frame;
    int32_t interval;
    int32_t first;
    std::vector<int> births;  // the frames (1: the next) the boxes are centred on, within the look ahead
};

const PenCase kPenCases[] = {
    {"mid_interval", 70, 24, 60, {2, 26, 50}},
    {"one_due_now", 72, 24, 60, {0, 24, 48}},
    {"none_before_its_first_frame", 40, 24, 60, {32, 56}},
    {"shut_pen", 70, 0, 60, {}},
};

class SheepPenTest : public ::testing::TestWithParam<PenCase> {
  protected:
    void TearDown() override { objectManager.objects.clear(); }
};

TEST_P(SheepPenTest, ForeseesEachBirthBesideThePen) {
    const PenCase& c = GetParam();
    Hituji_Start pen;
    pen.x = 700.0f;
    pen.y = 440.0f;
    pen.frame = c.frame;
    pen.param3 = c.interval;
    pen.param4 = c.first;
    objectManager.objects.push_back(&pen);
    std::vector<gamehost::FightPlayer::Foreseen> boxes;
    gamehost::SheepStation::ForeseePens(&boxes);
    objectManager.objects.clear();
    ASSERT_EQ(boxes.size(), c.births.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const gamehost::FightPlayer::Foreseen& b = boxes[i];
        // A frame either way of the birth, and a few after.
        EXPECT_EQ(b.from, std::max(1, c.births[i] - 1)) << i;
        EXPECT_GT(b.to, c.births[i]) << i;
        // Her centre is kept off the sheep born beside the pen, standing on the floor under it (her centre
        // at 490) or jumping low over it; a full jump's top (370) clears it.
        EXPECT_LT(b.left, 720.0f - 17.0f - 12.0f);
        EXPECT_GT(b.right, 720.0f + 17.0f + 12.0f);
        EXPECT_LT(b.top, 410.0f);
        EXPECT_GT(b.top, 370.0f);
        EXPECT_GT(b.bottom, 490.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SheepPenTest, ::testing::ValuesIn(kPenCases),
                         [](const ::testing::TestParamInfo<PenCase>& info) { return info.param.name; });

}  // namespace
