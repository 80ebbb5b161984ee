#include "tools/mkdata/DemoWorld8.h"

#include <string>

#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 80;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 42;

// What world 8's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    (void)stage;
    (void)area;
    (void)out;
}

}  // namespace

std::vector<DemoStage> WorldEightStages() {
    return {
        {.world = 8,
         .stage = 1,
         .caption = "夢のはじまり",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 8,
         .stage = 2,
         .caption = "ゆらぐ階段",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 40, 24)},
         .cast = &Cast},
        {.world = 8,
         .stage = 3,
         .caption = "さかさまの庭",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 8,
         .stage = 4,
         .caption = "まどろみの森",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast},
        {.world = 8,
         .stage = 5,
         .caption = "星くずの橋",
         .areas = {RoadArea(1, kBack, kMusic, 70), ScrollArea(2, kBack, kMusic, 120, 16, 0, 1.5f)},
         .cast = &Cast},
        {.world = 8,
         .stage = 6,
         .caption = "ひつじの牧場",
         .areas = {RoadArea(1, kBack, kMusic, 50), ArenaArea(kDemoHitujiArena, kBack, kMusic, 40, 16, 308)},
         .cast = &Cast},
        {.world = 8,
         .stage = 7,
         .caption = "夢の果て",
         .areas = {RoadArea(1, kBack, kMusic, 50), ArenaArea(kDemoFalilinaArena, kBack, kMusic, 30, 16, 309)},
         .cast = &Cast},
    };
}

}  // namespace mkdata
