// The four talks around the two fights with Tubaki: before and after the first (the end of the second
// world) and before and after the rematch (the end of the fifth). Each is a talk script of the common
// form (TalkScript.h) that its boss calls every drawn frame of its talking state until `finished`.
// The rematch's talk after the fight runs over an event picture, which its boss draws before each call.
#pragma once

#include "game/talk/TalkScript.h"
#include "game/talk/cTalkSystem.h"

void TalkTubakiBefore(cTalkSystem& t);
void TalkTubakiAfter(cTalkSystem& t);
void TalkTubaki02Before(cTalkSystem& t);
void TalkTubaki02After(cTalkSystem& t);

// Her music, which both talks before a fight start; the track and picture of the rematch's ending.
constexpr int32_t kTubakiBossTrack = 11;
constexpr int32_t kTubaki02AfterTrack = 6;
constexpr int32_t kTubaki02AfterPicture = 4;
// The heroine's unspoken thoughts.
constexpr uint32_t kTubakiThoughtColor = 0xFFF0F0FF;

// Their texts (TubakiTalkTexts.cpp), indexed by line.
extern const TalkLines kTalkTubakiBeforeLines;
extern const TalkLines kTalkTubakiAfterLines;
extern const TalkLines kTalkTubaki02BeforeLines;
extern const TalkLines kTalkTubaki02AfterLines;
