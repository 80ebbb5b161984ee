#include "tools/mkdata/AreaData.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/bosses/Boss_Asuka.h"
#include "game/bosses/Boss_Asuka02.h"
#include "game/bosses/Boss_Falilina.h"
#include "game/bosses/Boss_Hina.h"
#include "game/bosses/Boss_Hina02.h"
#include "game/bosses/Boss_Hituji.h"
#include "game/bosses/Boss_Lusha.h"
#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/core/ObjectKindTable.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/castle/Armor.h"
#include "game/objects/castle/BeltConvear.h"
#include "game/objects/castle/BiriUsa.h"
#include "game/objects/castle/Hasigo.h"
#include "game/objects/castle/HasigoChain.h"
#include "game/objects/castle/Shanderia.h"
#include "game/objects/castle/WallHand.h"
#include "game/objects/goals/SecretStar.h"
#include "game/objects/goals/StageClear.h"
#include "game/objects/goals/StageClear_Secret.h"
#include "game/objects/scene/CaremaStartObj.h"
#include "game/objects/sheep/Hituji_Start.h"
#include "game/talk/TalkEvent.h"
#include "tools/mkdata/AreaLines.h"
#include "tools/mkdata/Families.h"

namespace mkdata {
namespace {

// Tile values (the game's chip table): the area's sheet below 50, the common sheet from 50 on.
constexpr int32_t kGroundLeftEdge = 1;
constexpr int32_t kGround = 2;
constexpr int32_t kGroundRightEdge = 3;
constexpr int32_t kSlopeUpRight = 4;
constexpr int32_t kSlopeUpLeft = 5;
constexpr int32_t kEarth = 7;
constexpr int32_t kWall = 8;
constexpr int32_t kScenery = 22;  // drawn, blocks nothing
constexpr int32_t kIce = 56;      // icy and solid, with 57
constexpr int32_t kPlatformLeft = 100;
constexpr int32_t kPlatform = 101;
constexpr int32_t kPlatformRight = 102;
constexpr int32_t kThinPlatform = 200;  // 200-203; 204 is icy
constexpr int32_t kIcyThinPlatform = 204;

// The object kinds every world's areas share, by the game's own names.
constexpr int32_t kPlayerStart = ObjectKindTable::kPlayerStart;
constexpr int32_t kCoin = ObjectKinds::kOkane;
constexpr int32_t kHeart = ObjectKinds::kLifeItem;
constexpr int32_t kGoal = StageClear::kKind;
constexpr int32_t kSecretGoal = StageClear_Secret::kKind;
constexpr int32_t kMoonShard = SecretStar::kKind;
constexpr int32_t kDoor = ObjectKinds::kNormalDoor;  // p1 the area, p3 and p4 the cell she comes out at
constexpr int32_t kCameraStart = CaremaStartObj::kKind;
constexpr int32_t kTalkEvent = TalkEvent::kKind;      // p1 the event type
constexpr int32_t kQuicksand = ObjectKinds::kRyuusa;  // p2 the sinking speed
constexpr int32_t kSheepPen = Hituji_Start::kKind;    // the sheep butler's pens

// An auto-scroll angle (65536 to the turn): up.
constexpr int32_t kScrollUp = 49152;

const FamilyRegistration kAreaDataFamily{"area", &BuildAreaData};

std::string AreaName(int32_t world, int32_t stage, int32_t area, const char* suffix) {
    return "stage/" + std::to_string(world) + "_" + std::to_string(stage) + "_" + std::to_string(area) +
           suffix;
}

// An area's quicksand pit (1-5's ruins and 3-2's first area): quicksand fills the three open floor cells.
void Quicksand(std::string& out, const DemoArea& area) {
    out += "\n# quicksand (p2 its sinking speed)\n";
    for (int32_t c = area.pitColumn; c < area.pitColumn + 3; ++c) {
        SpeedLine(out, c, GroundRow(area), kQuicksand, kDemoQuicksandSinking);
    }
}

// ---------------------------------------------------------------------------------------------
// The road.

// The road through every stage: a door from each road area into the next one, doors into the side rooms,
// and the talks. An arena has no door of its own: the boss's clear (or Lusha's epilogue door) leads on.
void RoadAndTalks(std::string& out, const DemoStage& stage, const DemoArea& area) {
    for (const DemoTalk& t : kDemoTalks) {
        if (stage.world == t.world && stage.stage == t.stage && area.number == t.area) {
            out += "\n# a talk event: p1 the event type\n";
            ObjectLine(out, kDemoTalkColumn, GroundRow(area) - 1, kTalkEvent, t.type);
        }
    }
    if (area.arena || area.side) return;
    if (area.ownDoor) return;
    bool past = false;
    bool roadDone = false;
    for (size_t i = 0; i < stage.areas.size(); ++i) {
        const DemoArea& next = stage.areas[i];
        if (next.number == area.number) {
            past = true;
            continue;
        }
        // A door puts her centre at 40 pixels times its cell: the row above the start's, as any door.
        const CellPoint start = DemoDoorExit(next);
        if (next.side) {
            const bool fromHere = next.from == area.number ||
                                  (next.from == 0 && i > 0 && stage.areas[i - 1].number == area.number);
            if (!fromHere) continue;
            if (next.secretRoom) {
                // On the platform over the gap, where a player who climbs it finds it.
                out += "\n# the door to the secret goal's room, on the platform over the gap\n";
                ObjectLine(out, GapColumn(area) + 1, GroundRow(area) - 4, kDoor, next.number, start.x,
                           start.y);
            } else {
                out += "\n# the door to area " + std::to_string(next.number) + ", a side room\n";
                ObjectLine(out, kDemoSideDoorColumn, GroundRow(area) - 1, kDoor, next.number, start.x,
                           start.y);
            }
            continue;
        }
        if (!past || roadDone) continue;
        roadDone = true;
        out += "\n# the door to area " + std::to_string(next.number) +
               " (column and row where she comes out there)\n";
        ObjectLine(out, DemoRoadDoorColumn(area, next), GroundRow(area) - 1, kDoor, next.number, start.x,
                   start.y);
    }
}

// ---------------------------------------------------------------------------------------------
// Bosses: each waits in the arena its area names (area.boss), the last area of its world's boss stage
// (kDemoAsukaPlace and the others in DemoWorld.h); the hearts and orbs by their doors are their worlds'
// own (Asuka's here, the others in their worlds' casts).

// Asuka waits in her arena at the end of world 1 (1-6 area 4), her rematch at the end of world 4 (4-7
// area 2). Her first arena holds two hearts on the floor at the door the heroine comes in at, taken as she
// lands, so that she meets the long fight with her full three and not at one heart.
void AsukaArenas(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    if (area.boss == Boss_Asuka::kKind) {
        out += "\n# hearts by the door, to be taken before the fight\n";
        for (int32_t column : kDemoAsukaHeartColumns) ObjectLine(out, column, floor, kHeart);
        out += "\n# Asuka\n";
        ObjectLine(out, kDemoAsukaColumn, floor, Boss_Asuka::kKind);
    }
    if (area.boss == Boss_Asuka02::kKind) {
        out += "\n# Asuka's rematch\n";
        ObjectLine(out, kDemoAsuka02Column, floor, Boss_Asuka02::kKind);
    }
}

// 7-8 areas 2 and 3: Lusha floats high over her arena; the road her epilogue door leads to ends in a
// goal a few cells past the door's target.
void LushaArenas(std::string& out, const DemoStage& stage, const DemoArea& area) {
    if (area.boss == Boss_Lusha::kKind) {
        out += "\n# Lusha, floating over the middle of her arena\n";
        ObjectLine(out, kDemoLushaColumn, kDemoLushaRow, Boss_Lusha::kKind);
    }
    if (IsPlace(stage, area, kDemoLushaRoadPlace)) {
        out += "\n# the goal of Lusha's road\n";
        ObjectLine(out, area.width - 4, GroundRow(area) - 1, kGoal);
    }
}

// Tubaki waits in her arena at the end of world 2 (2-6 area 2); her rematch floats over the floor of
// world 5's (5-7 area 2).
void TubakiArenas(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    if (area.boss == Boss_Tubaki::kKind) {
        out += "\n# Tubaki\n";
        ObjectLine(out, kDemoTubakiColumn, floor, Boss_Tubaki::kKind);
    }
    if (area.boss == Boss_Tubaki02::kKind) {
        out += "\n# Tubaki's rematch\n";
        ObjectLine(out, kDemoTubaki02Column, floor - kDemoTubaki02Lift, Boss_Tubaki02::kKind);
    }
}

// The chase at the end of world 3 (3-7 area 2): Hina waits on the floor near its start.
void HinaChase(std::string& out, const DemoArea& area) {
    if (area.boss != Boss_Hina::kKind) return;
    out += "\n# Hina, who leads the chase\n";
    ObjectLine(out, kDemoHinaColumn, GroundRow(area) - 1, Boss_Hina::kKind);
}

// The dark Hina at the end of world 6 (6-6 area 2); Falilina with her dark copies in the extra world's
// last stage (8-7 area 2).
void EndingArenas(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    if (area.boss == Boss_Hina02::kKind) {
        out += "\n# the dark Hina (Falilina stands by her)\n";
        ObjectLine(out, kDemoHina02Column, floor, Boss_Hina02::kKind);
    }
    if (area.boss == Boss_Falilina::kKind) {
        out += "\n# Falilina, who releases the dark copies\n";
        ObjectLine(out, kDemoFalilinaColumn, floor, Boss_Falilina::kKind);
    }
}

// The sheep butler's game in the extra world (8-6 area 2), his pens letting out the sheep to be counted.
void HitujiArena(std::string& out, const DemoArea& area) {
    if (area.boss != Boss_Hituji::kKind) return;
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# the sheep butler\n";
    ObjectLine(out, kDemoHitujiColumn, floor, Boss_Hituji::kKind);
    out += "\n# his sheep pens (p1 the sheep's state, p2 their speed, p3 the interval, p4 the first frame)\n";
    for (const DemoHitujiPen& pen : kDemoHitujiPens) {
        ShotLine(out, pen.column, floor, kSheepPen, pen.state, kDemoHitujiSheepSpeed, kDemoHitujiPenInterval,
                 kDemoHitujiPenStart);
    }
}

// ---------------------------------------------------------------------------------------------
// Wizards and jumping rabbits.

// ---------------------------------------------------------------------------------------------
// Castle enemies and fixtures, angels, the sheep butler and the sheep pen.

constexpr int32_t kKnight = Armor::kKind;
constexpr int32_t kStatue = Armor::kStatueKind;
constexpr int32_t kGhost = ObjectKinds::kGorstUsagi;
constexpr int32_t kMaid = ObjectKinds::kMeidosan;
constexpr int32_t kWallHand = WallHand::kKind;
constexpr int32_t kLadder = Hasigo::kKind;
// The chain ladder and the chandelier carry other kinds once made; the factory's are their records' first.
constexpr int32_t kChainLadder = HasigoChain::kFacts.kinds[0].first;
constexpr int32_t kChandelier = Shanderia::kFacts.kinds[0].first;
// The belt's pieces in a row: left end, middle, right end.
constexpr int32_t kBeltLeftEnd = BeltConvear::kKind;
constexpr int32_t kBeltMiddle = BeltConvear::kKind + 1;
constexpr int32_t kBeltRightEnd = BeltConvear::kKind + 2;
constexpr int32_t kElectricBall = BiriUsa::kKind;
constexpr int32_t kDown = 16384;

// The castle's hall, in the area that says it is one (1-6 area 1, the tower).
void CastleHall(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# a ladder from the floor up through the ledge\n";
    for (int32_t r = kDemoLedgeRow; r <= floor; ++r) ObjectLine(out, kDemoLadderColumn, r, kLadder);
    out += "\n# a chain ladder from the ledge up through the upper ledge\n";
    for (int32_t r = kDemoUpperLedgeRow; r < kDemoLedgeRow; ++r)
        ObjectLine(out, kDemoChainColumn, r, kChainLadder);
    out += "\n# a chandelier beside the upper ledge\n";
    ObjectLine(out, kDemoChandelierColumn, kDemoChandelierRow, kChandelier);
    out += "\n# a knight's statue (harmless)\n";
    ObjectLine(out, kDemoStatueColumn, floor, kStatue);
    out += "\n# a conveyor belt running right (p2 its speed): left end, middle, right end\n";
    SpeedLine(out, kDemoBeltFrom, floor, kBeltLeftEnd, kDemoBeltSpeed);
    for (int32_t c = kDemoBeltFrom + 1; c < kDemoBeltTo; ++c)
        SpeedLine(out, c, floor, kBeltMiddle, kDemoBeltSpeed);
    SpeedLine(out, kDemoBeltTo, floor, kBeltRightEnd, kDemoBeltSpeed);
    out += "\n# a wall hand that grabs down (p3 0)\n";
    ObjectLine(out, kDemoWallHandColumn, kDemoWallHandRow, kWallHand);
    out += "\n# a ghost circling (p4 2, p3 its turn, p2 its speed)\n";
    ShotLine(out, kDemoGhostColumn, kDemoGhostRow, kGhost, 0, 2.0f, 400, 2);
    out += "\n# an electric ball bouncing straight down and up (p3 its direction)\n";
    ShotLine(out, kDemoElectricBallColumn, kDemoElectricBallRow, kElectricBall, 0, 2.0f, kDown, 0);
    out += "\n# a knight walking left as it swings, and a maid walking left\n";
    ShotLine(out, kDemoKnightColumn, floor - 1, kKnight, 0, -0.5f, 0, 0);
    ShotLine(out, kDemoMaidColumn, floor, kMaid, 0, -0.8f, 0, 0);
    out += "\n# a maid throwing spike balls on the upper ledge (p4 1)\n";
    ShotLine(out, kDemoUpperLedgeTo - 1, kDemoUpperLedgeRow - 1, kMaid, 0, 0.0f, 0, 1);
}

// The castle's ledges and the electric ball's ceiling.
void CastleTiles(const DemoArea& a, std::vector<int32_t>& tiles) {
    auto set = [&](int32_t c, int32_t r, int32_t v) {
        if (c >= 0 && c < a.width && r >= 0 && r < a.height) tiles[static_cast<size_t>(r) * a.width + c] = v;
    };
    for (int32_t c = kDemoLedgeFrom; c <= kDemoLedgeTo; ++c) set(c, kDemoLedgeRow, kThinPlatform + c % 4);
    for (int32_t c = kDemoUpperLedgeFrom; c <= kDemoUpperLedgeTo; ++c)
        set(c, kDemoUpperLedgeRow, kThinPlatform + c % 4);
    for (int32_t c = kDemoElectricBallColumn - 1; c <= kDemoElectricBallColumn + 1; ++c)
        set(c, kDemoBallCeilingRow, kWall);
}

// Field enemies.

// ---------------------------------------------------------------------------------------------
// Mid-bosses.

// What every stage has: the moon shard over the first area's gap (unless the stage has none), and
// in an auto-scrolling area a camera start where the view begins, so that the view holds her from the
// area's first frame.
void CommonScene(std::string& out, const DemoStage& stage, const DemoArea& area) {
    if (!stage.noShard && stage.stage != kDemoWorldSelectStage && area.number == 1 && !area.arena) {
        out += "\n# the moon shard, over the platform across the gap\n";
        ObjectLine(out, GapColumn(area) + area.gapCells, GroundRow(area) - 4, kMoonShard);
    }
    if (area.scrollSpeed > 0.0f) {
        // The camera's corner goes to the object's point: the bottom of the map for an upward scroll,
        // its left end otherwise; her start lies inside that view.
        const int32_t row = area.scrollAngle == kScrollUp ? area.height - 15 : std::max(1, area.height - 15);
        out += "\n# the camera start: where the scrolling view begins\n";
        ObjectLine(out, 1, row, kCameraStart);
    }
}

}  // namespace

bool DemoRisingArea(const DemoArea& area) {
    return area.scrollSpeed > 0.0f && area.scrollAngle == kScrollUp && !area.arena;
}

int32_t DemoGoalArea(const DemoStage& stage) {
    if (stage.noGoal) return 0;
    // A boss's stage ends with the boss's clear (Lusha's road has its own goal).
    for (const DemoArea& a : stage.areas) {
        if (a.boss != 0) return 0;
    }
    // The stage's last area that is not a side room.
    for (auto a = stage.areas.rbegin(); a != stage.areas.rend(); ++a) {
        if (!a->side) return a->number;
    }
    return 0;
}

int32_t DemoRoadDoorColumn(const DemoArea& area, const DemoArea& next) {
    return next.side ? kDemoSideDoorColumn : area.width - 8;
}

std::string AreaObjectFileName(int32_t world, int32_t stage, int32_t area) {
    return AreaName(world, stage, area, "Enemy.dat");
}

std::string AreaMapFileName(int32_t world, int32_t stage, int32_t area) {
    return AreaName(world, stage, area, "Map.dat");
}

// The chase's ground follows the view's way: it climbs where the view climbs (about 0.096 pixels
// a pixel) and falls where it sinks (about 0.048), staying some 520 pixels below the view's top edge
// wherever she stands within the view; single cells up are slopes, so she can run the whole way.
// Where the view stops for the cactus (x 3100 to 3900) the ground rises to a plateau 180 pixels
// over the cactus's middle (y 740): the cactus sweeps the whole view while it grows and shrinks
// from 200 to 520 pixels either side of its middle, so from the lower ground her highest jump
// (about 185 pixels) never cleared it, and with the one heart she has there its first sweep ended
// the run. From the plateau a jump clears it while it is short.
int32_t DemoHinaChaseGroundTop(float x) {
    struct Knot {
        float x, top;
    };
    constexpr Knot kKnots[] = {{0.0f, 1000.0f},   {600.0f, 1000.0f}, {2560.0f, 811.0f}, {2840.0f, 560.0f},
                               {4040.0f, 560.0f}, {4280.0f, 760.0f}, {7400.0f, 908.0f}};
    float top = kKnots[std::size(kKnots) - 1].top;
    for (size_t i = 0; i + 1 < std::size(kKnots); ++i) {
        const Knot& a = kKnots[i];
        const Knot& b = kKnots[i + 1];
        if (x < b.x) {
            top = x <= a.x ? a.top : a.top + (b.top - a.top) * (x - a.x) / (b.x - a.x);
            break;
        }
    }
    return static_cast<int32_t>(std::lround(top / 40.0f)) * 40;
}

namespace {

// The rising view's climb: steps of thin platform over the gap's platform, every few rows, by turns
// above it and three cells right of it (they share a column, so a jump straight up from there meets the
// next), up to a ledge that reaches the right wall, so the clear's walk ends against the wall and not
// over the drop.
void RisingClimbTiles(const DemoArea& a, std::vector<int32_t>& tiles) {
    auto set = [&](int32_t c, int32_t r, int32_t v) {
        if (c >= 0 && c < a.width && r >= 0 && r < a.height) tiles[static_cast<size_t>(r) * a.width + c] = v;
    };
    const int32_t gap = GapColumn(a);
    int32_t step = 1;
    for (int32_t r = GroundRow(a) - 3 - kDemoClimbStepRows; r > kDemoClimbLedgeRow;
         r -= kDemoClimbStepRows, ++step) {
        const int32_t first = step % 2 == 1 ? gap + 3 : gap - 1;
        for (int32_t i = 0; i < 5; ++i) set(first + i, r, kThinPlatform + (first + i) % 4);
    }
    for (int32_t c = kDemoClimbLedgeFrom; c < a.width - 1; ++c)
        set(c, kDemoClimbLedgeRow, kThinPlatform + c % 4);
}

void HinaChaseTiles(const DemoArea& a, std::vector<int32_t>& tiles) {
    const int32_t w = a.width;
    const int32_t h = a.height;
    auto set = [&](int32_t c, int32_t r, int32_t v) {
        if (c >= 0 && c < w && r >= 0 && r < h) tiles[static_cast<size_t>(r) * w + c] = v;
    };
    // Column c covers the map pixels (c - 1) x 40 .. c x 40, row r from (r - 1) x 40.
    auto topRow = [](int32_t c) {
        return DemoHinaChaseGroundTop(40.0f * static_cast<float>(c) - 20.0f) / 40 + 1;
    };
    for (int32_t c = 1; c < w - 1; ++c) {
        const int32_t top = topRow(c);
        for (int32_t r = 0; r < h; ++r) {
            if (r < top) {
                set(c, r, 0);
            } else {
                set(c, r, r == top ? kGround : kEarth);
            }
        }
        if (top == topRow(c - 1) - 1 && c > 1) set(c, top, kSlopeUpRight);
    }
}

}  // namespace

std::vector<int32_t> DemoAreaTiles(const DemoStage& stage, const DemoArea& a) {
    const int32_t w = a.width;
    const int32_t h = a.height;
    std::vector<int32_t> tiles(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    auto set = [&](int32_t c, int32_t r, int32_t v) {
        if (c >= 0 && c < w && r >= 0 && r < h) tiles[static_cast<size_t>(r) * w + c] = v;
    };
    const int32_t ground = GroundRow(a);

    // Column 0 and the last column lie just outside the map's sides; walls there close it.
    for (int32_t r = 0; r < h && !a.openSides; ++r) {
        set(0, r, kWall);
        set(w - 1, r, kWall);
    }
    if (a.openSides) {
        for (int32_t c : {0, w - 1}) {
            set(c, ground, kGround);
            set(c, h - 1, kEarth);
        }
    }
    for (int32_t c = 1; c < w - 1; ++c) {
        set(c, ground, kGround);
        set(c, h - 1, kEarth);
    }

    if (a.arena) {
        // A boss's arena: the floor between its walls; the chase's ground climbs and falls.
        if (a.boss == Boss_Hina::kKind) HinaChaseTiles(a, tiles);
        if (stage.shape != nullptr) stage.shape(stage, a, tiles);
        return tiles;
    }

    // A gap halfway (three cells unless the area says otherwise), with a platform over it.
    const int32_t gap = GapColumn(a);
    const int32_t gapEnd = gap + a.gapCells;
    for (int32_t c = gap; c < gapEnd; ++c) {
        set(c, ground, 0);
        set(c, h - 1, 0);
    }
    set(gap - 1, ground, kGroundRightEdge);
    set(gapEnd, ground, kGroundLeftEdge);
    set(gap - 1, ground - 3, kPlatformLeft);
    for (int32_t c = gap; c < gapEnd; ++c) set(c, ground - 3, kPlatform);
    set(gapEnd, ground - 3, kPlatformRight);

    // A quicksand pit: three floor cells open over the earth below.
    if (a.pitColumn > 0) {
        for (int32_t c = a.pitColumn; c < a.pitColumn + 3; ++c) set(c, ground, 0);
    }

    // A hill: up a slope, two cells across, down a slope.
    set(6, ground - 1, kSlopeUpRight);
    set(7, ground - 1, kGround);
    set(8, ground - 1, kGround);
    set(9, ground - 1, kSlopeUpLeft);

    // Ice before the end.
    for (int32_t c = w - 9; c < w - 4; ++c) set(c, ground, kIce + (c % 2));

    set(4, ground - 1, kScenery);
    set(w - 3, ground - 1, kScenery);

    if (a.castle) CastleTiles(a, tiles);

    if (DemoRisingArea(a)) {
        RisingClimbTiles(a, tiles);
        if (stage.shape != nullptr) stage.shape(stage, a, tiles);
        return tiles;
    }
    // Tall areas: a ladder of thin platforms, left and right by turns, the second one icy.
    int32_t step = 0;
    for (int32_t r = ground - 4; r >= 3; r -= 4, ++step) {
        const int32_t first = step % 2 == 0 ? 2 : w - 6;
        for (int32_t i = 0; i < 4; ++i) set(first + i, r, step == 1 ? kIcyThinPlatform : kThinPlatform + i);
    }
    if (stage.shape != nullptr) stage.shape(stage, a, tiles);
    return tiles;
}

CellPoint DemoAreaStart(const DemoArea& area) { return {3, GroundRow(area) - 1}; }

CellPoint DemoDoorExit(const DemoArea& area) {
    // The dark Hina's fight opens with a fixed view: the heroine comes out inside it.
    if (area.boss == Boss_Hina02::kKind) return {kDemoHina02EntryColumn, GroundRow(area) - 2};
    return {3, GroundRow(area) - 2};
}

std::string EncodeAreaMap(const DemoStage& stage, const DemoArea& area) {
    const std::vector<int32_t> tiles = DemoAreaTiles(stage, area);
    std::string out;
    for (int32_t r = 0; r < area.height; ++r) {
        for (int32_t c = 0; c < area.width; ++c) {
            if (c > 0) out += ' ';
            out += std::to_string(tiles[static_cast<size_t>(r) * area.width + c]);
        }
        out += "\r\n";  // the data's files come from Windows tools
    }
    return out;
}

std::string EncodeAreaObjects(const DemoStage& stage, const DemoArea& area) {
    std::string out = "# " + std::to_string(stage.world) + "-" + std::to_string(stage.stage) + " area " +
                      std::to_string(area.number) +
                      ": x y kind p1 p2 p3 p4, x and y in cells counted from 1\n"
                      "\n"
                      "# the player's start\n";
    const CellPoint start = DemoAreaStart(area);
    ObjectLine(out, start.x, start.y, kPlayerStart);
    out += "\n# coins over the gap\n";
    const int32_t gap = GapColumn(area);
    for (int32_t c = gap; c < gap + 3; ++c) ObjectLine(out, c, GroundRow(area) - 5, kCoin);
    // World 1's plan was laid before the pieces every world shares, and its files keep that order (the
    // game makes an area's objects in file order, and the recorded routes rely on it).
    if (stage.cast != nullptr && stage.castFirst) stage.cast(stage, area, out);
    if (area.pitColumn > 0) Quicksand(out, area);
    if (area.castle) CastleHall(out, area);
    // Bosses.
    AsukaArenas(out, area);
    EndingArenas(out, area);
    LushaArenas(out, stage, area);
    TubakiArenas(out, area);
    HinaChase(out, area);
    HitujiArena(out, area);
    CommonScene(out, stage, area);
    if (stage.cast != nullptr && !stage.castFirst) stage.cast(stage, area, out);
    RoadAndTalks(out, stage, area);
    if (area.number == DemoGoalArea(stage)) {
        out += "\n# the goal\n";
        // A view that rises or sinks by itself stays where it stands sideways and holds her within the
        // screen's width: the goal's band has to lie inside it, not in the last cells past its edge.
        const bool upright =
            area.scrollSpeed > 0.0f && (area.scrollAngle == 16384 || area.scrollAngle == 49152);
        if (DemoRisingArea(area)) {
            // At the top of the climb: standing at its foot, the view rising on through the clear
            // would leave her behind and knock her out before the clear's pose ends.
            ObjectLine(out, kDemoClimbGoalColumn, kDemoClimbLedgeRow - 1, kGoal);
        } else {
            ObjectLine(out, area.width - (upright ? 6 : 4), GroundRow(area) - 1, kGoal);
        }
    }
    if (area.secretRoom) {
        out += "\n# the secret goal\n";
        ObjectLine(out, area.width - 4, GroundRow(area) - 1, kSecretGoal);
    }
    return out;
}

bool BuildAreaData(DataTree& tree, std::string* error) {
    for (const DemoStage& stage : DemoStages()) {
        for (const DemoArea& area : stage.areas) {
            const std::string objects = EncodeAreaObjects(stage, area);
            const std::string map = EncodeAreaMap(stage, area);
            if (!tree.Add(AreaObjectFileName(stage.world, stage.stage, area.number),
                          std::vector<uint8_t>(objects.begin(), objects.end()), error) ||
                !tree.Add(AreaMapFileName(stage.world, stage.stage, area.number),
                          std::vector<uint8_t>(map.begin(), map.end()), error)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace mkdata
