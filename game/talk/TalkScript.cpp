#include "game/talk/TalkScript.h"

#include "game/core/Bgm.h"
#include "game/core/GameResources.h"
#include "game/core/PlayRecord.h"
#include "game/core/StageServices.h"
#include "game/core/cEventImages.h"
#include "game/talk/AsukaTalks.h"
#include "game/talk/EndingTalks.h"
#include "game/talk/EventTalks.h"
#include "game/talk/Hina02Talks.h"
#include "game/talk/HinaTalks.h"
#include "game/talk/HitujiTalks.h"
#include "game/talk/LushaTalks.h"
#include "game/talk/TubakiTalks.h"
#include "platform/win/TextCodec.h"

namespace {

// The converted texts of one table, kept for the whole run.
struct ConvertedLines {
    const TalkLines* source = nullptr;
    std::vector<std::string> sjis;
};

constexpr size_t kMaxTables = 64;
ConvertedLines converted[kMaxTables];

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

TalkTextDrawer talkTextDrawer = &DrawTalkTextWithFont;

void DrawTalkTextWithFont(const char* sjis, int32_t x, int32_t y, uint32_t color) {
    DrawFontText(0, sjis, x, y, cTalkSystem::kDepth, color);
}

const std::string& TalkLineText(const TalkLines& lines, int32_t line) {
    if (line < 0 || static_cast<size_t>(line) >= lines.utf8.size()) return Empty();
    PlayRecord::NoteTalk(lines.name);
    // A table is converted the first time one of its lines shows; later frames only look it up.
    ConvertedLines* slot = nullptr;
    for (ConvertedLines& c : converted) {
        if (c.source == &lines || c.source == nullptr) {
            slot = &c;
            break;
        }
    }
    if (slot == nullptr) return Empty();
    if (slot->source == nullptr) {
        slot->source = &lines;
        slot->sjis.reserve(lines.utf8.size());
        for (const char* text : lines.utf8) {
            slot->sjis.push_back(text != nullptr ? plat::text::Utf8ToSjis(text) : std::string());
        }
    }
    return slot->sjis[static_cast<size_t>(line)];
}

bool TalkSwitchRuns(const cTalkSystem& t, int32_t highestCase) {
    return t.hidden == 0 && t.lineIndex <= highestCase;
}

void TalkOpen(cTalkSystem& t, int32_t firstLine) {
    t.windowMode = cTalkSystem::kWindowFading;
    t.lineIndex = firstLine;
}

void TalkSheet(int32_t slot, const char* file, int32_t capacity) { loadSpriteById(file, slot, capacity); }

void TalkJump(cTalkSystem& t, int32_t line) { t.lineIndex = line; }

bool TalkPictureChanging() { return eventImages.fading1 != 0; }

void TalkFace(cTalkSystem& t, int32_t slot, int32_t expression) { t.SetFace(slot, 1, expression); }

void TalkMusic(int32_t track) { PlayBgm(track, &bgmId); }

void TalkMusicOnce(int32_t track) {
    if (bgmId != track) PlayBgm(track, &bgmId);
}

// Through the table, by the file the entry holds, as the objects and bosses play theirs.
void TalkSe(int32_t entry) {
    if (entry < 0 || entry >= kSeCount || kSeFiles[entry] == nullptr) return;
    stageServices.playSe(kSeFiles[entry]);
}

void TalkVoice(int32_t entry) {
    if (const char* file = VoiceFile(entry)) stageServices.playVoice(file);
}

void TalkPicture(int32_t id) { LoadEventImage(id); }

void TalkPicture2(int32_t id) { LoadEventImage2(id); }

void TalkShow() {
    eventImages.show1 = 1;
    eventImages.fading1 = 1;
}

// A picture that starts fading out counts as changing at once, so the wait that follows a hide holds
// from this frame on and a line cannot show for one frame before the fade.
void TalkHide() {
    eventImages.alpha1 -= 4;
    eventImages.show1 = 0;
    if (eventImages.alpha1 > 0) eventImages.fading1 = 1;
}

void TalkShow2() {
    eventImages.show2 = 1;
    eventImages.fading2 = 1;
}

void TalkHide2() {
    eventImages.alpha2 -= 4;
    eventImages.show2 = 0;
    if (eventImages.alpha2 > 0) eventImages.fading2 = 1;
}

void TalkWindow(cTalkSystem& t, int32_t mode) { t.windowMode = mode; }

void TalkText(const cTalkSystem& t, const TalkLines& lines, uint32_t color) {
    const std::string& text = TalkLineText(lines, t.lineIndex);
    if (!text.empty()) talkTextDrawer(text.c_str(), t.textX, t.textY, color);
}

void TalkEnd(cTalkSystem& t) { t.End(); }

void TalkSay(cTalkSystem& t, const TalkLines& lines, std::span<const TalkLineFace> faces) {
    if (t.lineIndex < 0 || static_cast<size_t>(t.lineIndex) >= faces.size()) return;
    const TalkLineFace& f = faces[static_cast<size_t>(t.lineIndex)];
    if (f.slot < 0) return;
    TalkFace(t, f.slot, f.expression);
    TalkText(t, lines, f.color);
}

void TalkSayRow(cTalkSystem& t, const TalkLines& lines, std::span<const TalkFaceRow> rows) {
    for (const TalkFaceRow& f : rows) {
        if (f.line != t.lineIndex) continue;
        TalkFace(t, f.slot, f.expression);
        if (f.slot2 >= 0) TalkFace(t, f.slot2, f.expression2);
        TalkText(t, lines, f.color);
        return;
    }
}

void TalkDrawAndInput(cTalkSystem& t) {
    t.Draw();
    t.Input();
}

void TalkGuard(cTalkSystem& t, int32_t endLine) {
    if (t.lineIndex > endLine) t.End();
}

std::vector<const TalkLines*> AllTalkLines() {
    return {&kTalkEventStartLines, &kTalkEventAsukaLines, &kTalkEventTubakiLines,
            &kTalkEventDesertLines, &kTalkEventSnowLines, &kTalkEventCastleLines,
            &kTalkEventLakeLines, &kTalkEventHitujiLines, &kTalkEventMoonLines,
            // The Asuka fights'.
            &kTalkAsukaBeforeLines, &kTalkAsukaAfterLines, &kTalkAsuka02BeforeLines, &kTalkAsuka02AfterLines,
            // The Lusha fight's.
            &kTalkLushaArrivalLines, &kTalkLushaBeforeLines, &kTalkLushaAfterLines, &kTalkLushaEpilogueLines,
            // The Tubaki fights'.
            &kTalkTubakiBeforeLines, &kTalkTubakiAfterLines, &kTalkTubaki02BeforeLines, &kTalkTubaki02AfterLines,
            // The chase after Hina's.
            &kTalkHinaBeforeLines, &kTalkHinaAfterLines, &kTalkHinaAloneLines,
            // The dark Hina's fight and the two endings after it.
            &kTalkHina02BeforeLines, &kTalkHina02AfterLines, &kTalkNormalEndingLines, &kTalkMoonTowerLines,
            // The sheep butler's game.
            &kTalkHitujiBeforeLines, &kTalkHitujiAfterLines};
}
