// The late-fight player climbing a thin ledge a full jump over her floor (three rows, as Lusha's arena
// spaces its ledges), by its own buttons on a stage of its own: from under the ledge and from beside
// it either way. Its plans must hold the jump long enough and come down on the ledge, not run on past
// it: a plan that sees her land a few pixels under a ledge's top lets the button go too soon, and one
// that lets her speed up in the air past her frame's limit jumps too late to reach it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/StageServices.h"
#include "game/core/cPlayer.h"
#include "tests/support/StageHarness.h"
#include "tools/gamehost/LateFightPlayer.h"

namespace {

using gamehost::LateFightPlayer;
using testsupport::StageHarness;

constexpr int32_t kThinLedge = 200;  // a ledge she stands on and jumps up through
constexpr int32_t kFloorRow = 11;
constexpr int32_t kLedgeRow = kFloorRow - 3;
constexpr int kFrames = 240;

struct ClimbCase {
    const char* name;
    int32_t start;     // her column on the floor
    int32_t from, to;  // the ledge's columns
};

class LateFightPlayerClimb : public ::testing::TestWithParam<ClimbCase> {};

TEST_P(LateFightPlayerClimb, SheJumpsOntoTheLedgeAndStaysOnIt) {
    const ClimbCase& c = GetParam();
    std::vector<std::string> rows(13, std::string(30, ' '));
    rows[static_cast<size_t>(kFloorRow)] = std::string(30, StageHarness::kSolid);
    rows[static_cast<size_t>(kFloorRow) + 1] = std::string(30, StageHarness::kSolid);
    rows[static_cast<size_t>(kFloorRow) - 1][static_cast<size_t>(c.start)] = StageHarness::kStart;
    StageHarness harness;
    harness.Load(rows);
    stageServices.playSe = [](const char*) {};
    stageServices.playVoice = [](const char*) {};
    stageServices.queueQuad = [](const StageQuad&) {};
    for (int32_t col = c.from; col <= c.to; ++col) harness.AddChip(kThinLedge, col, kLedgeRow);
    harness.Run(10);
    ASSERT_NE(player.onGround, 0);
    ASSERT_FLOAT_EQ(player.lastY + 30.0f, StageHarness::RowTop(kFloorRow)) << "she starts on the floor";

    LateFightPlayer keys;
    keys.StopShort(true);
    keys.LookAhead(96);
    keys.ExactJumps(true);
    keys.ExactLandings(true);
    keys.Runs(true);
    LateFightPlayer::Aim aim;
    aim.move = true;
    aim.goX = 0.5f * (StageHarness::CellX(c.from) + StageHarness::CellX(c.to));
    aim.climb = true;
    aim.goY = StageHarness::RowTop(kLedgeRow) - 30.0f;
    int landed = -1;
    for (int f = 0; f < kFrames; ++f) {
        harness.Frame(keys.Buttons(aim));
        if (landed < 0 && player.onGround != 0 && player.lastY < StageHarness::RowTop(kFloorRow) - 60.0f) landed = f;
    }
    EXPECT_GE(landed, 0) << "she never stood on the ledge; she is at (" << player.lastX << ", " << player.lastY << ")";
    EXPECT_NE(player.onGround, 0);
    EXPECT_FLOAT_EQ(player.lastY, aim.goY) << "she stays on the ledge";
    EXPECT_GT(player.lastX, StageHarness::CellX(c.from) - 20.0f - 12.0f);
    EXPECT_LT(player.lastX, StageHarness::CellX(c.to) + 20.0f + 12.0f);
}

INSTANTIATE_TEST_SUITE_P(Ledges, LateFightPlayerClimb,
                         ::testing::Values(ClimbCase{"underIt", 6, 4, 8}, ClimbCase{"besideItToTheRight", 6, 8, 11},
                                           ClimbCase{"besideItToTheLeft", 14, 7, 10},
                                           ClimbCase{"farFromIt", 3, 12, 15}),
                         [](const ::testing::TestParamInfo<ClimbCase>& info) { return std::string(info.param.name); });

}  // namespace
