#include "tools/mkdata/DemoWorld6.h"

#include <string>
#include <vector>

#include "game/bosses/Boss_Hina02.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/castle/Armor.h"
#include "game/objects/castle/BeltConvear.h"
#include "game/objects/castle/Shanderia.h"
#include "game/objects/midbosses/ChuubosuMeido.h"
#include "game/objects/signs/Tatehuda.h"
#include "game/objects/signs/Tatehuda_Moon.h"
#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 60;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 6;

// Object kinds this world places.
constexpr int32_t kKnight = Armor::kKind;
constexpr int32_t kStatue = Armor::kStatueKind;
constexpr int32_t kGhost = ObjectKinds::kGorstUsagi;
constexpr int32_t kMaid = ObjectKinds::kMeidosan;
constexpr int32_t kChandelier = Shanderia::kFacts.kinds[0].first;
constexpr int32_t kBeltLeftEnd = BeltConvear::kKind;
constexpr int32_t kBeltMiddle = BeltConvear::kKind + 1;
constexpr int32_t kBeltRightEnd = BeltConvear::kKind + 2;
constexpr int32_t kCoin = ObjectKinds::kOkane;
// The hint sign whose look is 4, the last of the five its kinds give (203-205, 214, 216); p3 its text.
constexpr int32_t kSignLook4 = Tatehuda::kFacts.kinds[2].first;
constexpr int32_t kMoonSign = Tatehuda_Moon::kMoonKind;  // p3 the moon-shard hint
constexpr int32_t kMaidBoss = ChuubosuMeido::kKind;
constexpr int32_t kHeart = ObjectKinds::kLifeItem;     // p1 0: it hangs where it is put
constexpr int32_t kMagicOrb = ObjectKinds::kMagicGet;  // p1 the magic
constexpr int32_t kThunder = 16;                       // the magic of the bolt from the sky

// The maid's hall (stage 3, area 2): its defeat leaves a door at (1400, 660) into area 4, letting her out
// at cell (2, 12) over a 16-row room's floor; the hall's floor top lies at the door's foot, y 680.
constexpr int32_t kHallArea = 2;
constexpr int32_t kPastHallArea = 4;

constexpr int32_t kSignColumn = 14;
constexpr int32_t kMoonSignColumn = 16;
constexpr int32_t kFirstShop = 17;
constexpr int32_t kShopStages = 5;

// The moon tower (stage 7, area 1): a stair of thin platforms zigzags up its middle from the platform
// over the gap, each step three rows over the last and overlapping it by a cell, to a landing at the top.
// The tower holds no moon shard: its stage ends in the arrival on the moon, which records none, so a
// shard there would be taken for nothing.
constexpr int32_t kTowerStage = 7;
constexpr int32_t kStepRise = 3;
constexpr int32_t kStepLeft = 9;    // the left steps' first column
constexpr int32_t kStepRight = 14;  // the right steps' first column (overlapping the left ones' last)
constexpr int32_t kStepCells = 6;
constexpr int32_t kTopRow = 4;
constexpr int32_t kThinPlatform = 200;

DemoArea Hall(int32_t number) { return ArenaArea(number, kBack, kMusic, 40, 20, 0); }

// A conveyor belt on the floor from `from` to `to` (p2 its speed).
void Belt(std::string& out, int32_t row, int32_t from, int32_t to, float speed) {
    SpeedLine(out, from, row, kBeltLeftEnd, speed);
    for (int32_t c = from + 1; c < to; ++c) SpeedLine(out, c, row, kBeltMiddle, speed);
    SpeedLine(out, to, row, kBeltRightEnd, speed);
}

