#include "game/talk/TubakiTalks.h"

#include <span>

#include "game/core/SpriteSlots.h"
#include "game/core/cEventImages.h"

namespace {

// The face and colour of a plain line (the speaker's slot, -1 where the script has no such line).
struct LineFace {
    int8_t slot = -1;
    int8_t expression = 0;
    uint32_t color = kTalkWhite;
};

// The heroine on the left and Tubaki on the right, and the portrait sheets the talk draws from.
void Cast(cTalkSystem& t) {
    t.characterId[0] = cTalkSystem::kNuriha;
    t.characterId[1] = cTalkSystem::kTubaki;
}

void Sheets(bool second) {
    TalkSheet(SpriteSlots::kStNuriha, "img/talk/st_nuriha.png");
    if (second) TalkSheet(SpriteSlots::kStNuriha2, "img/talk/st_nuriha2.png");
    TalkSheet(SpriteSlots::kStTubaki, "img/talk/st_tubaki.png");
    if (second) TalkSheet(SpriteSlots::kStTubaki2, "img/talk/st_tubaki2.png");
}

// The face of line `line` as the table gives it, then the text of line `textLine`.
void SayAs(cTalkSystem& t, const TalkLines& lines, std::span<const LineFace> faces, int32_t line, int32_t textLine) {
    if (line < 0 || static_cast<size_t>(line) >= faces.size()) return;
    const LineFace& f = faces[static_cast<size_t>(line)];
    if (f.slot < 0) return;
    TalkFace(t, f.slot, f.expression);
    const std::string& text = TalkLineText(lines, textLine);
    if (!text.empty()) talkTextDrawer(text.c_str(), t.textX, t.textY, f.color);
}

// The current line's face and text.
void Say(cTalkSystem& t, const TalkLines& lines, std::span<const LineFace> faces) {
    SayAs(t, lines, faces, t.lineIndex, t.lineIndex);
}

constexpr LineFace N(int8_t e, uint32_t color = kTalkWhite) { return {0, e, color}; }
constexpr LineFace T(int8_t e) { return {1, e, kTalkWhite}; }
constexpr LineFace kNone{};
constexpr uint32_t kThought = kTubakiThoughtColor;

// clang-format off
constexpr LineFace kBeforeFaces[] = {
    kNone,
    T(3), N(1), N(0), T(3), T(0), N(8), T(7), N(14), T(6), T(3),                    // 1-10
    N(9), T(1), N(14), N(1, kThought), T(5), T(6), N(9), N(0), N(10), T(5),          // 11-20
    N(3), T(3), N(0), T(2), T(6), N(7), N(14), N(3), T(5), T(7),                     // 21-30
    T(3), N(8), T(1), N(5), T(23), N(21), T(22),                                     // 31-37
};
constexpr LineFace kAfterFaces[] = {
    kNone,
    T(7), T(3), T(0), N(3), T(5), N(0), T(6), N(9), N(9), T(6),                      // 1-10
    T(6), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,                    // 11-19
    T(7), N(9), T(1), T(7), T(3), N(7), N(14), T(5), T(6), T(7),                     // 20-29
    T(5), T(2), T(1), N(13), N(14),                                                  // 30-34
};
constexpr LineFace k02BeforeFaces[] = {
    kNone,
    T(23), N(14), T(0), T(3), N(10), T(1), N(3, kThought), N(5, kThought), T(1), N(6),  // 1-10
    T(4), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,                        // 11-19
    T(4), N(14), N(7), T(5), T(0), N(3), T(1), T(7), N(0), T(6),                         // 20-29
    T(5), T(7), N(11), T(8), kNone, kNone, kNone, kNone, kNone, kNone,                   // 30-39
    T(8), N(1), N(3), N(4), T(9), T(4), T(6), N(4), T(7), N(8),                          // 40-49
    T(24), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,                // 50-59
    T(24), T(20), N(9), T(20), T(24), N(10), N(21), N(22),                               // 60-67
};
constexpr LineFace k02AfterFaces[] = {
    kNone,
    T(21), T(22), N(9), T(3), N(4), T(4), N(3, kThought), kNone, T(3), T(3),         // 1-10
    N(4), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,                    // 11-19
    N(4), T(1), N(13), T(3), kNone, N(3), N(14),                                     // 20-26
};
// clang-format on

}  // namespace

