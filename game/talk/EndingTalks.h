// The two talks after the dark Hina's defeat. The normal ending: Hina is freed, the friends meet
// again over the ending pictures while the staff roll passes, and a closing word to the player. The
// moon tower: with every moon shard gathered, Falilina leads on to the tower. Both are talk scripts
// of the common form (TalkScript.h) that Boss_Hina02 calls every drawn frame while they run.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"
#include "game/talk/TalkScript.h"
#include "game/talk/cTalkSystem.h"

void TalkNormalEnding(cTalkSystem& t);
void TalkMoonTower(cTalkSystem& t);

// The staff-roll sheet the normal ending loads for its owner, and the line from which it passes.
constexpr int32_t kStaffRollSheet = SpriteSlots::kStaffRoll;
constexpr int32_t kStaffRollLine = 85;
// The last lines: past them each talk ends.
constexpr int32_t kNormalEndingLastLine = 184;
constexpr int32_t kMoonTowerLastLine = 183;
// Pictures and music of the two talks.
constexpr int32_t kWhitePicture = 29;
constexpr int32_t kNormalEndPicture1 = 7;
constexpr int32_t kNormalEndPicture2 = 8;
constexpr int32_t kFalilinaPicture = 9;
constexpr int32_t kTowerPicture = 10;
constexpr int32_t kLakeTrack = 38;
constexpr int32_t kNormalEndTrack = 24;
constexpr int32_t kWorld6Track = 6;
constexpr int32_t kTowerTrack = 41;
// Line 7 of both goes on once the white picture stands at least this opaque.
constexpr int32_t kWhiteEnough = 248;

// Their texts (EndingTalkTexts.cpp), indexed by line.
extern const TalkLines kTalkNormalEndingLines;
extern const TalkLines kTalkMoonTowerLines;
