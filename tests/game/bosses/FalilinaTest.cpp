// Falilina's last scene on a bare stage: the three dark copies released through the factory in one
// frame with their bursts, the wait that ends the frame after the last copy is gone in any order, the
// results' three numbers (the play time's hours beyond two digits, no time without a slot), and only
// MAGIC or JUMP leaving, with the wipe, the slot saved once and the way to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/bosses/Boss_Falilina.h"
#include "game/core/Wipe.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

// Counts calls to the saveSlot hook that SetUp installs; each test resets it, so "saved once" can
// be checked as exactly 1.
int falilinaSaves = 0;

// One captured queueText call: the string and where it was placed. The first and last arguments
// are dropped.
struct Text {
    std::string text;
    int32_t x;
    int32_t y;
};
// Appended in call order by the hook, so texts[0], texts[1] and texts[2] follow the order in which
// the results draw their numbers.
std::vector<Text> texts;

class Falilina : public GoalsWorld {
  protected:
    // The base SetUp runs first; the save and text hooks and the boss are installed after it, so
    // they replace whatever the base set.
    void SetUp() override {
        GoalsWorld::SetUp();
        eventImages = cEventImages{};
        falilinaSaves = 0;
        texts.clear();
        Boss_Falilina::saveSlot = [] { ++falilinaSaves; };
        stageServices.queueText = [](int32_t, const char* t, int32_t x, int32_t y, uint32_t) {
            texts.push_back({t, x, y});
        };
        boss_ = new Boss_Falilina;
        boss_->SetPosition(600, 500);
        currentBoss = boss_;
        stagePlay.bossPresent = 1;
    }
    // eventImages is reset before the base TearDown, so show1 raised by the results does not leak
    // into the next test.
    void TearDown() override {
        eventImages = cEventImages{};
        GoalsWorld::TearDown();
    }

    // Removes the stage objects of a kind, as the pass that deletes defeated objects does.
    static void Defeat(int32_t kind) {
        // erase returns the next iterator, so no element is skipped; each matching object is
        // deleted before its pointer leaves the list.
        auto& list = objectManager.objects;
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->kind == kind) {
                delete *it;
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Released and waiting, the results up.
    void ToResults() {
        // The first Update releases the copies (kinds 421 to 423, as the first test shows), the
        // second sees none left, and the draw then reaches kResults. Callers wrap this in
        // ASSERT_NO_FATAL_FAILURE because the ASSERT here only leaves the helper.
        boss_->Update();
        for (int32_t kind : {421, 422, 423}) Defeat(kind);
        boss_->Update();
        boss_->DrawFrame();
        ASSERT_EQ(boss_->state, Boss_Falilina::kResults);
    }

    Boss_Falilina* boss_ = nullptr;
};

TEST_F(Falilina, TheThreeCopiesAreReleasedInTheFirstFrame) {
    ASSERT_TRUE(objectManager.objects.empty());
    boss_->Update();
    EXPECT_EQ(boss_->state, Boss_Falilina::kWaiting);
    EXPECT_EQ(player.unhurt, 1);
    ASSERT_EQ(objectManager.objects.size(), 3u);
    struct Want {
        int32_t kind;
        float x, y;
    };
    // Against the boss at (600, 500) the copies sit at x offsets -120, 0 and +120 and y offsets
    // -250, -50 and -150.
    const Want want[] = {{421, 480.0f, 250.0f}, {422, 600.0f, 450.0f}, {423, 720.0f, 350.0f}};
    for (size_t i = 0; i < 3; ++i) {
        const cEnemyObjectBase* o = objectManager.objects[i];
        EXPECT_EQ(o->kind, want[i].kind);
        EXPECT_EQ(o->spawnX, want[i].x);
        EXPECT_EQ(o->spawnY, want[i].y);
        EXPECT_EQ(o->spawnDir, 0);
        EXPECT_EQ(o->spawnParam3, 0);
    }
    // 42 effects of kind 28 means 14 for each of the three copies.
    EXPECT_EQ(ActiveEffects(28), 3 * 14);
    EXPECT_EQ(ActiveEffects(10), 5);
    // A second Update while waiting must not release a second set.
    boss_->Update();
    EXPECT_EQ(objectManager.objects.size(), 3u) << "released once";
    EXPECT_EQ(boss_->state, Boss_Falilina::kWaiting);
}

TEST_F(Falilina, TheWaitEndsTheFrameAfterTheLastCopyGoesInAnyOrder) {
    // The order starts sorted, so next_permutation walks all six orders before returning false.
    std::array<int32_t, 3> order = {421, 422, 423};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << " " << order[1] << " " << order[2]);
        objectManager.DeleteAll();
        // Each pass clears the objects and forces kRelease into both fields, so every order starts
        // from a fresh release.
        boss_->state = boss_->prevState = Boss_Falilina::kRelease;
        boss_->Update();
        // The Update before each Defeat checks that the boss still waits while any copy remains.
        // After the third Defeat, one more Update is needed to leave.
        for (size_t i = 0; i < 3; ++i) {
            boss_->Update();
            EXPECT_EQ(boss_->state, Boss_Falilina::kWaiting);
            Defeat(order[i]);
        }
        boss_->Update();
        EXPECT_EQ(boss_->state, Boss_Falilina::kResultsShown);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Falilina, ThePlayTimeShowsHoursBeyondTwoDigits) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // 2147483647 s is 596523 h (2147482800 s) plus 847 s, which is 14 min 7 s. 360000 s is exactly
    // 100 h, the first value that needs three hour digits.
    const Case cases[] = {{0, "00:00:00"},          {59, "00:00:59"},           {3599, "00:59:59"},
                          {3661, "01:01:01"},       {359999, "99:59:59"},       {360000, "100:00:00"},
                          {2147483647, "596523:14:07"}};
    for (const Case& c : cases) {
        char out[32];
        Boss_Falilina::FormatPlayTime(c.seconds, out, sizeof out);
        EXPECT_STREQ(out, c.text) << c.seconds;
    }
    // Six bytes hold five characters and the terminator, so "100:00:00" is cut to "100:0".
    char small[6];
    Boss_Falilina::FormatPlayTime(360000, small, sizeof small);
    EXPECT_STREQ(small, "100:0") << "cut to the buffer, never past it";
}

