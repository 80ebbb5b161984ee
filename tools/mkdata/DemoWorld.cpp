#include "tools/mkdata/DemoWorld.h"

#include "tools/mkdata/DemoWorld2.h"
#include "tools/mkdata/DemoWorld3.h"
#include "tools/mkdata/DemoWorld4.h"
#include "tools/mkdata/DemoWorld5.h"
#include "tools/mkdata/DemoWorld6.h"
#include "tools/mkdata/DemoWorld7.h"
#include "tools/mkdata/DemoWorld8.h"
#include "tools/mkdata/DemoWorldSelect.h"

namespace mkdata {

// World 1 as the world map lays it out (stages 1 to 6); the other worlds' stages follow in the list,
// each world from its own module, then the world-select stage of every world. Maps are kept larger than
// the 800 x 600 screen (20 x 15 cells) in both directions, so the background mapping never divides by a
// zero span. Both camera modes occur: stage 2 area 2 scrolls right, stage 4 area 2 scrolls up. Stage 2's
// area 3 is the field enemies' meadow, on the road after the scrolling run. Stage 2 area 1 has a wide gap
// that a swinging lift crosses, stage 5 area 1 a quicksand pit; stage 5 ends in a mid-boss's hall (area
// 3), whose defeat opens the door into the goal's room. Stage 3's area 2 is a side room off the road; its
// goal stays in area 1. Stage 4 has the world's secret goal in a room off its first area. Stage 6 ends
// in Asuka's arena (area 4), entered from area 2, which also has the door into the staff roll (area 3);
// its area 1 is wide enough for the castle's hall of enemies and fixtures between the start and the road
// door. Stage 4's lake is tall: the mid-boss the meeting with Asuka lets out leaves its door low on its
// floor, into the secret goal's room. Stage 1's caption mixes full-width and ASCII characters, so the
// map shows both halves of its font.
namespace {

std::vector<DemoStage> WorldOneStages() {
    return {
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
                                           // A side room off the first area.
          {2, 0, 1, 24, 16, 0, 0.0f, 1, 3, true}}},
        {1,
         4,
         "月夜の湖",
         {{1, 0, 38, 70, kDemoLakeHeight, 0, 0.0f, 1},  //
          {2, 11, 38, 24, 48, 49152, 1.0f, 1},
          // The secret goal's room, entered from the platform over the first area's gap, and by the door
          // the meeting's mid-boss leaves.
          {.number = 3,
           .backgroundId = 0,
           .bgmId = 38,
           .width = 30,
           .height = kDemoLakeRoomHeight,
           .chipsetId = 1,
           .side = true,
           .from = 1,
           .secretRoom = true}}},
        {1,
         5,
         "いにしえの遺跡",
         {{1, 11, 35, 60, 20, 0, 0.0f, 1, 3, false, kDemoQuicksandColumn},  //
          {2, 10, 35, 30, 16, 0, 0.0f, 0},
          // Mid-bosses: the hall of the fight, whose floor lies where the defeat's door stands, and the
          // room it opens, with the goal.
          {kDemoMidBossHall, 10, 35, kDemoMidBossHallWidth, kDemoMidBossHallHeight, 0, 0.0f, 0, 3, false, 0,
           false, true},
          {kDemoMidBossHall + 1, 11, 35, 40, kDemoPastHallHeight, 0, 0.0f, 1}}},
        {1,
         6,
         "ひつじの塔",
         {{1, 10, 36, kDemoCastleWidth, 60, 0, 0.0f, 1, 3, false, 0, true},  //
          {2, 0, 36, 30, 16, 0, 0.0f, 1},
          // The staff roll, a side room entered by its own door from area 2.
          {.number = 3,
           .backgroundId = 0,
           .bgmId = 36,
           .width = 110,
           .height = 16,
           .chipsetId = 1,
           .side = true,
           .from = -1},
          // Asuka's arena, the end of world 1.
          {.number = kDemoAsukaArena,
           .backgroundId = 0,
           .bgmId = 36,
           .width = 30,
           .height = 16,
           .chipsetId = 1,
           .side = false,
           .arena = true,
           .boss = 301}}},
    };
}

}  // namespace

bool IsPlace(const DemoStage& stage, const DemoArea& area, const DemoPlace& place) {
    return stage.world == place.world && stage.stage == place.stage && area.number == place.area;
}

DemoArea RoadArea(int32_t number, int32_t background, int32_t music, int32_t width, int32_t height) {
    return {.number = number, .backgroundId = background, .bgmId = music, .width = width, .height = height};
}

DemoArea ScrollArea(int32_t number, int32_t background, int32_t music, int32_t width, int32_t height,
                    int32_t angle, float speed) {
    DemoArea a = RoadArea(number, background, music, width, height);
    a.scrollAngle = angle;
    a.scrollSpeed = speed;
    return a;
}

DemoArea SecretRoom(int32_t number, int32_t background, int32_t music) {
    DemoArea a = RoadArea(number, background, music, 30, 16);
    a.side = true;
    a.from = 1;
    a.secretRoom = true;
    return a;
}

DemoArea ArenaArea(int32_t number, int32_t background, int32_t music, int32_t width, int32_t height,
                   int32_t boss) {
    DemoArea a = RoadArea(number, background, music, width, height);
    a.arena = true;
    a.boss = boss;
    return a;
}

const std::vector<DemoStage>& DemoStages() {
    static const std::vector<DemoStage> stages = [] {
        std::vector<DemoStage> all = WorldOneStages();
        for (auto world : {&WorldTwoStages, &WorldThreeStages, &WorldFourStages, &WorldFiveStages,
                           &WorldSixStages, &WorldSevenStages, &WorldEightStages, &WorldSelectStages}) {
            for (DemoStage& s : world()) all.push_back(std::move(s));
        }
        return all;
    }();
    return stages;
}

bool IsStageArea(const DemoStage& stage, const DemoArea& area, int32_t s, int32_t a) {
    return stage.stage == s && area.number == a;
}

const DemoStage* FindDemoStage(int32_t world, int32_t stage) {
    for (const DemoStage& s : DemoStages()) {
        if (s.world == world && s.stage == stage) return &s;
    }
    return nullptr;
}

}  // namespace mkdata
