/*
 * Runs the title's achievements sub-screen from the global achievementScreen, shared by both entry
 * points. UpdateAchievements turns the frame's pressed buttons into cursor moves and page turns,
 * wraps the page within 0 to lastPage, and on JUMP clears the title's flag to close the screen.
 * DrawAchievements queues the sheet, the slide arrow, the cursor frame, an icon and badge per
 * entry on the page from achievementStates, the page digit, the selected entry's text and the
 * total play time. Drawing rewrites the cursor and text places each call, so only cursor and page
 * carry over between frames.
 */
#include "game/frontend/AchievementScreen.h"

#include <cstdio>

#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/frontend/AchievementTexts.h"
#include "game/frontend/cTitle.h"

AchievementScreen achievementScreen;

namespace {

constexpr int32_t kTitlePicture = 0;  // the play-time digits
constexpr int32_t kFont = 0;
constexpr int32_t kPerPage = 8;
constexpr int32_t kPerColumn = 4;

// Every move and page turn plays the same sound, wraps included.
void Move() { stageServices.playSe("SE/submenuopen.wav"); }

}  // namespace

void ResetAchievementsCursor() {
    achievementScreen.cursor = 0;
    achievementScreen.page = 0;
}

void UpdateAchievements() {
    AchievementScreen& a = achievementScreen;
    const uint16_t pressed = pressedButtons;
    if (pressed & kButtonDown) {
        // Down runs through all eight slots, so from 3, the left column's foot, it goes to 4, the
        // right column's top, and from 7 back to 0.
        if (++a.cursor > kPerPage - 1) a.cursor = 0;
        Move();
    }
    if (pressed & kButtonUp) {
        if (--a.cursor < 0) a.cursor = kPerPage - 1;
        Move();
    }
    // Sideways past a column's edge keeps the row and turns the page.
    if (pressed & kButtonRight) {
        // From the left column (0-3) Right moves to the same row of the right one; from the right
        // column it stays put and turns the page, so cursor 5 gives 9, back to 5, page + 1.
        a.cursor += kPerColumn;
        if (a.cursor > kPerPage - 1) {
            a.cursor -= kPerColumn;
            ++a.page;
        }
        Move();
    }
    if (pressed & kButtonLeft) {
        a.cursor -= kPerColumn;
        if (a.cursor < 0) {
            a.cursor += kPerColumn;
            --a.page;
        }
        Move();
    }
    if (pressed & kButtonChangeF) {
        ++a.page;
        Move();
    }
    if (pressed & kButtonRemove) {
        --a.page;
        Move();
    }
    // Several presses in one frame each change the page before this wrap, so Left on page 0 ends
    // on lastPage.
    if (a.page < 0) a.page = a.lastPage;
    if (a.page > a.lastPage) a.page = 0;
    // JUMP closes even when moves were made in the same frame; those moves still stand.
    if (pressed & kButtonJump) {
        titleScreen.achievementsOpen = 0;
        titleScreen.frameCounter = 0;
        stageServices.playSe("SE/menucancel.wav");
    }
}

// Hours are at least three digits wide, so 3725 seconds gives "001:02:05"; snprintf's return is
// the untruncated length, so it is cut to size - 1 when the text did not fit.
size_t FormatPlayTime(int32_t seconds, char* out, size_t size) {
    if (out == nullptr || size == 0) return 0;
    const int n = std::snprintf(out, size, "%03d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (n < 0) {
        out[0] = '\0';
        return 0;
    }
    return static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1;
}

void DrawAchievements() {
    AchievementScreen& a = achievementScreen;
    Quad(SpriteSlots::kCollection, 0, 0, 636, 530, 72, 16, 636, 530);
    // The arrow slides right 2 pixels a frame until subScreenSlide reaches 20, a value shared with
    // the title's other sub-screens.
    if (titleScreen.subScreenSlide < 20.0f) titleScreen.subScreenSlide += 2.0f;
    Quad(SpriteSlots::kCollection, 767, 0, 35, 57, titleScreen.subScreenSlide, 69, 35, 57);

    // A cursor or page written from elsewhere draws, and looks up, within the screen.
    const int32_t cursor = a.cursor >= 0 && a.cursor < kPerPage ? a.cursor : 0;
    const int32_t page =
        a.page >= 0 && a.page <= a.lastPage && a.page * kPerPage < kAchievementEntries ? a.page : 0;
    // The left column's cursor is at x 148, the right's at 424, rows 76 apart from y 123; cursor 6
    // is at 424, 275.
    a.cursorX = cursor < kPerColumn ? 148 : 424;
    a.cursorY = 123 + 76 * (cursor % kPerColumn);
    Quad(SpriteSlots::kCollection, 636, 129, 232, 44, static_cast<float>(a.cursorX),
         static_cast<float>(a.cursorY), 232, 44);

    // c is the column, r the row; on odd rows the icon moves 191 right and the badge 23 left.
    for (int32_t j = 0; j < kPerPage; ++j) {
        const int32_t c = j / kPerColumn;
        const int32_t r = j % kPerColumn;
        const int32_t odd = r % 2;
        // page is at most 5 once checked, so the index runs 0 to 47.
        const int32_t s = achievementStates[page * kPerPage + j];
        // A state no writer sets (only a hand-edited save holds one) has no icon or badge on the sheet.
        if (s < kAchievementSecret || s > kAchievementAchieved) continue;
        // The state picks the icon's cell counted leftward from x 800 and the badge's row at 36 *
        // state.
        Quad(SpriteSlots::kCollection, static_cast<float>(800 - 82 * s), 173, 82, 82,
             static_cast<float>(127 + 276 * c + 191 * odd), static_cast<float>(104 + 76 * r), 82, 82);
        Quad(SpriteSlots::kCollection, 636, static_cast<float>(36 * s), 131, 36,
             static_cast<float>(210 + 276 * c - 23 * odd), static_cast<float>(127 + 76 * r), 131, 36);
    }
    Quad(SpriteSlots::kCollection, static_cast<float>(655 + 19 * page), 108, 19, 21, 615, 84, 19, 21);

    a.textX = 140;
    a.textY = 435;
    const int32_t entry = page * kPerPage + cursor;
    // No text is queued when ShownText returns null.
    if (const char* text = AchievementTexts::ShownText(entry, achievementStates[entry]))
        stageServices.queueText(kFont, text, a.textX, a.textY, 0xFFFFFFFFu);

    char time[24];
    const size_t length = FormatPlayTime(gameData.totalPlayTime, time, sizeof time);
    // Digits come from x 800 + 10 * digit of the title picture, every other character (the colons)
    // from x 930, placed 13 apart from x 540.
    for (size_t i = 0; i < length; ++i) {
        const char ch = time[i];
        const float sx = ch >= '0' && ch <= '9' ? static_cast<float>(800 + 10 * (ch - '0')) : 930.0f;
        Quad(kTitlePicture, sx, 569, 10, 17, static_cast<float>(540 + 13 * i), 515, 10, 17);
    }
}
