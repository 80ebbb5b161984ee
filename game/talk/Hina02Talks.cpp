#include "game/talk/Hina02Talks.h"

#include <span>

#include "game/core/SpriteSlots.h"
#include "game/core/cEventImages.h"

namespace {

constexpr uint32_t kPaleBlue = 0xFFF0F0FF;

// The faces a text line sets (a second one where two are set; the second slot speaks) and its colour.
using Face = TalkFaceRow;


// Line 0 of both: the heroine left, Hina right, Falilina far right, and all their sheets.
void Open(cTalkSystem& t, int32_t firstLine) {
    t.characterId[0] = cTalkSystem::kNuriha;
    t.characterId[1] = cTalkSystem::kHina;
    t.characterId[3] = cTalkSystem::kFalilina;
    TalkOpen(t, firstLine);
    TalkSheet(SpriteSlots::kStNuriha, "img/talk/st_nuriha.png");
    TalkSheet(SpriteSlots::kStNuriha2, "img/talk/st_nuriha2.png");
    TalkSheet(SpriteSlots::kStHina, "img/talk/st_hina.png");
    TalkSheet(SpriteSlots::kStHina2, "img/talk/st_hina2.png");
    TalkSheet(SpriteSlots::kStFalilina, "img/talk/st_falilina.png");
}

// clang-format off
constexpr Face kBeforeFaces[] = {
    {1, 3, 6}, {2, 3, 7}, {3, 1, 11}, {4, 3, 7}, {5, 1, 13}, {6, 1, 13}, {7, 1, 12, -1, 0, kPaleBlue},
    {8, 3, 6}, {9, 3, 50, 1, 10}, {10, 1, 10},
    {20, 1, 10}, {21, 1, 14}, {22, 1, 15}, {23, 0, 11}, {24, 0, 11}, {25, 1, 15}, {26, 1, 15},
    {27, 1, 15}, {28, 1, 14}, {29, 1, 50, 3, 9}, {30, 3, 9},
    {40, 0, 11},
};
constexpr Face kAfterFaces[] = {
    {20, 0, 1}, {21, 0, 1}, {22, 0, 32}, {24, 0, 32}, {25, 3, 6}, {26, 0, 11}, {27, 3, 8}, {28, 3, 3},
    {29, 0, 34}, {30, 1, 50}, {31, 0, 10},
    {40, 0, 10}, {41, 1, 50}, {42, 3, 5}, {43, 0, 6}, {44, 0, 13}, {46, 1, 50}, {47, 0, 1}, {48, 1, 20},
    {49, 1, 20},
    {60, 1, 20}, {61, 1, 20}, {62, 0, 11}, {63, 3, 8}, {64, 3, 9}, {66, 0, 12}, {67, 0, 12}, {68, 3, 2},
    {69, 3, 8}, {70, 3, 50, 1, 21},
    {80, 0, 14}, {81, 0, 14}, {82, 3, 8}, {83, 0, 4}, {84, 3, 7}, {85, 0, 14}, {86, 3, 50, 1, 21},
    {87, 1, 20}, {88, 1, 20}, {89, 0, 34},
    {100, 0, 20}, {101, 0, 22}, {102, 1, 31},
};
// clang-format on

}  // namespace

void TalkHina02Before(cTalkSystem& t) {
    const TalkLines& l = kTalkHina02BeforeLines;
    constexpr int32_t kLast = 40;
    if (TalkSwitchRuns(t, kLast)) {
        switch (t.lineIndex) {
            case 0:
                Open(t, 1);
                TalkPicture(kHina02Picture);  // held, never shown: line 31 loads the black one over it
                break;
            case 10: TalkJump(t, 20); TalkSayRow(t, l, kBeforeFaces); break;
            case kHina02WalkLine:
                // The heroine's one spoken line; the talk leaves the line in this frame, so it plays once.
                TalkVoice(kTalkHeroineVoiceEntry);
                TalkJump(t, 24);
                TalkSayRow(t, l, kBeforeFaces);
                break;
            case 31:
                TalkPicture(kBlackPicture);
                TalkShow();
                TalkFace(t, 0, 11);
                TalkJump(t, 40);
                break;
            case 40:
                if (TalkPictureChanging()) break;
                TalkSayRow(t, l, kBeforeFaces);
                break;
            default: TalkSayRow(t, l, kBeforeFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kLast);
}

void TalkHina02After(cTalkSystem& t) {
    const TalkLines& l = kTalkHina02AfterLines;
    constexpr int32_t kLast = 102;
    if (TalkSwitchRuns(t, kLast)) {
        switch (t.lineIndex) {
            case 0:
                Open(t, 20);
                // The black picture the talk before left is still loaded; it covers the screen at once.
                eventImages.show1 = 1;
                eventImages.alpha1 = 255;
                break;
            case 23: TalkHide(); TalkJump(t, 24); break;
            case 24:
            case 46:
            case 66:
                if (TalkPictureChanging()) break;
                TalkSayRow(t, l, kAfterFaces);
                break;
            case 30:
                t.characterId[1] = kTalkDarkVoice;
                TalkSayRow(t, l, kAfterFaces);
                break;
            case 31: TalkJump(t, 40); TalkSayRow(t, l, kAfterFaces); break;
            case 45:
                TalkPicture(kHina02Picture);
                TalkShow();
                t.characterId[1] = cTalkSystem::kHina;
                TalkJump(t, 46);
                break;
            case 50: TalkJump(t, 60); break;
            case 71: TalkJump(t, 80); break;
            case 90: TalkJump(t, 100); break;
            case kHina02AuraLine:
                TalkHide();
                TalkFace(t, 3, 50);
                TalkJump(t, 66);
                break;
            case 89:
                TalkMusic(kDarkHinaTrack);  // plays on after the talk: the fight's music
                TalkSayRow(t, l, kAfterFaces);
                break;
            default: TalkSayRow(t, l, kAfterFaces); break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kLast);
}