void TalkTubakiBefore(cTalkSystem& t) {
    constexpr int32_t kEnd = 38;
    if (TalkSwitchRuns(t, kEnd)) {
        switch (t.lineIndex) {
            case 0:
                Cast(t);
                TalkOpen(t);
                Sheets(true);
                break;
            case 35:
                // Her music, unless it is already the current track from an earlier try.
                TalkMusicOnce(kTubakiBossTrack);
                Say(t, kTalkTubakiBeforeLines, kBeforeFaces);
                break;
            case kEnd:
                TalkEnd(t);
                t.finished = 1;
                break;
            default: Say(t, kTalkTubakiBeforeLines, kBeforeFaces); break;
        }
    }
    TalkDrawAndInput(t);
    if (t.lineIndex > kEnd) {
        TalkEnd(t);
        t.finished = 1;
    }
}

void TalkTubakiAfter(cTalkSystem& t) {
    constexpr int32_t kEnd = 35;
    if (TalkSwitchRuns(t, kEnd)) {
        switch (t.lineIndex) {
            case 0:
                Cast(t);
                TalkOpen(t);
                Sheets(false);
                break;
            case 11:
                // Line 10's words stay up one more frame before the talk goes on at 20.
                SayAs(t, kTalkTubakiAfterLines, kAfterFaces, 11, 10);
                TalkJump(t, 20);
                break;
            case kEnd:
                TalkEnd(t);
                t.finished = 1;
                break;
            default: Say(t, kTalkTubakiAfterLines, kAfterFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kEnd);
}

void TalkTubaki02Before(cTalkSystem& t) {
    constexpr int32_t kGuard = 67;
    const TalkLines& l = kTalkTubaki02BeforeLines;
    if (TalkSwitchRuns(t, kGuard)) {
        switch (t.lineIndex) {
            case 0:
                Cast(t);
                TalkOpen(t);
                Sheets(true);
                break;
            // Jumps over the lines the talk never shows; the target's line shows on the same frame.
            case 11: TalkJump(t, 20); Say(t, l, k02BeforeFaces); break;
            case 33: TalkJump(t, 40); Say(t, l, k02BeforeFaces); break;
            case 50:
                TalkJump(t, 60);
                TalkMusicOnce(kTubakiBossTrack);
                Say(t, l, k02BeforeFaces);
                break;
            default: Say(t, l, k02BeforeFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kGuard);
}

void TalkTubaki02After(cTalkSystem& t) {
    constexpr int32_t kEnd = 27;
    const TalkLines& l = kTalkTubaki02AfterLines;
    if (TalkSwitchRuns(t, kEnd)) {
        switch (t.lineIndex) {
            case 0:
                Cast(t);
                TalkOpen(t);
                Sheets(true);
                TalkPicture(kTubaki02AfterPicture);  // hidden until line 8 shows it
                break;
            case 8:
                // The picture fades in with the new music; line 9 waits for it.
                TalkJump(t, 9);
                TalkMusic(kTubaki02AfterTrack);
                TalkShow();
                break;
            case 9:
            case 25:
                if (TalkPictureChanging()) break;
                Say(t, l, k02AfterFaces);
                break;
            case 11: TalkJump(t, 20); Say(t, l, k02AfterFaces); break;
            case 24:
                // The picture fades out; line 25 waits for it.
                TalkHide();
                TalkJump(t, 25);
                break;
            case kEnd: TalkEnd(t); break;
            default: Say(t, l, k02AfterFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kEnd);
}
