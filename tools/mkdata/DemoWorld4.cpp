#include "tools/mkdata/DemoWorld4.h"

#include <string>

#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 40;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 4;

// What world 4's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    (void)stage;
    (void)area;
    (void)out;
}

}  // namespace

std::vector<DemoStage> WorldFourStages() {
    return {
        {.world = 4,
         .stage = 1,
         .caption = "雪の森",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 4,
         .stage = 2,
         .caption = "つららの洞",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 40, 24)},
         .cast = &Cast},
        {.world = 4,
         .stage = 3,
         .caption = "雪だるま広場",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 4,
         .stage = 4,
         .caption = "吹雪の峠",
         .areas = {RoadArea(1, kBack, kMusic, 60), ScrollArea(2, kBack, kMusic, 24, 48, 49152, 1.0f)},
         .cast = &Cast},
        {.world = 4,
         .stage = 5,
         .caption = "氷の湖面",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast},
        {.world = 4,
         .stage = 6,
         .caption = "白銀の丘",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 4,
         .stage = 7,
         .caption = "雪解けの門",
         .areas = {RoadArea(1, kBack, kMusic, 50), ArenaArea(kDemoAsuka02Arena, kBack, kMusic, 30, 16, 304)},
         .cast = &Cast},
    };
}

}  // namespace mkdata
