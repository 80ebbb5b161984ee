#include "tools/mkdata/DemoWorld6.h"

#include <string>

#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 60;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 6;

// What world 6's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    (void)stage;
    (void)area;
    (void)out;
}

}  // namespace

// Stage 7 is the moon tower: its top (area 2) holds the arrival on the moon, whose talk ends the stage.
std::vector<DemoStage> WorldSixStages() {
    return {
        {.world = 6,
         .stage = 1,
         .caption = "城門",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 6,
         .stage = 2,
         .caption = "回廊",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 40, 24)},
         .cast = &Cast},
        {.world = 6,
         .stage = 3,
         .caption = "図書の間",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 6,
         .stage = 4,
         .caption = "時計塔",
         .areas = {RoadArea(1, kBack, kMusic, 60), ScrollArea(2, kBack, kMusic, 24, 48, 49152, 1.0f)},
         .cast = &Cast},
        {.world = 6,
         .stage = 5,
         .caption = "地下牢",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast},
        {.world = 6,
         .stage = 6,
         .caption = "玉座の間",
         .areas = {RoadArea(1, kBack, kMusic, 50), ArenaArea(kDemoHina02Arena, kBack, kMusic, 32, 20, 306)},
         .cast = &Cast},
        {.world = 6,
         .stage = 7,
         .caption = "月の塔",
         .areas = {RoadArea(1, kBack, kMusic, 30, 60), RoadArea(2, kBack, kMusic, 40)},
         .cast = &Cast,
         .noGoal = true},
    };
}

}  // namespace mkdata
