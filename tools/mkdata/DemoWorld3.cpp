#include "tools/mkdata/DemoWorld3.h"

#include <string>

#include "game/bosses/Boss_Hina.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/castle/TeatimeUsagi.h"
#include "game/objects/desert/SabakuArijigoku.h"
#include "game/objects/desert/SabakuKaijuu.h"
#include "game/objects/desert/SabakuSaboten.h"
#include "game/objects/desert/SabakuTori.h"
#include "game/objects/gimmicks/BrakeBlock_acs.h"
#include "game/objects/gimmicks/SwordBrakeObj.h"
#include "game/objects/hazards/Nobitoge.h"
#include "game/objects/signs/Tatehuda.h"
#include "game/objects/signs/Tatehuda_Moon.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 30;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 3;

// Object kinds this world places.
constexpr int32_t kDesertBird = SabakuTori::kFacts.kinds[0].first;  // p2 its top speed
constexpr int32_t kSandMonster = SabakuKaijuu::kKind;  // 83-85 the same monster; p4 1 aims its spit
constexpr int32_t kSandMonsterB = SabakuKaijuu::kKind + 1;
constexpr int32_t kSandMonsterC = SabakuKaijuu::kKind + 2;
constexpr int32_t kAntlion = SabakuArijigoku::kKind;
constexpr int32_t kCactusDown = SabakuSaboten::kKind;  // 87-90: its arm grows down, left, right, up
constexpr int32_t kCactusLeft = SabakuSaboten::kKind + 1;
constexpr int32_t kCactusRight = SabakuSaboten::kKind + 2;
constexpr int32_t kCactusUp = SabakuSaboten::kKind + 3;
constexpr int32_t kGrowingSpikesLeft = Nobitoge::kKind + 1;  // 92-94: growing spikes pointing left, right, up
constexpr int32_t kGrowingSpikesRight = Nobitoge::kKind + 2;
constexpr int32_t kGrowingSpikesUp = Nobitoge::kKind + 3;
constexpr int32_t kSwordBlock = SwordBrakeObj::kKind;    // broken only by the sword
constexpr int32_t kTeaRabbit = TeatimeUsagi::kKind;      // a rabbit at tea, carrying its magic
constexpr int32_t kAccessBlock = BrakeBlock_acs::kKind;  // broken only by the accessory's shot
// The hint signs by their looks (its kinds 203-205, 214 and 216 give looks 0-4); p3 the text.
constexpr int32_t kSignLook3 = Tatehuda::kFacts.kinds[1].first;
constexpr int32_t kSignLook0 = Tatehuda::kKind;
constexpr int32_t kMoonSign = Tatehuda_Moon::kMoonKind;  // p3 the moon-shard hint
constexpr int32_t kHeart = ObjectKinds::kLifeItem;       // p1 0: it hangs where it is put
constexpr int32_t kMagicOrb = ObjectKinds::kMagicGet;    // p1 the magic
constexpr int32_t kThunder = 16;                         // the magic of the bolt from the sky
constexpr int32_t kSandText = 10;
constexpr int32_t kFearText = 26;
constexpr int32_t kShardAboveHint = 1;
// The first clerk's shops 5-8 stand by the starts of stages 3-1 to 3-4.
constexpr int32_t kFirstShop = 5;
// Stage 3-2 area 1: its quicksand pit's first column.
constexpr int32_t kPitColumn = 46;

// 3-1 area 1: the moon hint, sand monsters and cactuses whose arms grow up and left.
void SandSea(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# the moon-shard hint before the gap (p3 the hint)\n";
    ObjectLine(out, GapColumn(area) - 2, floor, kMoonSign, 0, kShardAboveHint);
    out += "\n# sand monsters: one spitting sideways, one aiming (p4 1)\n";
    ObjectLine(out, 18, floor, kSandMonsterB);
    ObjectLine(out, 44, floor, kSandMonsterC, 0, 0, 1);
    out += "\n# cactuses, their arms growing up and to the left\n";
    ObjectLine(out, 24, floor, kCactusUp);
    ObjectLine(out, 50, floor, kCactusLeft);
}

// 3-1 area 2: a desert bird and an antlion.
void SandSeaDunes(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a desert bird high up (p2 its top speed) and an antlion\n";
    SpeedLine(out, 30, 5, kDesertBird, 3.0f);
    ObjectLine(out, 40, floor, kAntlion);
}

