// The files of a route's segments and of what their replays met. A segment is a folder under
// tests/playthrough/<route>/ holding
//   input.txt    the keys, an NURIHA_INPUT script counted from the program's first frame
//   segment.txt  how long it runs and what its saves must hold at the end (below)
//   start/       the save files it starts from (none: an empty save folder), as a run leaves them in
//                the save folder ("save00.dat", "globalsave.dat", "KeyMap.ini")
// segment.txt is read line by line; "#" starts a comment, blank lines are passed over:
//   frames N              the program runs N frames (NURIHA_FRAMES), then closes as Alt+F4 would
//   cleared W-S V         the slot's clear flag of stage W-S is V (0 or 1)
//   secret W-S V          its secret goal's flag
//   shard W-S V           its moon shard's flag
//   cleared-count N       N stages are cleared in all (likewise secret-count, shard-count)
//   world-open W V        the world-select door of world W (2-8) opens (1) or not (0)
//   achievement N V       achievement N's state: 0 secret, 1 hint shown, 2 achieved
//   met-area W-S-A        every kind that area W-S-A's object file lists was constructed
//   talked NAME           the talk script NAME showed a line
//   end-saves DIR         the run ends with the save files of DIR (beside segment.txt), byte for byte
//   same-on-real-clock N  the first N frames run on the real clock (paced as a person sees them) end
//                         as they do on the virtual clock: the same saves, play record and last frame
//   plain-build-only      skipped in the sanitizers' build (a long segment; each route keeps at least
//                         one segment without it)
//   ends-at title         the run's last frame is the title's (the normal ending's way back)
//   ends-at map W         the run's last frame is the world map's, showing world W
//   arena-wait N          the recorder's walker stood N frames in the boss's arena before it handed the
//                         fight over (the wait a search kept); the replay does not read it, a re-record
//                         (recordroute --check) waits as long
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gamehost/PlayCoverage.h"

class cGameData;

namespace playthrough {

enum class SaveField { kCleared, kSecret, kShard, kClearedCount, kSecretCount, kShardCount, kWorldOpen, kAchievement };

struct SaveCheck {
    SaveField field;
    int32_t world = 0;  // the stage's, or the world of world-open
    int32_t stage = 0;
    int32_t index = 0;  // the achievement, or the count
    int32_t value = 0;
    std::string text;   // the line, for the failure's message
};

struct AreaPlace {
    int32_t world;
    int32_t stage;
    int32_t area;
};

struct Segment {
    uint64_t frames = 0;
    std::vector<SaveCheck> checks;
    std::vector<AreaPlace> metAreas;
    std::vector<std::string> talked;
    std::string endSaves;
    uint64_t realClockFrames = 0;
    bool plainBuildOnly = false;
    // Where the run must end: a scene (-1: anywhere) and, on the world map, its world.
    int32_t endScene = -1;
    int32_t endWorld = 0;
    int32_t arenaWait = 0;
};

// The scenes a segment may end in.
constexpr int32_t kTitleScene = 0;
constexpr int32_t kWorldMapScene = 3;

// False with the line and its fault in `error` for a line that is not one of the above, or a file
// without a positive frame count.
bool ReadSegment(std::string_view text, Segment* segment, std::string* error);

// The value a check looks at, in the game data and achievement states as the saves were read into them.
int32_t SaveValue(const SaveCheck& check, const cGameData& data, const int32_t* achievements);

// The expectations a run does not meet, one line each (none: every one holds): its saves as the game
// read them into `data` and `achievements`, what it met as its play record `met` lists, the kinds of
// each area as the object files of the data set in `dataFolder` list them. The end-saves and
// same-on-real-clock lines are not looked at here (they compare whole runs).
std::vector<std::string> Unmet(const Segment& segment, const cGameData& data, const int32_t* achievements,
                               const gamehost::RouteRecord& met, const std::filesystem::path& dataFolder);

// What replays met and what a whole game offers (the walker's tools list the same).
using gamehost::AddRecord;
using gamehost::KindsOfTheRows;
using gamehost::kUnreachableTalk;
using gamehost::Missing;
using gamehost::MissingFrom;
using gamehost::RouteRecord;
using gamehost::ShopsOfTheGame;
using gamehost::TalkScripts;

// The kinds an area's object file lists.
std::set<int32_t> KindsOfObjectFile(const std::filesystem::path& file);

}  // namespace playthrough