// 6-1: the gate. Statues flank the way, a knight and a maid walk at her.
void Gate(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a sign (the castle's look)\n";
    ObjectLine(out, kSignColumn, floor, kSignLook4, 0, 26);
    out += "\n# two knights' statues (harmless)\n";
    ObjectLine(out, 18, floor, kStatue);
    ObjectLine(out, 40, floor, kStatue);
    out += "\n# a knight walking left as it swings, a maid walking left\n";
    ShotLine(out, 26, floor - 1, kKnight, 0, -0.5f, 0, 0);
    ShotLine(out, 48, floor, kMaid, 0, -0.8f, 0, 0);
}

// 6-2: the corridor. A belt hurries her on toward a ghost; the moon-shard hint stands before it.
void Corridor(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# the moon-shard hint (p3 the hint)\n";
    ObjectLine(out, kMoonSignColumn, floor, kMoonSign, 0, 33);
    out += "\n# a conveyor belt running right: left end, middle, right end\n";
    Belt(out, floor, 20, 26, 1.0f);
    out += "\n# a ghost circling (p4 2, p3 its turn, p2 its speed)\n";
    ShotLine(out, 44, floor - 4, kGhost, 0, 2.0f, 400, 2);
}

void CorridorUp(std::string& out, const DemoArea& area) {
    out += "\n# a maid throwing spike balls from the right-hand ladder platform (p4 1)\n";
    ShotLine(out, area.width - 4, GroundRow(area) - 9, kMaid, 0, 0.0f, 0, 1);
}

// 6-3: the library, then the maid's hall; her defeat opens the door on.
void Library(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a chandelier over the reading room, a knight among the shelves\n";
    ObjectLine(out, 24, 4, kChandelier);
    ShotLine(out, 40, floor - 1, kKnight, 0, -0.5f, 0, 0);
}

void MaidHall(std::string& out, const DemoArea& area) {
    out += "\n# the head maid, chasing her along the hall; her defeat opens the door to area 4\n";
    ObjectLine(out, 30, FloorRow(area) - 1, kMaidBoss);
}

void PastTheHall(std::string& out, const DemoArea& area) {
    out += "\n# a statue and a maid walking left\n";
    ObjectLine(out, 14, FloorRow(area), kStatue);
    ShotLine(out, 30, FloorRow(area), kMaid, 0, -0.8f, 0, 0);
}

// 6-4: the clock tower, its belt running against her; ghosts on the way up.
void ClockTower(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a conveyor belt running left\n";
    Belt(out, floor, 40, 45, -1.0f);
    out += "\n# a knight past the gap, clear of the door at the area's end\n";
    ShotLine(out, 36, floor - 1, kKnight, 0, -0.5f, 0, 0);
}

void ClockClimb(std::string& out) {
    out += "\n# ghosts circling on the way up\n";
    ShotLine(out, 12, 30, kGhost, 0, 2.0f, 400, 2);
    ShotLine(out, 12, 14, kGhost, 0, 2.0f, 300, 2);
}

// 6-5: the dungeon, its maid throwing spike balls past the gap (the gap's platform holds the secret
// room's door); 6-6: knights before the throne.
void Dungeon(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a maid throwing spike balls past the gap (p4 1), a knight walking left\n";
    ShotLine(out, GapColumn(area) + 10, floor, kMaid, 0, 0.0f, 0, 1);
    ShotLine(out, 46, floor - 1, kKnight, 0, -0.5f, 0, 0);
}

void ThroneWay(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# statues along the way to the throne, a knight between them\n";
    ObjectLine(out, 16, floor, kStatue);
    ObjectLine(out, 36, floor, kStatue);
    ShotLine(out, 33, floor - 1, kKnight, 0, -0.5f, 0, 0);
}

// 6-7 area 1: the moon tower's stair, a sign by its foot and coins up to its top landing.
int32_t StepColumn(int32_t step) { return step % 2 == 1 ? kStepLeft : kStepRight; }

void TowerStair(const DemoStage& stage, const DemoArea& area, std::vector<int32_t>& tiles) {
    if (stage.stage != kTowerStage || area.number != 1) return;
    for (int32_t step = 1, row = GroundRow(area) - 3 - kStepRise; row >= kTopRow; ++step, row -= kStepRise) {
        for (int32_t c = StepColumn(step); c < StepColumn(step) + kStepCells; ++c) {
            tiles[static_cast<size_t>(row) * area.width + c] = kThinPlatform + c % 4;
        }
    }
}

int32_t TopStepRow(const DemoArea& area) {
    int32_t row = GroundRow(area) - 3;
    while (row - kStepRise >= kTopRow) row -= kStepRise;
    return row;
}

void Tower(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a sign by the stair's foot\n";
    ObjectLine(out, kSignColumn, floor, kSignLook4, 0, 43);
    out += "\n# coins up the stair and on its top step (the stair zigzags from the gap's platform)\n";
    const int32_t top = TopStepRow(area);
    // An object stands on a platform from the row above it.
    for (int32_t row = top + 3 * kStepRise; row > top; row -= kStepRise) ObjectLine(out, 14, row - 1, kCoin);
    ObjectLine(out, StepColumn((GroundRow(area) - 3 - top) / kStepRise) + 3, top - 1, kCoin);
}

// 6-6's throne hall: two hearts and the thunder's orb by the wall behind where the talks leave her
// (x 440), away from the dark Hina on her right, for the last fight of the normal road.
void ThroneHall(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# before the last fight: hearts and the thunder's orb (p1 the magic)\n";
    ObjectLine(out, 5, floor, kHeart);
    ObjectLine(out, 7, floor, kHeart);
    ObjectLine(out, 9, floor, kMagicOrb, kThunder);
}

// What world 6's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    ShopByTheStart(out, stage, area, kFirstShop, kShopStages);
    if (IsStageArea(stage, area, 1, 1)) Gate(out, area);
    if (IsStageArea(stage, area, 2, 1)) Corridor(out, area);
    if (IsStageArea(stage, area, 2, 2)) CorridorUp(out, area);
    if (IsStageArea(stage, area, 3, 1)) Library(out, area);
    if (IsStageArea(stage, area, 3, kHallArea)) MaidHall(out, area);
    if (IsStageArea(stage, area, 3, kPastHallArea)) PastTheHall(out, area);
    if (IsStageArea(stage, area, 4, 1)) ClockTower(out, area);
    if (IsStageArea(stage, area, 4, 2)) ClockClimb(out);
    if (IsStageArea(stage, area, 5, 1)) Dungeon(out, area);
    if (IsStageArea(stage, area, 6, 1)) ThroneWay(out, area);
    if (IsStageArea(stage, area, 6, kDemoHina02Arena)) ThroneHall(out, area);
    if (IsStageArea(stage, area, kTowerStage, 1)) Tower(out, area);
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
         .areas = {RoadArea(1, kBack, kMusic, 60), Hall(kHallArea),
                   RoadArea(kPastHallArea, kBack, kMusic, 40)},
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
         .areas = {RoadArea(1, kBack, kMusic, 50),
                   ArenaArea(kDemoHina02Arena, kBack, kMusic, 32, 20, Boss_Hina02::kKind)},
         .cast = &Cast},
        {.world = 6,
         .stage = 7,
         .caption = "月の塔",
         .areas = {RoadArea(1, kBack, kMusic, 30, 60), RoadArea(2, kBack, kMusic, 40)},
         .cast = &Cast,
         .shape = &TowerStair,
         .noShard = true,
         .noGoal = true},
    };
}

}  // namespace mkdata
