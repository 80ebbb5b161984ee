#include "tools/mkdata/DemoWorld2.h"

#include <string>
#include <vector>

#include "game/bosses/Boss_Tubaki.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/casters/KuroMahoutukai.h"
#include "game/objects/casters/MidoriMahoutukai.h"
#include "game/objects/casters/SiroMahoutukai.h"
#include "game/objects/castle/Patainu_V.h"
#include "game/objects/castle/Prairiedog_BIG.h"
#include "game/objects/gimmicks/Bane.h"
#include "game/objects/gimmicks/JougeLift.h"
#include "game/objects/gimmicks/LineLift.h"
#include "game/objects/gimmicks/LineLift_Line.h"
#include "game/objects/gimmicks/LineLift_Line_Start.h"
#include "game/objects/gimmicks/MoveBlockSwitch.h"
#include "game/objects/gimmicks/OnTimeFallLift.h"
#include "game/objects/gimmicks/Toge_Death.h"
#include "game/objects/gimmicks/Toge_Normal.h"
#include "game/objects/gimmicks/YukkuriFallLift.h"
#include "game/objects/signs/Tatehuda.h"
#include "game/objects/signs/Tatehuda_Moon.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 20;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 2;

// Object kinds this world places.
constexpr int32_t kWallRabbit = ObjectKinds::kAkaUsagi;        // jumps up the walls it meets
constexpr int32_t kLedgeHopper = ObjectKinds::kMurasakiUsagi;  // hops off the ledges it walks off
constexpr int32_t kTurningRabbit =
    ObjectKinds::kAoUsagi;  // turns at ledges, and turns about when she comes near
constexpr int32_t kRibbonRabbit = ObjectKinds::kRibonUsagi;   // jumps when she jumps
constexpr int32_t kSturdyRabbit = ObjectKinds::kMidoriUsagi;  // takes five blows
constexpr int32_t kUpDownLift = JougeLift::kKind;  // p2 its top speed (the swing's reach grows with it)
constexpr int32_t kTimedFallLift =
    OnTimeFallLift::kFacts.kinds[0].first;                      // sinks while stood on, rises back when left
