#include "game/talk/EndingTalks.h"

#include <span>

#include "game/core/Bgm.h"
#include "game/core/GameResources.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cEventImages.h"
#include "game/talk/Hina02Talks.h"

namespace {

constexpr uint32_t kMonologue = 0xFFDCDCFF;
constexpr uint32_t kThought = 0xFFE6E6FF;

using Face = TalkFaceRow;


// Line 0 of both: the heroine and Hina (Falilina still stands in slot 3 from the talk before the
// fight), the portrait sheets, the white picture held ready, the music stopped (its track id kept, so
// the next track starts afresh).
void Open(cTalkSystem& t, int32_t capacity) {
    t.characterId[0] = cTalkSystem::kNuriha;
    t.characterId[1] = cTalkSystem::kHina;
    // Both ending talks pass 1 here, the same place where Hina02Talks' Open passes its firstLine.
    TalkOpen(t, 1);
    // All five sheets get the caller's capacity: 400 from the normal ending and 600 from the moon
    // tower.
    TalkSheet(53, "img/talk/st_nuriha.png", capacity);
    TalkSheet(54, "img/talk/st_nuriha2.png", capacity);
    TalkSheet(58, "img/talk/st_hina.png", capacity);
    TalkSheet(59, "img/talk/st_hina2.png", capacity);
    TalkSheet(60, "img/talk/st_falilina.png", capacity);
}

void HoldWhiteAndStopMusic() {
    TalkPicture(kWhitePicture);
    stageServices.stopMusic();
}

void Stardust() { stageServices.playSe("SE/stardust.wav"); }

// Hina's own sheet again in place of the dark one.
void HinaSheet() {
    releaseSprite(SpriteSlots::kRival);
    loadSpriteById("img/hina.png", SpriteSlots::kRival, 600);
}

// Lines 6 to 9 of both: the white flash, Hina's sheet swapped under it, the white fading away.
// False while the line waits.
bool WhiteFlash(cTalkSystem& t, int32_t musicUnderWhite, int32_t musicAfter) {
    switch (t.lineIndex) {
        case 6:
            TalkShow();
            Stardust();
            TalkJump(t, 7);
            return true;
        case 7:
            if (eventImages.alpha1 < kWhiteEnough) return false;
            if (musicUnderWhite > 0) TalkMusic(musicUnderWhite);
            TalkJump(t, 8);
            HinaSheet();
            return true;
        case 8:
            TalkHide();
            TalkJump(t, 9);
            return true;
        case 9:
            if (TalkPictureChanging()) return false;
            TalkJump(t, 10);
            if (musicAfter > 0) TalkMusic(musicAfter);
            return true;
        default: return false;
    }
}

// clang-format off
constexpr Face kNormalFaces[] = {
    {1, 1, 21}, {2, 0, 10}, {3, 3, 7}, {4, 3, 6}, {5, 1, 50, 3, 7}, {10, 3, 50, 1, 23},
    {20, 3, 50, 1, 23}, {21, 0, 13}, {22, 0, 12}, {23, 1, 22}, {24, 1, 22}, {25, 3, 11}, {26, 0, 13},
    {27, 1, 10}, {28, 0, 14}, {29, 0, 0}, {30, 1, 12}, {31, 1, 9},
    {43, 1, 8}, {44, 3, 3}, {45, 3, 1}, {46, 0, 9}, {47, 3, 8}, {48, 1, 3}, {49, 0, 9},
    {60, 3, 0}, {61, 3, 11}, {62, 3, 2}, {63, 0, 10}, {64, 1, 10}, {65, 1, 9}, {66, 1, 9}, {67, 0, 9},
    {68, 3, 8},
    {80, 0, 50}, {82, 0, 1, -1, 0, kMonologue}, {83, 0, 1, -1, 0, kMonologue},
    {84, 0, 1, -1, 0, kMonologue}, {85, 0, 1}, {86, 0, 1}, {87, 1, 1}, {88, 0, 1}, {89, 0, 1},
    {100, 3, 1}, {101, 3, 1}, {102, 3, 1}, {103, 3, 1}, {104, 1, 1}, {105, 0, 1}, {106, 1, 1},
    {107, 1, 1}, {108, 1, 1}, {109, 1, 1},
    {120, 1, 1}, {121, 1, 1}, {122, 3, 1}, {123, 3, 1}, {124, 3, 1}, {125, 3, 1}, {126, 1, 1},
    {127, 0, 1}, {128, 1, 1}, {129, 1, 1},
    {140, 1, 1}, {141, 1, 1}, {142, 1, 1}, {143, 1, 1}, {144, 1, 1}, {145, 0, 1},
    {146, 0, 1, -1, 0, kThought}, {147, 1, 1}, {148, 3, 1}, {149, 1, 1},
    {160, 3, 1}, {161, 1, 1}, {162, 1, 1}, {163, 0, 1}, {164, 1, 1}, {165, 1, 1}, {166, 0, 1},
    {181, 1, 1}, {182, 1, 1},
};
// Who stands in slot 1 from these lines of the normal ending: the friends who join the reunion.
struct SlotCharacter {
    // The talk line on which this entry applies.
    int16_t line;
    int8_t character;
};
constexpr SlotCharacter kNormalSlot1[] = {
    {104, cTalkSystem::kAsuka}, {106, cTalkSystem::kHina}, {107, cTalkSystem::kAsuka},
    {108, cTalkSystem::kAsuka}, {109, cTalkSystem::kTubaki}, {120, cTalkSystem::kTubaki},
    {126, cTalkSystem::kHina}, {129, cTalkSystem::kTubaki}, {141, cTalkSystem::kAsuka},
    {143, cTalkSystem::kHina}, {147, cTalkSystem::kTubaki}, {149, cTalkSystem::kAsuka},
    {164, cTalkSystem::kHina}, {181, cTalkSystem::kNobody},
};
// The moon tower never changes slot 1, so the slot-1 rows here all stand for Hina, who is set by
// Open.
constexpr Face kMoonFaces[] = {
    {1, 1, 21}, {2, 0, 10}, {3, 3, 7}, {4, 3, 6}, {5, 3, 7}, {10, 3, 50, 1, 23},
    {20, 3, 50, 1, 23}, {21, 0, 13}, {22, 0, 12}, {23, 1, 22}, {24, 1, 22}, {25, 3, 11}, {26, 0, 13},
    {27, 0, 1}, {28, 0, 7}, {29, 0, 5}, {30, 0, 10},
    {40, 0, 10}, {41, 3, 8}, {42, 3, 50, 1, 7}, {43, 0, 14}, {45, 3, 5}, {46, 3, 5}, {47, 3, 5},
    {48, 3, 5}, {49, 3, 5},
    {60, 3, 5}, {61, 3, 5}, {62, 3, 5}, {63, 3, 5}, {64, 3, 5}, {65, 3, 5}, {66, 3, 5}, {67, 3, 5},
    {68, 3, 5}, {69, 3, 5},
    {80, 3, 5}, {81, 0, 9}, {82, 3, 5}, {83, 3, 5}, {84, 3, 5}, {85, 3, 5}, {86, 3, 5}, {87, 3, 5},
    {89, 0, 9},
    {100, 1, 7}, {101, 3, 5}, {102, 3, 8}, {103, 3, 2}, {104, 3, 3}, {105, 0, 13}, {106, 0, 13},
    {107, 3, 1}, {108, 3, 7}, {109, 0, 9},
    {120, 3, 7}, {121, 1, 1}, {122, 0, 6}, {123, 3, 7}, {124, 0, 6}, {126, 3, 0}, {127, 1, 1},
    {128, 1, 2}, {129, 0, 7},
    {140, 0, 10}, {141, 1, 2}, {142, 3, 5}, {143, 3, 0}, {144, 3, 4}, {146, 0, 3}, {147, 0, 2},
    {148, 3, 50, 1, 3}, {149, 0, 1}, {150, 0, 13},
    {160, 3, 1}, {161, 0, 4}, {162, 0, 6}, {163, 0, 3}, {164, 3, 7}, {165, 0, 9}, {166, 0, 13},
    {167, 3, 5}, {168, 3, 6}, {169, 0, 4}, {170, 3, 0}, {171, 0, 13}, {172, 3, 11}, {173, 1, 6},
    {180, 1, 6}, {181, 0, 4}, {182, 1, 4}, {183, 0, 3},
};
// clang-format on

// The jumps over lines neither talk shows, each on a line with no face and no text of its own.
struct Jump {
    int16_t from;
    int16_t to;
};
constexpr Jump kNormalJumps[] = {{32, 43}, {50, 60}, {90, 100}, {110, 120}, {130, 140}, {150, 160}};
constexpr Jump kMoonJumps[] = {{50, 60}, {70, 80}, {90, 100}, {110, 120}, {130, 140}, {151, 160}};

bool JumpOnly(cTalkSystem& t, std::span<const Jump> jumps) {
    // The first match wins; returning true tells the caller to show no row for this line.
    for (const Jump& j : jumps) {
        if (j.from != t.lineIndex) continue;
        TalkJump(t, j.to);
        return true;
    }
    return false;
}

// Waits on the second picture hold the line only: the window stays and MAGIC still advances it.
bool SecondPictureChanging() { return eventImages.fading2 != 0; }

}  // namespace

