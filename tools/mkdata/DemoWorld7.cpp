#include "tools/mkdata/DemoWorld7.h"

#include <string>
#include <vector>

#include "game/bosses/Boss_Lusha.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/angels/Tensi_Girl_aka.h"
#include "game/objects/angels/Tensi_Girl_ki.h"
#include "game/objects/angels/Tensi_Girl_kuro.h"
#include "game/objects/angels/Tensi_Girl_siro.h"
#include "game/objects/angels/Tensi_Kimousa_kuro.h"
#include "game/objects/angels/Tensi_Kimousa_red.h"
#include "game/objects/casters/Tobiusa_ki.h"
#include "game/objects/casters/Tobiusa_midori.h"
#include "game/objects/casters/Tobiusa_siro.h"
#include "game/objects/items/Medalmaker.h"
#include "game/objects/midbosses/ChuubosuSiroma.h"
#include "game/objects/signs/Tatehuda.h"
#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 70;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 7;
constexpr int32_t kLushaBack = 89;  // the moon palace's hall, on the same chip sheet
// The moon's own ground: its background sets name the castle's chip sheet, which world 6 stands on.
constexpr int32_t kChips = 17;

// Lusha's arena: a ladder of thin ledges, zigzagging from the floor (row 38, y 1480) up to one just
// under the point where she holds still in her last phase, high over the middle (460, 180), so that
// the staff reaches her there. Each ledge lies two or three rows over the one before it, at most four
// columns across; the thin ledges let her jump up through them from below.
struct Ledge {
    int32_t row, from, to;  // tile row and columns, as the map counts them
};
constexpr Ledge kLushaLedges[] = {{35, 4, 7},   {32, 9, 12}, {29, 14, 17}, {26, 19, 22},
                                  {23, 14, 17}, {20, 9, 12}, {17, 4, 7},   {14, 9, 12},
                                  {11, 2, 5},   {9, 7, 9},   {7, 11, 14}};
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

// Object kinds this world places.
constexpr int32_t kYellowFlyer = Tobiusa_ki::kFacts.kinds[0].first;
constexpr int32_t kGreenFlyer = Tobiusa_midori::kFacts.kinds[0].first;
constexpr int32_t kWhiteFlyer = Tobiusa_siro::kFacts.kinds[0].first;
constexpr int32_t kMedalMaker = Medalmaker::kKind;  // p1 the magic of its orbs
constexpr int32_t kWhiteAngel = ObjectKinds::kTensiKimousaSiro;
constexpr int32_t kBlackAngel = Tensi_Kimousa_kuro::kKind;
constexpr int32_t kBlueAngel = ObjectKinds::kTensiKimousaAo;
constexpr int32_t kOrangeAngel = ObjectKinds::kTensiKimousaOrange;
constexpr int32_t kRedAngel = Tensi_Kimousa_red::kKind;
constexpr int32_t kWhiteGirl = Tensi_Girl_siro::kKind;
constexpr int32_t kRedGirl = Tensi_Girl_aka::kKind;
constexpr int32_t kYellowGirl = Tensi_Girl_ki::kKind;
constexpr int32_t kBlackGirl = Tensi_Girl_kuro::kKind;
// The hint sign whose look is 4, the last of the five its kinds give (203-205, 214, 216); p3 its text.
constexpr int32_t kSignLook4 = Tatehuda::kFacts.kinds[2].first;
constexpr int32_t kWhiteWizard = ChuubosuSiroma::kKind;
constexpr int32_t kLeftward = 32768;
constexpr int32_t kRightward = 0;
constexpr int32_t kFireMagic = 1;
constexpr int32_t kHeart = ObjectKinds::kLifeItem;     // p1 0: it hangs where it is put
constexpr int32_t kMagicOrb = ObjectKinds::kMagicGet;  // p1 the magic
constexpr int32_t kGreatSwing = 26;

// The white wizard's hall (stage 3, area 2): her defeat leaves a door at (840, 660) into area 3, letting
// the heroine out at cell (10, 12) over a 16-row room's floor; the hall's floor top lies at y 680.
constexpr int32_t kHallArea = 2;
constexpr int32_t kPastHallArea = 3;

constexpr int32_t kSignColumn = 14;
constexpr int32_t kFirstShop = 201;  // the second clerk's stock
constexpr int32_t kShopStages = 4;

DemoArea Hall(int32_t number) { return ArenaArea(number, kBack, kMusic, 26, 20, 0); }

// An angel or a jumping rabbit flying straight (p2 its speed, p3 its heading).
void Flyer(std::string& out, int32_t column, int32_t row, int32_t kind, int32_t heading, float speed = 1.0f) {
    ShotLine(out, column, row, kind, 0, speed, heading, 0);
}

// 7-1: the moon's sea, angel rabbits drifting over it.
void MoonSea(std::string& out) {
    out += "\n# angel rabbits over the sea\n";
    Flyer(out, 30, 5, kWhiteAngel, kLeftward);
    Flyer(out, 50, 7, kBlackAngel, kLeftward);
}

