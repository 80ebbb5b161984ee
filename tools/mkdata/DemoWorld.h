// The demo world: the stages and areas the demo data describes. The stage family writes the stage list
// and roots from it; families that write per-area files (objects, maps) take the areas and their map
// sizes from here, so the files agree with one another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mkdata {

// Stage 1-2 area 1: the width of its gap, which the swinging lift crosses.
constexpr int32_t kDemoLiftGapCells = 7;
// Stage 1-5 area 1: the first column of its quicksand pit.
constexpr int32_t kDemoQuicksandColumn = 46;
// Stage 1-5: the mid-boss's hall (an area with a flat floor between walls, after the desert room) and
// the room beyond it. The boxing mid-boss's defeat leaves its door at map point (600, 660) into the
// next area, letting her out at cell (1, 17): the hall's floor top lies at y 680 (the door's foot), and
// the room beyond is one row taller so that she comes out over its floor.
constexpr int32_t kDemoMidBossStage = 5;
constexpr int32_t kDemoMidBossHall = 3;
constexpr int32_t kDemoMidBossHallWidth = 24;
constexpr int32_t kDemoMidBossHallHeight = 20;
constexpr int32_t kDemoPastHallHeight = 21;
// Stage 1-6 area 1 (the tower): its width in cells, room for the castle's hall on its floor.
constexpr int32_t kDemoCastleWidth = 64;
// Stage 1-6: the bosses' arenas, side rooms entered from the boss hall (area 4), one area each; Lusha's
// epilogue door leads on into area 13, a long run that ends at the stage's other goal.
constexpr int32_t kDemoAsukaArena = 5;
constexpr int32_t kDemoAsuka02Arena = 6;
constexpr int32_t kDemoTubakiArena = 7;
constexpr int32_t kDemoTubaki02Arena = 8;
constexpr int32_t kDemoHinaChase = 9;
constexpr int32_t kDemoHina02Arena = 10;
constexpr int32_t kDemoFalilinaArena = 11;
constexpr int32_t kDemoLushaArena = 12;
constexpr int32_t kDemoLushaRoad = 13;
// Lusha's arena: the heroine stands at y 1450 on its floor; the road's floor lies under her door's
// target (9360, 640), its goal a few cells on.
constexpr int32_t kDemoLushaArenaWidth = 26;
constexpr int32_t kDemoLushaArenaHeight = 40;
constexpr int32_t kDemoLushaRoadWidth = 240;
constexpr int32_t kDemoLushaRoadHeight = 20;
constexpr int32_t kDemoHitujiArena = 14;

struct DemoArea {
    int32_t number;
    int32_t backgroundId;  // background set (layers and chip sheet)
    int32_t bgmId;         // music track
    int32_t width;         // map size in 40-pixel cells
    int32_t height;
    int32_t scrollAngle;  // auto-scroll direction, 65536 to the turn (0 right, 16384 down, 49152 up)
    float scrollSpeed;    // pixels per frame; 0 = the camera follows the player
    int32_t chipsetId;    // map-chip sheet; 0 = keep the sheet of the background set
    int32_t gapCells = 3;   // width of the gap halfway along the floor
    bool side = false;      // a side room off the road: it holds no goal, which stays in the main areas
    int32_t pitColumn = 0;  // first of three floor cells left open over the earth for quicksand; 0 none
    bool castle = false;    // the castle's hall: ledges for its ladders and a ceiling for its electric ball
    bool arena = false;     // a boss's arena: a flat floor between its walls, nothing else in the way
    // An arena open at its sides: the floor runs through the outermost columns, with no walls there. A
    // boss kept only by the map's sides (which let it a little further out than the heroine) stands on
    // floor there instead of being pushed into a wall and dropping out through it.
    bool openSides = false;
};

struct DemoStage {
    int32_t world;
    int32_t stage;
    std::string caption;  // UTF-8; stored in Shift-JIS
    std::vector<DemoArea> areas;
};

// In the order of the stage list.
const std::vector<DemoStage>& DemoStages();

}  // namespace mkdata
