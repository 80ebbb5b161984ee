#include "tools/mkdata/DemoWorld4.h"

#include <string>

#include "game/bosses/Boss_Asuka02.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/hazards/SnowDrop.h"
#include "game/objects/midbosses/ChuubosuYukinko.h"
#include "game/objects/signs/Tatehuda.h"
#include "game/objects/signs/Tatehuda_Moon.h"
#include "game/objects/snow/Turara.h"
#include "game/objects/snow/YukiKaijuu.h"
#include "game/objects/snow/Yukidama.h"
#include "game/objects/snow/Yukidaruma.h"
#include "game/objects/snow/Yukinko.h"
#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

constexpr int32_t kBack = 40;  // the world's background set and its chip sheet
constexpr int32_t kMusic = 4;

// Object kinds this world places.
constexpr int32_t kSnowman = Yukidaruma::kKind;  // 98-99 the same snowman; p2 its walk
constexpr int32_t kSnowmanB = Yukidaruma::kKind + 1;
constexpr int32_t kSnowChild = Yukinko::kKind;  // 105-106 the same child; p2 its top speed, p4 1 throws rings
constexpr int32_t kSnowChildB = Yukinko::kKind + 1;
constexpr int32_t kSnowMonster = YukiKaijuu::kFacts.kinds[0].first;
constexpr int32_t kHangingIcicle = Turara::kKind;
constexpr int32_t kFallingIcicle = Turara::kFallingKind;
constexpr int32_t kSnowball = Yukidama::kFacts.kinds[0].first;
constexpr int32_t kSnowMaker = SnowDrop::kKind;           // p3 frames between flakes
constexpr int32_t kSnowMidBoss = ChuubosuYukinko::kKind;  // p2 its first drift
constexpr int32_t kHeart = ObjectKinds::kLifeItem;        // p1 0: it hangs still
constexpr int32_t kSignLook0 = Tatehuda::kKind;           // the hint sign of look 0; p3 the text
constexpr int32_t kMoonSign = Tatehuda_Moon::kMoonKind;   // p3 the moon-shard hint
constexpr int32_t kSlipperyText = 34;
constexpr int32_t kIcicleText = 35;
constexpr int32_t kShardAboveHint = 1;
constexpr int32_t kSnowFrames = 12;
// The first clerk's shops 9-12 stand by the starts of stages 4-1 to 4-4.
constexpr int32_t kFirstShop = 9;

// Stage 4-6: the snow mid-boss's hall. Its defeat leaves a door at map point (1120, 580) into area 3,
// letting her out at cell (1, 20): the hall's floor top lies at y 600 (the door's foot, row 16), and
// the room beyond has its floor two rows under that cell. The mid-boss drifts between x 200 and 1000,
// turning gently, so it starts mid-hall drifting slowly enough to turn short of her arrival.
constexpr int32_t kMidBossStage = 6;
constexpr int32_t kHall = 2;
constexpr int32_t kHallWidth = 32;
constexpr int32_t kHallHeight = 18;
constexpr int32_t kPastHallHeight = 24;
constexpr int32_t kMidBossColumn = 20;
constexpr float kMidBossDrift = -0.8f;

// 4-1 area 1: snowfall, a sign about the ice, the moon hint, a snowman and a snow child.
void SnowWoods(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# snowfall (p3 frames between flakes)\n";
    ObjectLine(out, 2, 2, kSnowMaker, 0, kSnowFrames);
    out += "\n# a sign about the ice (p3 the text) and the moon-shard hint before the gap\n";
    ObjectLine(out, 5, floor, kSignLook0, 0, kSlipperyText);
    ObjectLine(out, GapColumn(area) - 2, floor, kMoonSign, 0, kShardAboveHint);
    out += "\n# a snowman walking left (p2) and a snow child (p2 its top speed)\n";
    SpeedLine(out, 20, floor, kSnowmanB, -0.5f);
    SpeedLine(out, 44, floor, kSnowChildB, -1.0f);
}

// 4-2 area 2 (tall): icicles under the right-hand platform by the goal, a sign about them.
void IcicleCave(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    const int32_t underPlatform = GroundRow(area) - 7;
    out += "\n# a sign about the icicles (p3 the text)\n";
    ObjectLine(out, 20, floor, kSignLook0, 0, kIcicleText);
    out += "\n# an icicle that only hangs and one that falls, under the platform\n";
    ObjectLine(out, area.width - 5, underPlatform, kHangingIcicle);
    ObjectLine(out, area.width - 6, underPlatform, kFallingIcicle);
}

