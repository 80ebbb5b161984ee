#include "tools/mkdata/DemoWorld1.h"

#include <string>
#include <vector>

#include "game/bosses/Boss_Asuka.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/desert/SabakuArijigoku.h"
#include "game/objects/desert/SabakuKaijuu.h"
#include "game/objects/desert/SabakuSaboten.h"
#include "game/objects/desert/SabakuTori.h"
#include "game/objects/field/ArrowGirl.h"
#include "game/objects/field/Hebisan.h"
#include "game/objects/field/HoukiHamu.h"
#include "game/objects/field/Kobitosan.h"
#include "game/objects/field/Patainu.h"
#include "game/objects/field/Prairiedog.h"
#include "game/objects/field/PunchUsagi.h"
#include "game/objects/field/StraightBird_Big.h"
#include "game/objects/gimmicks/ApeearBlock.h"
#include "game/objects/gimmicks/ApeearBlockSwitch.h"
#include "game/objects/gimmicks/Bane.h"
#include "game/objects/gimmicks/BrakeBlock.h"
#include "game/objects/gimmicks/CareerBlock.h"
#include "game/objects/gimmicks/FallLift.h"
#include "game/objects/gimmicks/HiddenBlock.h"
#include "game/objects/gimmicks/HiddenBlockSwitch.h"
#include "game/objects/gimmicks/KakusiBlock.h"
#include "game/objects/gimmicks/Lift_sayuu.h"
#include "game/objects/gimmicks/LineLift.h"
#include "game/objects/gimmicks/LineLift_Line.h"
#include "game/objects/gimmicks/LineLift_Line_Start.h"
#include "game/objects/gimmicks/Toge_Normal.h"
#include "game/objects/gimmicks/TouchBrakeBlock.h"
#include "game/objects/gimmicks/Tuta_Fire.h"
#include "game/objects/goals/ChuukanPoint.h"
#include "game/objects/goals/ShopIriguti.h"
#include "game/objects/hazards/Baanaa.h"
#include "game/objects/hazards/EnemyMakeObject.h"
#include "game/objects/hazards/Nobitoge.h"
#include "game/objects/hazards/SnowDrop.h"
#include "game/objects/items/ItemBlock.h"
#include "game/objects/items/PlayerMuteki.h"
#include "game/objects/rabbits/DossunUsagi.h"
#include "game/objects/scene/CaremaScrollChange.h"
#include "game/objects/scene/CaremaStopObj.h"
#include "game/objects/scene/Kurayami.h"
#include "game/objects/scene/StaffRoll01.h"
#include "game/objects/scene/StaffRoll03.h"
#include "game/objects/scene/StaffRollEnd.h"
#include "game/objects/sheep/Hituji_Start.h"
#include "game/objects/signs/Tatehuda.h"
#include "game/objects/signs/Tatehuda_Moon.h"
#include "game/objects/signs/Yajirusi.h"
#include "game/objects/snow/Turara.h"
#include "game/objects/snow/YukiKaijuu.h"
#include "game/objects/snow/Yukidama.h"
#include "game/objects/snow/Yukidaruma.h"
#include "game/objects/snow/Yukinko.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/AreaLines.h"