// 3-2 area 1: a sign about the quicksand before its pit, spikes growing from the floor and the walls.
void MirageRoad(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a sign about the sand (p3 the text)\n";
    ObjectLine(out, kPitColumn - 4, floor, kSignLook3, 0, kSandText);
    out += "\n# spikes growing up from the floor, and from the end walls high up\n";
    ObjectLine(out, 22, floor, kGrowingSpikesUp);
    ObjectLine(out, area.width - 2, floor - 5, kGrowingSpikesLeft);
    ObjectLine(out, 1, floor - 5, kGrowingSpikesRight);
}

// 3-3 area 1: a rabbit at tea, a sword block on the gap's platform, a cactus reaching right.
void CactusStreet(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a rabbit at tea\n";
    ObjectLine(out, 20, floor, kTeaRabbit);
    out += "\n# a block only the sword breaks, at the left end of the gap's platform\n";
    ObjectLine(out, GapColumn(area) - 1, GroundRow(area) - 4, kSwordBlock);
    out += "\n# a cactus whose arm grows right, and one hanging from the sky\n";
    ObjectLine(out, 44, floor, kCactusRight);
    ObjectLine(out, 50, 6, kCactusDown);
}

// 3-4 area 1: a block only the accessory's shot breaks, on the gap's platform, and a sand monster.
void QuicksandValley(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a block broken by the accessory's shot, at the left end of the gap's platform\n";
    ObjectLine(out, GapColumn(area) - 1, GroundRow(area) - 4, kAccessBlock);
    out += "\n# a sand monster\n";
    ObjectLine(out, 40, floor, kSandMonster);
}

// 3-5 and 3-6 area 1: the desert's enemies in other mixes.
void WindRidge(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# an antlion, a desert bird and a cactus\n";
    ObjectLine(out, 20, floor, kAntlion);
    SpeedLine(out, 44, 5, kDesertBird, 2.5f);
    ObjectLine(out, 52, floor, kCactusUp);
}

void StormRuins(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a sand monster aiming (p4 1) and a rabbit at tea\n";
    ObjectLine(out, 22, floor, kSandMonsterB, 0, 0, 1);
    ObjectLine(out, 44, floor, kTeaRabbit);
}

// 3-7's chase: on the ground where the view first scrolls on, the thunder's orb and two hearts, taken
// on the way to the chase's three mid-bosses (the talk before the chase holds her until then).
void ChaseSupplies(std::string& out) {
    out += "\n# on the chase's way: the thunder's orb (p1 the magic) and hearts\n";
    // An object stands on the ground from the row above its top.
    auto onGround = [](int32_t column) {
        return DemoHinaChaseGroundTop(40.0f * static_cast<float>(column) - 20.0f) / 40;
    };
    ObjectLine(out, 26, onGround(26), kMagicOrb, kThunder);
    ObjectLine(out, 32, onGround(32), kHeart);
    ObjectLine(out, 38, onGround(38), kHeart);
}

// What world 3's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    ShopByTheStart(out, stage, area, kFirstShop, 4);
    switch (stage.stage * 10 + area.number) {
        case 11:
            SandSea(out, area);
            break;
        case 12:
            SandSeaDunes(out, area);
            break;
        case 21:
            MirageRoad(out, area);
            break;
        case 31:
            CactusStreet(out, area);
            break;
        case 41:
            QuicksandValley(out, area);
            break;
        case 51:
            WindRidge(out, area);
            break;
        case 61:
            StormRuins(out, area);
            break;
        case 71:
            out += "\n# a sign before the chase (p3 the text)\n";
            ObjectLine(out, 5, FloorRow(area), kSignLook0, 0, kFearText);
            break;
        case 70 + kDemoHinaChase:
            ChaseSupplies(out);
            break;
        default:
            break;
    }
}

// A road area with a quicksand pit in its floor.
DemoArea PitArea(int32_t number, int32_t width) {
    DemoArea a = RoadArea(number, kBack, kMusic, width);
    a.pitColumn = kPitColumn;
    return a;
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
         .areas = {PitArea(1, 70), RoadArea(2, kBack, kMusic, 50)},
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
         .areas = {RoadArea(1, kBack, kMusic, 50),
                   ArenaArea(kDemoHinaChase, kBack, kMusic, 270, 28, Boss_Hina::kKind)},
         .cast = &Cast},
    };
}

}  // namespace mkdata
