// The area family: the object file "stage/<w>_<s>_<a>Enemy.dat" and the map file "...Map.dat" of every
// area of the demo world (loose files under "data/"), in the game's text formats (see
// game/core/AreaFiles.h; written here from the format, not from the reader).
//
// Every area has a floor with a gap and platforms over it, a slope up and down, icy chips, scenery
// chips that block nothing, walls at both sides and the player's start; tall areas get a ladder of
// platforms, and the last area of each stage its goal. The first area of stage 1-1 also holds coins on
// the ground, a checkpoint, an extra life, a heart three cells up and a door into area 2; the first
// area of stage 1-2 a row of magic orbs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoWorld.h"

namespace mkdata {

bool BuildAreaData(DataTree& tree, std::string* error);

// "stage/<world>_<stage>_<area>Enemy.dat" and "...Map.dat".
std::string AreaObjectFileName(int32_t world, int32_t stage, int32_t area);
std::string AreaMapFileName(int32_t world, int32_t stage, int32_t area);

// The tile values of an area, row after row (area.height rows of area.width values).
std::vector<int32_t> DemoAreaTiles(const DemoArea& area);

// Where the player starts, in cells counted from 1 (the map column and row it stands in).
struct CellPoint {
    int32_t x;
    int32_t y;
};
CellPoint DemoAreaStart(const DemoArea& area);

// Stage 1-1, area 1: the columns of its checkpoint, heart and door, and the cell (column, row, as the
// door's p3 and p4) where the door lets her out in area 2, past that area's gap.
constexpr int32_t kDemoCheckpointColumn = 20;
constexpr int32_t kDemoHeartColumn = 40;
constexpr int32_t kDemoDoorColumn = 46;
constexpr int32_t kDemoDoorTargetColumn = 19;
constexpr int32_t kDemoDoorTargetRow = 16;

// Stage 1-3 (one tall area): a crawler (kind 400, pattern 14) dropped onto the floor right of the hill
// runs left with its left hand on the ground, over the hill and on toward the start; a wind shot (401)
// blows left from the hill toward the start; two more crawlers circle the lowest ladder platform.
constexpr int32_t kDemoCrawlerColumn = 16;
constexpr int32_t kDemoCrawlerRow = 27;
constexpr float kDemoCrawlerSpeed = 2.0f;
constexpr int32_t kDemoWindColumn = 8;
constexpr float kDemoWindSpeed = 4.0f;

// Stage 1-2, area 1: the magics of its row of orbs, west to east, and the column of each. The first
// nine lie before the area's gap (columns 40-42), the rest beyond it.
constexpr std::array<int32_t, 18> kDemoOrbMagics = {1, 3, 19, 25, 4, 8, 9, 21, 26,  //
                                                    6, 13, 14, 15, 16, 18, 24, 11, 10};
constexpr int32_t DemoOrbColumn(size_t index) {
    return 13 + 3 * static_cast<int32_t>(index) + (index >= 9 ? 6 : 0);
}

// The road and the story talks: every area of a stage but its last gets a door to the next area on
// the ground, near its end (a door to a side room near the start), letting her out at that area's
// start (stage 1-1 area 1 keeps its tour door). Talk events (kind 270, p1 the event type) stand at kDemoTalkColumn on the ground: the desert
// monologue (type 3) in 1-3 area 1, whose door leads to the side room 1-3 area 2 with the moon
// arrival (type 10), the meeting with Asuka (type 1) in 1-4 area 1 and the sheep butlers (type 7) in
// 1-5 area 1.
int32_t DemoRoadDoorColumn(const DemoArea& area, const DemoArea& next);
constexpr int32_t kDemoSideDoorColumn = 4;
constexpr int32_t kDemoTalkColumn = 6;
// Stage 1-6: a door near the start of area 1 leads to the boss hall, area 3, whose doors lead to the
// bosses' arenas.
constexpr int32_t kDemoHallArea = 3;
constexpr int32_t kDemoHallDoorColumn = 5;
struct DemoTalk {
    int32_t stage;
    int32_t area;
    int32_t type;
};
constexpr std::array<DemoTalk, 4> kDemoTalks = {{{3, 1, 3}, {3, 2, 10}, {4, 1, 1}, {5, 1, 7}}};

// The files' text.
std::string EncodeAreaMap(const DemoArea& area);
std::string EncodeAreaObjects(const DemoStage& stage, const DemoArea& area);

}  // namespace mkdata
