// What a whole game offers to be met — every kind of the factory's rows, every talk script, every shop —
// and what play records met of it. The play-through tests check that the routes together meet all of
// it; the walker's tools list what a walk left unmet, and where the data set places the kinds it missed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gamehost {

// What runs met, as the program's play record lists it (kind, talk and shop lines).
struct RouteRecord {
    std::map<int32_t, uint64_t> kinds;  // kind -> objects constructed
    std::set<std::string> talks;
    std::set<int32_t> shops;
    // Where the last record added ended: its scene (-1: it did not say) and the world map's world.
    int32_t endScene = -1;
    int32_t endWorld = 0;
};

// Adds a play record's lines to `record` (counts add up; an end line replaces the one before); false
// with the line in `error` for a line that is none of the four.
bool AddRecord(std::string_view text, RouteRecord* record, std::string* error);

// Every kind of the factory's rows.
std::vector<int32_t> KindsOfTheRows();
// The talk scripts a game can show. The start monologue is none of them: it plays only with exactly
// five lives, and a game (new or loaded) always gives 999.
std::vector<std::string> TalkScripts();
constexpr const char* kUnreachableTalk = "TalkEventStart";
// Every shop: those of the world map's shop nodes and those that the entrances in the data set's
// object files open ("data/stage/*Enemy.dat" under `dataFolder`).
std::set<int32_t> ShopsOfTheGame(const std::filesystem::path& dataFolder);

// What the game offers that the record never met.
struct Missing {
    std::vector<int32_t> kinds;
    std::vector<std::string> talks;
    std::vector<int32_t> shops;
    bool Empty() const { return kinds.empty() && talks.empty() && shops.empty(); }
};
Missing MissingFrom(const RouteRecord& record, const std::vector<int32_t>& kinds,
                    const std::vector<std::string>& talks, const std::set<int32_t>& shops);

// An area of the data set, as "W-S-A".
struct DataArea {
    int32_t world;
    int32_t stage;
    int32_t area;
    bool operator<(const DataArea& o) const {
        return world != o.world ? world < o.world : stage != o.stage ? stage < o.stage : area < o.area;
    }
    bool operator==(const DataArea&) const = default;
};
// Where the data set's object files ("data/stage/<w>_<s>_<a>Enemy.dat" under `dataFolder`) place each
// kind: kind -> the areas whose files list it.
std::map<int32_t, std::set<DataArea>> PlacesOfKinds(const std::filesystem::path& dataFolder);

// The missing lists as text, one line each ("kinds never constructed: ..."), every missing kind
// followed by the areas that place it ("nowhere" when no object file does: something else makes it).
std::string DescribeMissing(const Missing& missing, const std::map<int32_t, std::set<DataArea>>& places);

}  // namespace gamehost
