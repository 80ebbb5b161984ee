// The heap allocations of the program's own frame, on the demo data set and the journey's keys: the
// title's frames allocate nothing; stage 1-1 played from its start to the door allocates only on the
// rare frames that do one-off work (a text converted on first sight, a picture made on first draw, the
// door's area load), never frame after frame; and once she stands still every frame allocates nothing.
// The counter must see the stage's load, so the test cannot pass on a counter that counts nothing. The
// device draws on one thread, the counted one, so the rasterizer's work is in the count too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "game/app/GameMain.h"
#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "platform/gpu/Device.h"
#include "platform/input/Input.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/TempDir.h"
#include "tests/support/SharedDemoData.h"
#include "tools/alloccount/AllocationCounter.h"
#include "tools/gamehost/DemoJourney.h"

namespace {

using ::testing::Each;

class FrameAllocations : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(alloccount::Install()) << "allocations cannot be counted in this build";
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir_.Path()));
        const std::string script = dir_ / "input.txt";
        std::ofstream(script) << gamehost::TitleStartScript();
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), script));
        // One render thread: the frame's drawing runs on this thread, where it is counted, and the
        // rasterizer's per-thread buffers are made in the first frames rather than whenever a band
        // worker happens to take a band.
        Vela3D::GetDevice()->SetRenderThreads(1);
    }
    void TearDown() override {
        gamehost::HoldButtons(0);
        program_.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
    }

    // One frame of the program's loop; its allocations.
    uint64_t Step() {
        const uint64_t before = alloccount::ThreadAllocations();
        EXPECT_TRUE(Vela::MessageLoop(false)) << frame_;
        GameFrame();
        ++frame_;
        return alloccount::ThreadAllocations() - before;
    }

    testsupport::TempFolder dir_;
    testsupport::InProcessProgram program_;
    int frame_ = 0;
};

TEST_F(FrameAllocations, SteadyTitleAndStageFramesAllocateNothing) {
    // The title's first frame finishes the start-up (as gamebench counts it); from there on until
    // the script decides on the start, nothing to load and nothing to allocate.
    Step();
    std::vector<uint64_t> title;
    while (frame_ < gamehost::kTitleDecideFrame) {
        title.push_back(Step());
        ASSERT_EQ(sceneId, 0);
    }
    EXPECT_THAT(title, Each(0u)) << "the title's frames, from its second on";
    // The start's fade, then the frame that loads stage 1-1: the counter sees its work.
    uint64_t loading = 0;
    while (sceneId == 0 && frame_ < gamehost::kTitleDecideFrame + 100) loading += Step();
    ASSERT_EQ(sceneId, 5) << "the title's start leads into stage 1-1";
    EXPECT_GT(loading, 1000u) << "the stage's load allocates: the counter counts";

    // Stage 1-1 as the journey plays it, up to the door into area 2. One-off work may allocate on a
    // frame here and there; a frame's own work may not, so nearly every frame allocates nothing.
    plat::input::ClearScript();
    gamehost::StageOnePlayer one;
    std::vector<uint64_t> play;
    while (areaInfo.area == 1 && !HasFatalFailure() && play.size() < 1500) {
        gamehost::HoldButtons(one.Buttons());
        play.push_back(Step());
        ASSERT_EQ(stagePlay.miss, 0) << "frame " << frame_;
    }
    ASSERT_EQ(areaInfo.area, 2) << "through the door";
    const uint64_t doorLoad = play.back();
    play.pop_back();
    EXPECT_GT(doorLoad, 0u) << "the door's frame loads area 2";
    ASSERT_GT(play.size(), 300u);
    const auto allocating = std::count_if(play.begin(), play.end(), [](uint64_t n) { return n != 0; });
    EXPECT_LE(allocating, static_cast<std::ptrdiff_t>(play.size() / 25))
        << allocating << " of " << play.size() << " frames of area 1 allocated";

    // Standing still in area 2 once what she sees has been drawn: not one allocation in any frame.
    gamehost::HoldButtons(0);
    for (int i = 0; i < 30; ++i) Step();
    std::vector<uint64_t> standing;
    for (int i = 0; i < 120 && !HasFatalFailure(); ++i) {
        standing.push_back(Step());
        ASSERT_EQ(stagePlay.miss, 0);
        ASSERT_EQ(sceneId, 5);
    }
    EXPECT_THAT(standing, Each(0u)) << "area 2's frames while she stands";
}

}  // namespace
