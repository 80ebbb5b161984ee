// The three talks of the chase after Hina at the end of the desert world: before it (over the event
// picture of Hina, with Falilina beside her), at its end when Hina stops once more, and the heroine's
// monologue once Hina has gone. Each is a talk script of the common form (TalkScript.h) that Hina's
// boss calls every drawn frame of its talking state until `finished`; the first runs over the event
// pictures, which the boss draws before each call.
#pragma once

#include "game/talk/TalkScript.h"
#include "game/talk/cTalkSystem.h"

void TalkHinaBefore(cTalkSystem& t);
void TalkHinaAfter(cTalkSystem& t);
void TalkHinaAlone(cTalkSystem& t);

// The event picture of Hina that the first talk shows over its first lines.
constexpr int32_t kHinaBeforePicture = 2;

// Their texts (HinaTalkTexts.cpp), indexed by line.
extern const TalkLines kTalkHinaBeforeLines;
extern const TalkLines kTalkHinaAfterLines;
extern const TalkLines kTalkHinaAloneLines;