// 7-2: the quiet plain. A medal maker keeps a fire orb lying on the floor, and a sign says so. No
// moon-shard hint: only a world's bought hint secret shows one, and that is sold in worlds 1-6 alone.
void QuietPlain(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a sign about the medal maker beside it\n";
    ObjectLine(out, kSignColumn, floor, kSignLook4, 0, 30);
    out += "\n# the medal maker (p1 the magic of its orbs)\n";
    ObjectLine(out, kSignColumn + 2, floor, kMedalMaker, kFireMagic);
    out += "\n# angel rabbits crossing the plain\n";
    Flyer(out, 45, 5, kBlueAngel, kLeftward);
    Flyer(out, 65, 4, kOrangeAngel, kLeftward);
}

// 7-3: the crater's rim, then the white wizard's hall; her defeat opens the door on.
void CraterRim(std::string& out) {
    out += "\n# a green jumping rabbit and a red angel rabbit\n";
    Flyer(out, 40, 5, kGreenFlyer, kLeftward);
    Flyer(out, 55, 3, kRedAngel, kLeftward);
}

void WizardHall(std::string& out, const DemoArea& area) {
    out += "\n# the white wizard, creeping left over the hall; her defeat opens the door to area 3\n";
    ObjectLine(out, 20, FloorRow(area) - 4, kWhiteWizard);
}

void PastTheHall(std::string& out) {
    out += "\n# an angel girl coming from the right\n";
    Flyer(out, 36, 6, kWhiteGirl, kLeftward);
}

// 7-4 to 7-8: angel girls and jumping rabbits over the silver dunes and the palace's way.
void RabbitsYard(std::string& out) {
    out += "\n# angel girls crossing the yard\n";
    Flyer(out, 35, 5, kRedGirl, kLeftward, 0.5f);
    Flyer(out, 2, 3, kYellowGirl, kRightward, 0.5f);
}

void SilverDunes(std::string& out) {
    out += "\n# a white jumping rabbit raining shots, a black angel girl\n";
    Flyer(out, 50, 3, kWhiteFlyer, kLeftward);
    Flyer(out, 62, 6, kBlackGirl, kLeftward, 0.5f);
}

void Moonlight(std::string& out) {
    out += "\n# a yellow jumping rabbit and a white angel rabbit\n";
    Flyer(out, 40, 4, kYellowFlyer, kLeftward);
    Flyer(out, 52, 6, kWhiteAngel, kLeftward);
}

// Lusha's arena: hearts hanging at head height on the way in from the door, so that she faces the
// sorceress with all three of them, and the great staff of the first world's castle lying by them:
// the staff swing that clears shots, which Falilina hands her again in the second half.
constexpr int32_t kLushaHeartColumns[] = {6, 8};
constexpr int32_t kLushaOrbColumn = 5;

void LushaHearts(std::string& out, const DemoArea& area) {
    out += "\n# hearts on the way in\n";
    for (int32_t c : kLushaHeartColumns) ObjectLine(out, c, FloorRow(area), kHeart);
    out += "\n# the great staff (p1 the magic)\n";
    ObjectLine(out, kLushaOrbColumn, FloorRow(area), kMagicOrb, kGreatSwing);
}

// What world 7's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    ShopByTheStart(out, stage, area, kFirstShop, kShopStages);
    if (IsStageArea(stage, area, 1, 1)) MoonSea(out);
    if (IsStageArea(stage, area, 2, 1)) QuietPlain(out, area);
    if (IsStageArea(stage, area, 3, 1)) CraterRim(out);
    if (IsStageArea(stage, area, 3, kHallArea)) WizardHall(out, area);
    if (IsStageArea(stage, area, 3, kPastHallArea)) PastTheHall(out);
    if (IsStageArea(stage, area, 4, 1)) RabbitsYard(out);
    if (IsStageArea(stage, area, 5, 1)) SilverDunes(out);
    if (IsStageArea(stage, area, 6, 1)) Moonlight(out);
    if (IsStageArea(stage, area, 7, 1)) RabbitsYard(out);
    if (IsStageArea(stage, area, 8, 1)) MoonSea(out);
    if (IsPlace(stage, area, kDemoLushaPlace)) LushaHearts(out, area);
}

}  // namespace

std::vector<DemoStage> WorldSevenStages() {
    std::vector<DemoStage> stages = {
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
         .areas = {RoadArea(1, kBack, kMusic, 60), Hall(kHallArea),
                   RoadArea(kPastHallArea, kBack, kMusic, 40)},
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
                             Boss_Lusha::kKind),
                   LushaRoad()},
         .cast = &Cast,
         .shape = &Shape},
    };
    for (DemoStage& s : stages) {
        for (DemoArea& a : s.areas) a.chipsetId = kChips;
    }
    return stages;
}

}  // namespace mkdata
