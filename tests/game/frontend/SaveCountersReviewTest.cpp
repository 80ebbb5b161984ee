// Save files whose counters stand at the ends of the int range (a damaged or edited file; the game
// writes none of these): each counter is held on load to what the game itself can write, and a coin,
// a pick-up, a purchase, a miss with its game over and a second of play, played through stage play's
// frame from there, give sane figures and write sane ones back. Before, 2147483647 money plus a coin
// was a signed overflow (the sanitised build stopped; the plain one's money went negative and the shop
// refused her), and money spent wrapped to a negative sum that counted as "spent nothing".
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/SaveCounters.h"
#include "game/core/SaveFolder.h"
#include "game/core/Scene.h"
#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/frontend/cShop.h"
#include "tests/support/StageHarness.h"
#include "tests/support/TempDir.h"

// Its own namespace: the review programs compile their files as one unit.
namespace save_counters_review {
namespace {

// The most the game itself writes, as figures: a limit changed in the code must fail here.
constexpr int32_t kMostMoney = 9999;
constexpr int32_t kMostPickups = 1000;
constexpr int32_t kMostSnacks = 5001;
constexpr int32_t kPlayTimeCap = 3599999;  // 999:59:59

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Golden(const char* name) {
    return Lines(ReadFile(std::string(NURIHA_SOURCE_DIR) + "/tests/game/frontend/savedata/" + name));
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\n";
}

// The counters' lines (1-based) of the two files.
constexpr int kSlotMoney = 4, kSlotMisses = 5, kSlotPlayTime = 6, kSlotSpent = 187, kSlotRetries = 188,
              kSlotGameOvers = 189;
constexpr int kGlobalPlayTime = 2, kGlobalGameOvers = 3, kGlobalMisses = 5, kGlobalFirstMagic = 76,
              kGlobalSnacks = 106;
constexpr int kMagicCounts = 30;

// Every counter of the record, as a load leaves it or play moves it on.
struct Counters {
    int32_t money, slotMisses, slotPlayTime, moneySpent, retries, slotGameOvers;
    int32_t totalPlayTime, totalGameOvers, totalMisses, magic, snacks;
};

Counters Now(int32_t magicId) {
    return {
        player.money,         gameData.slotMisses,          gameData.slotPlayTime[0], gameData.moneySpent,
        gameData.retryCount,  gameData.slotGameOvers,       gameData.totalPlayTime,   gameData.totalGameOvers,
        gameData.totalMisses, gameData.magicCount[magicId], gameData.snackCount};
}

void ExpectCounters(const Counters& got, const Counters& want) {
    EXPECT_EQ(got.money, want.money) << "money";
    EXPECT_EQ(got.slotMisses, want.slotMisses) << "the slot's misses";
    EXPECT_EQ(got.slotPlayTime, want.slotPlayTime) << "the slot's play time";
    EXPECT_EQ(got.moneySpent, want.moneySpent) << "money spent";
    EXPECT_EQ(got.retries, want.retries) << "retries";
    EXPECT_EQ(got.slotGameOvers, want.slotGameOvers) << "the slot's game overs";
    EXPECT_EQ(got.totalPlayTime, want.totalPlayTime) << "the total play time";
    EXPECT_EQ(got.totalGameOvers, want.totalGameOvers) << "all game overs";
    EXPECT_EQ(got.totalMisses, want.totalMisses) << "all misses";
    EXPECT_EQ(got.magic, want.magic) << "the pick-ups of the magic taken";
    EXPECT_EQ(got.snacks, want.snacks) << "snacks";
}

struct Extreme {
    const char* name;
    const char* text;  // every counter's line of both files
    Counters loaded;   // as the load holds them
    Counters played;   // after the coins, the pick-up, the snack, the miss and a second of play
};

void PrintTo(const Extreme& e, std::ostream* os) { *os << e.name; }

constexpr int32_t kMagic = 3;
constexpr int32_t kCoins = 7;        // 5 each: enough for the snack even from nothing
constexpr int32_t kSnackShop = 206;  // its row 1: the snack, 30 coins
constexpr int32_t kSnackPrice = 30;

class ExtremeCounters : public testing::TestWithParam<Extreme> {
  protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
        CreateSaveFolders();
        folder_ = GetSaveFolder();
        harness_.Load({
            "                    ",
            "                    ",
            "                    ",
            "     P              ",
            "####################",
        });
        gameData = cGameData();
        shop = cShop();
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        sceneId = 5;
    }
    void TearDown() override {
        objectManager.DeleteAll();
        objectManager.BuildEffectPool();
        objectManager.BuildPlayerBulletPool();
        gameData = cGameData();
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        sceneId = 0;
        unsetenv("XDG_DATA_HOME");
    }

