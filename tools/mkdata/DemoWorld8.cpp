#include "tools/mkdata/DemoWorld8.h"

#include <string>

#include "game/bosses/Boss_Falilina.h"
#include "game/bosses/Boss_Hituji.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/angels/Tensi_Girl_kuro.h"
#include "game/objects/angels/Tensi_Kimousa_kuro.h"
#include "game/objects/castle/Armor.h"
#include "game/objects/midbosses/ChuubosuKimokuro.h"
#include "game/objects/signs/Tatehuda.h"
#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 80;  // the world's background set and its chip sheet
// The dream's own ground: its background set names the castle's chip sheet, which world 6 stands on.
constexpr int32_t kChips = 18;
constexpr int32_t kMusic = 42;

// Object kinds this world places.
constexpr int32_t kPinkRabbit = ObjectKinds::kPinkUsagi;
constexpr int32_t kElectricRabbit = ObjectKinds::kKiUsagi;
constexpr int32_t kRedFlyer = ObjectKinds::kTobiusaRed;
constexpr int32_t kBlackFlyer = ObjectKinds::kTobiusaKuro;
constexpr int32_t kKnight = Armor::kKind;
constexpr int32_t kGhost = ObjectKinds::kGorstUsagi;
constexpr int32_t kBlackAngel = Tensi_Kimousa_kuro::kKind;
constexpr int32_t kBlackGirl = Tensi_Girl_kuro::kKind;
// The hint sign whose look is 4, the last of the five its kinds give (203-205, 214, 216); p3 its text.
constexpr int32_t kSignLook4 = Tatehuda::kFacts.kinds[2].first;
constexpr int32_t kSkull = ChuubosuKimokuro::kKind;
constexpr int32_t kDarkLusha = ObjectKinds::kDarkLusha;
constexpr int32_t kLeftward = 32768;
constexpr int32_t kHeart = ObjectKinds::kLifeItem;     // p1 0: it hangs where it is put
constexpr int32_t kMagicOrb = ObjectKinds::kMagicGet;  // p1 the magic
constexpr int32_t kGreatSwing = 26;

// The skull's hall (stage 3, area 2): a 30-row room whose floor top lies at y 1080, the foot of the door
// its defeat leaves at (480, 1060) into area 7; that door lets her out at cell (2, 16), over the floor of
// a 20-row room.
constexpr int32_t kHallArea = 2;
constexpr int32_t kPastHallArea = 7;

constexpr int32_t kSignColumn = 14;
constexpr int32_t kFirstShop = 205;  // the second clerk's stock
constexpr int32_t kShopStages = 3;

DemoArea Hall(int32_t number) { return ArenaArea(number, kBack, kMusic, 24, 30, 0); }