namespace mkdata {
namespace {

// The object kinds world 1 places, by the game's own names. A class whose objects carry another kind
// once made (its kKind) is named by the first factory kind of its record.
constexpr int32_t kCoin = ObjectKinds::kOkane;
constexpr int32_t kOneUp = ObjectKinds::kOneupItem;
constexpr int32_t kHeart = ObjectKinds::kLifeItem;
constexpr int32_t kMagicOrb = ObjectKinds::kMagicGet;  // p1 = the magic
constexpr int32_t kCheckpoint = ChuukanPoint::kKind;
constexpr int32_t kShopEntrance = ShopIriguti::kKind;  // p3 = the shop
constexpr int32_t kDoor = ObjectKinds::kNormalDoor;
constexpr int32_t kCameraStop = CaremaStopObj::kKind;
constexpr int32_t kScrollChange = CaremaScrollChange::kKind;  // p4 the new direction
constexpr int32_t kDarkness = Kurayami::kKind;
constexpr int32_t kResults = StaffRollEnd::kKind;
constexpr int32_t kInvincibility = PlayerMuteki::kKind;
constexpr int32_t kCreditPicture = StaffRoll01::kKind;  // p4 the picture, p2 its drift
constexpr int32_t kInvisibleTarget = ObjectKinds::kStaffRoll02;
constexpr int32_t kWalker = StaffRoll03::kKind;
constexpr int32_t kCreditPictures = 19;
constexpr int32_t kScrollRight = 3;
// The enemy shot: p1 the pattern, p2 the speed, p3 the direction, p4 as the pattern reads it.
constexpr int32_t kEnemyShot = ObjectKinds::kEnemyBullet;
constexpr int32_t kWindShot = ObjectKinds::kEnemyBulletWind;
constexpr int32_t kSlowField = ObjectKinds::kEnemyBulletSlow;
constexpr int32_t kRollingBall = ObjectKinds::kEnemyBulletHanshaBall;
constexpr int32_t kBouncingBall = ObjectKinds::kEnemyBulletBoundBall;
// Rabbits, signs, item blocks and arrows.
constexpr int32_t kNormalRabbit = ObjectKinds::kNormalUsagi;
constexpr int32_t kBlackRabbit = ObjectKinds::kKuroUsagi;
constexpr int32_t kPinkRabbit = ObjectKinds::kPinkUsagi;
constexpr int32_t kElectricRabbit = ObjectKinds::kKiUsagi;
constexpr int32_t kHeavyRabbit = DossunUsagi::kFacts.kinds[0].first;
// The hint sign whose look is 0 of the five its kinds give (203-205, 214, 216); p3 its text.
constexpr int32_t kSignLook0 = Tatehuda::kKind;
constexpr int32_t kMoonSign =
    Tatehuda_Moon::kMoonKind;  // p3 the moon-shard hint; shown once the world's hint secret is bought
constexpr int32_t kArrow = Yajirusi::kKind;
constexpr int32_t kArrowRight = 6;
constexpr int32_t kItemBlock = ItemBlock::kKind;
constexpr int32_t kBlockCoin = 0;
constexpr int32_t kBlockEmpty = 7;
constexpr int32_t kBlockFireOrb = 11;

// Gimmicks: lifts, rails, switches, blocks, springs and spikes.
constexpr int32_t kSwingLift = Lift_sayuu::kKind;  // p2 the top speed
constexpr int32_t kFallLift = FallLift::kKind;
constexpr int32_t kRailLift = LineLift::kFacts.kinds[0].first;  // p2 the rail speed
constexpr int32_t kAppearSwitch = ApeearBlockSwitch::kKind;     // p3 the frames it adds
constexpr int32_t kAppearBlock = ApeearBlock::kKind;
constexpr int32_t kHiddenSwitch = HiddenBlockSwitch::kKind;  // p3 the frames it adds
constexpr int32_t kHiddenBlock = HiddenBlock::kKind;
constexpr int32_t kCrumblingFloor = TouchBrakeBlock::kFacts.kinds[0].first;
constexpr int32_t kRailLowerLeft =
    LineLift_Line::kFacts.kinds[1].first;  // the corner pieces by their keypad codes 1, 3, 7, 9
constexpr int32_t kRailLowerRight = LineLift_Line::kFacts.kinds[1].first + 1;
constexpr int32_t kRailUpperLeft = LineLift_Line::kFacts.kinds[1].first + 2;
constexpr int32_t kRailStartRight =
    LineLift_Line_Start::kFacts.kinds[0].first + 2;  // placed one cell left of where it lies
constexpr int32_t kStrongSpring = Bane::kKind + 2;
constexpr int32_t kFloorSpikes = Toge_Normal::kKind;
constexpr int32_t kRockBlock = BrakeBlock::kKind;
constexpr int32_t kIvy = Tuta_Fire::kKind;  // p3 the picture
constexpr int32_t kCarriedBlock = CareerBlock::kFacts.kinds[0].first;
constexpr int32_t kInvisibleBlock = KakusiBlock::kKind;
constexpr int32_t kMagicBall = 8;
// Hazards and field gimmicks.
constexpr int32_t kBurner = Baanaa::kKind;               // p1 the mode (1 by turns)
constexpr int32_t kWallSpikesDown = Nobitoge::kKind;     // p4 the speed (0 slow, 1 fast)
constexpr int32_t kSnowMaker = SnowDrop::kKind;          // p3 frames between flakes
constexpr int32_t kSpawner = EnemyMakeObject::kKind;     // p1 and p2 the children's, p3 their kind
constexpr int32_t kFieldWind = ObjectKinds::kFieldWind;  // p2 the push, p4 the lifetime
constexpr int32_t kSpikeBall = ObjectKinds::kTogeBall;   // p1 lifetime, p2 speed, p4 strength
constexpr int32_t kMagicFire = 1;

// Desert and snow enemies.
constexpr int32_t kSandMonster = SabakuKaijuu::kKind;  // p4 0 spits sideways, 1 aimed
constexpr int32_t kAntlion = SabakuArijigoku::kKind;
constexpr int32_t kCactusDown = SabakuSaboten::kKind;  // 87-90: the arm grows down, left, right, up
constexpr int32_t kDesertBird = SabakuTori::kFacts.kinds[0].first;  // p2 its top speed
constexpr int32_t kSnowman = Yukidaruma::kKind;  // p2 its walk, p4 0 walks and stands by turns
constexpr int32_t kSnowChild = Yukinko::kKind;   // p2 its top speed, p4 1 throws rings
constexpr int32_t kSnowMonster = YukiKaijuu::kFacts.kinds[0].first;  // p4 0 throws sideways
constexpr int32_t kHangingIcicle = Turara::kKind;
constexpr int32_t kFallingIcicle = Turara::kFallingKind;
constexpr int32_t kSnowball = Yukidama::kFacts.kinds[0].first;
constexpr int32_t kMagicIce = 3;

// Shot patterns and directions (16-bit angles).
// The wall crawler: p3 0 keeps the surface on its right, 1 on its left; p4 is its lifetime.
constexpr int32_t kCrawlerPattern = 14;
constexpr int32_t kSparkPattern = 1;  // straight, 440 frames
constexpr int32_t kOrbPattern = 4;    // straight, p4 frames
constexpr int32_t kRightHand = 0;
constexpr int32_t kLeftHand = 1;
constexpr int32_t kLeftward = 32768;

// Castle.
constexpr int32_t kSheepPen = Hituji_Start::kKind;

// Field enemies.
constexpr int32_t kArcher = ArrowGirl::kKind;
constexpr int32_t kBroomHamster = HoukiHamu::kKind;
constexpr int32_t kFlyingDog = Patainu::kKind;
constexpr int32_t kPrairieDog = Prairiedog::kFacts.kinds[0].first;
constexpr int32_t kOrnamentSword = ObjectKinds::kOkimonoSword;
constexpr int32_t kBigBird = StraightBird_Big::kKind;
constexpr int32_t kDwarf = Kobitosan::kKind;
constexpr int32_t kBoxingRabbit = PunchUsagi::kKind;
constexpr int32_t kSnake = Hebisan::kKind;

// Mid-bosses.
constexpr int32_t kBat = ObjectKinds::kKoumori;
constexpr int32_t kCrystal = ObjectKinds::kEnemyBulletLushaCrystal;

// Stage 1-3: wall crawlers on the floor and round the lowest ladder platform, and a wind. Shots are
// placed within 1400 pixels of the view's start (further ones would leave at once) and live long.
void CrawlerWoods(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# a crawler dropped right of the hill: along the floor, over the hill, on to the start\n";
    ShotLine(out, kDemoCrawlerColumn, kDemoCrawlerRow, kEnemyShot, kCrawlerPattern, kDemoCrawlerSpeed,
             kLeftHand, 3000);
    out += "\n# a wind from the hill toward the start\n";
    ShotLine(out, kDemoWindColumn, floor, kWindShot, 0, kDemoWindSpeed, kLeftward, 0);
    out += "\n# two crawlers round the lowest ladder platform, one each way\n";
    ShotLine(out, 3, GroundRow(area) - 6, kEnemyShot, kCrawlerPattern, 1.5f, kRightHand, 6000);
    ShotLine(out, 5, GroundRow(area) - 6, kEnemyShot, kCrawlerPattern, 1.0f, kLeftHand, 6000);
    out += "\n# one more on the floor past the gap, running right\n";
    ShotLine(out, 26, floor - 2, kEnemyShot, kCrawlerPattern, 1.5f, kRightHand, 4000);
}

// Stage 1-2, area 2 (the view scrolls right): a slow field in her way, sparks and orbs flying at her,
// a rolling and a bouncing ball.
void ScrollShots(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# a slow field standing in her way\n";
    ShotLine(out, 14, floor - 1, kSlowField, 0, 0.0f, 0, 0);
    out += "\n# sparks and orbs flying left at her\n";
    ShotLine(out, 24, floor - 1, kEnemyShot, kSparkPattern, 1.5f, kLeftward, 0);
    ShotLine(out, 29, floor - 3, kEnemyShot, kSparkPattern, 1.0f, kLeftward, 0);
    ShotLine(out, 30, floor, kEnemyShot, kOrbPattern, 1.2f, kLeftward, 900);
    out += "\n# a ball rolling left along the ground and one bouncing left\n";
    ShotLine(out, 27, floor, kRollingBall, 0, -1.5f, 0, 0);
    ShotLine(out, 22, floor - 3, kBouncingBall, 1, 1.0f, 0, 0);
}

// Stage 1-2, area 1 (the breezy hill): a swinging lift across the wide gap, its top level with the
// floor; a falling lift before the gap; a rail lift on a closed loop beyond it, waiting at the
// loop's lower left corner: right, up at the lower right corner, left at the upper right, down at
// the upper left, and right again at the start.
void BreezyHillLifts(std::string& out) {
    out += "\n# a swinging lift across the gap (p2 its top speed)\n";
    SpeedLine(out, kDemoSwingLiftColumn, kDemoSwingLiftRow, kSwingLift, kDemoSwingLiftSpeed);
    out += "\n# a falling lift\n";
    ObjectLine(out, kDemoFallLiftColumn, kDemoFallLiftRow, kFallLift);
    out += "\n# a rail lift on a closed loop (p2 its speed), its start and the four corners\n";
    const int32_t left = kDemoRailLiftColumn;
    const int32_t right = left + kDemoRailLoopCells;
    const int32_t bottom = kDemoRailLiftRow;
    const int32_t top = bottom - kDemoRailLoopCells;
    SpeedLine(out, left, bottom, kRailLift, static_cast<float>(kDemoRailSpeed));
    ObjectLine(out, left - 1, bottom, kRailStartRight);
    ObjectLine(out, right, bottom, kRailUpperLeft);
    ObjectLine(out, right, top, kRailLowerLeft);
    ObjectLine(out, left, top, kRailLowerRight);
}

// Stage 1-3 (the tall woods): crumbling blocks fill the gap, spikes and a strong spring stand on the
// floor beyond it; the spring throws her up toward the ladder of platforms on the right.
void WoodsSpringAndSpikes(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    const int32_t gap = GapColumn(area);
    out += "\n# crumbling blocks in the gap\n";
    for (int32_t c = gap; c < gap + area.gapCells; ++c) ObjectLine(out, c, floor + 1, kCrumblingFloor);
    out += "\n# spikes on the floor\n";
    ObjectLine(out, kDemoSpikeColumn, floor, kFloorSpikes);
    out += "\n# a strong spring\n";
    ObjectLine(out, kDemoSpringColumn, floor, kStrongSpring);
}

// Stage 1-5, area 1 (the ruins): blocks for the tools that break them, beside the orbs that give the
// tools; an appear switch with a ledge of appear blocks; a hidden-block switch before a wall of two
// hidden blocks (low enough to jump); a block to carry; an invisible block over the gap's platform.
void RuinsBlocks(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# the ball orb and two rock blocks\n";
    ObjectLine(out, kDemoBallOrbColumn, floor, kMagicOrb, kMagicBall);
    ObjectLine(out, kDemoRockColumn, floor, kRockBlock);
    ObjectLine(out, kDemoRockColumn, floor - 1, kRockBlock);
    out += "\n# the fire orb and two cells of ivy (p3 the picture)\n";
    ObjectLine(out, kDemoFireOrbColumn, floor, kMagicOrb, kMagicFire);
    ObjectLine(out, kDemoIvyColumn, floor, kIvy, 0, 0);
    ObjectLine(out, kDemoIvyColumn, floor - 1, kIvy, 0, 1);
    out += "\n# an appear switch (p3 its frames) and a ledge of appear blocks\n";
    ObjectLine(out, kDemoAppearSwitchColumn, floor - 1, kAppearSwitch, 0, 600);
    for (int32_t c = kDemoAppearSwitchColumn + 1; c <= kDemoAppearSwitchColumn + 3; ++c) {
        ObjectLine(out, c, floor - 3, kAppearBlock);
    }
    out += "\n# a hidden-block switch (p3 its frames) and a wall of hidden blocks\n";
    ObjectLine(out, kDemoHiddenSwitchColumn, floor - 1, kHiddenSwitch, 0, 600);
    ObjectLine(out, kDemoHiddenWallColumn, floor, kHiddenBlock);
    ObjectLine(out, kDemoHiddenWallColumn, floor - 1, kHiddenBlock);
    out += "\n# a block to carry\n";
    ObjectLine(out, kDemoCarriedBlockColumn, floor, kCarriedBlock);
    out += "\n# an invisible block over the gap\n";
    ObjectLine(out, kDemoInvisibleBlockColumn, kDemoInvisibleBlockRow, kInvisibleBlock);
}

// Stage 1-3 (the tall woods): a burner that burns by turns, wall spikes of both speeds hanging under
// the right-hand ladder platform, a spawner of rabbits on that platform, a spike ball flying left.
void WoodsHazards(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# a burner burning by turns (p1 1)\n";
    ObjectLine(out, kDemoBurnerColumn, floor, kBurner, 1);
    out += "\n# wall spikes growing down, slow and fast (p4)\n";
    ObjectLine(out, kDemoSlowWallSpikeColumn, kDemoWallSpikeRow, kWallSpikesDown, 0, 0, 0);
    ObjectLine(out, kDemoFastWallSpikeColumn, kDemoWallSpikeRow, kWallSpikesDown, 0, 0, 1);
    out += "\n# a spawner of rabbits (p3), throwing them left (p2)\n";
    SpeedLine(out, kDemoSpawnerColumn, kDemoSpawnerRow, kSpawner, -1.0f, kDemoSpawnerChild);
    out += "\n# a weak spike ball flying left for ever\n";
    SpeedLine(out, area.width - 2, kDemoSpikeBallRow, kSpikeBall, -1.0f, 0, 1);
}

// Stage 1-2 area 1 (the breezy hill): a gentle wind to the right for a while.
void BreezyHillWind(std::string& out) {
    out += "\n# a gentle wind (p2 the push, p4 its frames)\n";
    SpeedLine(out, 2, 2, kFieldWind, kDemoWindPush, 0, kDemoWindFrames);
}

// Stage 1-4 area 1: snowfall.
void LakeSnow(std::string& out, const DemoArea& area) {
    out += "\n# snowfall (p3 frames between flakes)\n";
    ObjectLine(out, 2, GroundRow(area) - kDemoSnowMakerRise, kSnowMaker, 0, kDemoSnowFrames);
}

// Stage 1-5 area 2: the desert enemies.
void DesertRoom(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# a sand monster spitting sideways (p4 0)\n";
    ObjectLine(out, kDemoSandMonsterColumn, floor, kSandMonster);
    out += "\n# an antlion in the floor\n";
    ObjectLine(out, kDemoAntlionColumn, floor, kAntlion);
    out += "\n# a cactus hanging from above, its arm growing down\n";
    ObjectLine(out, kDemoCactusColumn, kDemoCactusRow, kCactusDown);
    out += "\n# a desert bird high up (p2 its top speed)\n";
    SpeedLine(out, kDemoDesertBirdColumn, kDemoDesertBirdRow, kDesertBird, kDemoDesertBirdSpeed);
}

// Stage 1-4 area 1: the snow enemies, an ice orb, icicles and the snowball.
void LakeSnowEnemies(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# an ice orb\n";
    ObjectLine(out, kDemoIceOrbColumn, floor, kMagicOrb, kMagicIce);
    out += "\n# a snowman walking left (p2), a snow child throwing rings (p4 1), a snow monster\n";
    SpeedLine(out, kDemoSnowmanColumn, floor, kSnowman, -0.5f);
    SpeedLine(out, kDemoSnowChildColumn, floor, kSnowChild, -1.0f, 0, 1);
    ObjectLine(out, kDemoSnowMonsterColumn, floor, kSnowMonster);
    out += "\n# an icicle that only hangs and one that falls\n";
    const int32_t icicles = GroundRow(area) - kDemoIcicleRise;
    ObjectLine(out, kDemoHangingIcicleColumn, icicles, kHangingIcicle);
    ObjectLine(out, kDemoFallingIcicleColumn, icicles, kFallingIcicle);
    out += "\n# a snowball on the flat floor\n";
    ObjectLine(out, kDemoSnowballColumn, floor, kSnowball);
}

// The first stage's first area is a tour of what a stage holds: a shop, coins on the way, a checkpoint,
// an extra life, a heart to jump for and a door into the second area, which holds the goal.
void FirstAreaTour(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;  // the row of cells standing on the ground
    out += "\n# a shop past the hill by the start (p3 is the shop)\n";
    ObjectLine(out, kDemoShopColumn, floor, kShopEntrance, 0, kDemoShopId);
    out += "\n# coins on the way\n";
    for (int32_t c = 12; c < 15; ++c) ObjectLine(out, c, floor, kCoin);
    out += "\n# a checkpoint\n";
    ObjectLine(out, kDemoCheckpointColumn, floor, kCheckpoint);
    out += "\n# an extra life\n";
    ObjectLine(out, 17, floor, kOneUp);
    out += "\n# a heart, three cells up\n";
    ObjectLine(out, kDemoHeartColumn, floor - 3, kHeart);
    out += "\n# the door to area 2 (column and row where she comes out there)\n";
    ObjectLine(out, kDemoDoorColumn, floor, kDoor, 2, kDemoDoorTargetColumn, kDemoDoorTargetRow);
}

// The second stage's first area lays out the magics as orbs on the ground, three cells apart: she
// takes one, walks on and takes the next, and the first moves into her stock.
void MagicOrbRow(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# magic orbs: p1 is the magic\n";
    for (size_t i = 0; i < kDemoOrbMagics.size(); ++i) {
        ObjectLine(out, DemoOrbColumn(i), floor, kMagicOrb, kDemoOrbMagics[i]);
    }
}

// Stage 1-2, area 2: the scroll change keeps the view on its way right; the stop past the map's edge
// halts it only with the goal in view.
void ScrollTriggers(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# a scroll change that keeps the view heading right (p4 3)\n";
    ObjectLine(out, kDemoScrollChangeColumn, floor - 4, kScrollChange, 0, 0, kScrollRight);
    out += "\n# a camera stop the view reaches with the goal in view\n";
    ObjectLine(out, kDemoCameraStopColumn, floor - 4, kCameraStop);
}

// Stage 1-4, area 1: darkness round her, and the light orb just ahead of the start.
void DarkArea(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# the darkness\n";
    ObjectLine(out, 2, floor, kDarkness);
    out += "\n# the light orb\n";
    ObjectLine(out, kDemoLightOrbColumn, floor, kMagicOrb, kDemoLightMagic);
}

// Stage 1-6, area 2: the door into the staff-roll area.
void StaffRollDoor(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# the door to the staff roll (area 3)\n";
    ObjectLine(out, kDemoStaffRollDoorColumn, floor, kDoor, kDemoStaffRollArea, kDemoStaffRollTargetColumn,
               floor - 1);
}

// Stage 1-6, area 3: the staff roll.
void StaffRoll(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# she cannot be hurt here\n";
    ObjectLine(out, 2, floor, kInvincibility);
    out += "\n# the invisible target and the walker\n";
    ObjectLine(out, 16, floor - 1, kInvisibleTarget);
    ObjectLine(out, 26, floor, kWalker);
    out += "\n# the results, in view from the start\n";
    ObjectLine(out, kDemoResultsColumn, floor - 6, kResults);
    out += "\n# the credit pictures: p4 the picture, p2 the drift\n";
    for (int32_t i = 0; i < kCreditPictures; ++i) {
        // The signposts (their box at the foot of the post) stand on the floor, the cards hang high.
        const bool signpost = i == 1 || i == 4 || i == 8;
        const int32_t row = i == 0 ? kDemoFirstCreditRow : (signpost ? floor : floor - 9);
        const float drift = i == 0 ? 0.0f : kDemoCreditDrift;
        ShotLine(out, kDemoFirstCreditColumn + 5 * i, row, kCreditPicture, 0, drift, 0, i);
    }
}

// Stage 1-1, area 1: a hint sign by the start, two item blocks two rows up, to be bumped from the
// floor (a coin, a fire orb), and an arrow toward the door.
void SignsAndBlocks(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# a hint sign by the start (p3: the text)\n";
    ObjectLine(out, kDemoSignColumn, floor, kSignLook0, 0, kDemoSignText);
    out += "\n# item blocks (p3: the content; above 10 the orb of magic p3 - 10)\n";
    ObjectLine(out, kDemoCoinBlockColumn, floor - kDemoBlockHeight, kItemBlock, 0, kBlockCoin);
    ObjectLine(out, kDemoOrbBlockColumn, floor - kDemoBlockHeight, kItemBlock, 0, kBlockFireOrb);
    out += "\n# an arrow toward the door\n";
    ObjectLine(out, kDemoDoorColumn - 3, floor, kArrow, kArrowRight);
}

// Stages 1-2 and 1-3, area 1: moon-shard hints by the gap whose platform holds the shard, shown once
// world 1's hint secret is bought in its map shop: in 1-2 just past the wide gap, under the shard
// (something precious up there, and good in the last map), in 1-3 before the gap (a shard in this map).
void WorldOneMoonHints(std::string& out, const DemoStage& stage, const DemoArea& area) {
    const int32_t gap = GapColumn(area);
    const bool breezyHill = stage.stage == 2;
    out += "\n# the moon-shard hint (p3 the hint)\n";
    ObjectLine(out, breezyHill ? gap + area.gapCells + 1 : gap - 2, GroundRow(area) - 1, kMoonSign, 0,
               breezyHill ? kDemoShardPreciousHint : kDemoShardHereHint);
}

// A rabbit of each of several habits walking the floor from `first` on, and a heavy rabbit hanging
// under two item blocks (one empty), which are the ceiling it rises back to.
void RabbitRow(std::string& out, int32_t floor, int32_t first, const DemoRabbitPlaces& at) {
    out += "\n# rabbits: p2 the walking speed\n";
    ShotLine(out, first + at.plain, floor, kNormalRabbit, 0, -1.0f, 0, 0);
    ShotLine(out, first + at.black, floor, kBlackRabbit, 0, 1.0f, 0, 0);
    ShotLine(out, first + at.pink, floor, kPinkRabbit, 0, -1.0f, 0, 0);
    ShotLine(out, first + at.electric, floor, kElectricRabbit, 0, 0.5f, 0, 0);
    out += "\n# the heavy rabbit (placed 20 right and 38 down of its cell) under two blocks\n";
    ObjectLine(out, first + at.heavy, floor - 5, kHeavyRabbit);
    ObjectLine(out, first + at.heavy, floor - 7, kItemBlock, 0, kBlockCoin);
    ObjectLine(out, first + at.heavy + 1, floor - 7, kItemBlock, 0, kBlockEmpty);
}

// Stage 1-5, area 1: wizards of several colours walking its floor (p2 the speed), each with its spell.
void WizardRuins(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# wizards: fire, ice, thunder, the bouncing ball, the sniper, the slow field\n";
    for (const DemoCaster& w : kDemoWizards) ShotLine(out, w.column, floor, w.kind, 0, w.speed, 0, 0);
}

// Stage 1-4, area 1: jumping rabbits crossing the lake high up, flying left (p3 the direction).
void LakeFlyers(std::string& out, const DemoArea& area) {
    out += "\n# jumping rabbits flying left over the lake\n";
    for (const DemoCaster& r : kDemoFlyers)
        ShotLine(out, r.column, GroundRow(area) - kDemoFlyerRise, r.kind, 0, r.speed, 32768, 0);
}

// Stage 1-6 area 2: a sheep pen letting out walking sheep butlers (p1 their state, p2 their speed, p3
// the interval, p4 the first frame).
void SheepPen(std::string& out, const DemoArea& area) {
    out += "\n# a sheep pen\n";
    ShotLine(out, kDemoPenColumn, GroundRow(area) - 1, kSheepPen, 0, kDemoSheepSpeed, kDemoPenInterval,
             kDemoPenStart);
}

// Stage 1-4 area 2 (the upward scroll): angels on the way up.
void LakeAngels(std::string& out) {
    out += "\n# angel rabbits and angel girls (p2 the speed, p3 the direction)\n";
    for (const DemoAngel& a : kDemoAngels) ShotLine(out, a.column, a.row, a.kind, 0, a.speed, a.direction, 0);
}

// Stage 1-2, area 3: the meadow of the field enemies.
void FieldMeadow(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# an archer facing left (p2 her facing), reacting within 350 pixels (p4 0)\n";
    ShotLine(out, kDemoArcherColumn, kDemoArcherRow, kArcher, 0, -1.0f, 0, 0);
    out += "\n# a broom hamster carrying its magic (p1 1), flying left (p2)\n";
    ShotLine(out, kDemoHamsterColumn, kDemoHamsterRow, kBroomHamster, 1, -1.0f, 0, 0);
    out += "\n# a prairie dog: hidden for p3 frames, spitting its ball up at p2\n";
    ShotLine(out, kDemoPrairieDogColumn, floor, kPrairieDog, 0, 7.0f, 90, 0);
    out += "\n# a dwarf on the gap's platform\n";
    ShotLine(out, kDemoPlatformDwarfColumn, GroundRow(area) - 4, kDwarf, 0, -1.0f, 0, 0);
    out += "\n# a flying dog swinging (p2 its top speed, p3 its wait) and dropping iron balls (p4 3)\n";
    ShotLine(out, kDemoDogColumn, kDemoDogRow, kFlyingDog, 0, 2.0f, 30, 3);
    out += "\n# a big bird flying left high up, releasing diving birds\n";
    ShotLine(out, kDemoBigBirdColumn, kDemoBigBirdRow, kBigBird, 0, -1.0f, 0, 0);
    out += "\n# an ornamental sword in the air that flies at her (p2 its speed), carrying its magic (p4 1)\n";
    ShotLine(out, kDemoSwordColumn, kDemoSwordRow, kOrnamentSword, 0, 3.0f, 0, 1);
    out += "\n# a dwarf and a snake on the floor\n";
    ShotLine(out, kDemoDwarfColumn, floor, kDwarf, 0, -1.0f, 0, 0);
    ShotLine(out, kDemoSnakeColumn, floor, kSnake, 0, -1.0f, 0, 0);
    out += "\n# a boxing rabbit facing left (p2 its facing)\n";
    ShotLine(out, kDemoBoxerColumn, floor, kBoxingRabbit, 0, -1.0f, 0, 0);
}

// Stage 1-5's hall: the mid-boss on the floor.
void MidBossHall(std::string& out, const DemoArea& area) {
    out += "\n# the boxing mid-boss; its defeat leaves the door to the next area\n";
    ObjectLine(out, kDemoMidBossColumn, GroundRow(area) - 1, kDemoMidBossKind);
}

// The room past the hall: the great-staff orb, the crystal it breaks, a bat.
void PastTheHall(std::string& out, const DemoArea& area) {
    const int32_t floor = GroundRow(area) - 1;
    out += "\n# the great staff\n";
    ObjectLine(out, kDemoGreatStaffColumn, floor, kMagicOrb, kDemoGreatStaffMagic);
    out += "\n# a crystal turret (p4 0: harmless shots), broken only by the great swing\n";
    ObjectLine(out, kDemoCrystalColumn, floor, kCrystal);
    out += "\n# a bat high up (p2 its top speed), flying at where she was when it woke\n";
    SpeedLine(out, kDemoBatColumn, kDemoBatRow, kBat, kDemoBatSpeed);
}

// What world 1's stages hold beyond the road, area by area in the order its lines stand in the files.
void Cast(const DemoStage& stage, const DemoArea& area, std::string& out) {
    const int32_t at = stage.stage * 10 + area.number;
    switch (at) {
        case 11:
            FirstAreaTour(out, area);
            SignsAndBlocks(out, area);
            break;
        case 12:
            RabbitRow(out, GroundRow(area) - 1, 0, kDemoMeadowRabbits);
            break;
        case 21:
            MagicOrbRow(out, area);
            WorldOneMoonHints(out, stage, area);
            RabbitRow(out, GroundRow(area) - 1, kDemoBreezeRabbitsFrom, kDemoMeadowRabbits);
            BreezyHillLifts(out);
            BreezyHillWind(out);
            break;
        case 22:
            ScrollShots(out, area);
            ScrollTriggers(out, area);
            break;
        case kDemoFieldStage * 10 + kDemoFieldArea:
            FieldMeadow(out, area);
            break;
        case 31:
            CrawlerWoods(out, area);
            WorldOneMoonHints(out, stage, area);
            WoodsSpringAndSpikes(out, area);
            WoodsHazards(out, area);
            break;
        case 41:
            DarkArea(out, area);
            LakeFlyers(out, area);
            LakeSnow(out, area);
            LakeSnowEnemies(out, area);
            break;
        case 42:
            LakeAngels(out);
            break;
        case 51:
            WizardRuins(out, area);
            RuinsBlocks(out, area);
            break;
        case 52:
            DesertRoom(out, area);
            break;
        case kDemoMidBossStage * 10 + kDemoMidBossHall:
            MidBossHall(out, area);
            break;
        case kDemoMidBossStage * 10 + kDemoMidBossHall + 1:
            PastTheHall(out, area);
            break;
        case kDemoStaffRollStage * 10 + kDemoStaffRollArea - 1:
            StaffRollDoor(out, area);
            SheepPen(out, area);
            break;
        case kDemoStaffRollStage * 10 + kDemoStaffRollArea:
            StaffRoll(out, area);
            break;
        default:
            break;
    }
}

// An area whose own plan places its way on, so the road gives it no door.
DemoArea OwnDoor(DemoArea a) {
    a.ownDoor = true;
    return a;
}

}  // namespace
// World 1 as the world map lays it out (stages 1 to 6). Maps are kept larger than
// the 800 x 600 screen (20 x 15 cells) in both directions, so the background mapping never divides by a
// zero span. Both camera modes occur: stage 2 area 2 scrolls right, stage 4 area 2 scrolls up. Stage 2's
// area 3 is the field enemies' meadow, on the road after the scrolling run. Stage 2 area 1 has a wide gap
// that a swinging lift crosses, stage 5 area 1 a quicksand pit; stage 5 ends in a mid-boss's hall (area
// 3), whose defeat opens the door into the goal's room. Stage 3's area 2 is a side room off the road; its
// goal stays in area 1. Stage 4 has the world's secret goal in a room off its first area. Stage 6 ends
// in Asuka's arena (area 4), entered from area 2, which also has the door into the staff roll (area 3);
// its area 1 is wide enough for the castle's hall of enemies and fixtures between the start and the road
// door. Stage 4's lake is tall: the mid-boss the meeting with Asuka lets out leaves its door low on its
// floor, into the secret goal's room. Stage 1's caption mixes full-width and ASCII characters, so the
// map shows both halves of its font.
std::vector<DemoStage> WorldOneStages() {
    return {
        {.world = 1,
         .stage = 1,
         .caption = "はじまりの草原 Lv.1",
         .areas = {OwnDoor({1, 0, 1, 60, 16, 0, 0.0f, 1}),  //
                   {2, 10, 39, 30, 20, 0, 0.0f, 0}},
         .cast = &Cast,
         .castFirst = true},
        {.world = 1,
         .stage = 2,
         .caption = "そよ風の丘",
         .areas = {{1, 11, 1, 80, 16, 0, 0.0f, 1, kDemoLiftGapCells},  //
                   {2, 0, 40, 120, 16, 0, 1.5f, 1},
                   // Field enemies: the meadow past the scrolling run.
                   {3, 0, 1, 70, 16, 0, 0.0f, 1}},
         .cast = &Cast,
         .castFirst = true},
        {.world = 1,
         .stage = 3,
         .caption = "きのこの森",
         .areas = {{1, 10, 1, 40, 32, 0, 0.0f, 1},  //
                                                    // A side room off the first area.
                   {2, 0, 1, 24, 16, 0, 0.0f, 1, 3, true}},
         .cast = &Cast,
         .castFirst = true},
        {.world = 1,
         .stage = 4,
         .caption = "月夜の湖",
         .areas = {{1, 0, 38, 70, kDemoLakeHeight, 0, 0.0f, 1},  //
                   {2, 11, 38, 24, 48, 49152, 1.0f, 1},
                   // The secret goal's room, entered from the platform over the first area's gap, and by the
                   // door the meeting's mid-boss leaves.
                   {.number = 3,
                    .backgroundId = 0,
                    .bgmId = 38,
                    .width = 30,
                    .height = kDemoLakeRoomHeight,
                    .chipsetId = 1,
                    .side = true,
                    .from = 1,
                    .secretRoom = true}},
         .cast = &Cast,
         .castFirst = true},
        {.world = 1,
         .stage = 5,
         .caption = "いにしえの遺跡",
         .areas = {{1, 11, 35, 60, 20, 0, 0.0f, 1, 3, false, kDemoQuicksandColumn},  //
                   {2, 10, 35, 30, 16, 0, 0.0f, 0},
                   // Mid-bosses: the hall of the fight, whose floor lies where the defeat's door stands, and
                   // the room it opens, with the goal.
                   OwnDoor({kDemoMidBossHall, 10, 35, kDemoMidBossHallWidth, kDemoMidBossHallHeight, 0, 0.0f,
                            0, 3, false, 0, false, true}),
                   {kDemoMidBossHall + 1, 11, 35, 40, kDemoPastHallHeight, 0, 0.0f, 1}},
         .cast = &Cast,
         .castFirst = true},
        {.world = 1,
         .stage = 6,
         .caption = "ひつじの塔",
         .areas = {{1, 10, 36, kDemoCastleWidth, 60, 0, 0.0f, 1, 3, false, 0, true},  //
                   {2, 0, 36, 30, 16, 0, 0.0f, 1},
                   // The staff roll, a side room entered by its own door from area 2.
                   {.number = 3,
                    .backgroundId = 0,
                    .bgmId = 36,
                    .width = 110,
                    .height = 16,
                    .chipsetId = 1,
                    .side = true,
                    .from = -1},
                   // Asuka's arena, the end of world 1.
                   {.number = kDemoAsukaArena,
                    .backgroundId = 0,
                    .bgmId = 36,
                    .width = 30,
                    .height = 16,
                    .chipsetId = 1,
                    .side = false,
                    .arena = true,
                    .boss = Boss_Asuka::kKind}},
         .cast = &Cast,
         .castFirst = true},
    };
}

}  // namespace mkdata
