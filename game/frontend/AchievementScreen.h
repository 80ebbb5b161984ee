// The achievements screen, a sub-screen of the title: the 48 entries eight to a page (four in the
// left column, four in the right), the selected entry's secret text, hint or achieved text, and the
// total play time.
#pragma once

#include <cstddef>
#include <cstdint>

struct AchievementScreen {
    int32_t cursor = 0;  // 0-3 the left column top to bottom, 4-7 the right one
    int32_t page = 0;    // the entry shown is page * 8 + cursor
    int32_t lastPage = 5;
    int32_t cursorX = 0;  // the cursor frame's place, set from the cursor at each drawing
    int32_t cursorY = 0;
    int32_t textX = 0;  // the selected entry's text, set at each drawing
    int32_t textY = 0;
};

extern AchievementScreen achievementScreen;

// Cursor and page back to the first entry (on every entry to the title and on opening the screen).
void ResetAchievementsCursor();
// One frame while the title's achievements flag is set: moves, page turns, and JUMP to close.
void UpdateAchievements();
// Queues the screen into the title's frame (sprite slot 3, "img/system/collection.png"; the play-time
// digits from the title picture, slot 0; the text in font 0).
void DrawAchievements();

// The play time in seconds as "hhh:mm:ss" (at least three hour digits) into `out`; always
// terminated, cut short when `size` is too small. Returns the length written.
size_t FormatPlayTime(int32_t seconds, char* out, size_t size);
