// Frame pacing on a scripted clock: sleep all but the last millisecond, spin the rest, never make up
// a late frame, and count the frames of each second.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Vela.h"
#include "platform/win/Clock.h"

namespace {

// A clock whose counter moves only when the test (or a sleep) moves it, plus one tick per read so
// that the spin ends; it records every sleep.
class ScriptedClock : public plat::win::IClock {
  public:
    int64_t now = 0;
    int64_t reads = 0;
    std::vector<uint32_t> sleeps;
    int64_t Counter() override {
        ++reads;
        return now++;
    }
    int64_t Frequency() override { return 1000000; }  // 1 tick = 1 us
    void Sleep(uint32_t ms) override {
        sleeps.push_back(ms);
        now += static_cast<int64_t>(ms) * 1000;
    }
};

class PacingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::win::SetClock(&clock);
        Vela::SetFrameRate(60);
        Vela::ResetFramePacing();
    }
    void TearDown() override { plat::win::SetClock(nullptr); }
    ScriptedClock clock;
};

TEST_F(PacingTest, SleepsAllButTheLastMillisecondThenSpinsToThePeriod) {
    // Period = 1000000 / 60 = 16666 ticks. Right after the stamp the wait is 16 ms: sleep 15, spin.
    const int64_t start = clock.now;
    Vela::SyncFrame();
    ASSERT_EQ(clock.sleeps, std::vector<uint32_t>{15});
    EXPECT_GE(clock.now - start, 16666);
    EXPECT_LT(clock.now - start, 16666 + 10);
}

TEST_F(PacingTest, RemainingWaitDecidesBetweenSleepAndSpin) {
    struct Case {
        int64_t remainingUs;
        std::vector<uint32_t> sleeps;
    };
    const Case cases[] = {
        {3500, {2}},              // 3 ms left: sleep 2, spin about 1
        {3000, {2}}, {2999, {}},  // 2 ms or less: spun entirely
        {2000, {}},  {500, {}},
    };
    for (const Case& c : cases) {
        Vela::ResetFramePacing();
        const int64_t stamp = clock.now - 1;  // ResetFramePacing read the counter once
        clock.now = stamp + 16666 - c.remainingUs;
        clock.sleeps.clear();
        Vela::SyncFrame();
        EXPECT_EQ(clock.sleeps, c.sleeps) << "remaining " << c.remainingUs;
        EXPECT_GE(clock.now - stamp, 16666) << "remaining " << c.remainingUs;
    }
}

TEST_F(PacingTest, LateFrameIsNotMadeUp) {
    // The frame took 40 ms: no wait at all, and the next period starts when the late frame ended.
    clock.now += 40000;
    Vela::SyncFrame();
    EXPECT_TRUE(clock.sleeps.empty());
    const int64_t lateEnd = clock.now;
    clock.sleeps.clear();
    Vela::SyncFrame();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0], 15u);
    EXPECT_GE(clock.now - lateEnd, 16666);
}

TEST_F(PacingTest, FrameRateZeroOnlyYields) {
    Vela::SetFrameRate(0);
    for (int i = 0; i < 3; ++i) Vela::SyncFrame();
    EXPECT_EQ(clock.sleeps, (std::vector<uint32_t>{0, 0, 0}));
}

TEST_F(PacingTest, CountsFramesOncePerSecond) {
    EXPECT_EQ(Vela::GetFramesPerSecond(), 0u);
    // Sixty paced frames end just before the second is full; the 61st starts after it and closes
    // the second, counting itself in it.
    for (int i = 0; i < 60; ++i) Vela::SyncFrame();
    EXPECT_EQ(Vela::GetFramesPerSecond(), 0u);
    Vela::SyncFrame();
    EXPECT_EQ(Vela::GetFramesPerSecond(), 61u);
}

}  // namespace
