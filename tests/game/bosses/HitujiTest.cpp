// The sheep butler's game on a small stage: the sheep counted once each from the tag of their first
// knocked-out frame (two in one frame, only that tag, only sheep, only while the game runs), the life's
// chime at each hundred and the closing talk begun once at 1000, the counter's three texts only after
// the opening talk, the count in a sized buffer, the walk-in to 120 pixels, and the clear that marks
// the stage and leaves every achievement as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/bosses/Boss_Hituji.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/cTalkSystem.h"
#include "platform/win/TextCodec.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

// One text as the counter queues it: its bytes, place and color. The defaulted == lets a whole
// vector of them be compared in one EXPECT_EQ.
struct HitujiText {
    std::string sjis;
    int32_t x;
    int32_t y;
    uint32_t color;
    bool operator==(const HitujiText&) const = default;
};
// Lets gtest print a mismatched text with its place. The color is compared but not printed.
std::ostream& operator<<(std::ostream& o, const HitujiText& t) {
    return o << t.sjis << " at " << t.x << "," << t.y;
}

// A 40 by 12 stage whose two bottom rows are solid, with the start at column 2 of row 9 and the
// butler at x 800. Every test drives his operations directly.
class HitujiGame : public ::testing::Test {
  protected:
    // The boss stands at this height, and the player is placed at the same height where her
    // distance to him matters.
    static constexpr float kStandY = 370.0f;

    void SetUp() override {
        std::vector<std::string> rows(12, std::string(40, ' '));
        rows[9][2] = StageHarness::kStart;
        rows[10] = std::string(40, StageHarness::kSolid);
        rows[11] = std::string(40, StageHarness::kSolid);
        harness_.Load(rows);
        sounds_.clear();
        texts_.clear();
        // The hooks are lambdas without captures, so they record into the static vectors below.
        stageServices.playSe = [](const char* f) { sounds_.push_back(f); };
        stageServices.queueText = [](int32_t font, const char* text, int32_t x, int32_t y, uint32_t color) {
            // Every text the butler queues must use font 0.
            EXPECT_EQ(font, 0);
            texts_.push_back({text, x, y, color});
        };
        boss_ = new Boss_Hituji;
        boss_->SetPosition(800, static_cast<int32_t>(kStandY));
        currentBoss = boss_;
        stagePlay.bossPresent = 1;
    }
    // Deleting currentBoss also frees boss_, which SetUp made current. The shared globals are
    // reset so that no count, talk or achievement carries into the next test.
    void TearDown() override {
        delete currentBoss;
        currentBoss = nullptr;
        talkSystem = cTalkSystem{};
        gameData = cGameData{};
        for (int32_t& a : achievementStates) a = 0;
    }

    // A stage object of `kind` carrying `tag` in param3.
    cEnemyObjectBase* Add(int32_t kind, int32_t tag) {
        auto* o = new cEnemyObjectBase;
        o->kind = kind;
        o->param3 = tag;
        harness_.AddObject(o);
        return o;
    }
    // Skips the walk-in and the opening talk, so that each Update counts right away.
    void Counting() {
        boss_->state = Boss_Hituji::kCounting;
        boss_->subState = Boss_Hituji::kCounterOn;
    }

    StageHarness harness_;
    Boss_Hituji* boss_ = nullptr;
    static inline std::vector<std::string> sounds_;
    static inline std::vector<HitujiText> texts_;
};

