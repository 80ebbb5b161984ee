#include "game/talk/AsukaTalks.h"

#include <span>

#include "game/core/SpriteSlots.h"
#include "game/core/cEventImages.h"

namespace {

// The face and colour of a plain line (the speaker's slot, -1 where the script has no such line).
using LineFace = TalkLineFace;

// Line 0 of every Asuka talk: the heroine on the left, Asuka on the right.
void Open(cTalkSystem& t, bool secondHeroineSheet) {
    t.characterId[0] = cTalkSystem::kNuriha;
    t.characterId[1] = cTalkSystem::kAsuka;
    TalkOpen(t);
    TalkSheet(SpriteSlots::kStNuriha, "img/talk/st_nuriha.png");
    if (secondHeroineSheet) TalkSheet(SpriteSlots::kStNuriha2, "img/talk/st_nuriha2.png");
    TalkSheet(SpriteSlots::kStAsuka, "img/talk/st_asuka.png");
}


constexpr LineFace N(int8_t e, uint32_t color = kTalkWhite) { return {0, e, color}; }
constexpr LineFace A(int8_t e) { return {1, e, kTalkWhite}; }
constexpr LineFace kNone{};

// clang-format off
constexpr LineFace kAsukaBeforeFaces[] = {
    kNone,
    A(1), N(14), A(3), A(9), A(1), N(1), A(4), N(3), A(4), N(4),       // 1-10
    N(0), N(4), A(2), A(2), A(7), A(10), N(3), A(1), N(4), A(1),       // 11-20
    N(2), A(3), A(0), A(9), N(0), A(21), N(14),                        // 21-27
};
constexpr LineFace kAsukaAfterFaces[] = {
    kNone,
    A(10), A(3), N(3), N(1, kTalkThoughtBlue), A(10), N(3), N(14), A(6), A(9), A(8),   // 1-10
    N(8), N(5, kTalkThoughtPaleBlue), A(0), N(14), A(1), A(3), N(3), A(1), N(3),       // 11-19
};
constexpr LineFace kAsuka02BeforeFaces[] = {
    kNone,
    A(7), N(8), N(6), A(10), A(7), A(3), N(5, kTalkThoughtPaleBlue), A(0), N(9),       // 1-9
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,            // 10-19
    N(10), A(10), A(1), A(0), A(1), A(0), N(9), A(3), N(7), A(3),                    // 20-29
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,            // 30-39
    A(5), A(1), N(4), A(5), N(3), A(22), N(6), A(23), A(21), A(21),                  // 40-49
    N(3), N(20),                                                                     // 50-51
};
constexpr LineFace kAsuka02AfterFaces[] = {
    kNone,
    A(3), N(3), N(9), A(9), A(8), A(9), N(7), N(9), A(0),                            // 1-9
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,            // 10-19
    N(1), N(1), N(1), N(1), N(13), A(5), A(0), A(6), N(7), N(9),                     // 20-29
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,            // 30-39
    N(9), N(3), N(4), N(14), N(3), N(13), N(9), A(3), A(1), A(5),                    // 40-49
    A(3), N(3), N(4), N(3), kNone,                                                   // 50-54
    A(1), N(1), N(1), A(1), A(1), A(1), A(1), N(1), A(1), N(1),                      // 55-64
};
// clang-format on

}  // namespace

void TalkAsukaBefore(cTalkSystem& t) {
    constexpr int32_t kEnd = 28;
    if (TalkSwitchRuns(t, kEnd)) {
        switch (t.lineIndex) {
            case 0: Open(t, false); break;
            case 26:
                // The fight's music, unless it already plays from an earlier try.
                TalkMusicOnce(kAsukaBossTrack);
                TalkSay(t, kTalkAsukaBeforeLines, kAsukaBeforeFaces);
                break;
            case kEnd:
                TalkEnd(t);
                t.finished = 1;
                break;
            default: TalkSay(t, kTalkAsukaBeforeLines, kAsukaBeforeFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kEnd);
}

void TalkAsukaAfter(cTalkSystem& t) {
    constexpr int32_t kEnd = 20;
    if (TalkSwitchRuns(t, kEnd)) {
        switch (t.lineIndex) {
            case 0: Open(t, false); break;
            case kEnd:
                TalkEnd(t);
                t.finished = 1;
                break;
            default: TalkSay(t, kTalkAsukaAfterLines, kAsukaAfterFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kEnd);
}

void TalkAsuka02Before(cTalkSystem& t) {
    constexpr int32_t kEnd = 52;
    if (TalkSwitchRuns(t, kEnd)) {
        switch (t.lineIndex) {
            case 0: Open(t, true); break;
            // Two jumps over the lines the talk never shows; the target's line shows on the same frame.
            case 10: TalkJump(t, 20); TalkSay(t, kTalkAsuka02BeforeLines, kAsuka02BeforeFaces); break;
            case 30: TalkJump(t, 40); TalkSay(t, kTalkAsuka02BeforeLines, kAsuka02BeforeFaces); break;
            case 49:
                TalkMusicOnce(kAsukaBossTrack);
                TalkSay(t, kTalkAsuka02BeforeLines, kAsuka02BeforeFaces);
                break;
            case kEnd: TalkEnd(t); break;
            default: TalkSay(t, kTalkAsuka02BeforeLines, kAsuka02BeforeFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kEnd);
}

void TalkAsuka02After(cTalkSystem& t) {
    const TalkLines& l = kTalkAsuka02AfterLines;
    constexpr int32_t kGuard = 66;
    if (TalkSwitchRuns(t, kGuard)) {
        switch (t.lineIndex) {
            case 0:
                Open(t, false);
                TalkPicture(kAsuka02AfterFirstPicture);  // hidden until line 10 shows it
                break;
            case 10:
                // The picture fades in with the new music; lines 20 on are read over it.
                TalkJump(t, 20);
                TalkShow();
                TalkMusic(kAsuka02AfterFirstTrack);
                [[fallthrough]];
            case 20:
                if (TalkPictureChanging()) break;
                TalkSay(t, l, kAsuka02AfterFaces);
                break;
            case 25: {
                // The line shows on its first frame, over the picture still up; from the next frame the
                // talk waits while the picture fades out.
                const bool firstFrame = eventImages.show1 != 0;
                TalkHide();
                if (!firstFrame && TalkPictureChanging()) break;
                TalkSay(t, l, kAsuka02AfterFaces);
                break;
            }
            case 30: TalkJump(t, 40); TalkSay(t, l, kAsuka02AfterFaces); break;
            case 54:
                TalkMusic(kAsuka02AfterLastTrack);
                TalkPicture(kAsuka02AfterLastPicture);
                TalkShow();
                TalkJump(t, 55);
                [[fallthrough]];
            case 55:
                if (TalkPictureChanging()) break;
                TalkSay(t, l, kAsuka02AfterFaces);
                break;
            case 65:
                // Both portraits go, the picture fades, the window is off and the guard below ends the
                // talk on this same frame.
                TalkFace(t, 0, 50);
                TalkFace(t, 1, 50);
                TalkHide();
                TalkWindow(t, cTalkSystem::kWindowNone);
                TalkJump(t, 67);
                break;
            case kGuard:  // passed over by line 65's jump
                if (TalkPictureChanging()) break;
                TalkEnd(t);
                break;
            default: TalkSay(t, l, kAsuka02AfterFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kGuard);
}
