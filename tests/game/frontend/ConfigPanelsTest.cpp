// The options and key-configuration screens each draw on their own panel of the settings sheet: in
// every state of either screen, a frame reads its own panel once and nothing of the other screen's
// panel or of the other screen's own cells (the options' digits, marks and cursor bar; the key
// configuration's highlight bar and reset question).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/frontend/ConfigSheet.h"
#include "game/frontend/KeyConfig.h"
#include "game/frontend/Options.h"
#include "game/frontend/cTitle.h"

namespace {

using ConfigSheet::Cell;

bool Overlaps(const StageRect& r, const Cell& c) {
    return r.x < static_cast<float>(c.x + c.w) && static_cast<float>(c.x) < r.x + r.w &&
           r.y < static_cast<float>(c.y + c.h) && static_cast<float>(c.y) < r.y + r.h;
}
bool Is(const StageRect& r, const Cell& c) {
    return r.x == static_cast<float>(c.x) && r.y == static_cast<float>(c.y) && r.w == static_cast<float>(c.w) &&
           r.h == static_cast<float>(c.h);
}

// The options' own small cells: the ten digits, the two smoothing marks and the cursor bar.
constexpr Cell kOptionsOnly[] = {{603, 62, 140, 23}, {787, 0, 55, 52}, {603, 0, 184, 38}};
// The key configuration's own: the highlight bar and the two panels of the reset question.
constexpr Cell kKeyConfigOnly[] = {{603, 38, 151, 24}, {603, 85, 416, 380}};

class ConfigPanels : public ::testing::Test {
  protected:
    void SetUp() override {
        gameData = cGameData();
        titleScreen = cTitle();
        keyConfig = KeyConfig();
        ResetKeyConfigLayout();
        stageServices.Reset();
        stageServices.queueQuad = [this](const StageQuad& q) { quads.push_back(q); };
    }
    void TearDown() override { stageServices.Reset(); }

    // Checks one drawn frame: `own` read once, `other` and the other screen's cells never, every
    // source inside the sheet.
    void CheckFrame(const std::string& what, const Cell& own, const Cell& other, const Cell* otherCells, size_t n) {
        int ownPanels = 0;
        for (const StageQuad& q : quads) {
            EXPECT_EQ(q.slot, 2) << what;
            EXPECT_LE(q.src.y + q.src.h, static_cast<float>(ConfigSheet::kSheetHeight)) << what;
            EXPECT_LE(q.src.x + q.src.w, 1024.0f) << what;
            if (Is(q.src, own)) {
                ++ownPanels;
                EXPECT_EQ(q.dst.x, static_cast<float>(ConfigSheet::kPanelLeft)) << what;
                EXPECT_EQ(q.dst.y, static_cast<float>(ConfigSheet::kPanelTop)) << what;
                continue;
            }
            EXPECT_FALSE(Overlaps(q.src, own)) << what << ": part of its panel drawn again";
            EXPECT_FALSE(Overlaps(q.src, other)) << what << ": the other screen's panel at " << q.src.x << ", "
                                                 << q.src.y;
            for (size_t i = 0; i < n; ++i) {
                EXPECT_FALSE(Overlaps(q.src, otherCells[i]))
                    << what << ": the other screen's cell at " << q.src.x << ", " << q.src.y;
            }
        }
        EXPECT_EQ(ownPanels, 1) << what;
        quads.clear();
    }

    std::vector<StageQuad> quads;
};

TEST_F(ConfigPanels, ThePanelsAreApartInsideTheSheet) {
    const Cell a = ConfigSheet::kOptionsPanel;
    const Cell b = ConfigSheet::kKeyConfigPanel;
    const StageRect ra{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.w),
                       static_cast<float>(a.h)};
    EXPECT_FALSE(Overlaps(ra, b));
    for (const Cell& c : {a, b}) {
        EXPECT_EQ(c.w, 603);
        EXPECT_EQ(c.h, 485);
        EXPECT_LE(c.y + c.h, ConfigSheet::kSheetHeight);
    }
    // The small cells of both screens lie beside the panels, not on them.
    for (const Cell& c : kOptionsOnly) {
        const StageRect r{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                          static_cast<float>(c.h)};
        EXPECT_FALSE(Overlaps(r, a));
        EXPECT_FALSE(Overlaps(r, b));
    }
    for (const Cell& c : kKeyConfigOnly) {
        const StageRect r{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                          static_cast<float>(c.h)};
        EXPECT_FALSE(Overlaps(r, a));
        EXPECT_FALSE(Overlaps(r, b));
    }
}

TEST_F(ConfigPanels, AnOptionsFrameDrawsNothingOfTheKeyConfiguration) {
    struct Case {
        int32_t cursor;
        int32_t volume;
        int32_t smoothing;
    };
    const Case cases[] = {{0, 0, 0}, {1, 55, 1}, {2, 100, 0}, {3, 35, 1}, {4, 90, 0}, {5, 5, 1}};
    for (const Case& c : cases) {
        optionsCursor = c.cursor;
        gameData.bgmVolume = gameData.seVolume = gameData.voiceVolume = c.volume;
        gameData.textureSmoothing = c.smoothing;
        titleScreen.optionsOpen = 1;
        DrawOptions();
        ASSERT_NO_FATAL_FAILURE(CheckFrame("options, item " + std::to_string(c.cursor), ConfigSheet::kOptionsPanel,
                                           ConfigSheet::kKeyConfigPanel, kKeyConfigOnly, std::size(kKeyConfigOnly)));
    }
}

TEST_F(ConfigPanels, AKeyConfigurationFrameDrawsNothingOfTheOptions) {
    struct Case {
        const char* what;
        int32_t mode;
        int32_t menuRow;
        uint8_t assigning;
        int32_t step;
        uint8_t keyboard;
    };
    const Case cases[] = {
        {"menu, assign", 0, 0, 0, 0, 1},
        {"menu, defaults", 0, 1, 0, 0, 0},
        {"menu, back", 0, 2, 0, 0, 1},
        {"assigning the first key", 0, 0, 1, 0, 1},
        {"assigning a pad button", 0, 0, 1, 6, 0},
        {"assigning the last key", 0, 0, 1, 9, 1},
        {"reset question, yes", 1, 1, 0, 0, 1},
        {"reset question, no", 1, 1, 0, 1, 1},
        {"reset done", 2, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        keyConfig.mode = c.mode;
        keyConfig.menuRow = c.menuRow;
        keyConfig.assigning = c.assigning;
        keyConfig.step = c.step;
        keyboardFlag = c.keyboard;
        titleScreen.keyConfigOpen = 1;
        DrawKeyConfig();
        ASSERT_NO_FATAL_FAILURE(CheckFrame(std::string("key configuration, ") + c.what, ConfigSheet::kKeyConfigPanel,
                                           ConfigSheet::kOptionsPanel, kOptionsOnly, std::size(kOptionsOnly)));
    }
}

}  // namespace
