#include "tools/mkdata/DemoWorld7.h"

#include <string>
#include <vector>

#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 70;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 7;
constexpr int32_t kLushaBack = 89;  // the moon palace's hall, on the same chip sheet

// Lusha's arena: a ladder of thin ledges, zigzagging from the floor (row 38, y 1480) up to one just
// under the point where she holds still in her last phase, high over the middle (460, 180), so that
// the staff reaches her there. Each ledge lies two or three rows over the one before it, at most four
// columns across; the thin ledges let her jump up through them from below.
struct Ledge {
    int32_t row, from, to;  // tile row and columns, as the map counts them
};
constexpr Ledge kLushaLedges[] = {{35, 4, 7},  {32, 9, 12}, {29, 14, 17}, {26, 19, 22}, {23, 14, 17}, {20, 9, 12},
                                  {17, 4, 7},  {14, 9, 12}, {11, 2, 5},   {9, 7, 9},    {7, 11, 14}};
constexpr int32_t kThinPlatform = 200;  // 200-203: thin ledges she stands on and jumps up through

void Shape(const DemoStage& stage, const DemoArea& area, std::vector<int32_t>& tiles) {
    if (!IsPlace(stage, area, kDemoLushaPlace)) return;
    for (const Ledge& l : kLushaLedges) {
        for (int32_t c = l.from; c <= l.to; ++c) {
            tiles[static_cast<size_t>(l.row) * static_cast<size_t>(area.width) + static_cast<size_t>(c)] =
                kThinPlatform + c % 4;
        }
    }
}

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
                   ArenaArea(kDemoLushaArena, kLushaBack, kMusic, kDemoLushaArenaWidth, kDemoLushaArenaHeight,
                             307),
                   LushaRoad()},
         .cast = &Cast,
         .shape = &Shape},
    };
}

}  // namespace mkdata
