// The words and frames our art puts inside the rectangles the game fixes for its cursors: every
// selected row of the pause menu and its quit confirmation reads in the middle of its cursor bar, and
// the achievements page's cursor frame rings the plate of either kind of row (an odd row's plate
// stands 23 pixels left of an even row's, its icon on the other end) with the same margin all round
// its open sides. The rectangles are the game's (cStagePlay::DrawPauseMenu, DrawAchievements); the
// pictures are the ones mkdata makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/d3dx/ImageFile.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"

namespace {

using MenuImage = plat::d3dx::ArgbImage;

MenuImage DecodeMenuSheet(const char* name) {
    static const mkdata::DataTree tree = [] {
        mkdata::DataTree t;
        std::string error;
        EXPECT_TRUE(testsupport::BuildFamiliesOnce(t, {"images", "demoart"}, &error)) << error;
        return t;
    }();
    MenuImage image;
    const std::vector<uint8_t>* png = tree.Find(name);
    EXPECT_NE(png, nullptr) << name;
    if (png != nullptr) {
        EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image)) << name;
    }
    return image;
}

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
    bool Empty() const { return right < left; }
    double MidX() const { return (left + right) / 2.0; }
    double MidY() const { return (top + bottom) / 2.0; }
};

// The pixels of the sheet's rectangle (sx, sy, w, h) that the screen shows (alpha not 0), as a box on
// the screen where the rectangle is drawn at (dx, dy); only the screen rows from `fromRow` to `toRow`.
Box Painted(const MenuImage& sheet, int sx, int sy, int w, int h, int dx, int dy, int fromRow = INT_MIN,
            int toRow = INT_MAX) {
    Box b;
    for (int y = 0; y < h; ++y) {
        if (dy + y < fromRow || dy + y > toRow) continue;
        for (int x = 0; x < w; ++x) {
            if ((sheet.At(static_cast<uint32_t>(sx + x), static_cast<uint32_t>(sy + y)) >> 24) == 0) continue;
            b.left = std::min(b.left, dx + x);
            b.right = std::max(b.right, dx + x);
            b.top = std::min(b.top, dy + y);
            b.bottom = std::max(b.bottom, dy + y);
        }
    }
    return b;
}

TEST(MenuCursorArt, EachPauseRowReadsInTheMiddleOfItsBar) {
    const MenuImage sheet = DecodeMenuSheet("img/system/main.png");
    ASSERT_GE(sheet.width, 830u);
    // The words' window (sheet rectangle, drawn at 280, 160) and the bar's top on the screen for each
    // row: the menu's bar at 170 + 66 x cursor, the confirmation's at 236 + 66 x cursor.
    struct Row {
        const char* what;
        int windowX, windowWidth, barTop;
    };
    const Row rows[] = {
        {"RESUME", 448, 229, 170}, {"RETRY", 448, 229, 236}, {"QUIT TO TITLE", 448, 229, 302},
        {"YES", 677, 150, 236},    {"NO", 677, 150, 302},
    };
    constexpr int kWindowX = 280, kWindowY = 160, kWindowHeight = 160;
    constexpr int kBarX = 240, kBarWidth = 330, kBarHeight = 50;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Box bar = Painted(sheet, 448, 260, kBarWidth, kBarHeight, kBarX, r.barTop);
        ASSERT_FALSE(bar.Empty()) << "no bar";
        const Box words = Painted(sheet, r.windowX, 100, r.windowWidth, kWindowHeight, kWindowX, kWindowY,
                                  r.barTop, r.barTop + kBarHeight - 1);
        ASSERT_FALSE(words.Empty()) << "no words over the bar";
        EXPECT_NEAR(words.MidY(), bar.MidY(), 1.0) << "rows " << words.top << "-" << words.bottom
                                                   << " in the bar's " << bar.top << "-" << bar.bottom;
        EXPECT_NEAR(words.MidX(), bar.MidX(), 1.0) << "columns " << words.left << "-" << words.right
                                                   << " in the bar's " << bar.left << "-" << bar.right;
        EXPECT_GE(words.top, bar.top);
        EXPECT_LE(words.bottom, bar.bottom);
        // Not cut by the window's foot: a clear row stays below the words.
        EXPECT_LT(words.bottom, kWindowY + kWindowHeight - 1);
    }
}

TEST(MenuCursorArt, AchievementCursorRingsThePlateOfEitherRow) {
    const MenuImage sheet = DecodeMenuSheet("img/system/collection.png");
    ASSERT_GE(sheet.width, 882u);
    const Box frameArt = Painted(sheet, 636, 129, 232, 44, 0, 0);
    ASSERT_FALSE(frameArt.Empty());
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row == 0 ? "an even row" : "an odd row");
        const bool odd = row == 1;
        // Column 0 of the page: the frame, the plate (badge) and the icon where the game draws them.
        const int frameX = 148, frameY = 123 + 76 * row;
        const Box frame = Painted(sheet, 636, 129, 232, 44, frameX, frameY);
        const Box plate{210 - 23 * odd, 127 + 76 * row, 210 - 23 * odd + 130, 127 + 76 * row + 35};
        const int iconX = 127 + 191 * odd, iconY = 104 + 76 * row;
        const int margin = plate.top - frame.top;
        EXPECT_GT(margin, 0) << "the frame shows above the plate";
        EXPECT_EQ(frame.bottom - plate.bottom, margin) << "as far below it as above";
        // The open end: as far from the plate as above and below it.
        if (odd) {
            EXPECT_EQ(plate.left - frame.left, margin) << "left of the plate";
        } else {
            EXPECT_EQ(frame.right - plate.right, margin) << "right of the plate";
        }
        // The other end runs under the icon, whose orb hides it: the frame's end there, on its middle
        // row, is under an opaque pixel of the icon (state 0's, from x 800 of row 173).
        const int end = odd ? frame.right : frame.left;
        const int middle = (frame.top + frame.bottom) / 2;
        ASSERT_GE(end, iconX);
        ASSERT_LT(end, iconX + 82);
        const uint32_t cover =
            sheet.At(static_cast<uint32_t>(800 + end - iconX), static_cast<uint32_t>(173 + middle - iconY));
        EXPECT_EQ(cover >> 24, 255u) << "the frame's end at x " << end << " shows beside the icon";
    }
}

}  // namespace
