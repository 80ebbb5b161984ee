/*
 * Builds the demo stage list once and offers small helpers for making areas and finding stages.
 * RoadArea fills in the basic fields, and the other area makers start from it and then set their
 * own flags. DemoStages joins world 1's stages with each other world's list, in a fixed order,
 * into one static vector. FindDemoStage searches that vector and returns pointers into it.
 */
#include "tools/mkdata/DemoWorld.h"

#include "tools/mkdata/DemoWorld1.h"
#include "tools/mkdata/DemoWorld2.h"
#include "tools/mkdata/DemoWorld3.h"
#include "tools/mkdata/DemoWorld4.h"
#include "tools/mkdata/DemoWorld5.h"
#include "tools/mkdata/DemoWorld6.h"
#include "tools/mkdata/DemoWorld7.h"
#include "tools/mkdata/DemoWorld8.h"
#include "tools/mkdata/DemoWorldSelect.h"

namespace mkdata {

bool IsPlace(const DemoStage& stage, const DemoArea& area, const DemoPlace& place) {
    // Takes the world and stage from the stage, but only the area number from the area.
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
    // A fixed 30 x 16 side room, entered from area 1.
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

// World 1's stages, then each other world's from its own module, then the world-select stage of every
// world.
const std::vector<DemoStage>& DemoStages() {
    // This is built on the first call only, so later calls and FindDemoStage's pointers all refer
    // to the same vector.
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
    // The world is not checked: with s 2 and a 1, this matches area 1 of stage 2 in every world.
    return stage.stage == s && area.number == a;
}

const DemoStage* FindDemoStage(int32_t world, int32_t stage) {
    for (const DemoStage& s : DemoStages()) {
        // Returns the first match in list order, so a later stage with the same world and number
        // is never found.
        if (s.world == world && s.stage == stage) return &s;
    }
    return nullptr;
}

}  // namespace mkdata
