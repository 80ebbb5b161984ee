#include "game/talk/EventTalks.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

namespace {

// Shared by OpenMonologue and the three dialogues for the heroine's sheet.
constexpr const char* kNurihaFile = "img/talk/st_nuriha.png";

// Line 0 of a monologue: the heroine alone on the left.
void OpenMonologue(cTalkSystem& t) {
    // Only slot 0 is set, since the monologues only ever show slot 0.
    t.characterId[0] = cTalkSystem::kNuriha;
    TalkOpen(t);
    TalkSheet(SpriteSlots::kStNuriha, kNurihaFile);
}

// One line: the speaker's face, then the text.
void Say(cTalkSystem& t, const TalkLines& lines, int32_t slot, int32_t expression) {
    // The face is set before the text; every event line is written in kTalkWhite.
    TalkFace(t, slot, expression);
    TalkText(t, lines, kTalkWhite);
}

// The monologues are all lines of the heroine's: line n shows face faces[n - 1]; the line after the
// last ends the talk, and with `finishedAgain` the script sets the flag once more after it.
template <size_t Count>
void Monologue(cTalkSystem& t, const TalkLines& lines, const int32_t (&faces)[Count], int32_t guard,
               bool finishedAgain) {
    constexpr int32_t kEnd = static_cast<int32_t>(Count) + 1;
    if (TalkSwitchRuns(t, kEnd)) {
        if (t.lineIndex == 0) {
            OpenMonologue(t);
        } else if (t.lineIndex < kEnd) {
            Say(t, lines, 0, faces[t.lineIndex - 1]);
        } else {
            TalkEnd(t);
            if (finishedAgain) t.finished = 1;
        }
    }
    TalkDrawAndInput(t);
    // A guard below zero turns this check off. Otherwise the talk ends as soon as the line passes
    // the guard, and finishedAgain sets the flag once more here too.
    if (guard >= 0 && t.lineIndex > guard) {
        TalkEnd(t);
        if (finishedAgain) t.finished = 1;
    }
}

}  // namespace

void TalkEventStart(cTalkSystem& t) {
    if (TalkSwitchRuns(t, 6) && t.lineIndex == 0) stagePlay.talkMode = 1;
    static constexpr int32_t kFaces[] = {0, 14, 9, 9, 0};
    Monologue(t, kTalkEventStartLines, kFaces, -1, false);  // no guard: only line 6 ends it
}

