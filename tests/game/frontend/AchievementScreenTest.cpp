// The achievements screen frame by frame: moves and page turns as a table, what a page queues (icons,
// badges, the selected entry's text, the play time), the texts' shape, and the title opening the
// screen before and after a slot is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/SaveFolder.h"
#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/frontend/AchievementScreen.h"
#include "game/frontend/AchievementTexts.h"
#include "game/frontend/TitleServices.h"
#include "game/frontend/cTitle.h"
#include "platform/win/TextCodec.h"
#include "tests/support/TempDir.h"

namespace {

struct Text {
    int32_t font;
    std::string text;
    int32_t x, y;
};

class AchievementScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gameData = cGameData();
        player = cPlayer();
        titleScreen = cTitle();
        achievementScreen = AchievementScreen();
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        pressedButtons = heldButtons = 0;
        auto& s = stageServices;
        s.Reset();
        s.queueQuad = [this](const StageQuad& q) { quads.push_back(q); };
        s.queueText = [this](int32_t font, const char* t, int32_t x, int32_t y, uint32_t) {
            texts.push_back({font, t, x, y});
        };
        s.playSe = [this](const char* f) { sounds.emplace_back(f); };
    }
    void TearDown() override {
        stageServices.Reset();
        titleServices.Reset();
        pressedButtons = 0;
    }
    void Press(uint16_t buttons) {
        pressedButtons = buttons;
        UpdateAchievements();
        pressedButtons = 0;
    }
    void Draw() {
        quads.clear();
        texts.clear();
        DrawAchievements();
    }
    std::vector<StageQuad> QuadsOf(int32_t slot) const {
        std::vector<StageQuad> out;
        for (const StageQuad& q : quads) {
            if (q.slot == slot) out.push_back(q);
        }
        return out;
    }

    std::vector<StageQuad> quads;
    std::vector<Text> texts;
    std::vector<std::string> sounds;
};

TEST_F(AchievementScreenTest, MovesAndPageTurns) {
    struct Row {
        int32_t cursor, page;
        uint16_t buttons;
        int32_t toCursor, toPage;
    };
    const Row rows[] = {
        {0, 0, kButtonDown, 1, 0},
        {7, 0, kButtonDown, 0, 0},  // the bottom of the right column goes round to the top left
        {0, 0, kButtonUp, 7, 0},
        {3, 2, kButtonUp, 2, 2},
        {1, 0, kButtonRight, 5, 0},
        {5, 0, kButtonRight, 5, 1},  // the right column turns the page and keeps the row
        {6, 5, kButtonRight, 6, 0},  // past the last page
        {6, 3, kButtonLeft, 2, 3},
        {2, 3, kButtonLeft, 2, 2},
        {2, 0, kButtonLeft, 2, 5},  // the left column of page 0 turns to page 5
        {4, 5, kButtonChangeF, 4, 0},
        {4, 0, kButtonRemove, 4, 5},
        {4, 2, kButtonChangeF, 4, 3},
        // Several in one frame act in order: DOWN, UP, RIGHT, LEFT, CHANGEF, REMOVE.
        {3, 0, kButtonDown | kButtonRight, 4, 1},
        {0, 0, kButtonChangeF | kButtonRemove, 0, 0},
    };
    for (const Row& r : rows) {
        achievementScreen.cursor = r.cursor;
        achievementScreen.page = r.page;
        sounds.clear();
        Press(r.buttons);
        EXPECT_EQ(achievementScreen.cursor, r.toCursor) << r.cursor << "/" << r.page << " " << r.buttons;
        EXPECT_EQ(achievementScreen.page, r.toPage) << r.cursor << "/" << r.page << " " << r.buttons;
        EXPECT_EQ(sounds.size(), static_cast<size_t>(__builtin_popcount(r.buttons)));
    }
    EXPECT_EQ(achievementScreen.lastPage, 5);
}

TEST_F(AchievementScreenTest, JumpClosesTheScreen) {
    titleScreen.achievementsOpen = 1;
    titleScreen.frameCounter = 40;
    Press(kButtonMagic);
    EXPECT_EQ(titleScreen.achievementsOpen, 1);
    Press(kButtonJump);
    EXPECT_EQ(titleScreen.achievementsOpen, 0);
    EXPECT_EQ(titleScreen.frameCounter, 0);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "SE/menucancel.wav");
}

