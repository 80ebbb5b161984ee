// The two talks that frame the sheep butler's counting game: before it (the rules, ending with the
// game's music) and after the thousandth sheep. Each is a talk script of the common form
// (TalkScript.h) that Boss_Hituji calls every drawn frame of its talking state until `finished`.
#pragma once

#include "game/talk/TalkScript.h"
#include "game/talk/cTalkSystem.h"

void TalkHitujiBefore(cTalkSystem& t);
void TalkHitujiAfter(cTalkSystem& t);

// The chat music both talks open with, and the game's music the first talk ends with.
constexpr int32_t kHitujiChatTrack = 44;
constexpr int32_t kHitujiGameTrack = 43;

// Their texts (HitujiTalkTexts.cpp), indexed by line.
extern const TalkLines kTalkHitujiBeforeLines;
extern const TalkLines kTalkHitujiAfterLines;