    void WriteSaves(const std::string& value) const {
        std::vector<std::string> slot = Golden("save00.dat");
        for (int line : {kSlotMoney, kSlotMisses, kSlotPlayTime, kSlotSpent, kSlotRetries, kSlotGameOvers})
            slot[line - 1] = value;
        WriteLines(folder_ + "save00.dat", slot);
        std::vector<std::string> global = Golden("globalsave.dat");
        for (int line : {kGlobalPlayTime, kGlobalGameOvers, kGlobalMisses, kGlobalSnacks})
            global[line - 1] = value;
        for (int i = 0; i < kMagicCounts; ++i) global[kGlobalFirstMagic - 1 + i] = value;
        WriteLines(folder_ + "globalsave.dat", global);
    }

    // A button pressed for one frame and let go for the next, as a person taps it.
    void Tap(uint16_t button) {
        harness_.Frame(button);
        harness_.Frame();
    }

    void TakeCoins() {
        for (int i = 0; i < kCoins; ++i)
            objectManager.CreateObject(player.lastX, player.lastY, ObjectKinds::kOkane, 0, 0.0f, 0, 0);
        harness_.Frame();
    }

    void TakeMagic() {
        objectManager.CreateObject(player.lastX, player.lastY - 10.0f, ObjectKinds::kMagicGet, kMagic, 0.0f,
                                   0, 0);
        harness_.Run(120);  // an orb is taken after its 20th frame; her pose then runs out
    }

    void BuySnack() {
        stagePlay.shopOpen = stagePlay.eventLock = 1;
        stageServices.shopStart(kSnackShop);
        for (int i = 0; i < 200 && shop.state != 2; ++i) harness_.Frame();
        ASSERT_EQ(shop.state, 2) << "the shop opened";
        while (shop.cursor != 1) Tap(kButtonDown);
        Tap(kButtonMagic);
        Tap(kButtonJump);  // and leaves
        for (int i = 0; i < 200 && stagePlay.shopOpen; ++i) harness_.Frame();
        ASSERT_EQ(stagePlay.shopOpen, 0) << "the shop closed";
    }

    // Her last life goes: a miss, and the game over that follows it.
    void MissToGameOver() {
        player.lives = 0;
        player.Damage(cPlayer::kFatalDamage);
        for (int i = 0; i < 120 && stagePlay.gameOverTimer < 2; ++i) harness_.Frame();
        ASSERT_EQ(stagePlay.gameOver, 1);
    }