TEST_F(AchievementScreenTest, APageQueuesIconsBadgesCursorAndPageNumber) {
    achievementScreen.page = 2;
    achievementScreen.cursor = 6;
    achievementStates[16] = kAchievementSecret;
    achievementStates[17] = kAchievementHint;
    achievementStates[18] = kAchievementAchieved;
    achievementStates[23] = kAchievementAchieved;
    titleScreen.subScreenSlide = -50.0f;
    Draw();
    const std::vector<StageQuad> sheet = QuadsOf(3);
    // Panel, arrow, cursor, 8 icons, 8 badges, page number.
    ASSERT_EQ(sheet.size(), 20u);
    EXPECT_EQ(sheet[0].dst.x, 72.0f);
    EXPECT_EQ(sheet[1].dst.x, -48.0f);  // the arrow slides in two pixels a frame
    EXPECT_EQ(sheet[2].dst.x, 424.0f);
    EXPECT_EQ(sheet[2].dst.y, 123.0f + 76.0f * 2);
    EXPECT_EQ(achievementScreen.cursorX, 424);
    // Entry 17 (row 1, odd): the hint's icon and badge, shifted.
    const StageQuad& icon = sheet[3 + 2 * 1];
    const StageQuad& badge = sheet[4 + 2 * 1];
    EXPECT_EQ(icon.dst.x, 127.0f + 191.0f);
    EXPECT_EQ(icon.dst.y, 104.0f + 76.0f);
    EXPECT_EQ(icon.src.x, 800.0f - 82.0f);
    EXPECT_EQ(badge.dst.x, 210.0f - 23.0f);
    EXPECT_EQ(badge.src.y, 36.0f);
    // Entry 23 (right column, row 3): achieved.
    EXPECT_EQ(sheet[3 + 2 * 7].dst.x, 127.0f + 276.0f + 191.0f);
    EXPECT_EQ(sheet[3 + 2 * 7].src.x, 800.0f - 164.0f);
    EXPECT_EQ(sheet[4 + 2 * 7].src.y, 72.0f);
    EXPECT_EQ(sheet[19].src.x, 655.0f + 19.0f * 2);
    // The selected entry is 22 (secret): the secret text at (140, 435) in font 0.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font, 0);
    EXPECT_EQ(texts[0].x, 140);
    EXPECT_EQ(texts[0].y, 435);
    EXPECT_EQ(plat::text::SjisToUtf8(texts[0].text), "まだ内緒です。");
}

TEST_F(AchievementScreenTest, TheSelectedEntrysTextByItsState) {
    struct Row {
        int32_t entry, state;
        std::string shown;  // UTF-8; empty: no text
    };
    const std::string title1 = AchievementTexts::Title(1);
    const Row rows[] = {
        {1, kAchievementSecret, "まだ内緒です。"},
        {1, kAchievementHint, AchievementTexts::Hint(1)},
        {1, kAchievementAchieved, title1 + "\n" + AchievementTexts::SecondLine(1)},
        {0, kAchievementHint, "まだ内緒です。"},  // entry 0's hint is the secret text
        {3, kAchievementHint, ""},                // no hint for a secret goal
        {1, 3, ""},                               // a state from a hand-edited file
        {1, -1, ""},
    };
    for (const Row& r : rows) {
        achievementScreen.page = r.entry / 8;
        achievementScreen.cursor = r.entry % 8;
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        achievementStates[r.entry] = r.state;
        Draw();
        if (r.shown.empty()) {
            EXPECT_TRUE(texts.empty()) << r.entry << " " << r.state;
        } else {
            ASSERT_EQ(texts.size(), 1u) << r.entry << " " << r.state;
            EXPECT_EQ(plat::text::SjisToUtf8(texts[0].text), r.shown) << r.entry << " " << r.state;
        }
    }
    // An unknown state has no icon or badge on the sheet, so none is queued for it.
    achievementStates[1] = 3;
    Draw();
    EXPECT_EQ(QuadsOf(3).size(), 18u);
}

