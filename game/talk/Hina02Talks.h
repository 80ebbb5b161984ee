// The two talks before the fight with the dark Hina: the meeting (the heroine walks up to her, the
// screen goes black) and what follows in the dark (Hina is taken over, the fight's music starts).
// Both are talk scripts of the common form (TalkScript.h) that Boss_Hina02 calls every drawn frame
// while they run; it reads their line index to move the fighters.
#pragma once

#include <cstdint>

#include "game/talk/TalkScript.h"
#include "game/talk/cTalkSystem.h"

void TalkHina02Before(cTalkSystem& t);
void TalkHina02After(cTalkSystem& t);

// The voice through which the darkness speaks out of Hina: no portrait, no name plate.
constexpr int32_t kTalkDarkVoice = 8;
// The heroine's spoken line of the meeting; the boss fills this voice entry as it loads its voices.
constexpr int32_t kTalkHeroineVoiceEntry = 87;
// The music of the fight with the dark Hina.
constexpr int32_t kDarkHinaTrack = 13;
// Event pictures of the two talks.
constexpr int32_t kHina02Picture = 5;
constexpr int32_t kBlackPicture = 30;
// Lines the boss follows: from the first the heroine walks up to Hina, from the second Hina glides
// to her place, from the third the darkness is drawn around her.
constexpr int32_t kHina02WalkLine = 23;
constexpr int32_t kHina02GlideLine = 43;
constexpr int32_t kHina02AuraLine = 65;

// Their texts (Hina02TalkTexts.cpp), indexed by line.
extern const TalkLines kTalkHina02BeforeLines;
extern const TalkLines kTalkHina02AfterLines;
