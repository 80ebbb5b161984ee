#include "tools/mkdata/DemoWorld5.h"

#include <string>

#include "game/bosses/Boss_Tubaki02.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/casters/Tobiusa_ao.h"
#include "game/objects/casters/Tobiusa_ki.h"
#include "game/objects/casters/Tobiusa_pink.h"
#include "game/objects/casters/Tobiusa_siro.h"
#include "game/objects/field/ArrowGirl.h"
#include "game/objects/field/Hebisan.h"
#include "game/objects/field/Kobitosan.h"
#include "game/objects/midbosses/ChuubosuUsagi3.h"
#include "game/objects/signs/Tatehuda.h"
#include "game/objects/signs/Tatehuda_Moon.h"
#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 50;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 5;

// Object kinds this world places.
constexpr int32_t kRabbit = ObjectKinds::kNormalUsagi;
constexpr int32_t kBlackRabbit = ObjectKinds::kKuroUsagi;
constexpr int32_t kPinkRabbit = ObjectKinds::kPinkUsagi;
constexpr int32_t kBigBallRabbit =
    ObjectKinds::kBigBallUsagi;  // rolls along carrying the rolling magic; p2 its speed
constexpr int32_t kArcher = ArrowGirl::kKind;
constexpr int32_t kDwarf = Kobitosan::kKind;
constexpr int32_t kSnake = Hebisan::kKind;
constexpr int32_t kRedFlyer = ObjectKinds::kTobiusaRed;
constexpr int32_t kYellowFlyer = Tobiusa_ki::kFacts.kinds[0].first;
constexpr int32_t kBlueFlyer = Tobiusa_ao::kFacts.kinds[0].first;
constexpr int32_t kPinkFlyer = Tobiusa_pink::kFacts.kinds[0].first;
constexpr int32_t kBlackFlyer = ObjectKinds::kTobiusaKuro;
constexpr int32_t kWhiteFlyer = Tobiusa_siro::kFacts.kinds[0].first;
constexpr int32_t kWhiteAngel = ObjectKinds::kTensiKimousaSiro;
constexpr int32_t kBlueAngel = ObjectKinds::kTensiKimousaAo;
constexpr int32_t kHeart = ObjectKinds::kLifeItem;
// The hint sign whose look is 4, the last of the five its kinds give (203-205, 214, 216); p3 its text.
constexpr int32_t kSignLook4 = Tatehuda::kFacts.kinds[2].first;
constexpr int32_t kMoonSign = Tatehuda_Moon::kMoonKind;  // p3 the moon-shard hint
constexpr int32_t kGiantRabbit = ChuubosuUsagi3::kKind;
constexpr int32_t kLeftward = 32768;
constexpr int32_t kRightward = 0;

// The giant rabbit's hall (stage 3, area 2) and the room its defeat opens (area 5, entered at cell (10, 12):
// a 16-row room has its floor under that cell). The hall's floor top lies at the door's foot, y 680.
constexpr int32_t kHallArea = 2;
constexpr int32_t kPastHallArea = 5;

// Shops near each stage's start, past the hill: the first clerk's stock for this world.
constexpr int32_t kSignColumn = 14;
constexpr int32_t kMoonSignColumn = 16;
constexpr int32_t kFirstShop = 13;
constexpr int32_t kShopStages = 4;
// Where the hearts hang in the rematch's arena: on the floor at the door she comes out of, where
// she takes them as she lands (from then on the boss's approach and talk hold her until the fight).
constexpr int32_t kStageHeartColumns[] = {3, 4};

// A flat hall between walls, with no boss of the road's own: the mid-boss waits on its floor.
DemoArea Hall(int32_t number) { return ArenaArea(number, kBack, kMusic, 26, 20, 0); }

// A jumping rabbit crossing high over the water (p2 its speed, p3 its heading).
void Flyer(std::string& out, int32_t column, int32_t row, int32_t kind, int32_t heading) {
    ShotLine(out, column, row, kind, 0, 1.0f, heading, 0);
}

