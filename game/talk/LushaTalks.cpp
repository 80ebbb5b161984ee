#include "game/talk/LushaTalks.h"

#include <array>
#include <cstddef>

#include "game/core/SpriteSlots.h"
#include "game/core/cEventImages.h"

namespace {

// The face and colour of a plain line; slot -1 where the line sets no face.
using LineFace = TalkLineFace;

// One sparse row of a face table: the line it belongs to, the slot and expression TalkSay
// receives, and the text colour, which is white unless the row names another.
struct FaceRow {
    int32_t line;
    int8_t slot;
    int8_t expression;
    uint32_t color = kTalkWhite;
};

// A script's faces indexed by line.
template <size_t Lines, size_t Rows>
constexpr std::array<LineFace, Lines> ByLine(const FaceRow (&rows)[Rows]) {
    // The array is value-initialized, so every line without a row keeps the default face. Each
    // row's line must be below Lines, and when two rows name the same line, the later one wins.
    std::array<LineFace, Lines> out{};
    for (const FaceRow& r : rows) out[static_cast<size_t>(r.line)] = {r.slot, r.expression, r.color};
    return out;
}


// Line 0's common part: the characters of the four slots (0 leaves a slot as it is), the window.
void Open(cTalkSystem& t, int32_t left, int32_t right, int32_t third = 0, int32_t fourth = 0) {
    // Slots 2 and 3 are written only when their argument is nonzero. A caller that passes fewer
    // characters leaves those slots as they were.
    t.characterId[0] = left;
    if (third != 0) t.characterId[2] = third;
    t.characterId[1] = right;
    if (fourth != 0) t.characterId[3] = fourth;
    TalkOpen(t);
    TalkSheet(SpriteSlots::kStNuriha, "img/talk/st_nuriha.png");
    TalkSheet(SpriteSlots::kStNuriha2, "img/talk/st_nuriha2.png");
}

// Every talk that puts Lusha on screen calls this. The epilogue, which has only the heroine and
// Hina, does not.
void LushaSheets() {
    TalkSheet(SpriteSlots::kStLusha, "img/talk/st_lusha.png");
    TalkSheet(SpriteSlots::kStLusha2, "img/talk/st_lusha2.png");
}

// These are slot indices for the FaceRow lists and for TalkFace and SetFace. Slot 2 holds Hina or
// Falilina depending on the line, and slot 3 is filled only by the after-talk's Open.
constexpr int8_t N = 0;  // slots
constexpr int8_t R = 1;
constexpr int8_t S2 = 2;
constexpr int8_t S3 = 3;

// clang-format off
constexpr FaceRow kArrivalRows[] = {
    {1, N, 10}, {2, N, 14}, {3, N, 9}, {4, N, 10}, {5, N, 7}, {6, N, 6}, {7, N, 11, kLushaThoughtColor},
    {8, N, 10},
    {20, R, 10}, {21, R, 10}, {22, R, 10}, {23, R, 10}, {24, N, 10}, {25, R, 10}, {26, N, 10}, {27, R, 10},
    {28, R, 10}, {29, R, 10},
    {40, N, 9}, {41, N, 10}, {42, R, 10}, {43, R, 13}, {44, R, 12}, {45, N, 9}, {46, N, 9}, {47, N, 14},
    {48, N, 11}, {49, N, 12},
    {60, R, 20}, {61, R, 22},
};
constexpr FaceRow kBeforeRows[] = {
    {1, N, 34}, {2, N, 30}, {3, N, 31}, {4, N, 33}, {5, N, 9}, {6, N, 33}, {7, N, 13, kLushaThoughtColor},
    {9, S2, 1}, {10, N, 13},
    {20, S2, 1}, {21, N, 13}, {22, N, 13}, {23, S2, 32}, {25, S2, 6}, {26, R, 21}, {27, S2, 6}, {28, R, 11},
    {29, R, 10},
    {40, R, 10}, {41, R, 12}, {42, R, 13}, {43, R, 20}, {44, N, 10}, {45, S2, 13}, {46, S2, 7}, {47, S2, 2},
    {48, N, 14}, {49, N, 4},
    {60, S2, 6}, {61, N, 8}, {62, N, 13}, {63, S2, 0}, {64, S2, 4}, {65, N, 11}, {66, R, 11}, {67, R, 20},
    {68, S2, 7}, {69, S2, 7}, {70, N, 14},
    {80, S2, 4}, {81, N, 5}, {82, S2, 0}, {83, N, 13}, {84, N, 4}, {85, S2, 4}, {86, S2, 0}, {87, S2, 3},
    {88, S2, 32}, {89, N, 21},
    {100, N, 22},
};
constexpr FaceRow kAfterRows[] = {
    {1, R, 11}, {2, N, 10}, {3, S2, 32}, {5, S3, 9}, {6, S3, 9}, {7, R, 1, kLushaThoughtColor}, {8, S3, 1},
    {9, R, 1}, {10, S3, 1},
    {20, S2, 15}, {21, N, 4}, {22, S3, 11}, {23, R, 3}, {24, N, 13}, {25, S2, 4}, {26, S3, 10}, {27, R, 3},
    {28, S2, 3}, {29, R, 1},
    {40, S3, 8}, {41, S3, 11}, {42, R, 3}, {43, S2, 2}, {44, N, 5}, {45, N, 4, kLushaQuietColor}, {46, R, 0},
    {47, S3, 10}, {48, R, 3}, {49, N, 11, kLushaQuietColor},
    {60, S3, 1}, {61, S3, 5}, {62, S3, 8}, {63, N, 9}, {64, N, 0}, {65, S2, 2}, {66, N, 7}, {67, S2, 3},
    {68, N, 3}, {69, S2, 10},
    {80, R, 1}, {81, N, 4}, {82, S2, 10}, {83, N, 3}, {84, N, 13}, {85, N, 4}, {86, S2, 4}, {87, S2, 0},
    {88, S2, 5}, {89, S2, 4},
    {100, S2, 15}, {101, S3, 4}, {102, N, 13}, {103, S2, 4}, {104, S2, 0}, {105, R, 1}, {106, S3, 2},
    {107, R, 0}, {108, N, 4}, {109, N, 3},
};
constexpr FaceRow kEpilogueRows[] = {
    {1, R, 0}, {2, N, 3}, {3, R, 1},
    {23, R, 1}, {24, R, 1}, {25, R, 1}, {26, R, 1}, {27, R, 1}, {28, N, 1}, {29, N, 1},
    {40, N, 1}, {41, N, 1}, {42, N, 1}, {43, N, 1}, {44, N, 1}, {45, R, 1}, {46, N, 1}, {47, R, 1},
    {48, R, 1}, {49, N, 1},
};
// clang-format on

constexpr auto kArrivalFaces = ByLine<62>(kArrivalRows);
// Each size is the script's last line plus one, so TalkSay can index every line up to kLast; for
// example, 100 + 1 = 101 for TalkLushaBefore.
constexpr auto kBeforeFaces = ByLine<101>(kBeforeRows);
constexpr auto kAfterFaces = ByLine<110>(kAfterRows);
constexpr auto kEpilogueFaces = ByLine<50>(kEpilogueRows);

}  // namespace