void TalkNormalEnding(cTalkSystem& t) {
    const TalkLines& l = kTalkNormalEndingLines;
    if (TalkSwitchRuns(t, kNormalEndingLastLine)) {
        for (const SlotCharacter& c : kNormalSlot1) {
            // Applied on every frame of a listed line, ahead of the switch below.
            if (c.line == t.lineIndex) t.characterId[1] = c.character;
        }
        switch (t.lineIndex) {
            case 0:
                Open(t, 400);
                releaseSprite(kStaffRollSheet);
                loadSpriteById("img/system/staffroll.png", kStaffRollSheet, 600);
                HoldWhiteAndStopMusic();
                break;
            case 6:
            case 7:
            case 8: WhiteFlash(t, 0, 0); break;
            case 9: WhiteFlash(t, 0, kLakeTrack); break;
            case 10: TalkJump(t, 20); TalkSayRow(t, l, kNormalFaces); break;
            case 69:
                TalkPicture(kBlackPicture);
                TalkShow();
                TalkJump(t, 80);
                break;
            case 80:
                if (TalkPictureChanging()) break;
                TalkSayRow(t, l, kNormalFaces);
                break;
            case 81:
                // The first ending picture fades in over the black, with the ending's music.
                TalkPicture2(kNormalEndPicture1);
                TalkMusic(kNormalEndTrack);
                eventImages.alpha2 = 0;
                eventImages.show2 = 1;
                eventImages.fading2 = 1;
                TalkJump(t, 82);
                break;
            case 82:
                if (SecondPictureChanging()) break;
                TalkSayRow(t, l, kNormalFaces);
                break;
            case 167:
                // The second ending picture comes up beneath as the first fades away on top of it.
                TalkPicture(kNormalEndPicture2);
                eventImages.alpha2 -= 4;
                eventImages.fading1 = 1;
                eventImages.alpha1 = 200;
                eventImages.show1 = 1;
                eventImages.show2 = 0;
                TalkJump(t, 181);
                t.characterId[0] = cTalkSystem::kNobody;
                TalkWindow(t, cTalkSystem::kWindowPlain);
                break;
            case 181:
                if (SecondPictureChanging()) break;
                // Once the second layer's fade ends, the window turns to kWindowFading and slot 1
                // is emptied for the closing lines.
                TalkWindow(t, cTalkSystem::kWindowFading);
                t.characterId[1] = cTalkSystem::kNobody;
                TalkSayRow(t, l, kNormalFaces);
                break;
            case 183:
                TalkPicture2(kWhitePicture);
                eventImages.show2 = 1;
                eventImages.fading2 = 1;
                TalkWindow(t, cTalkSystem::kWindowPlain);
                TalkJump(t, 184);
                break;
            case kNormalEndingLastLine:
                if (SecondPictureChanging()) break;
                // Jumping past the last line lets TalkGuard end the talk on this same call.
                TalkJump(t, kNormalEndingLastLine + 1);
                break;
            default:
                // Any other line is either a bare jump or shows its row.
                if (!JumpOnly(t, kNormalJumps)) TalkSayRow(t, l, kNormalFaces);
                break;
        }
    }
    // Runs on every call, including frames on which the switch does not.
    TalkDrawAndInput(t);
    TalkGuard(t, kNormalEndingLastLine);
}

