#include "tools/mkdata/DemoWorld5.h"

#include <string>

#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 50;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 5;

// What world 5's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    (void)stage;
    (void)area;
    (void)out;
}

}  // namespace

std::vector<DemoStage> WorldFiveStages() {
    return {
        {.world = 5,
         .stage = 1,
         .caption = "湖のほとり",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 5,
         .stage = 2,
         .caption = "水車の森",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 5,
         .stage = 3,
         .caption = "蓮の葉わたり",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 40, 24)},
         .cast = &Cast},
        {.world = 5,
         .stage = 4,
         .caption = "霧の入り江",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast},
        {.world = 5,
         .stage = 5,
         .caption = "滝の裏道",
         .areas = {RoadArea(1, kBack, kMusic, 60), ScrollArea(2, kBack, kMusic, 24, 48, 49152, 1.0f)},
         .cast = &Cast},
        {.world = 5,
         .stage = 6,
         .caption = "月映す水辺",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 5,
         .stage = 7,
         .caption = "湖上の舞台",
         .areas = {RoadArea(1, kBack, kMusic, 50), ArenaArea(kDemoTubaki02Arena, kBack, kMusic, 36, 16, 305)},
         .cast = &Cast},
    };
}

}  // namespace mkdata