constexpr int32_t kRailLift = LineLift::kFacts.kinds[0].first;  // p2 the rail speed
constexpr int32_t kRailPiece = LineLift_Line::kFacts.kinds[0].first;  // p1 the direction code
constexpr int32_t kMoveSwitch = ObjectKinds::kMoveBlockSwitch;  // p1 the way the chips move, p2 their speed
constexpr int32_t kMoveSwitchToo = MoveBlockSwitch::kFacts.kinds[0].first + 1;
constexpr int32_t kIceBlock = ObjectKinds::kChangeIce;
constexpr int32_t kIronBall = ObjectKinds::kMiniTekkyuu;
constexpr int32_t kGreenWizard = MidoriMahoutukai::kFacts.kinds[0].first;
constexpr int32_t kBlackWizard = KuroMahoutukai::kFacts.kinds[0].first;
constexpr int32_t kWhiteWizard = SiroMahoutukai::kFacts.kinds[0].first;
// Rail corners (keypad codes 1 3 7 9 for 50-53), straights (54 2, 55 4, 60 5) and the rail starts
// (56 down, 57 left, 58 right, 59 up), a start placed one cell before where it lies.
constexpr int32_t kRailCorner9 = LineLift_Line::kFacts.kinds[1].first + 3;
constexpr int32_t kRailDown = LineLift_Line::kFacts.kinds[1].first + 4;
constexpr int32_t kRailAcross = LineLift_Line::kFacts.kinds[1].first + 5;
constexpr int32_t kRailStartDown = LineLift_Line_Start::kFacts.kinds[0].first;
constexpr int32_t kRailStartLeft = LineLift_Line_Start::kFacts.kinds[0].first + 1;
constexpr int32_t kRailStartRight = LineLift_Line_Start::kFacts.kinds[0].first + 2;
constexpr int32_t kRailStartUp = LineLift_Line_Start::kFacts.kinds[0].first + 3;
constexpr int32_t kRailPlain = LineLift_Line::kFacts.kinds[2].first;
constexpr int32_t kSpring = Bane::kKind;
constexpr int32_t kHighSpring = Bane::kKind + 1;
constexpr int32_t kSpikesLeft = Toge_Normal::kKind + 1;  // pointing left, against a wall on their right
constexpr int32_t kSpikesRight = Toge_Normal::kKind + 2;
constexpr int32_t kSpikesDown = Toge_Normal::kKind + 3;  // hanging under a ceiling
constexpr int32_t kDeadlySpikesUp = Toge_Death::kFacts.kinds[0].first;
constexpr int32_t kDeadlySpikesLeft = Toge_Death::kFacts.kinds[0].first + 1;
constexpr int32_t kDeadlySpikesRight = Toge_Death::kFacts.kinds[0].first + 2;
constexpr int32_t kDeadlySpikesDown = Toge_Death::kFacts.kinds[0].first + 3;
constexpr int32_t kStraightBird = ObjectKinds::kStraightBird;
constexpr int32_t kFlyingDogUpDown = Patainu_V::kKind;     // p2 its top speed
constexpr int32_t kBigPrairieDog = Prairiedog_BIG::kKind;  // p2 its shots' speed, p3 the frames it hides
constexpr int32_t kSlowFallLift = YukkuriFallLift::kFacts.kinds[0].first;
// The map-move markers have a kind record but no class, and the game names their kinds only in that
// record (game/app's rows), which no header shows.
constexpr int32_t kMapMoveAcross = 201;
constexpr int32_t kMapMoveUpDown = 202;
constexpr int32_t kHeart = ObjectKinds::kLifeItem;
// The hint signs by their looks (its kinds 203-205, 214 and 216 give looks 0-4); p3 the text.
constexpr int32_t kSignLook1 = Tatehuda::kKind + 1;
constexpr int32_t kSignLook2 = Tatehuda::kKind + 2;
constexpr int32_t kSignLook0 = Tatehuda::kKind;
constexpr int32_t kMoonSign = Tatehuda_Moon::kMoonKind;  // p3 the moon-shard hint
// The sign texts: the shop, the many ways, the shops before the boss; the moon hint: a shard here.
constexpr int32_t kShopText = 7;
constexpr int32_t kWaysText = 32;
constexpr int32_t kBeforeBossText = 38;
constexpr int32_t kShardHereHint = 0;
// Where the hearts hang in Tubaki's arena: on the floor at the door she comes out of, where she
// takes them as she lands (from then on the boss's approach and talk hold her until the fight).
constexpr int32_t kTempleHeartColumns[] = {3, 4};
// The chip the move switch sets moving, and how many rows over the ground its blocks lie.
constexpr int32_t kMovingChip = 28;
constexpr int32_t kMovingChipRise = 11;

// 2-3: the meeting with Tubaki by the start of its first area lets out the boxing mid-boss, whose defeat
// leaves its door at map point (600, 660) into area 4, letting her out at cell (1, 17). The first area's
// floor top lies at y 680 (the door's foot); area 4, a room off the road that only that door enters, is
// one row taller so that she comes out over its floor, and its own door leads on to area 2.
constexpr int32_t kCometFieldHeight = 20;
constexpr int32_t kPastBoxerArea = 4;
constexpr int32_t kPastBoxerHeight = 21;
constexpr int32_t kDoor = ObjectKinds::kNormalDoor;  // p1 the area, p3 and p4 the cell she comes out at
constexpr int32_t kOneUp = ObjectKinds::kOneupItem;

// The rail loop of 2-2: its lower left corner, its side in cells and the lift's speed (a divisor of
// the 40-pixel cell, so that the lift meets every piece exactly).
constexpr int32_t kLoopColumn = 48;
constexpr int32_t kLoopRow = 11;
constexpr int32_t kLoopCells = 4;
constexpr int32_t kLoopSpeed = 4;

// The first clerk's shops 1-4, one by the start of each of the first four stages.

