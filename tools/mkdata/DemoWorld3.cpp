#include "tools/mkdata/DemoWorld3.h"

#include <string>

#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 30;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 3;

// What world 3's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    (void)stage;
    (void)area;
    (void)out;
}

}  // namespace

std::vector<DemoStage> WorldThreeStages() {
    return {
        {.world = 3,
         .stage = 1,
         .caption = "砂の海",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 3,
         .stage = 2,
         .caption = "蜃気楼の道",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 3,
         .stage = 3,
         .caption = "サボテン通り",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 40, 24)},
         .cast = &Cast},
        {.world = 3,
         .stage = 4,
         .caption = "流砂の谷",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast},
        {.world = 3,
         .stage = 5,
         .caption = "風紋の丘",
         .areas = {RoadArea(1, kBack, kMusic, 70), ScrollArea(2, kBack, kMusic, 120, 16, 0, 1.5f)},
         .cast = &Cast},
        {.world = 3,
         .stage = 6,
         .caption = "砂嵐の遺跡",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 3,
         .stage = 7,
         .caption = "オアシスの先",
         .areas = {RoadArea(1, kBack, kMusic, 50), ArenaArea(kDemoHinaChase, kBack, kMusic, 270, 28, 303)},
         .cast = &Cast},
    };
}

}  // namespace mkdata