void TalkLushaArrival(cTalkSystem& t) {
    const TalkLines& l = kTalkLushaArrivalLines;
    constexpr int32_t kLast = 61;
    if (TalkSwitchRuns(t, kLast)) {
        switch (t.lineIndex) {
            case 0:
                Open(t, cTalkSystem::kNuriha, cTalkSystem::kLusha);
                LushaSheets();
                TalkPicture(kLushaArrivalPicture);
                break;
            case 9:
                TalkShow();
                TalkJump(t, 10);
                break;
            case 10:
                // Once her picture stands, the talk goes on at line 20; this frame's text is empty.
                if (TalkPictureChanging()) break;
                TalkJump(t, 20);
                talkTextDrawer("", t.textX, t.textY, kTalkWhite);
                break;
            case 30:
                TalkHide();
                TalkJump(t, 40);
                break;
            case 40:
                if (TalkPictureChanging()) break;
                TalkSay(t, l, kArrivalFaces);
                break;
            // No text is said on this frame. The first half's music starts as the talk skips to
            // its last two lines, 60 and 61.
            case 50:
                TalkJump(t, 60);
                TalkMusic(kLushaFirstHalfTrack);
                break;
            default: TalkSay(t, l, kArrivalFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kLast);
}

void TalkLushaBefore(cTalkSystem& t) {
    const TalkLines& l = kTalkLushaBeforeLines;
    constexpr int32_t kLast = 100;
    if (TalkSwitchRuns(t, kLast)) {
        switch (t.lineIndex) {
            case 0:
                Open(t, cTalkSystem::kNuriha, cTalkSystem::kLusha, cTalkSystem::kHina);
                TalkSheet(SpriteSlots::kStHina, "img/talk/st_hina_l.png");
                TalkSheet(SpriteSlots::kStHina2, "img/talk/st_hina2_l.png");
                TalkSheet(SpriteSlots::kStFalilina, "img/talk/st_falilina_l.png");
                LushaSheets();
                TalkPicture(kLushaBeforePicture);
                break;
            case 8:
                // Hina's call: her picture, her voice and her music.
                TalkShow();
                TalkVoice(kLushaHinaVoiceEntry);
                TalkMusic(kLushaHinaTrack);
                TalkJump(t, 9);
                break;
            case 9:
                if (TalkPictureChanging()) break;
                TalkSay(t, l, kBeforeFaces);
                break;
            case 11:
                // Her own face for this one frame, over the text of the line it jumps to.
                TalkFace(t, S2, 32);
                TalkJump(t, 20);
                TalkText(t, l);
                break;
            case 24:
                TalkHide();
                TalkJump(t, 25);
                break;
            case 25:
                if (TalkPictureChanging()) break;
                // The swap comes before TalkSay, so row 25's slot-2 face (expression 6) is drawn
                // as Falilina rather than Hina.
                t.characterId[S2] = cTalkSystem::kFalilina;
                TalkSay(t, l, kBeforeFaces);
                break;
            case 30:
                TalkJump(t, 40);
                TalkSay(t, l, kBeforeFaces);
                break;
            // On these lines slot 2 goes back to Hina. Each one is reached either by stepping or
            // by a jump that does not say its target, so the swap always runs before the line's
            // face is set.
            case 45:
            case 60:
            case 80:
            case 88:
                t.characterId[S2] = cTalkSystem::kHina;
                TalkSay(t, l, kBeforeFaces);
                break;
            case 46:
            case 68:
                t.characterId[S2] = cTalkSystem::kFalilina;
                TalkSay(t, l, kBeforeFaces);
                break;
            case 86:
                TalkMusic(kLushaSecondHalfTrack);
                t.characterId[S2] = cTalkSystem::kFalilina;
                TalkSay(t, l, kBeforeFaces);
                break;
            case 50: TalkJump(t, 60); break;
            case 71: TalkJump(t, 80); break;
            case 90: TalkJump(t, 100); break;
            default: TalkSay(t, l, kBeforeFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kLast);
}

void TalkLushaAfter(cTalkSystem& t) {
    const TalkLines& l = kTalkLushaAfterLines;
    constexpr int32_t kLast = 109;
    if (TalkSwitchRuns(t, kLast)) {
        switch (t.lineIndex) {
            case 0:
                Open(t, cTalkSystem::kNuriha, cTalkSystem::kLusha, cTalkSystem::kHina, cTalkSystem::kFalilina);
                TalkSheet(SpriteSlots::kStHina, "img/talk/st_hina_l.png");
                TalkSheet(SpriteSlots::kStHina2, "img/talk/st_hina2_l.png");
                TalkSheet(SpriteSlots::kStFalilina, "img/talk/st_falilina.png");
                LushaSheets();
                TalkPicture(kLushaAfterPicture);
                break;
            case 4:
                TalkVoice(kLushaFalilinaEdVoiceEntry);
                TalkShow();
                TalkMusic(kLushaEndingTrack);
                TalkJump(t, 5);
                break;
            case 5:
            case 20:
                if (TalkPictureChanging()) break;
                TalkSay(t, l, kAfterFaces);
                break;
            case 10:
                // The heroine's portrait leaves the screen until she speaks again.
                t.SetFace(N, 0, 13);
                TalkSay(t, l, kAfterFaces);
                break;
            case 11:
                TalkHide();
                TalkJump(t, 20);
                break;
            // Each of these frames shows no text and skips to the next block. The target line
            // speaks on the following frame.
            case 30: TalkJump(t, 40); break;
            case 50: TalkJump(t, 60); break;
            case 70: TalkJump(t, 80); break;
            case 90: TalkJump(t, 100); break;
            default: TalkSay(t, l, kAfterFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kLast);
}

void TalkLushaEpilogue(cTalkSystem& t) {
    const TalkLines& l = kTalkLushaEpilogueLines;
    constexpr int32_t kLast = 49;
    if (TalkSwitchRuns(t, kLast)) {
        switch (t.lineIndex) {
            case 0:
                // Hina takes the right slot here, so rows with slot 1 give her face, and no Lusha
                // sheet is loaded.
                Open(t, cTalkSystem::kNuriha, cTalkSystem::kHina);
                TalkSheet(SpriteSlots::kStHina, "img/talk/st_hina.png");
                TalkSheet(SpriteSlots::kStHina2, "img/talk/st_hina2.png");
                TalkPicture(kLushaEpiloguePicture);
                TalkShow();
                break;
            case 1:
                if (TalkPictureChanging()) break;
                TalkSay(t, l, kEpilogueFaces);
                break;
            case 4: TalkJump(t, 23); break;
            case 30: TalkJump(t, 40); break;
            default: TalkSay(t, l, kEpilogueFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kLast);
}