void TalkMoonTower(cTalkSystem& t) {
    const TalkLines& l = kTalkMoonTowerLines;
    if (TalkSwitchRuns(t, kMoonTowerLastLine)) {
        switch (t.lineIndex) {
            case 0:
                // Larger sheet capacity than the normal ending, and no staff-roll sheet.
                Open(t, 600);
                HoldWhiteAndStopMusic();
                break;
            case 6:
            case 8:
            case 9: WhiteFlash(t, 0, 0); break;
            case 7: WhiteFlash(t, kWorld6Track, 0); break;
            case 10: TalkJump(t, 20); TalkSayRow(t, l, kMoonFaces); break;
            case 30: TalkJump(t, 40); TalkSayRow(t, l, kMoonFaces); break;
            case 173: TalkJump(t, 180); TalkSayRow(t, l, kMoonFaces); break;
            case 44:
                TalkPicture(kFalilinaPicture);
                TalkShow();
                TalkMusic(kLakeTrack);
                TalkJump(t, 45);
                break;
            case 88:
            case 145:
                TalkHide();
                TalkJump(t, t.lineIndex + 1);
                break;
            case 125:
                TalkPicture(kTowerPicture);
                TalkShow();
                TalkMusic(kTowerTrack);
                TalkJump(t, 126);
                break;
            case 45:
            case 89:
            case 126:
            case 146:
                if (TalkPictureChanging()) break;
                TalkSayRow(t, l, kMoonFaces);
                break;
            default:
                if (!JumpOnly(t, kMoonJumps)) TalkSayRow(t, l, kMoonFaces);
                break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, kMoonTowerLastLine);
}
