#include "game/talk/HitujiTalks.h"

#include <span>

#include "game/core/SpriteSlots.h"

namespace {

// Line 7 of both talks is said aside.
constexpr uint32_t kAsideColor = 0xFFF0F0FF;
constexpr int32_t kAsideLine = 7;

// The speaker's slot and expression of a text line; slot -1 where the script has no such line.
struct LineFace {
    int8_t slot = -1;
    int8_t expression = 0;
};

// Line 0 of both talks: the heroine on the left, the sheep butler on the right, the chat music.
void Open(cTalkSystem& t) {
    t.characterId[0] = cTalkSystem::kNuriha;
    t.characterId[1] = cTalkSystem::kHituji;
    TalkOpen(t);
    TalkMusic(kHitujiChatTrack);
    TalkSheet(SpriteSlots::kStNuriha, "img/talk/st_nuriha.png");
    TalkSheet(SpriteSlots::kStNuriha2, "img/talk/st_nuriha2.png");
    TalkSheet(SpriteSlots::kStHituji, "img/talk/st_hituji.png");
}

// The current line as the table gives it: the speaker's face, then the text.
void Say(cTalkSystem& t, const TalkLines& lines, std::span<const LineFace> faces) {
    if (t.lineIndex < 0 || static_cast<size_t>(t.lineIndex) >= faces.size()) return;
    const LineFace& f = faces[static_cast<size_t>(t.lineIndex)];
    if (f.slot < 0) return;
    TalkFace(t, f.slot, f.expression);
    TalkText(t, lines, t.lineIndex == kAsideLine ? kAsideColor : kTalkWhite);
}

constexpr LineFace N(int8_t e) { return {0, e}; }
constexpr LineFace H(int8_t e) { return {1, e}; }
constexpr LineFace kNone{};

// clang-format off
constexpr LineFace kBeforeFaces[] = {
    kNone,
    H(0), N(4), H(0), N(3), H(1), N(5), H(2), N(4), H(4), H(3),                      // 1-10
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,                   // 11-19
    H(1), H(5), H(1), N(13), H(3), N(7), H(4), H(2), N(3), H(2),                     // 20-29
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,            // 30-39
    H(3), N(4), N(13), N(4), N(4), H(4), H(4), H(3), N(6), H(2),                     // 40-49
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,            // 50-59
    H(2), H(3), N(0), H(5), H(1), N(20), H(4), H(3), H(5), N(6),                     // 60-69
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,            // 70-79
    H(4), H(3), H(1), N(2),                                                          // 80-83
};
constexpr LineFace kAfterFaces[] = {
    kNone,
    N(33), H(1), H(4), H(2), N(10), H(3), N(13), N(3), H(4),                         // 1-9
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,            // 10-19
    N(4), N(1), H(3), H(3), H(2), H(4), H(1), N(4), H(1), H(5),                      // 20-29
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,            // 30-39
    H(2), H(1),                                                                      // 40-41
};
// clang-format on

}  // namespace

void TalkHitujiBefore(cTalkSystem& t) {
    const TalkLines& l = kTalkHitujiBeforeLines;
    constexpr int32_t kLastLine = 83;
    if (TalkSwitchRuns(t, kLastLine)) {
        switch (t.lineIndex) {
            case 0:
                Open(t);
                break;
            // Jumps over the lines the talk never shows; the target's line shows on the same frame.
            case 11:
                TalkJump(t, 20);
                Say(t, l, kBeforeFaces);
                break;
            case 30:
                TalkJump(t, 40);
                Say(t, l, kBeforeFaces);
                break;
            case 50:
                TalkJump(t, 60);
                Say(t, l, kBeforeFaces);
                break;
            // A pause with nothing said; the next line shows on the next frame.
            case 70:
                TalkJump(t, 80);
                break;
            default:
                Say(t, l, kBeforeFaces);
                break;
        }
    }
    TalkDrawAndInput(t);
    // The game's music starts in the frame the last line is read, as the talk ends.
    if (t.lineIndex > kLastLine) {
        TalkMusic(kHitujiGameTrack);
        TalkEnd(t);
    }
}

void TalkHitujiAfter(cTalkSystem& t) {
    const TalkLines& l = kTalkHitujiAfterLines;
    constexpr int32_t kLastLine = 41;
    if (TalkSwitchRuns(t, kLastLine)) {
        switch (t.lineIndex) {
            case 0:
                Open(t);
                break;
            case 10:
                TalkJump(t, 20);
                Say(t, l, kAfterFaces);
                break;
            case 30:
                TalkJump(t, 40);
                Say(t, l, kAfterFaces);
                break;
            default:
                Say(t, l, kAfterFaces);
                break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kLastLine);
}