void TalkEventAsuka(cTalkSystem& t) {
    const TalkLines& l = kTalkEventAsukaLines;
    if (TalkSwitchRuns(t, 16)) {
        switch (t.lineIndex) {
            case 0:
                t.characterId[0] = cTalkSystem::kNuriha;
                t.characterId[1] = cTalkSystem::kAsuka;
                TalkOpen(t);
                TalkSheet(SpriteSlots::kStNuriha, kNurihaFile);
                TalkSheet(SpriteSlots::kStAsuka, "img/talk/st_asuka.png");
                stagePlay.talkMode = 1;
                player.anim = cPlayer::kPoseStandRight;
                TalkShow();
                break;
            case 1:
                if (TalkPictureChanging()) break;
                Say(t, l, 1, 1);
                break;
            case 2: Say(t, l, 0, 6); break;
            case 3: Say(t, l, 1, 0); break;
            case 4: Say(t, l, 0, 0); break;
            case 5:
                TalkHide();
                TalkJump(t, 6);
                [[fallthrough]];
            case 6:
                if (TalkPictureChanging()) break;
                Say(t, l, 1, 4);
                break;
            case 7:
                if (TalkPictureChanging()) break;
                Say(t, l, 0, 14);
                break;
            case 8: Say(t, l, 1, 3); break;
            case 9: Say(t, l, 0, 3); break;
            case 10: Say(t, l, 0, 4); break;
            case 11: Say(t, l, 1, 4); break;
            case 12: Say(t, l, 1, 1); break;
            case 13: Say(t, l, 0, 3); break;
            case 14: Say(t, l, 0, 6); break;
            case 15: Say(t, l, 1, 1); break;
            case 16: TalkEnd(t); break;
            default: break;
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, 16);
}

void TalkEventTubaki(cTalkSystem& t) {
    const TalkLines& l = kTalkEventTubakiLines;
    if (TalkSwitchRuns(t, 19)) {
        switch (t.lineIndex) {
            case 0:
                t.characterId[0] = cTalkSystem::kNuriha;
                t.characterId[1] = cTalkSystem::kTubaki;
                TalkOpen(t);
                TalkSheet(SpriteSlots::kStNuriha, kNurihaFile);
                TalkSheet(SpriteSlots::kStTubaki, "img/talk/st_tubaki.png");
                stagePlay.talkMode = 1;
                player.anim = cPlayer::kPoseStandRight;
                break;
            case 1: Say(t, l, 0, 14); break;
            case 2:
                TalkJump(t, 4);
                TalkShow();
                [[fallthrough]];
            case 4:
                if (TalkPictureChanging()) break;
                Say(t, l, 1, 0);
                break;
            case 5: Say(t, l, 0, 3); break;
            case 6: Say(t, l, 1, 2); break;
            case 7: Say(t, l, 0, 8); break;
            case 8: Say(t, l, 1, 1); break;
            case 9: Say(t, l, 1, 3); break;
            case 10:
                TalkHide();
                if (TalkPictureChanging()) break;
                TalkJump(t, 11);
                [[fallthrough]];
            case 11:
                if (TalkPictureChanging()) break;
                Say(t, l, 0, 14);
                break;
            case 12: Say(t, l, 0, 7); break;
            case 13: Say(t, l, 1, 5); break;
            case 14: Say(t, l, 0, 0); break;
            case 15: Say(t, l, 1, 4); break;
            case 16: Say(t, l, 0, 3); break;
            case 17: Say(t, l, 1, 3); break;
            case 18: Say(t, l, 1, 1); break;
            case 19: Say(t, l, 0, 6); break;
            default: break;  // line 3 is never reached
        }
    }
    TalkDrawAndInput(t);
    TalkGuard(t, 19);
}

void TalkEventDesert(cTalkSystem& t) {
    // Four faces, so kEnd and the guard are both 5.
    static constexpr int32_t kFaces[] = {6, 9, 10, 14};
    Monologue(t, kTalkEventDesertLines, kFaces, 5, true);
}

void TalkEventSnow(cTalkSystem& t) {
    static constexpr int32_t kFaces[] = {6, 9, 14, 7};
    Monologue(t, kTalkEventSnowLines, kFaces, 5, true);
}

void TalkEventCastle(cTalkSystem& t) {
    // Five faces, so kEnd and the guard are both 6.
    static constexpr int32_t kFaces[] = {0, 7, 14, 1, 6};
    Monologue(t, kTalkEventCastleLines, kFaces, 6, true);
}

void TalkEventLake(cTalkSystem& t) {
    // Five faces, so kEnd and the guard are both 6, as in the castle.
    static constexpr int32_t kFaces[] = {0, 7, 14, 1, 4};
    Monologue(t, kTalkEventLakeLines, kFaces, 6, true);
}

void TalkEventHituji(cTalkSystem& t) {
    const TalkLines& l = kTalkEventHitujiLines;
    // The butler always speaks with his small picture.
    constexpr int32_t kButler = 0;
    if (TalkSwitchRuns(t, 41)) {
        switch (t.lineIndex) {
            case 0:
                t.characterId[0] = cTalkSystem::kNuriha;
                t.characterId[1] = cTalkSystem::kHituji;
                TalkOpen(t);
                TalkSheet(SpriteSlots::kStNuriha, kNurihaFile);
                TalkSheet(SpriteSlots::kStHituji, "img/talk/st_hituji.png");
                break;
            case 1: Say(t, l, 0, 5); break;
            case 2: Say(t, l, 1, kButler); break;
            case 3: Say(t, l, 0, 3); break;
            case 4: Say(t, l, 1, kButler); break;
            case 5: Say(t, l, 0, 4); break;
            case 6: Say(t, l, 1, kButler); break;
            case 7: Say(t, l, 0, 6); break;
            case 8: Say(t, l, 1, kButler); break;
            case 9: Say(t, l, 0, 0); break;
            case 10:
                TalkJump(t, 20);
                [[fallthrough]];
            case 20: Say(t, l, 1, kButler); break;
            case 21: Say(t, l, 0, 8); break;
            case 22: Say(t, l, 1, kButler); break;
            case 23: Say(t, l, 0, 9); break;
            case 24: Say(t, l, 1, kButler); break;
            case 25: Say(t, l, 0, 13); break;
            case 26: Say(t, l, 0, 3); break;
            case 27: Say(t, l, 0, 4); break;
            case 28: Say(t, l, 1, kButler); break;
            case 29: Say(t, l, 0, 5); break;
            case 30:
                TalkJump(t, 40);
                [[fallthrough]];
            case 40: Say(t, l, 1, kButler); break;
            case 41: TalkText(t, l); break;  // no text, and never shown: the guard ends the talk first
            default: break;  // lines 11-19 and 31-39 have no case
        }
    }
    TalkDrawAndInput(t);
    // Guard 40 ends the talk as soon as the line passes 40.
    TalkGuard(t, 40);
}

void TalkEventMoon(cTalkSystem& t) {
    static constexpr int32_t kFaces[] = {10, 7, 9, 14, 14, 14, 14};
    Monologue(t, kTalkEventMoonLines, kFaces, 9, true);
}
