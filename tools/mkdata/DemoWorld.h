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
// Stage 1-4: the meeting with Asuka by the start of its first area (the lake) lets out the rabbit
// mid-boss, whose defeat leaves its door at map point (520, 1060) into area 3 (the secret goal's room),
// letting her out at cell (2, 19): the lake's floor top lies at y 1080 (the door's foot), and the room is
// tall enough that she comes out over its floor.
constexpr int32_t kDemoLakeHeight = 30;
constexpr int32_t kDemoLakeRoomHeight = 23;
// Stage 1-6 area 1 (the tower): its width in cells, room for the castle's hall on its floor.
constexpr int32_t kDemoCastleWidth = 64;
// Where a scene of the road lies: a world, a stage and an area of it.
struct DemoPlace {
    int32_t world;
    int32_t stage;
    int32_t area;
};
// The bosses' arenas: each the last area of its world's boss stage, entered by the road door of the area
// before it (a won fight clears the stage and so the world). Lusha's epilogue door leads on into the
// area after her arena, a long run that ends at the stage's goal; Falilina and the sheep butler hold the
// extra world's last two stages.
constexpr DemoPlace kDemoAsukaPlace = {1, 6, 4};
constexpr DemoPlace kDemoTubakiPlace = {2, 6, 2};
constexpr DemoPlace kDemoHinaChasePlace = {3, 7, 2};
constexpr DemoPlace kDemoAsuka02Place = {4, 7, 2};
constexpr DemoPlace kDemoTubaki02Place = {5, 7, 2};
constexpr DemoPlace kDemoHina02Place = {6, 6, 2};
constexpr DemoPlace kDemoLushaPlace = {7, 8, 2};
constexpr DemoPlace kDemoLushaRoadPlace = {7, 8, 3};
constexpr DemoPlace kDemoHitujiPlace = {8, 6, 2};
constexpr DemoPlace kDemoFalilinaPlace = {8, 7, 2};
constexpr int32_t kDemoAsukaArena = kDemoAsukaPlace.area;
constexpr int32_t kDemoAsuka02Arena = kDemoAsuka02Place.area;
constexpr int32_t kDemoTubakiArena = kDemoTubakiPlace.area;
constexpr int32_t kDemoTubaki02Arena = kDemoTubaki02Place.area;
constexpr int32_t kDemoHinaChase = kDemoHinaChasePlace.area;
constexpr int32_t kDemoHina02Arena = kDemoHina02Place.area;
constexpr int32_t kDemoFalilinaArena = kDemoFalilinaPlace.area;
constexpr int32_t kDemoLushaArena = kDemoLushaPlace.area;
constexpr int32_t kDemoLushaRoad = kDemoLushaRoadPlace.area;
// Lusha's arena: the heroine stands at y 1450 on its floor; the road's floor lies under her door's
// target (9360, 640), its goal a few cells on.
constexpr int32_t kDemoLushaArenaWidth = 26;
constexpr int32_t kDemoLushaArenaHeight = 40;
constexpr int32_t kDemoLushaRoadWidth = 240;
constexpr int32_t kDemoLushaRoadHeight = 20;
constexpr int32_t kDemoHitujiArena = kDemoHitujiPlace.area;
// The world-select stage: stage 9 of every world, one hub with a door to each world.
constexpr int32_t kDemoWorldSelectStage = 9;

struct DemoArea {
    int32_t number = 0;
    int32_t backgroundId = 0;  // background set (layers and chip sheet)
    int32_t bgmId = 0;         // music track
    int32_t width = 0;         // map size in 40-pixel cells
    int32_t height = 0;
    int32_t scrollAngle = 0;   // auto-scroll direction, 65536 to the turn (0 right, 16384 down, 49152 up)
    float scrollSpeed = 0.0f;  // pixels per frame; 0 = the camera follows the player
    int32_t chipsetId = 0;     // map-chip sheet; 0 = keep the sheet of the background set
    int32_t gapCells = 3;      // width of the gap halfway along the floor
    bool side = false;         // a side room off the road: it holds no goal, which stays in the main areas
    int32_t pitColumn = 0;     // first of three floor cells left open over the earth for quicksand; 0 none
    bool castle = false;  // the castle's hall: ledges for its ladders and a ceiling for its electric ball
    bool arena = false;   // a boss's arena: a flat floor between its walls, nothing else in the way
    // An arena open at its sides: the floor runs through the outermost columns, with no walls there. A
    // boss kept only by the map's sides (which let it a little further out than the heroine) stands on
    // floor there instead of being pushed into a wall and dropping out through it.
    bool openSides = false;
    int32_t boss = 0;  // the boss kind that waits in this arena; 0 none
    // A side room's door stands in this area (0: the area before it). The secret goal's room is entered
    // by a door on the first area's platform over the gap.
    int32_t from = 0;
    bool secretRoom = false;  // holds the stage's secret goal
    // The area's own plan places its way on (1-1's tour door, the door the mid-boss's defeat leaves in
    // 1-5's hall): the road gives it no door.
    bool ownDoor = false;
};

struct DemoStage;
// What a world's own plan places in an area beyond what every area gets (the start, the road's doors, the
// goals, the moon shard): object lines appended to the area's object file.
using DemoCast = void (*)(const DemoStage& stage, const DemoArea& area, std::string& out);
// Changes a world's own plan makes to an area's tiles after the common shape.
using DemoShape = void (*)(const DemoStage& stage, const DemoArea& area, std::vector<int32_t>& tiles);

struct DemoStage {
    int32_t world;
    int32_t stage;
    std::string caption;  // UTF-8; stored in Shift-JIS
    std::vector<DemoArea> areas;
    DemoCast cast = nullptr;
    DemoShape shape = nullptr;
    // The moon shard stands over the first area's gap, unless the stage has none: one whose end records
    // no shard (the moon arrival's talk, Falilina's results) holds none, lest a shard be taken for nothing.
    bool noShard = false;
    // No goal: the stage ends otherwise (the moon arrival's talk, the world-select doors).
    bool noGoal = false;
    // The cast's lines come first, ahead of what every world shares (the quicksand, the castle's hall, the
    // bosses, the moon shard, the camera start); otherwise they follow the moon shard and the camera
    // start. World 1's plan was laid first, and its files keep that order: the game makes an area's
    // objects in file order, and the recorded routes rely on it.
    bool castFirst = false;
};

bool IsPlace(const DemoStage& stage, const DemoArea& area, const DemoPlace& place);
// The area `a` of stage `s` of whatever world `stage` belongs to.
bool IsStageArea(const DemoStage& stage, const DemoArea& area, int32_t s, int32_t a);

// The usual areas of the worlds' plans, in the background set and music given: a road area (a floor with
// a gap and a hill, a ladder of platforms when tall), one whose view scrolls by itself (angle and speed
// as the stage root holds them), the secret goal's room (a side room off area 1), and a boss's arena (a
// flat floor between walls).
DemoArea RoadArea(int32_t number, int32_t background, int32_t music, int32_t width, int32_t height = 16);
DemoArea ScrollArea(int32_t number, int32_t background, int32_t music, int32_t width, int32_t height,
                    int32_t angle, float speed);
DemoArea SecretRoom(int32_t number, int32_t background, int32_t music);
DemoArea ArenaArea(int32_t number, int32_t background, int32_t music, int32_t width, int32_t height,
                   int32_t boss);
// The stage of the list with this world and stage number; null when there is none.
const DemoStage* FindDemoStage(int32_t world, int32_t stage);

// In the order of the stage list.
const std::vector<DemoStage>& DemoStages();

}  // namespace mkdata
