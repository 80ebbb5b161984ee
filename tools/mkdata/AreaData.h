// The area family: the object file "stage/<w>_<s>_<a>Enemy.dat" and the map file "...Map.dat" of every
// area of the demo world (loose files under "data/"), in the game's text formats (see
// game/core/AreaFiles.h; written here from the format, not from the reader).
//
// Every area has a floor with a gap and platforms over it, a slope up and down, icy chips, scenery
// chips that block nothing, walls at both sides and the player's start; tall areas get a ladder of
// platforms, and the last area of each stage its goal. The first area of stage 1-1 also holds coins on
// the ground, a checkpoint, an extra life, a heart three cells up and a door into area 2; the first
// area of stage 1-2 a row of magic orbs. Stage 1-1 also has a hint sign by the start, two item blocks
// and an arrow toward the door in area 1 and a row of rabbits in area 2; stage 1-2's first area
// rabbits past its orbs.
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

// Stage 1-1, area 1: a hint sign near the start (its text explains the magic keys), an item block with
// a coin and one with a fire orb two rows above the floor's row, and an arrow three cells before the
// door.
constexpr int32_t kDemoSignColumn = 5;
constexpr int32_t kDemoSignText = 14;
// The blocks stand clear of the hill (where her head would meet them) and of the scripted runs' jump
// over the gap.
constexpr int32_t kDemoCoinBlockColumn = 16;
constexpr int32_t kDemoOrbBlockColumn = 18;
constexpr int32_t kDemoBlockHeight = 2;

// Rabbits on the floor, columns counted from a first one: a plain one walking left, a black one
// walking right (it turns at ledges), a pink one hopping left, a yellow (electric) one walking right,
// and a heavy one hanging five cells up under two item blocks (a coin and an empty one, the ceiling
// it rises back to). Stage 1-1 has them on the left of area 2, between the hill and the gap, away
// from the door she comes out of, and the heavy one over the hill; stage 1-2 past its row of orbs.
struct DemoRabbitPlaces {
    int32_t plain, black, pink, electric, heavy;
};
constexpr DemoRabbitPlaces kDemoMeadowRabbits = {14, 12, 11, 2, 8};
constexpr int32_t kDemoBreezeRabbitsFrom = 62;

// Casters: a kind at a column, moving at a speed. Stage 1-5, area 1: wizards on the floor (red, blue,
// yellow, pink, purple, light blue), spaced well apart; stage 1-4, area 1: a red, a blue and a green
// jumping rabbit flying left along row kDemoFlyerRow.
struct DemoCaster {
    int32_t kind;
    int32_t column;
    float speed;
};
constexpr std::array<DemoCaster, 6> kDemoWizards = {
    {{40, 12, -0.5f}, {41, 20, -0.5f}, {42, 36, 0.5f}, {43, 44, -0.5f}, {44, 50, 0.5f}, {46, 56, -0.5f}}};
constexpr std::array<DemoCaster, 3> kDemoFlyers = {{{140, 30, 1.0f}, {142, 45, 1.0f}, {143, 60, 1.0f}}};
constexpr int32_t kDemoFlyerRow = 6;

// The files' text.
std::string EncodeAreaMap(const DemoArea& area);
std::string EncodeAreaObjects(const DemoStage& stage, const DemoArea& area);

}  // namespace mkdata
