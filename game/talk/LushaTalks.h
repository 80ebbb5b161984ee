// The four talks around the fight with Lusha: on arrival, in the middle of the fight (Hina and
// Falilina join), after her defeat, and the epilogue back home that follows it at once. Each is a
// talk script of the common form (TalkScript.h) that Lusha calls every drawn frame of its talking
// state, over the event pictures she draws before each call. Her line numbers are fixed: Lusha acts
// on them while the talks run.
#pragma once

#include <cstdint>

#include "game/talk/TalkScript.h"
#include "game/talk/cTalkSystem.h"

void TalkLushaArrival(cTalkSystem& t);
void TalkLushaBefore(cTalkSystem& t);
void TalkLushaAfter(cTalkSystem& t);
void TalkLushaEpilogue(cTalkSystem& t);

// Event pictures, one per talk.
constexpr int32_t kLushaArrivalPicture = 11;
constexpr int32_t kLushaBeforePicture = 12;
constexpr int32_t kLushaAfterPicture = 13;
constexpr int32_t kLushaEpiloguePicture = 14;
// Music: the first half of the fight, Hina's entrance, the second half, the ending.
constexpr int32_t kLushaFirstHalfTrack = 13;
constexpr int32_t kLushaHinaTrack = 6;
constexpr int32_t kLushaSecondHalfTrack = 15;
constexpr int32_t kLushaEndingTrack = 25;
// Voice entries Lusha's voice loading fills with the two voices the talks play (Hina's call, Falilina's
// farewell).
constexpr int32_t kLushaHinaVoiceEntry = 101;
constexpr int32_t kLushaFalilinaEdVoiceEntry = 104;
// The lines the boss watches: Hina and Falilina walk in after kLushaWalkInAfterLine, every shot and
// enemy goes at kLushaClearLine; after the defeat Falilina steps closer after kLushaStepAfterLine.
constexpr int32_t kLushaWalkInAfterLine = 6;
constexpr int32_t kLushaClearLine = 11;
constexpr int32_t kLushaStepAfterLine = 3;
// Colours of thoughts and of quiet words.
constexpr uint32_t kLushaThoughtColor = 0xFFF0F0FF;
constexpr uint32_t kLushaQuietColor = 0xFFDCDCFF;

// Their texts (LushaTalkTexts.cpp), indexed by line.
extern const TalkLines kTalkLushaArrivalLines;
extern const TalkLines kTalkLushaBeforeLines;
extern const TalkLines kTalkLushaAfterLines;
extern const TalkLines kTalkLushaEpilogueLines;
