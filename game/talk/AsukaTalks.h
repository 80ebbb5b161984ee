// The four talks around the two fights with Asuka: before and after the first (the end of the first
// world) and before and after the rematch. Each is a talk script of the common form (TalkScript.h)
// that its boss calls every drawn frame of its talking state until `finished`. The rematch's talk
// after the fight runs over the event pictures, which its boss draws before each call.
#pragma once

#include "game/talk/TalkScript.h"
#include "game/talk/cTalkSystem.h"

void TalkAsukaBefore(cTalkSystem& t);
void TalkAsukaAfter(cTalkSystem& t);
void TalkAsuka02Before(cTalkSystem& t);
void TalkAsuka02After(cTalkSystem& t);

// The boss music both talks before a fight start, and the tracks of the rematch's ending.
constexpr int32_t kAsukaBossTrack = 10;
constexpr int32_t kAsuka02AfterFirstTrack = 4;
constexpr int32_t kAsuka02AfterLastTrack = 6;
// Event pictures of the rematch's talk after the fight.
constexpr int32_t kAsuka02AfterFirstPicture = 6;
constexpr int32_t kAsuka02AfterLastPicture = 3;
// The heroine's unspoken thoughts are written in these blues.
constexpr uint32_t kTalkThoughtBlue = 0xFFE6E6FF;
constexpr uint32_t kTalkThoughtPaleBlue = 0xFFF0F0FF;

// Their texts (AsukaTalkTexts.cpp), indexed by line.
extern const TalkLines kTalkAsukaBeforeLines;
extern const TalkLines kTalkAsukaAfterLines;
extern const TalkLines kTalkAsuka02BeforeLines;
extern const TalkLines kTalkAsuka02AfterLines;
