#include "tools/mkdata/DemoWorldSelect.h"

#include <string>

#include "game/objects/goals/WorldSelectDoor.h"
#include "game/objects/signs/Tatehuda.h"
#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 100;
// The hall's own marble floor: its background set names the castle's chip sheet, which world 6 stands on.
constexpr int32_t kChips = 19;
constexpr int32_t kMusic = 8;
constexpr int32_t kWorldDoor = WorldSelectDoor::kKind;  // p1 the world it leads to
constexpr int32_t kSignLook0 = Tatehuda::kKind;         // the hint sign of look 0; p3 the text
constexpr int32_t kWorldSelectSignText = 15;

void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    (void)stage;
    const int32_t floor = FloorRow(area);
    out += "\n# a sign by the start, and the doors to the worlds (p1 the world)\n";
    ObjectLine(out, 3, floor, kSignLook0, 0, kWorldSelectSignText);
    for (int32_t w = 1; w <= 8; ++w) ObjectLine(out, WorldDoorColumn(w), floor, kWorldDoor, w);
}

}  // namespace

std::vector<DemoStage> WorldSelectStages() {
    std::vector<DemoStage> stages;
    for (int32_t w = 1; w <= 8; ++w) {
        // A flat hall between walls: nothing stands between the doors.
        DemoArea hall = RoadArea(1, kBack, kMusic, kWorldSelectWidth, 16);
        hall.arena = true;
        hall.chipsetId = kChips;
        stages.push_back({.world = w,
                          .stage = kDemoWorldSelectStage,
                          .caption = "ワールドセレクト",
                          .areas = {hall},
                          .cast = &Cast,
                          .noGoal = true});
    }
    return stages;
}

}  // namespace mkdata