// 5-1 area 1: the shore. A sign about rabbits, the yellow flyer calling bolts ahead of itself, rabbits on
// the sand. Area 2: the pink flyer casting rocks, a plain rabbit walking at her.
void Shore(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a sign (the rabbits' look)\n";
    ObjectLine(out, kSignColumn, floor, kSignLook4, 0, 51);
    out += "\n# the yellow jumping rabbit, flying left high over the shore\n";
    Flyer(out, 40, 5, kYellowFlyer, kLeftward);
    out += "\n# rabbits walking the shore (p2 their speed)\n";
    ShotLine(out, 24, floor, kRabbit, 0, -1.0f, 0, 0);
    ShotLine(out, 44, floor, kPinkRabbit, 0, -1.0f, 0, 0);
}

void ShoreEnd(std::string& out, const DemoArea& area) {
    out += "\n# the pink jumping rabbit, casting rocks as it flies left\n";
    Flyer(out, 34, 5, kPinkFlyer, kLeftward);
    out += "\n# a plain rabbit\n";
    ShotLine(out, 18, FloorRow(area), kRabbit, 0, -1.0f, 0, 0);
}

// 5-2 area 1: the waterwheel woods. The black flyer casts dark shots at her, the white one rains shots from
// over the view; a moon-shard hint sign beside the path, an archer past the gap.
void WaterwheelWoods(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# the moon-shard hint (p3 the hint)\n";
    ObjectLine(out, kMoonSignColumn, floor, kMoonSign, 0, 0);
    out += "\n# the black jumping rabbit and the white one, both flying left\n";
    Flyer(out, 30, 4, kBlackFlyer, kLeftward);
    Flyer(out, 58, 3, kWhiteFlyer, kLeftward);
    out += "\n# an archer past the gap (p2 her facing)\n";
    ShotLine(out, GapColumn(area) + area.gapCells + 6, floor, kArcher, 0, -1.0f, 0, 0);
}

void WoodsEnd(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a dwarf and a snake among the trees\n";
    ShotLine(out, 16, floor, kDwarf, 0, -1.0f, 0, 0);
    ShotLine(out, 34, floor, kSnake, 0, -1.0f, 0, 0);
}

// 5-3: lily pads on the way, then the giant rabbit's hall; its defeat opens the door on.
void LilyPads(std::string& out, const DemoArea& area) {
    out += "\n# a red jumping rabbit and a blue one crossing the pond\n";
    Flyer(out, 36, 5, kRedFlyer, kLeftward);
    Flyer(out, 2, 4, kBlueFlyer, kRightward);
    out += "\n# a black rabbit walking right\n";
    ShotLine(out, 22, FloorRow(area), kBlackRabbit, 0, 1.0f, 0, 0);
}

void GiantRabbitHall(std::string& out, const DemoArea& area) {
    out += "\n# the giant rabbit, bounding between the hall's walls; its defeat opens the door to area 5\n";
    ObjectLine(out, 18, FloorRow(area), kGiantRabbit);
}

void PastTheHall(std::string& out, const DemoArea& area) {
    out += "\n# a pink rabbit past the hill\n";
    ShotLine(out, 28, FloorRow(area), kPinkRabbit, 0, -1.0f, 0, 0);
}

// 5-4 and 5-6: the misty cove and the moonlit waterside, flyers over the field enemies.
void MistyCove(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a white jumping rabbit over the cove, a snake and a dwarf on the shore\n";
    Flyer(out, 50, 3, kWhiteFlyer, kLeftward);
    ShotLine(out, 24, floor, kSnake, 0, -1.0f, 0, 0);
    ShotLine(out, 44, floor, kDwarf, 0, -1.0f, 0, 0);
}

void MoonlitWater(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# the yellow and the black jumping rabbits, an archer on the far shore\n";
    Flyer(out, 45, 4, kYellowFlyer, kLeftward);
    Flyer(out, 65, 6, kBlackFlyer, kLeftward);
    ShotLine(out, 50, floor, kArcher, 0, -1.0f, 0, 0);
}

// 5-6 area 2: a big ball rabbit rolling along the waterside toward her, to be jumped or struck
// (its rolling magic falls out).
void MoonlitWaterEnd(std::string& out, const DemoArea& area) {
    out += "\n# a big ball rabbit rolling left (p2 its speed)\n";
    ShotLine(out, 36, FloorRow(area), kBigBallRabbit, 0, -1.5f, 0, 0);
}

// 5-5 area 2 (the waterfall, scrolling up): angels on the way up (p2 their speed, p3 their heading).
void Waterfall(std::string& out) {
    out += "\n# angel rabbits crossing the falls\n";
    ShotLine(out, 20, 30, kWhiteAngel, 0, 1.0f, kLeftward, 0);
    ShotLine(out, 4, 18, kBlueAngel, 0, 1.0f, kRightward, 0);
}

// What world 5's stages hold beyond the road.
// 5-7 area 2, the stage on the lake: two hearts on the floor by the door she comes in at, so that
// the heroine meets her with her full three.
void StageHearts(std::string& out, const DemoArea& area) {
    out += "\n# hearts by the door, to be taken before the fight\n";
    for (int32_t column : kStageHeartColumns) ObjectLine(out, column, FloorRow(area), kHeart);
}

void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    ShopByTheStart(out, stage, area, kFirstShop, kShopStages);
    if (IsStageArea(stage, area, 1, 1)) Shore(out, area);
    if (IsStageArea(stage, area, 1, 2)) ShoreEnd(out, area);
    if (IsStageArea(stage, area, 2, 1)) WaterwheelWoods(out, area);
    if (IsStageArea(stage, area, 2, 2)) WoodsEnd(out, area);
    if (IsStageArea(stage, area, 3, 1)) LilyPads(out, area);
    if (IsStageArea(stage, area, 3, kHallArea)) GiantRabbitHall(out, area);
    if (IsStageArea(stage, area, 3, kPastHallArea)) PastTheHall(out, area);
    if (IsStageArea(stage, area, 4, 1)) MistyCove(out, area);
    if (IsStageArea(stage, area, 5, 2)) Waterfall(out);
    if (IsStageArea(stage, area, 6, 1)) MoonlitWater(out, area);
    if (IsStageArea(stage, area, 6, 2)) MoonlitWaterEnd(out, area);
    if (IsStageArea(stage, area, 7, 1)) ShoreEnd(out, area);
    if (IsStageArea(stage, area, 7, kDemoTubaki02Arena)) StageHearts(out, area);
}

}  // namespace

std::vector<DemoStage> WorldFiveStages() {
    return {
        {.world = 5,
         .stage = 1,
         .caption = "湖のほとり",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 5,
         .stage = 2,
         .caption = "水車の森",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 5,
         .stage = 3,
         .caption = "蓮の葉わたり",
         .areas = {RoadArea(1, kBack, kMusic, 60), Hall(kHallArea),
                   RoadArea(kPastHallArea, kBack, kMusic, 40)},
         .cast = &Cast},
        {.world = 5,
         .stage = 4,
         .caption = "霧の入り江",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast},
        {.world = 5,
         .stage = 5,
         .caption = "滝の裏道",
         .areas = {RoadArea(1, kBack, kMusic, 60), ScrollArea(2, kBack, kMusic, 24, 48, 49152, 1.0f)},
         .cast = &Cast},
        {.world = 5,
         .stage = 6,
         .caption = "月映す水辺",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 5,
         .stage = 7,
         .caption = "湖上の舞台",
         .areas = {RoadArea(1, kBack, kMusic, 50),
                   ArenaArea(kDemoTubaki02Arena, kBack, kMusic, 36, 16, Boss_Tubaki02::kKind)},
         .cast = &Cast},
    };
}

}  // namespace mkdata