// 2-1 area 1: a sign by the shop, the moon hint, rabbits that climb walls and jump with her, a spring.
void StarHillMeadow(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a sign about the shop (p3 the text) and the moon-shard hint before the gap\n";
    ObjectLine(out, 5, floor, kSignLook1, 0, kShopText);
    ObjectLine(out, GapColumn(area) - 2, floor, kMoonSign, 0, kShardHereHint);
    out += "\n# a rabbit that climbs walls and one that jumps when she jumps (p2 the walk)\n";
    SpeedLine(out, 20, floor, kWallRabbit, -1.0f);
    SpeedLine(out, 42, floor, kRibbonRabbit, -1.0f);
    out += "\n# a spring past the hill\n";
    ObjectLine(out, 16, floor, kSpring);
}

// 2-1 area 2: wizards of wind and dark fire, a bird flying straight at her.
void StarHillWizards(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a wind wizard and a dark wizard (p2 the facing)\n";
    SpeedLine(out, 18, floor, kGreenWizard, -1.0f);
    SpeedLine(out, 36, floor, kBlackWizard, -1.0f);
    out += "\n# a bird flying left, diving to her height\n";
    SpeedLine(out, 40, 6, kStraightBird, -2.0f);
}

// 2-2 area 1: a rail lift on a loop run the other way round from 1-2's, waiting at the middle of its
// lower side: right to a start that sends it up, left at the top, down at the upper left start, right
// again at the lower left corner; straights between them renew its hold on the rail.
void ShootingStarRail(std::string& out) {
    const int32_t left = kLoopColumn;
    const int32_t right = left + kLoopCells;
    const int32_t bottom = kLoopRow;
    const int32_t top = bottom - kLoopCells;
    out += "\n# a rail lift (p2 its speed) waiting on a start that sends it right\n";
    SpeedLine(out, left + 1, bottom, kRailLift, static_cast<float>(kLoopSpeed));
    ObjectLine(out, left, bottom, kRailStartRight);
    out += "\n# the lower side: plain straights, up at the lower right start\n";
    ObjectLine(out, left + 2, bottom, kRailPlain);
    ObjectLine(out, left + 3, bottom, kRailPiece, 5);
    ObjectLine(out, right, bottom + 1, kRailStartUp);
    out += "\n# the right side, left at the upper right start\n";
    ObjectLine(out, right, bottom - 2, kRailDown);
    ObjectLine(out, right + 1, top, kRailStartLeft);
    out += "\n# the upper side, down at the upper left start\n";
    ObjectLine(out, left + 2, top, kRailAcross);
    ObjectLine(out, left, top - 1, kRailStartDown);
    out += "\n# the left side, right again at the lower left corner\n";
    ObjectLine(out, left, bottom - 2, kRailDown);
    ObjectLine(out, left, bottom, kRailCorner9);
    out += "\n# a heart over the loop's top\n";
    ObjectLine(out, left + 2, top - 3, kHeart);
}

// 2-2 area 2 (tall): an up-down lift beside the ladder, spikes on the walls and under the platforms.
void ShootingStarTower(std::string& out, const DemoArea& area) {
    const int32_t ground = GroundRow(area);
    out += "\n# an up-down lift (p2 its top speed)\n";
    SpeedLine(out, 20, ground - 5, kUpDownLift, 4.0f);
    out += "\n# spikes on the walls beside the ladder's platforms, and under the right one\n";
    ObjectLine(out, area.width - 2, ground - 9, kSpikesLeft);
    ObjectLine(out, 1, ground - 5, kSpikesRight);
    ObjectLine(out, area.width - 4, ground - 7, kSpikesDown);
    out += "\n# deadly spikes under the topmost platform\n";
    ObjectLine(out, area.width - 4, ground - 15, kDeadlySpikesDown);
}

