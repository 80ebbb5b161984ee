// The nine talks of the talk-event object: the monologue as the first stage begins, the meetings with
// Asuka and Tubaki, the heroine's thoughts on entering the desert, the snow forest, the castle and the
// lake, the meeting with the sheep butlers and the arrival on the moon. Each is a talk script of the
// common form (TalkScript.h); the talk-event object calls it every drawn frame until `finished`.
#pragma once

#include "game/talk/TalkScript.h"
#include "game/talk/cTalkSystem.h"

void TalkEventStart(cTalkSystem& t);
void TalkEventAsuka(cTalkSystem& t);
void TalkEventTubaki(cTalkSystem& t);
void TalkEventDesert(cTalkSystem& t);
void TalkEventSnow(cTalkSystem& t);
void TalkEventCastle(cTalkSystem& t);
void TalkEventLake(cTalkSystem& t);
void TalkEventHituji(cTalkSystem& t);
void TalkEventMoon(cTalkSystem& t);

// Their texts (EventTalkTexts.cpp), indexed by line.
extern const TalkLines kTalkEventStartLines;
extern const TalkLines kTalkEventAsukaLines;
extern const TalkLines kTalkEventTubakiLines;
extern const TalkLines kTalkEventDesertLines;
extern const TalkLines kTalkEventSnowLines;
extern const TalkLines kTalkEventCastleLines;
extern const TalkLines kTalkEventLakeLines;
extern const TalkLines kTalkEventHitujiLines;
extern const TalkLines kTalkEventMoonLines;
