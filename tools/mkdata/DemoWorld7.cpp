#include "tools/mkdata/DemoWorld7.h"

#include <string>

#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 70;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 7;

// Lusha's epilogue door leads here: a long run to the stage's goal, entered by no road door.
DemoArea LushaRoad() {
    DemoArea a = RoadArea(kDemoLushaRoad, kBack, kMusic, kDemoLushaRoadWidth, kDemoLushaRoadHeight);
    a.side = true;
    a.from = -1;
    a.arena = true;
    return a;
}

// What world 7's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    (void)stage;
    (void)area;
    (void)out;
}

}  // namespace

std::vector<DemoStage> WorldSevenStages() {
    return {
        {.world = 7,
         .stage = 1,
         .caption = "月の海",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 7,
         .stage = 2,
         .caption = "静かの原",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 7,
         .stage = 3,
         .caption = "クレーターの縁",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 40, 24)},
         .cast = &Cast},
        {.world = 7,
         .stage = 4,
         .caption = "うさぎの餅つき場",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 7,
         .stage = 5,
         .caption = "銀の砂丘",
         .areas = {RoadArea(1, kBack, kMusic, 70), ScrollArea(2, kBack, kMusic, 120, 16, 0, 1.5f)},
         .cast = &Cast},
        {.world = 7,
         .stage = 6,
         .caption = "月光の回廊",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 7,
         .stage = 7,
         .caption = "裏側への扉",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast},
        {.world = 7,
         .stage = 8,
         .caption = "月の宮殿",
         .areas = {RoadArea(1, kBack, kMusic, 50),
                   ArenaArea(kDemoLushaArena, kBack, kMusic, kDemoLushaArenaWidth, kDemoLushaArenaHeight,
                             307),
                   LushaRoad()},
         .cast = &Cast},
    };
}

}  // namespace mkdata