// 8-1: the dream's beginning. A sign thanks her for coming this far; rabbits of the first worlds return.
void DreamStart(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a sign (the dream's look)\n";
    ObjectLine(out, kSignColumn, floor, kSignLook4, 0, 52);
    out += "\n# a pink rabbit and an electric one (p2 their speed)\n";
    ShotLine(out, 24, floor, kPinkRabbit, 0, -1.0f, 0, 0);
    ShotLine(out, 44, floor, kElectricRabbit, 0, 0.5f, 0, 0);
}

// 8-2: the wavering stair, a red and a black jumping rabbit. No moon-shard hint: only a world's bought
// hint secret shows one, and that is sold in worlds 1-6 alone.
void WaveringStair(std::string& out) {
    out += "\n# a red and a black jumping rabbit flying left (p2 their speed, p3 their heading)\n";
    ShotLine(out, 40, 5, kRedFlyer, 0, 1.0f, kLeftward, 0);
    ShotLine(out, 55, 3, kBlackFlyer, 0, 1.0f, kLeftward, 0);
}

// 8-3: the upside-down garden, then the skull's hall; its defeat opens the door on.
void Garden(std::string& out, const DemoArea& area) {
    out += "\n# a knight walking left, a ghost circling (p4 2, p3 its turn, p2 its speed)\n";
    ShotLine(out, 26, FloorRow(area) - 1, kKnight, 0, -0.5f, 0, 0);
    ShotLine(out, 50, FloorRow(area) - 4, kGhost, 0, 2.0f, 400, 2);
}

// Its 105 hit points are a hundred blows of the plain staff for a heroine on one heart, and its three
// patterns leave little room: by the door she comes in at hang two hearts and lies the great staff,
// whose swing strikes twelve times as hard and clears the shots it sweeps.
constexpr int32_t kSkullHallHeartColumns[] = {5, 7};
constexpr int32_t kSkullHallOrbColumn = 6;

void SkullHall(std::string& out, const DemoArea& area) {
    out += "\n# hearts by the way in\n";
    for (int32_t c : kSkullHallHeartColumns) ObjectLine(out, c, FloorRow(area), kHeart);
    out += "\n# the great staff (p1 the magic)\n";
    ObjectLine(out, kSkullHallOrbColumn, FloorRow(area), kMagicOrb, kGreatSwing);
    out += "\n# the skull, rising and sinking at the hall's right; its defeat opens the door to area 7\n";
    ObjectLine(out, 18, GroundRow(area) - 6, kSkull);
}

void PastTheHall(std::string& out) {
    out += "\n# a black angel rabbit\n";
    ShotLine(out, 36, 8, kBlackAngel, 0, 1.0f, kLeftward, 0);
}

// 8-4 area 2: the drowsy woods' dark copy of Lusha, high on the right; she flies at the heroine and, after
// her sixth attack, fades away.
void DrowsyWoods(std::string& out) {
    out += "\n# the dark Lusha\n";
    ObjectLine(out, 40, 4, kDarkLusha);
}

// 8-6 area 2: two hearts hanging by the sheep butler's door, for the long game ahead.
void SheepRanchHearts(std::string& out, const DemoArea& area) {
    out += "\n# two hearts by the door\n";
    for (int32_t column : {5, 7}) ObjectLine(out, column, FloorRow(area), kHeart);
}

void StardustBridge(std::string& out) {
    out += "\n# a black angel girl over the bridge\n";
    ShotLine(out, 50, 5, kBlackGirl, 0, 0.5f, kLeftward, 0);
}

// Falilina's arena: hearts hanging at head height by the door she comes in at, to be taken before the
// dark copies are at her, and the great staff of the first world's castle, whose swing clears the
// copies' shots.
constexpr int32_t kFalilinaHeartColumns[] = {5, 7};
constexpr int32_t kFalilinaOrbColumn = 6;

void FalilinaHearts(std::string& out, const DemoArea& area) {
    out += "\n# hearts by the way in\n";
    for (int32_t c : kFalilinaHeartColumns) ObjectLine(out, c, FloorRow(area), kHeart);
    out += "\n# the great staff (p1 the magic)\n";
    ObjectLine(out, kFalilinaOrbColumn, FloorRow(area), kMagicOrb, kGreatSwing);
}

// What world 8's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    ShopByTheStart(out, stage, area, kFirstShop, kShopStages);
    if (IsStageArea(stage, area, 1, 1)) DreamStart(out, area);
    if (IsStageArea(stage, area, 2, 1)) WaveringStair(out);
    if (IsStageArea(stage, area, 3, 1)) Garden(out, area);
    if (IsStageArea(stage, area, 3, kHallArea)) SkullHall(out, area);
    if (IsStageArea(stage, area, 3, kPastHallArea)) PastTheHall(out);
    if (IsStageArea(stage, area, 4, 2)) DrowsyWoods(out);
    if (IsStageArea(stage, area, 5, 1)) StardustBridge(out);
    if (IsStageArea(stage, area, kDemoHitujiPlace.stage, kDemoHitujiArena)) SheepRanchHearts(out, area);
    if (IsPlace(stage, area, kDemoFalilinaPlace)) FalilinaHearts(out, area);
}

}  // namespace

std::vector<DemoStage> WorldEightStages() {
    std::vector<DemoStage> stages = {
        {.world = 8,
         .stage = 1,
         .caption = "夢のはじまり",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 8,
         .stage = 2,
         .caption = "ゆらぐ階段",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 40, 24)},
         .cast = &Cast},
        {.world = 8,
         .stage = 3,
         .caption = "さかさまの庭",
         .areas = {RoadArea(1, kBack, kMusic, 70), Hall(kHallArea),
                   RoadArea(kPastHallArea, kBack, kMusic, 50, 20)},
         .cast = &Cast},
        {.world = 8,
         .stage = 4,
         .caption = "まどろみの森",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast},
        {.world = 8,
         .stage = 5,
         .caption = "星くずの橋",
         .areas = {RoadArea(1, kBack, kMusic, 70), ScrollArea(2, kBack, kMusic, 120, 16, 0, 1.5f)},
         .cast = &Cast},
        {.world = 8,
         .stage = 6,
         .caption = "ひつじの牧場",
         .areas = {RoadArea(1, kBack, kMusic, 50),
                   ArenaArea(kDemoHitujiArena, kBack, kMusic, 40, 16, Boss_Hituji::kKind)},
         .cast = &Cast},
        {.world = 8,
         .stage = 7,
         .caption = "夢の果て",
         .areas = {RoadArea(1, kBack, kMusic, 50),
                   ArenaArea(kDemoFalilinaArena, kBack, kMusic, 30, 16, Boss_Falilina::kKind)},
         .cast = &Cast,
         // Falilina's results end the stage, and they record no moon shard.
         .noShard = true},
    };
    for (DemoStage& s : stages) {
        for (DemoArea& a : s.areas) a.chipsetId = kChips;
    }
    return stages;
}

}  // namespace mkdata
