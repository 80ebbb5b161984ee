// The late-fight player weighing a fall off a ledge against a hit to come, by its own buttons on a
// stage of its own: she stands near a ledge's end while the whole ledge, and the air over it, is
// foreseen to hurt from a frame to come on. Only a fall gets her away. With a fall cost she keeps to
// the ledge while the hit is far off and still falls in time; without it she falls at once.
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

// Its own names: the player's tests are compiled as one unit.
namespace fall {

constexpr int32_t kThinLedge = 200;
constexpr int32_t kFloorRow = 11;
constexpr int32_t kLedgeRow = kFloorRow - 3;
constexpr int32_t kLedgeFrom = 4;
constexpr int32_t kLedgeTo = 8;
constexpr int kHurtsAt = 90;      // the frame the ledge starts to hurt, counted from the first
constexpr int kFarOffCheck = 30;  // a frame where the hurt is still 60 frames off

struct FallCase {
    const char* name;
    float cost;
    bool onLedgeWhileFarOff;
};

class LateFightPlayerFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(LateFightPlayerFall, SheLeavesTheLedgeOnlyWhenTheHitIsNear) {
    const FallCase& c = GetParam();
    std::vector<std::string> rows(13, std::string(30, ' '));
    rows[static_cast<size_t>(kFloorRow)] = std::string(30, StageHarness::kSolid);
    rows[static_cast<size_t>(kFloorRow) + 1] = std::string(30, StageHarness::kSolid);
    rows[static_cast<size_t>(kLedgeRow) - 1][static_cast<size_t>(kLedgeTo - 1)] = StageHarness::kStart;
    StageHarness harness;
    harness.Load(rows);
    stageServices.playSe = [](const char*) {};
    stageServices.playVoice = [](const char*) {};
    stageServices.queueQuad = [](const StageQuad&) {};
    for (int32_t col = kLedgeFrom; col <= kLedgeTo; ++col) harness.AddChip(kThinLedge, col, kLedgeRow);
    harness.Run(10);
    const float onLedge = StageHarness::RowTop(kLedgeRow) - 30.0f;
    ASSERT_NE(player.onGround, 0);
    ASSERT_FLOAT_EQ(player.lastY, onLedge) << "she starts on the ledge";

    LateFightPlayer keys;
    keys.StopShort(true);
    keys.LookAhead(96);
    keys.ExactJumps(true);
    keys.ExactLandings(true);
    keys.Runs(true);
    keys.FallCost(c.cost);
    LateFightPlayer::Aim aim;  // nothing to do but keep unhurt
    for (int f = 0; f < kHurtsAt; ++f) {
        // From the ledge's height up, across the whole stage: no jump and no run along it gets away.
        keys.Foresee({{-1.0e6f, onLedge - 300.0f, 1.0e6f, onLedge + 20.0f, kHurtsAt - f, kHurtsAt - f + 200}});
        harness.Frame(keys.Buttons(aim));
        if (f == kFarOffCheck) {
            EXPECT_EQ(player.lastY == onLedge && player.onGround != 0, c.onLedgeWhileFarOff)
                << "60 frames before the hurt she is at (" << player.lastX << ", " << player.lastY << ")";
        }
    }
    EXPECT_GT(player.lastY, onLedge + 20.0f) << "she got away below the ledge in time";
}

INSTANTIATE_TEST_SUITE_P(Costs, LateFightPlayerFall,
                         ::testing::Values(FallCase{"weighed", 50000.0f, true}, FallCase{"free", 0.0f, false}),
                         [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

}  // namespace fall
}  // namespace