TEST_F(HitujiGame, EachSheepIsCountedOnTheFrameOfItsKnockOutTagOnly) {
    struct Case {
        const char* name;
        int32_t state;
        int32_t subState;
        std::vector<std::pair<int32_t, int32_t>> objects;  // kind, param3
        int32_t counted;
    };
    // The sheep kind is 160. Only the tag 10000 counts. 10010, 0 and 9999 are passed over, and so
    // are other kinds carrying that tag.
    const Case cases[] = {
        {"two sheep in one frame", 4, 3, {{160, 10000}, {160, 10000}}, 2},
        {"counted before", 4, 3, {{160, 10010}, {160, 10000}}, 1},
        {"still walking", 4, 3, {{160, 0}, {160, 9999}}, 0},
        {"another kind with the tag", 4, 3, {{161, 10000}, {118, 10000}}, 0},
        {"the opening talk not yet ended", 4, 0, {{160, 10000}}, 0},
        {"the walk-in", 0, 0, {{160, 10000}}, 0},
        {"the opening talk", 1, 0, {{160, 10000}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removal is only marked here, and one harness frame deletes the objects, so each case
        // starts with no objects.
        for (cEnemyObjectBase* o : objectManager.objects) o->remove = 1;
        harness_.Frame();  // the activation pass deletes them
        ASSERT_TRUE(objectManager.objects.empty());
        boss_->hitCount = 0;
        boss_->state = c.state;
        boss_->subState = c.subState;
        for (auto [kind, tag] : c.objects) Add(kind, tag);
        boss_->Update();
        EXPECT_EQ(boss_->hitCount, c.counted);
    }
}

TEST_F(HitujiGame, EveryHundredChimesAndTheThousandthBeginsTheClosingTalkOnce) {
    Counting();
    cEnemyObjectBase* sheep = Add(160, 10000);
    std::vector<int32_t> chimes;
    // The one sheep keeps its tag, so each Update counts it again and n rises by exactly one.
    for (int32_t n = 1; n <= 1000; ++n) {
        const size_t s0 = sounds_.size();
        boss_->Update();
        ASSERT_EQ(boss_->hitCount, n);
        // Every sound played during this Update is a chime, and it is recorded with the count it
        // came at.
        for (size_t i = s0; i < sounds_.size(); ++i) {
            EXPECT_EQ(sounds_[i], "SE/1UP.wav");
            chimes.push_back(n);
        }
        if (n < 1000) {
            ASSERT_EQ(boss_->state, Boss_Hituji::kCounting) << n;
            // Set again before the 1000th Update, so the 0 checked below shows that beginning the
            // closing talk reset it.
            talkSystem.finished = 1;
        }
    }
    EXPECT_EQ(chimes, (std::vector<int32_t>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(boss_->state, Boss_Hituji::kClosingTalk);
    EXPECT_EQ(talkSystem.finished, 0);
    EXPECT_EQ(talkSystem.lineIndex, 0);
    EXPECT_EQ(stagePlay.talkMode, 1);

    // The talk under way is not begun again by the count that stands at 1000 and a sheep still tagged.
    talkSystem.lineIndex = 5;
    sheep->param3 = 10000;
    boss_->Update();
    EXPECT_EQ(talkSystem.lineIndex, 5);
    EXPECT_EQ(boss_->hitCount, 1000);
}

// 99 plus two sheep gives 101, which passes one hundred only once, so there is one chime.
TEST_F(HitujiGame, AHundredPassedByTwoSheepAtOnceChimesOnceAndTheLastFrameCountsAll) {
    Counting();
    boss_->hitCount = 99;
    Add(160, 10000);
    Add(160, 10000);
    boss_->Update();
    EXPECT_EQ(boss_->hitCount, 101);
    EXPECT_EQ(sounds_, std::vector<std::string>{"SE/1UP.wav"});

    // The two earlier sheep still carry their tag, so with the new one three are counted: 998 + 3
    // = 1001. That passes 1000 with a single chime and starts the closing talk.
    boss_->hitCount = 998;
    Add(160, 10000);
    sounds_.clear();
    boss_->Update();
    EXPECT_EQ(boss_->hitCount, 1001) << "every sheep of the last frame counts";
    EXPECT_EQ(sounds_, std::vector<std::string>{"SE/1UP.wav"});
    EXPECT_EQ(boss_->state, Boss_Hituji::kClosingTalk);
}

TEST_F(HitujiGame, TheCounterShowsOnlyAfterTheOpeningTalk) {
    // The walk-in and the talk: no counter.
    player.onGround = 1;
    // She stands 600 pixels short of him, too far for the walk-in, so the five frames queue no
    // text.
    player.x = player.lastX = 200.0f;
    player.y = player.lastY = kStandY;
    for (int i = 0; i < 5; ++i) {
        boss_->Collide();
        boss_->DrawFrame();
    }
    EXPECT_TRUE(texts_.empty());
    boss_->state = Boss_Hituji::kTalk;
    boss_->DrawFrame();
    EXPECT_TRUE(texts_.empty());

    Counting();
    // The counter should show 437 at x 620.
    boss_->hitCount = 437;
    texts_.clear();
    boss_->DrawFrame();
    // All three texts are white at y 20. The title is converted from UTF-8 because the hook
    // records the Shift-JIS bytes as queued.
    const std::vector<HitujiText> expected = {
        {plat::text::Utf8ToSjis("ぽこぽこヒツジさん"), 380, 20, 0xFFFFFFFF},
        {"437", 620, 20, 0xFFFFFFFF},
        {"HITsuji", 700, 20, 0xFFFFFFFF},
    };
    EXPECT_EQ(texts_, expected);
}

TEST_F(HitujiGame, TheCountIsFormattedIntoTheBufferItIsGiven) {
    // The buffer is filled with 'x' so that a missing terminator would show. Four bytes hold three
    // digits and the terminator, so 123456 becomes "123".
    char small[4];
    std::memset(small, 'x', sizeof small);
    Boss_Hituji::FormatCount(123456, small, sizeof small);
    EXPECT_STREQ(small, "123");
    char wide[32];
    // Written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    Boss_Hituji::FormatCount(-2147483647 - 1, wide, sizeof wide);
    EXPECT_STREQ(wide, "-2147483648");
    char untouched = 'x';
    // With a size of 0, not even the terminator is written.
    Boss_Hituji::FormatCount(7, &untouched, 0);
    EXPECT_EQ(untouched, 'x');
}

TEST_F(HitujiGame, SheIsWalkedInTo120PixelsAndTheTalkBegins) {
    player.onGround = 1;
    // 300 pixels away on the same ground, so Collide locks play for the walk-in.
    player.x = player.lastX = 500.0f;
    player.y = player.lastY = boss_->y;
    boss_->Collide();
    ASSERT_EQ(stagePlay.eventLock, 1);
    int frames = 0;
    while (boss_->state == Boss_Hituji::kApproach && frames < 200) {
        boss_->DrawFrame();
        ++frames;
    }
    EXPECT_EQ(boss_->state, Boss_Hituji::kTalk);
    EXPECT_LE(boss_->x - player.lastX, 120.0f);
    // Above 117 shows the walk-in stopped on the first step at or inside 120, not further in.
    EXPECT_GT(boss_->x - player.lastX, 117.0f) << "stopped at the first step inside";
    EXPECT_EQ(player.anim, cPlayer::kPoseStandRight);
}

TEST_F(HitujiGame, TheClosingTalkEndsInAClearWithoutAchievements) {
    struct Case {
        int32_t world;
        int32_t stage;
        int32_t entry;  // -1: out of range, nothing marked
    };
    // In these cases the entries fit (world − 1) × 10 + stage: 1-6 gives 6 and 3-2 gives 22. World
    // 0, stage 12 and world 11 mark nothing.
    for (const Case& c : {Case{1, 6, 6}, Case{3, 2, 22}, Case{0, 6, -1}, Case{1, 12, -1}, Case{11, 1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.world << "-" << c.stage);
        gameData = cGameData{};
        // A pattern that is not all zero, so any achievement the clear touched would show.
        for (int32_t i = 0; i < kAchievementCount; ++i) achievementStates[i] = i % 3;
        areaInfo.world = c.world;
        areaInfo.stage = c.stage;
        stagePlay.stageClear = 0;
        // The clear fields start non-zero so that the checks below prove the clear zeroes them.
        stagePlay.secretExit = 1;
        stagePlay.magicsAtClear = 3;
        stagePlay.chosenBonus = 2;
        stagePlay.clearTimer = 9;
        player.unhurt = 1;
        boss_->state = Boss_Hituji::kClosingTalk;
        talkSystem = cTalkSystem{};
        talkSystem.Begin();
        // The talk is read with ChangeF held, for up to 400 frames, until he reaches kDone.
        for (int i = 0; i < 400 && boss_->state == Boss_Hituji::kClosingTalk; ++i) {
            heldButtons = kButtonChangeF;
            boss_->DrawFrame();
        }
        heldButtons = 0;
        ASSERT_EQ(boss_->state, Boss_Hituji::kDone);
        EXPECT_EQ(stagePlay.stageClear, 1);
        EXPECT_EQ(stagePlay.clearState, 5);
        EXPECT_EQ(stagePlay.magicsAtClear, 0);
        EXPECT_EQ(stagePlay.chosenBonus, 0);
        EXPECT_EQ(stagePlay.clearTimer, 0);
        EXPECT_EQ(stagePlay.secretExit, 0);
        for (int32_t i = 0; i < cGameData::kStageEntries; ++i) {
            EXPECT_EQ(gameData.stageCleared[i], i == c.entry ? 1 : 0) << i;
        }
        for (int32_t i = 0; i < kAchievementCount; ++i) EXPECT_EQ(achievementStates[i], i % 3) << i;
    }
}

}  // namespace