TEST_F(AchievementScreenTest, PlayTimeQuadsFromTheTitlePicture) {
    struct Row {
        int32_t seconds;
        const char* shown;
    };
    const Row rows[] = {{0, "000:00:00"}, {3599999, "999:59:59"}, {3723, "001:02:03"}};
    for (const Row& r : rows) {
        gameData.totalPlayTime = r.seconds;
        Draw();
        const std::vector<StageQuad> digits = QuadsOf(0);
        ASSERT_EQ(digits.size(), std::strlen(r.shown)) << r.shown;
        for (size_t i = 0; i < digits.size(); ++i) {
            const char c = r.shown[i];
            const float sx = c == ':' ? 930.0f : 800.0f + 10.0f * static_cast<float>(c - '0');
            EXPECT_EQ(digits[i].src.x, sx) << r.shown << " " << i;
            EXPECT_EQ(digits[i].src.y, 569.0f);
            EXPECT_EQ(digits[i].dst.x, 540.0f + 13.0f * static_cast<float>(i));
            EXPECT_EQ(digits[i].dst.y, 515.0f);
        }
    }
    // The formatting never writes past its buffer.
    char small[5];
    EXPECT_EQ(FormatPlayTime(3599999, small, sizeof small), 4u);
    EXPECT_STREQ(small, "999:");
    EXPECT_EQ(FormatPlayTime(5, nullptr, 0), 0u);
}

TEST(AchievementTextsShape, FortyEightEntriesInTheirRolesAndLengths) {
    // A row must fit the text box: at most 22 full-width characters (44 bytes in Shift-JIS).
    auto rows = [](const char* utf8) {
        std::vector<std::string> out;
        std::string s = plat::text::Utf8ToSjis(utf8);
        size_t start = 0;
        for (size_t nl; (nl = s.find('\n', start)) != std::string::npos; start = nl + 1)
            out.push_back(s.substr(start, nl - start));
        out.push_back(s.substr(start));
        return out;
    };
    int hints = 0;
    for (int32_t e = 0; e < kAchievementEntries; ++e) {
        ASSERT_NE(AchievementTexts::Title(e), nullptr) << e;
        ASSERT_NE(AchievementTexts::SecondLine(e), nullptr) << e;
        EXPECT_EQ(rows(AchievementTexts::SecondLine(e)).size(), 1u) << e;
        for (const std::string& row : rows(AchievementTexts::SecondLine(e))) EXPECT_LE(row.size(), 44u) << e;
        for (const std::string& row : rows(AchievementTexts::Title(e))) EXPECT_LE(row.size(), 44u) << e;
        EXPECT_EQ(plat::text::Utf8ToSjis(AchievementTexts::SecondLine(e)).find('?'), std::string::npos) << e;
        const char* hint = AchievementTexts::Hint(e);
        if (hint == nullptr || e == 0) continue;
        ++hints;
        const auto hintRows = rows(hint);
        EXPECT_GE(hintRows.size(), 2u) << e;
        EXPECT_LE(hintRows.size(), 3u) << e;
        for (const std::string& row : hintRows) EXPECT_LE(row.size(), 44u) << e << " " << hint;
        EXPECT_EQ(plat::text::Utf8ToSjis(hint).find('?'), std::string::npos) << e;
    }
    EXPECT_EQ(hints, 27);
    EXPECT_STREQ(AchievementTexts::Hint(0), AchievementTexts::Secret());
    const int32_t withHints[] = {1,  2,  5,  6,  9,  10, 13, 14, 17, 18, 21, 22, 28, 31,
                                 32, 34, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};
    for (int32_t e : withHints) EXPECT_NE(AchievementTexts::Hint(e), nullptr) << e;
    EXPECT_EQ(AchievementTexts::Title(48), nullptr);
    EXPECT_EQ(AchievementTexts::ShownText(48, kAchievementAchieved), nullptr);
}

// The title opens the screen with a fresh evaluation: before any game the player has no lives, so
// entry 24 stays; a slot load gives her 999, and the next opening raises it.
TEST_F(AchievementScreenTest, TheTitleOpensTheScreenAndEntry24FollowsASlotLoad) {
    testsupport::TempDir home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    CreateSaveFolders();
    titleServices.Reset();
    auto open = [&] {
        titleScreen.menuCursor = cTitle::kItemAchievements;
        titleScreen.frameCounter = 10;
        achievementScreen.cursor = 5;
        achievementScreen.page = 4;
        pressedButtons = kButtonMagic;
        titleScreen.Decide();
        pressedButtons = 0;
    };
    open();
    EXPECT_EQ(titleScreen.achievementsOpen, 1);
    EXPECT_EQ(achievementScreen.cursor, 0);
    EXPECT_EQ(achievementScreen.page, 0);
    EXPECT_EQ(achievementStates[24], kAchievementSecret);
    titleScreen.achievementsOpen = 0;
    gameData.LoadSlot();
    EXPECT_EQ(player.lives, 999);
    open();
    EXPECT_EQ(achievementStates[24], kAchievementAchieved);
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
