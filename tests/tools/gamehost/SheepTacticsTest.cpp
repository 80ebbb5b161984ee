// The sheep butler's game played from the left wall: the station takes the frame only where she stands
// on the ground at it, turns her to the right and presses MAGIC anew each time a swing may begin.
#include <gtest/gtest.h>

#include "game/core/GameInput.h"
#include "game/core/cPlayer.h"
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

}  // namespace