TEST_F(Falilina, TheResultsShowLivesMissesAndTheSlotsTime) {
    // 4000 s is 1 h, 6 min and 40 s, which gives "01:06:40".
    player.lives = 12;
    gameData.slotMisses = 7;
    gameData.currentSlot = 1;
    gameData.slotPlayTime[1] = 4000;
    ASSERT_NO_FATAL_FAILURE(ToResults());
    EXPECT_EQ(stagePlay.eventLock, 1);
    EXPECT_EQ(eventImages.show1, 1);
    EXPECT_EQ(player.anim, 45);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "12");
    EXPECT_EQ(texts[0].y, Boss_Falilina::kLivesY);
    EXPECT_EQ(texts[1].text, "7");
    EXPECT_EQ(texts[1].y, Boss_Falilina::kMissesY);
    EXPECT_EQ(texts[2].text, "01:06:40");
    EXPECT_EQ(texts[2].y, Boss_Falilina::kTimeY);
    for (const Text& t : texts) EXPECT_EQ(t.x, Boss_Falilina::kNumbersX);
    // Without a valid slot there is no time to read.
    texts.clear();
    // Slot 9 is not a slot with a play time, so the third number falls back to zero time.
    gameData.currentSlot = 9;
    boss_->DrawFrame();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, "00:00:00");
}

TEST_F(Falilina, OnlyMagicOrJumpLeavesTheResults) {
    // Every button except MAGIC and JUMP; none of them may leave the results or save.
    const uint16_t others[] = {kButtonUp,      kButtonDown,   kButtonLeft, kButtonRight,
                               kButtonDash,    kButtonChangeF, kButtonRemove, kButtonMenu};
    ASSERT_NO_FATAL_FAILURE(ToResults());
    for (uint16_t b : others) {
        pressedButtons = b;
        boss_->DrawFrame();
        EXPECT_EQ(boss_->state, Boss_Falilina::kResults) << b;
    }
    EXPECT_EQ(falilinaSaves, 0);
    for (uint16_t b : {kButtonMagic, kButtonJump}) {
        SCOPED_TRACE(b);
        // Each leaving button starts from the same prepared state: counters cleared, kResults
        // forced, and exitTimer set to 30 so that its reset to 0 can be seen.
        falilinaSaves = 0;
        wipeMode = -1;
        stagePlay.toTitle = 0;
        stagePlay.exitTimer = 30;
        boss_->state = Boss_Falilina::kResults;
        pressedButtons = b;
        boss_->DrawFrame();
        EXPECT_EQ(boss_->state, Boss_Falilina::kGone);
        EXPECT_EQ(falilinaSaves, 1);
        EXPECT_EQ(stagePlay.toTitle, 1);
        EXPECT_EQ(stagePlay.exitTimer, 0);
        EXPECT_EQ(stagePlay.eventLock, 0);
        EXPECT_EQ(wipeMode, kWipeSecondPicture);
        EXPECT_EQ(player.anim, 45);
        // A further draw in kGone must not save the slot again.
        boss_->DrawFrame();
        EXPECT_EQ(falilinaSaves, 1) << "saved once";
    }
}

}  // namespace