// 2-3 area 1: lifts that sink under her, an ice block to climb, a switch that sets the sky's blocks
// drifting, deadly spikes at the bottom of the gap.
void CometFieldLifts(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    const int32_t gap = GapColumn(area);
    out += "\n# a lift that sinks while she stands on it and rises back, and one that sinks slowly\n";
    ObjectLine(out, gap + 8, floor - 3, kTimedFallLift);
    ObjectLine(out, gap + 14, floor - 3, kSlowFallLift);
    out += "\n# a block of ice on the floor: a step up\n";
    ObjectLine(out, 14, floor, kIceBlock);
    out += "\n# deadly spikes at the bottom of the gap\n";
    ObjectLine(out, gap + 1, area.height - 1, kDeadlySpikesUp);
    out += "\n# switches (hit them) that set the blocks in the sky drifting (p1 the way, p2 the speed)\n";
    SpeedLine(out, 20, floor - 1, kMoveSwitch, 0.5f);
    ShotLine(out, 46, floor - 1, kMoveSwitchToo, 16384 * 3, 0.5f, 0, 0);
    out += "\n# a small iron ball dropping from the sky\n";
    ObjectLine(out, 40, GroundRow(area) - 12, kIronBall);
}

// 2-3 area 4, past the boxer: a heart and an extra life for beating her, and the door on to area 2.
void PastTheBoxer(std::string& out, const DemoStage& stage, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a heart and an extra life\n";
    ObjectLine(out, 8, floor, kHeart);
    ObjectLine(out, 10, floor, kOneUp);
    for (const DemoArea& next : stage.areas) {
        if (next.number != 2) continue;
        const CellPoint start = DemoDoorExit(next);
        out += "\n# the door on to area 2 (column and row where she comes out there)\n";
        ObjectLine(out, area.width - 8, floor, kDoor, next.number, start.x, start.y);
    }
}

// 2-3 area 2: the white wizard's rain, a flying dog bobbing, a big prairie dog, deadly spikes high
// on the walls, and the markers of the map's moving.
void CometFieldRain(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# the white wizard (p2 the facing)\n";
    SpeedLine(out, 36, floor, kWhiteWizard, -1.0f);
    out += "\n# a flying dog bobbing up and down (p2 its top speed)\n";
    SpeedLine(out, 24, floor - 4, kFlyingDogUpDown, 2.0f);
    out += "\n# a big prairie dog: hidden for p3 frames, spitting up at p2\n";
    ShotLine(out, 30, floor, kBigPrairieDog, 0, 7.0f, 90, 0);
    out += "\n# deadly spikes high on the end walls\n";
    ObjectLine(out, area.width - 2, 4, kDeadlySpikesLeft);
    ObjectLine(out, 1, 4, kDeadlySpikesRight);
    out += "\n# the map-move markers\n";
    ObjectLine(out, 10, 3, kMapMoveAcross);
    ObjectLine(out, 12, 3, kMapMoveUpDown);
}

// 2-4 area 1: a sign and a high spring.
void NightBridge(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a sign (p3 the text) and a high spring\n";
    ObjectLine(out, 5, floor, kSignLook2, 0, kWaysText);
    ObjectLine(out, 16, floor, kHighSpring);
}

// 2-4 area 3: past the bridge, a rabbit that takes five blows walking at her.
void NightBridgeEnd(std::string& out, const DemoArea& area) {
    out += "\n# a sturdy rabbit (p2 the walk)\n";
    SpeedLine(out, 24, FloorRow(area), kSturdyRabbit, -1.0f);
}

// 2-5 area 2: a rabbit on the gap's platform that hops off its ledges, and one on the floor past the
// gap that turns at the gap's edge and about when she comes near.
void MilkyWayBanks(std::string& out, const DemoArea& area) {
    const int32_t gap = GapColumn(area);
    out += "\n# a ledge hopper on the gap's platform and a rabbit that turns (p2 the walk)\n";
    SpeedLine(out, gap + 1, GroundRow(area) - 4, kLedgeHopper, -1.0f);
    SpeedLine(out, gap + 10, FloorRow(area), kTurningRabbit, -1.0f);
}