// 4-3 area 1: a snowball, a snow monster, a ring-throwing snow child.
void SnowmanSquare(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a snowball, a snow monster, a snow child throwing rings (p4 1)\n";
    ObjectLine(out, 16, floor, kSnowball);
    ObjectLine(out, 44, floor, kSnowMonster);
    SpeedLine(out, 54, floor, kSnowChild, -1.0f, 0, 1);
}

// 4-4 area 1 and 4-5 area 1: snowmen and snow children in other mixes.
void BlizzardPass(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# snowfall, a snowman and a snow monster\n";
    ObjectLine(out, 2, 2, kSnowMaker, 0, kSnowFrames);
    SpeedLine(out, 22, floor, kSnowman, -0.5f);
    ObjectLine(out, 44, floor, kSnowMonster);
}

void IceLake(std::string& out, const DemoArea& area) {
    const int32_t floor = FloorRow(area);
    out += "\n# a snow child and a snowman on the ice\n";
    SpeedLine(out, 24, floor, kSnowChildB, -1.5f);
    SpeedLine(out, 46, floor, kSnowmanB, -0.5f);
}

// 4-6 area 2: the snow mid-boss floating over the hall's floor (p2 its drift).
void MidBossHall(std::string& out, const DemoArea& area) {
    out += "\n# the snow mid-boss; its defeat leaves the door to the next area\n";
    SpeedLine(out, kMidBossColumn, GroundRow(area) - 2, kSnowMidBoss, kMidBossDrift);
}

// 4-7 area 2: two hearts hanging just behind where she stops to meet Asuka again.
void RematchHearts(std::string& out, const DemoArea& area) {
    out += "\n# two hearts behind where she meets Asuka\n";
    for (int32_t column : {13, 15}) ObjectLine(out, column, FloorRow(area), kHeart);
}

// What world 4's stages hold beyond the road.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    ShopByTheStart(out, stage, area, kFirstShop, 4);
    switch (stage.stage * 10 + area.number) {
        case 11:
            SnowWoods(out, area);
            break;
        case 22:
            IcicleCave(out, area);
            break;
        case 31:
            SnowmanSquare(out, area);
            break;
        case 41:
            BlizzardPass(out, area);
            break;
        case 51:
            IceLake(out, area);
            break;
        case kMidBossStage * 10 + kHall:
            MidBossHall(out, area);
            break;
        case kDemoAsuka02Place.stage * 10 + kDemoAsuka02Arena:
            RematchHearts(out, area);
            break;
        default:
            break;
    }
}

// The mid-boss's hall: a flat floor between walls with no road door of its own (the mid-boss's defeat
// leaves it), like an arena with no boss.
// Asuka's rematch dashes into the sides at her fastest and leaps off the walls: the map's own side
// turns her back, and a wall column there as well would catch her between the two, pushing her into
// it and down through the floor. The arena's sides stay open, its floor running to the map's edges.
DemoArea RematchArena() {
    DemoArea a = ArenaArea(kDemoAsuka02Arena, kBack, kMusic, 30, 16, Boss_Asuka02::kKind);
    a.openSides = true;
    return a;
}

DemoArea MidBossHallArea() { return ArenaArea(kHall, kBack, kMusic, kHallWidth, kHallHeight, 0); }

}  // namespace

std::vector<DemoStage> WorldFourStages() {
    return {
        {.world = 4,
         .stage = 1,
         .caption = "雪の森",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 4,
         .stage = 2,
         .caption = "つららの洞",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 40, 24)},
         .cast = &Cast},
        {.world = 4,
         .stage = 3,
         .caption = "雪だるま広場",
         .areas = {RoadArea(1, kBack, kMusic, 70), RoadArea(2, kBack, kMusic, 50)},
         .cast = &Cast},
        {.world = 4,
         .stage = 4,
         .caption = "吹雪の峠",
         .areas = {RoadArea(1, kBack, kMusic, 60), ScrollArea(2, kBack, kMusic, 24, 48, 49152, 1.0f)},
         .cast = &Cast},
        {.world = 4,
         .stage = 5,
         .caption = "氷の湖面",
         .areas = {RoadArea(1, kBack, kMusic, 60), RoadArea(2, kBack, kMusic, 50),
                   SecretRoom(3, kBack, kMusic)},
         .cast = &Cast},
        {.world = 4,
         .stage = 6,
         .caption = "白銀の丘",
         .areas = {RoadArea(1, kBack, kMusic, 70), MidBossHallArea(),
                   RoadArea(kHall + 1, kBack, kMusic, 50, kPastHallHeight)},
         .cast = &Cast},
        {.world = 4,
         .stage = 7,
         .caption = "雪解けの門",
         .areas = {RoadArea(1, kBack, kMusic, 50), RematchArena()},
         .cast = &Cast},
    };
}

}  // namespace mkdata