    testsupport::TempDir dir_;
    std::string folder_;
    testsupport::StageHarness harness_;
};

TEST_P(ExtremeCounters, LoadAndPlayGiveSaneFigures) {
    const Extreme& e = GetParam();
    WriteSaves(e.text);
    gameData.LoadGlobal();
    gameData.LoadSlot();
    {
        SCOPED_TRACE("loaded");
        ExpectCounters(Now(kMagic), e.loaded);
    }

    TakeCoins();
    TakeMagic();
    EXPECT_EQ(player.magic, kMagic) << "the orb was taken";
    ASSERT_NO_FATAL_FAILURE(BuySnack());
    EXPECT_EQ(shop.messageId, cShop::kMessageThanks) << "the snack was sold";
    ASSERT_NO_FATAL_FAILURE(MissToGameOver());
    for (int i = 0; i < 60; ++i) gameData.TickPlayTime();
    {
        SCOPED_TRACE("played");
        ExpectCounters(Now(kMagic), e.played);
    }
    EXPECT_EQ(achievementStates[33], e.played.moneySpent >= 10000 ? 2 : 0) << "the big spender's entry";

    // What is written back is what a load reads again, every counter within its range.
    gameData.SaveSlot();
    const std::vector<std::string> slot = Lines(ReadFile(folder_ + "save00.dat"));
    ASSERT_EQ(slot.size(), 196u);
    EXPECT_EQ(slot[kSlotMoney - 1], std::to_string(e.played.money));
    EXPECT_EQ(slot[kSlotSpent - 1], std::to_string(e.played.moneySpent));
    EXPECT_EQ(slot[kSlotMisses - 1], std::to_string(e.played.slotMisses));
    const Counters written = Now(kMagic);
    gameData = cGameData();
    gameData.LoadGlobal();
    gameData.LoadSlot();
    SCOPED_TRACE("read back");
    ExpectCounters(Now(kMagic), written);
}

constexpr int32_t kMax = INT_MAX;

INSTANTIATE_TEST_SUITE_P(
    Ends, ExtremeCounters,
    testing::Values(
        // Each held to the most the game counts; a coin is lost past 9999, a count stays at its most.
        Extreme{"Largest",
                "2147483647",
                {kMostMoney, kMax, kPlayTimeCap, kMax, kMax, kMax, kPlayTimeCap, kMax, kMax,
                 kMostPickups, kMostSnacks},
                {kMostMoney - kSnackPrice, kMax, kPlayTimeCap, kMax, kMax, kMax, kPlayTimeCap,
                 kMax, kMax, kMostPickups, kMostSnacks}},
        // Held to 0; play time and money spent are written unsigned, so the file's number is the
        // largest of counts, not a negative one ("spent nothing" does not hold).
        Extreme{"Smallest",
                "-2147483648",
                {0, 0, kPlayTimeCap, kMax, 0, 0, 0, 0, 0, 0, 0},
                {kCoins * 5 - kSnackPrice, 1, kPlayTimeCap, kMax, 0, 1, 1, 1, 1, 1, 1}},
        Extreme{"MinusOne",
                "-1",
                {0, 0, kPlayTimeCap, kMax, 0, 0, 0, 0, 0, 0, 0},
                {kCoins * 5 - kSnackPrice, 1, kPlayTimeCap, kMax, 0, 1, 1, 1, 1, 1, 1}},
        // Just past the counts the game writes: held to their most.
        Extreme{"PastTheCaps",
                "3600000",
                {kMostMoney, 3600000, kPlayTimeCap, 3600000, 3600000, 3600000, kPlayTimeCap,
                 3600000, 3600000, kMostPickups, kMostSnacks},
                {kMostMoney - kSnackPrice, 3600001, kPlayTimeCap, 3600000 + kSnackPrice, 3600000,
                 3600001, kPlayTimeCap, 3600001, 3600001, kMostPickups,
                 kMostSnacks}}),
    [](const testing::TestParamInfo<Extreme>& info) { return std::string(info.param.name); });

// Counting up stops at the most without forming an overflowing sum.
TEST(CountUp, StopsAtTheMost) {
    struct Case {
        int32_t value, n, most, sum;
    };
    const Case cases[] = {
        {0, 1, kMax, 1},          {kMax - 1, 1, kMax, kMax}, {kMax, 1, kMax, kMax},
        {kMax, kMax, kMax, kMax}, {9998, 5, 9999, 9999},     {9999, 5, 9999, 9999},
        {999, 1, 1000, 1000},     {1000, 1, 1000, 1000},     {INT_MIN, -1, kMax, INT_MIN},
        {-5, 5, kMax, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveCounters::CountUp(c.value, c.n, c.most), c.sum) << c.value << " + " << c.n;
    }
}

}  // namespace
}  // namespace save_counters_review
