#include "tools/mkdata/DemoWorld.h"

namespace mkdata {

// World 1 as the world map lays it out (stages 1 to 6). Maps are kept larger than the 800 x 600 screen
// (20 x 15 cells) in both directions, so the background mapping never divides by a zero span. Both
// camera modes occur: stage 2 area 2 scrolls right, stage 4 area 2 scrolls up. Stage 2's area 3 is the field
// enemies' meadow, on the road after the scrolling run. Stage 2 area 1 has a
// wide gap that a swinging lift crosses, stage 5 area 1 a quicksand pit; stage 5 ends in a mid-boss's
// hall (area 3), whose defeat opens the door into the goal's room. Stage 3's area 2 is a side
// room off the road (the moon arrival); its goal stays in area 1. Stage 6 area 3 is the staff roll,
// reached by a door; the stage's goal stays in area 2; its area 4 is the boss hall, a side room
// reached from a door near the stage's start, with doors to the bosses' arenas (areas 5 to 14); its
// area 1 is wide enough for the castle's hall of enemies and fixtures between the start and the road
// door. Stage 1's caption mixes full-width and ASCII characters, so the map shows both halves of its
// font.
const std::vector<DemoStage>& DemoStages() {
    static const std::vector<DemoStage> stages = {
        {1,
         1,
         "はじまりの草原 Lv.1",
         {{1, 0, 1, 60, 16, 0, 0.0f, 1},  //
          {2, 10, 39, 30, 20, 0, 0.0f, 0}}},
        {1,
         2,
         "そよ風の丘",
         {{1, 11, 1, 80, 16, 0, 0.0f, 1, kDemoLiftGapCells},  //
          {2, 0, 40, 120, 16, 0, 1.5f, 1},
          // Field enemies: the meadow past the scrolling run.
          {3, 0, 1, 70, 16, 0, 0.0f, 1}}},
        {1,
         3,
         "きのこの森",
         {{1, 10, 1, 40, 32, 0, 0.0f, 1},  //
          {2, 0, 1, 24, 16, 0, 0.0f, 1, 3, true}}},
        {1,
         4,
         "月夜の湖",
         {{1, 0, 38, 70, 16, 0, 0.0f, 1},  //
          {2, 11, 38, 24, 48, 49152, 1.0f, 1}}},
        {1,
         5,
         "いにしえの遺跡",
         {{1, 11, 35, 60, 20, 0, 0.0f, 1, 3, false, kDemoQuicksandColumn},  //
          {2, 10, 35, 30, 16, 0, 0.0f, 0},
          // Mid-bosses: the hall of the fight, whose floor lies where the defeat's door stands, and the
          // room it opens, with the goal.
          {kDemoMidBossHall, 10, 35, kDemoMidBossHallWidth, kDemoMidBossHallHeight, 0, 0.0f, 0, 3, false, 0, false,
           true},
          {kDemoMidBossHall + 1, 11, 35, 40, kDemoPastHallHeight, 0, 0.0f, 1}}},
        {1,
         6,
         "ひつじの塔",
         {{1, 10, 36, kDemoCastleWidth, 60, 0, 0.0f, 1, 3, false, 0, true},  //
          {2, 0, 36, 30, 16, 0, 0.0f, 1},
          {3, 0, 36, 110, 16, 0, 0.0f, 1},
          // The boss hall: a flat floor with a door to each arena.
          {4, 0, 36, 44, 16, 0, 0.0f, 1, 3, true, 0, false, true},
          // The arenas of the bosses, side rooms entered from the hall.
          {kDemoAsukaArena, 0, 36, 30, 16, 0, 0.0f, 1, 3, true, 0, false, true},
          // The rematch is held inside the map's sides alone: its floor runs to them.
          {kDemoAsuka02Arena, 0, 36, 30, 16, 0, 0.0f, 1, 3, true, 0, false, true, true},
          // Tubaki's: a low room, so her thunder strikes from the map's top reach the floor soon; the
          // rematch's row of ice runs in 160 pixels above the map's bottom (two rows over the floor)
          // from a side wall, so her arena is wider for the row to pass under her.
          {kDemoTubakiArena, 0, 36, 32, 16, 0, 0.0f, 1, 3, true, 0, false, true},
          {kDemoTubaki02Arena, 0, 36, 36, 16, 0, 0.0f, 1, 3, true, 0, false, true},
          // The chase after Hina: long, with room below for the ground to climb and fall.
          {kDemoHinaChase, 0, 36, 270, 28, 0, 0.0f, 1, 3, true, 0, false, true},
          // The dark Hina's arena: its floor top at y 680 and room for her fixed camera (x 400, y 200).
          {kDemoHina02Arena, 0, 36, 32, 20, 0, 0.0f, 1, 3, true, 0, false, true},
          {kDemoFalilinaArena, 0, 36, 30, 16, 0, 0.0f, 1, 3, true, 0, false, true},
          // Lusha floats over an arena 960 pixels across whose floor stands at y 1480; her door leads
          // far along the road behind it.
          {kDemoLushaArena, 0, 36, kDemoLushaArenaWidth, kDemoLushaArenaHeight, 0, 0.0f, 1, 3, true, 0, false, true},
          {kDemoLushaRoad, 0, 36, kDemoLushaRoadWidth, kDemoLushaRoadHeight, 0, 0.0f, 1, 3, true},
          // The sheep butler's game: room for his pens and a thousand sheep.
          {kDemoHitujiArena, 0, 36, 40, 16, 0, 0.0f, 1, 3, true, 0, false, true}}},
    };
    return stages;
}

}  // namespace mkdata
