#include "tools/mkdata/DemoWorld2.h"

#include <string>

#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 20;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 2;

// What world 2's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    (void)stage;
    (void)area;
    (void)out;
}

}  // namespace

std::vector<DemoStage> WorldTwoStages() {
    return {
        {.world = 2,
         .stage = 1,
         .caption = "星見の丘",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 2,
         .stage = 2,
         .caption = "流れ星の小道",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 40, 24)},
         .cast = &Cast},
        {.world = 2,
         .stage = 3,
         .caption = "ほうき星の原",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 2,
         .stage = 4,
         .caption = "夜風の吊り橋",
         .areas = {RoadArea(1, kBack, kMusic, 70), ScrollArea(2, kBack, kMusic, 120, 16, 0, 1.5f),
                   RoadArea(3, kBack, kMusic, 40)},
         .cast = &Cast},
        {.world = 2,
         .stage = 5,
         .caption = "天の川の岸",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast},
        {.world = 2,
         .stage = 6,
         .caption = "星の神殿",
         .areas = {RoadArea(1, kBack, kMusic, 50), ArenaArea(kDemoTubakiArena, kBack, kMusic, 32, 16, 302)},
         .cast = &Cast},
    };
}

}  // namespace mkdata
