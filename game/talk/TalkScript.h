// The common form of every talk script and its vocabulary of line actions. A script is a function
// called once every drawn frame while its talk runs:
//
//     void TalkSomething(cTalkSystem& t) {
//         if (TalkSwitchRuns(t, kHighestCase)) {
//             switch (t.lineIndex) {
//                 case 0: ...setup: characters, TalkOpen(t, 1), sheets...; break;
//                 case 1: TalkFace(t, 0, 6); TalkText(t, kLines); break;
//                 ...
//             }
//         }
//         TalkDrawAndInput(t);
//         TalkGuard(t, kEndLine);  // where the script has one
//     }
//
// The texts are UTF-8 string tables in our own sources, one per script and indexed by line, turned
// into the font's Shift-JIS once, on first use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/talk/cTalkSystem.h"

// A script's lines: entry n is the text of line n, null for a line that shows none. Each text is one
// to three rows separated by an empty row.
struct TalkLines {
    const char* name;  // the script's name, for the validator's messages
    std::span<const char* const> utf8;
};

// Where and how a line's text is drawn: font-table entry 0 at the talk's text position. Tests swap
// it to watch the text.
using TalkTextDrawer = void (*)(const char* sjis, int32_t x, int32_t y, uint32_t color);
extern TalkTextDrawer talkTextDrawer;
void DrawTalkTextWithFont(const char* sjis, int32_t x, int32_t y, uint32_t color);

constexpr uint32_t kTalkWhite = 0xFFFFFFFF;

// The Shift-JIS text of a line ("" for a line without text), made on first use of the table.
const std::string& TalkLineText(const TalkLines& lines, int32_t line);

// Step 1 of the form: false while the window is hidden or the line lies above the highest case.
bool TalkSwitchRuns(const cTalkSystem& t, int32_t highestCase);
// Line 0: the window fades in and the talk goes on at `firstLine`.
void TalkOpen(cTalkSystem& t, int32_t firstLine = 1);
// Loads a portrait sheet into its slot (the sprite table's loader, which reports a missing file).
void TalkSheet(int32_t slot, const char* file, int32_t capacity = 600);
// jump: the line index moves at once; the case falls through to the target's face and text.
void TalkJump(cTalkSystem& t, int32_t line);
// wait: true while the first event picture still changes (the rest of the case waits).
bool TalkPictureChanging();
// face s/e.
void TalkFace(cTalkSystem& t, int32_t slot, int32_t expression);
// music N: PlayBgm's steps on the current-track variable. Once: nothing when the track is current.
void TalkMusic(int32_t track);
void TalkMusicOnce(int32_t track);
// sound: a sound-effect or voice entry of the resource tables, played through the stage-services
// table by the file the entry holds.
void TalkSe(int32_t entry);
void TalkVoice(int32_t entry);
// picture, picture2, show, hide, show2, hide2 on the event pictures.
void TalkPicture(int32_t id);
void TalkPicture2(int32_t id);
void TalkShow();
void TalkHide();
void TalkShow2();
void TalkHide2();
// window m.
void TalkWindow(cTalkSystem& t, int32_t mode);
// text: the current line's text at the talk's text position.
void TalkText(const cTalkSystem& t, const TalkLines& lines, uint32_t color = kTalkWhite);
// A line's face in a table indexed by line: the speaker's slot (-1: the line sets no face and no
// text) and expression, and the text's colour.
struct TalkLineFace {
    int8_t slot = -1;
    int8_t expression = 0;
    uint32_t color = kTalkWhite;
};
// The current line as its table gives it: the speaker's face, then the text.
void TalkSay(cTalkSystem& t, const TalkLines& lines, std::span<const TalkLineFace> faces);
// A row of a table of the lines that set faces: one face, or two (the second slot speaks), and the
// text's colour.
struct TalkFaceRow {
    int16_t line;
    int8_t slot;
    int8_t expression;
    int8_t slot2 = -1;
    int8_t expression2 = 0;
    uint32_t color = kTalkWhite;
};
// The current line's faces and text, when the table has a row for it.
void TalkSayRow(cTalkSystem& t, const TalkLines& lines, std::span<const TalkFaceRow> rows);
// end (the scripts that say so set `finished` again after it).
void TalkEnd(cTalkSystem& t);
// Step 3: Draw, then Input.
void TalkDrawAndInput(cTalkSystem& t);
// Step 4: once the line index has passed `endLine`, the talk ends.
void TalkGuard(cTalkSystem& t, int32_t endLine);

// Every script's table, for the validator.
std::vector<const TalkLines*> AllTalkLines();