// 2-5 area 1: rabbits again, with the wind wizard.
void MilkyWayShore(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# rabbits and a wind wizard (p2 the walk or facing)\n";
    SpeedLine(out, 18, floor, kRibbonRabbit, -1.0f);
    SpeedLine(out, 42, floor, kWallRabbit, 1.0f);
    SpeedLine(out, 46, floor, kGreenWizard, -1.0f);
}

// 2-6 area 2, Tubaki's temple: two hearts on the floor by the door she comes in at, so that the
// heroine meets the boss with her full three.
void TempleHearts(std::string& out, const DemoArea& area) {
    out += "\n# hearts by the door, to be taken before the fight\n";
    for (int32_t column : kTempleHeartColumns) ObjectLine(out, column, FloorRow(area), kHeart);
}

// What world 2's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    ShopByTheStart(out, stage, area, 1, 4);
    const int32_t at = stage.stage * 10 + area.number;
    switch (at) {
        case 11:
            StarHillMeadow(out, area);
            break;
        case 12:
            StarHillWizards(out, area);
            break;
        case 21:
            ShootingStarRail(out);
            break;
        case 22:
            ShootingStarTower(out, area);
            break;
        case 31:
            CometFieldLifts(out, area);
            break;
        case 32:
            CometFieldRain(out, area);
            break;
        case 30 + kPastBoxerArea:
            PastTheBoxer(out, stage, area);
            break;
        case 41:
            NightBridge(out, area);
            break;
        case 43:
            NightBridgeEnd(out, area);
            break;
        case 51:
            MilkyWayShore(out, area);
            break;
        case 52:
            MilkyWayBanks(out, area);
            break;
        case 61:
            out += "\n# a sign before the temple (p3 the text)\n";
            ObjectLine(out, 5, FloorRow(area), kSignLook0, 0, kBeforeBossText);
            break;
        case 62:
            TempleHearts(out, area);
            break;
        default:
            break;
    }
}

// 2-3 area 1: three blocks of the moving chip high in the sky, for the switches to set drifting.
void Shape(const DemoStage& stage, const DemoArea& area, std::vector<int32_t>& tiles) {
    if (stage.stage != 3 || area.number != 1) return;
    const auto row = static_cast<size_t>(GroundRow(area) - kMovingChipRise);
    for (int32_t c = 24; c < 27; ++c) tiles[row * static_cast<size_t>(area.width) + c] = kMovingChip;
}

DemoArea PastTheBoxerRoom() {
    DemoArea a = RoadArea(kPastBoxerArea, kBack, kMusic, 30, kPastBoxerHeight);
    a.side = true;
    a.from = -1;  // no road door leads in: the boxer's does
    return a;
}

}  // namespace

std::vector<DemoStage> WorldTwoStages() {
    return {
        {.world = 2,
         .stage = 1,
         .caption = "星見の丘",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast,
         .shape = &Shape},
        {.world = 2,
         .stage = 2,
         .caption = "流れ星の小道",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 40, 24)},
         .cast = &Cast,
         .shape = &Shape},
        {.world = 2,
         .stage = 3,
         .caption = "ほうき星の原",
         .areas = {RoadArea(1, kBack, kMusic, 60, kCometFieldHeight), RoadArea(2, kBack, kMusic, 50),
                   PastTheBoxerRoom()},
         .cast = &Cast,
         .shape = &Shape},
        {.world = 2,
         .stage = 4,
         .caption = "夜風の吊り橋",
         .areas = {RoadArea(1, kBack, kMusic, 70), ScrollArea(2, kBack, kMusic, 120, 16, 0, 1.5f),
                   RoadArea(3, kBack, kMusic, 40)},
         .cast = &Cast,
         .shape = &Shape},
        {.world = 2,
         .stage = 5,
         .caption = "天の川の岸",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast,
         .shape = &Shape},
        {.world = 2,
         .stage = 6,
         .caption = "星の神殿",
         .areas = {RoadArea(1, kBack, kMusic, 50),
                   ArenaArea(kDemoTubakiArena, kBack, kMusic, 32, 16, Boss_Tubaki::kKind)},
         .cast = &Cast,
         .shape = &Shape},
    };
}

}  // namespace mkdata
