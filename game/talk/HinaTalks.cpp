#include "game/talk/HinaTalks.h"

#include <span>

#include "game/core/SpriteSlots.h"
#include "game/talk/AsukaTalks.h"

namespace {

// Falilina stands at the far right, beside Hina.
constexpr int32_t kFalilinaSlot = 3;
// A face that takes the slot's portrait off the screen (the heroine keeps her name plate).
constexpr int32_t kNoPortrait = 50;

// The face and colour of a plain line (the speaker's slot, -1 where the script has no such line).
using LineFace = TalkLineFace;


constexpr LineFace N(int8_t e, uint32_t color = kTalkWhite) { return {0, e, color}; }
constexpr LineFace H(int8_t e) { return {1, e, kTalkWhite}; }
constexpr LineFace F(int8_t e) { return {kFalilinaSlot, e, kTalkWhite}; }
constexpr LineFace kNone{};
constexpr uint32_t kThought = kTalkThoughtBlue;

// clang-format off
constexpr LineFace kBeforeFaces[] = {
    kNone,
    N(kNoPortrait), N(0), H(1), kNone, N(1), N(14), H(2), H(2), N(9), N(7, kThought),   // 1-10
    N(14, kThought), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,           // 11-19
    N(14, kThought), H(3), F(1), H(1), N(5), H(7), H(2), N(11), N(10), H(7),           // 20-29
    N(7), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,               // 30-39
    N(7), N(11), N(5, kThought), H(6), H(7), H(9), N(9), N(0), H(10), N(13),           // 40-49
    H(8), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,                      // 50-58
    H(8), H(13), F(1), F(8), N(6), H(12), H(8), H(13),                                 // 59-66
};
constexpr LineFace kAfterFaces[] = {
    kNone, H(6), N(14), H(2), N(8), H(1), H(2), N(6),
};
constexpr LineFace kAloneFaces[] = {
    kNone, N(10), N(9), N(7), N(14),
};
// clang-format on

}  // namespace

void TalkHinaBefore(cTalkSystem& t) {
    const TalkLines& l = kTalkHinaBeforeLines;
    constexpr int32_t kEnd = 67;
    if (TalkSwitchRuns(t, kEnd)) {
        switch (t.lineIndex) {
            case 0:
                t.characterId[0] = cTalkSystem::kNuriha;
                t.characterId[1] = cTalkSystem::kHina;
                t.characterId[kFalilinaSlot] = cTalkSystem::kFalilina;
                TalkOpen(t);
                TalkSheet(SpriteSlots::kStNuriha, "img/talk/st_nuriha.png");
                TalkSheet(SpriteSlots::kStHina, "img/talk/st_hina.png");
                TalkSheet(SpriteSlots::kStFalilina, "img/talk/st_falilina.png");
                // The picture of Hina fades in; Falilina is there, but without a portrait.
                TalkPicture(kHinaBeforePicture);
                TalkShow();
                TalkFace(t, kFalilinaSlot, kNoPortrait);
                break;
            case 1:
                // Her face is set at once, her words wait for the picture to stand.
                TalkFace(t, 0, kNoPortrait);
                if (TalkPictureChanging()) break;
                TalkText(t, l);
                break;
            case 4:
                TalkHide();
                TalkJump(t, 5);
                break;
            case 5:
                if (TalkPictureChanging()) break;
                TalkSay(t, l, kBeforeFaces);
                break;
            // Jumps over the lines the talk never shows; the target's line shows on the same frame.
            case 11: TalkJump(t, 20); TalkSay(t, l, kBeforeFaces); break;
            case 30: TalkJump(t, 40); TalkSay(t, l, kBeforeFaces); break;
            case 50: TalkJump(t, 59); TalkSay(t, l, kBeforeFaces); break;
            // Falilina's portrait goes before the next speaker's line.
            case 23:
            case 63:
                TalkFace(t, kFalilinaSlot, kNoPortrait);
                TalkSay(t, l, kBeforeFaces);
                break;
            case kEnd: TalkEnd(t); break;
            default: TalkSay(t, l, kBeforeFaces); break;
        }
    }
    TalkDrawAndInput(t);
}

// The talk shows no picture, so none is loaded for it.
void TalkHinaAfter(cTalkSystem& t) {
    constexpr int32_t kEnd = 8;
    if (TalkSwitchRuns(t, kEnd)) {
        switch (t.lineIndex) {
            case 0:
                t.characterId[0] = cTalkSystem::kNuriha;
                t.characterId[1] = cTalkSystem::kHina;
                TalkOpen(t);
                TalkSheet(SpriteSlots::kStNuriha, "img/talk/st_nuriha.png");
                TalkSheet(SpriteSlots::kStHina, "img/talk/st_hina.png");
                break;
            case kEnd: TalkEnd(t); break;
            default: TalkSay(t, kTalkHinaAfterLines, kAfterFaces); break;
        }
    }
    TalkDrawAndInput(t);
}

void TalkHinaAlone(cTalkSystem& t) {
    constexpr int32_t kEnd = 5;
    if (TalkSwitchRuns(t, kEnd)) {
        switch (t.lineIndex) {
            case 0:
                t.characterId[0] = cTalkSystem::kNuriha;
                TalkOpen(t);
                TalkSheet(SpriteSlots::kStNuriha, "img/talk/st_nuriha.png");
                break;
            case kEnd: TalkEnd(t); break;
            default: TalkSay(t, kTalkHinaAloneLines, kAloneFaces); break;
        }
    }
    TalkDrawAndInput(t);
}
