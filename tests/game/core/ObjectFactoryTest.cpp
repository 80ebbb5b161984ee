// The factory: the kind table, the common tail, the per-kind adjustments, the enemy-shot parameters,
// the player start and the boss branch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/core/ObjectKindTable.h"
#include "game/core/ObjectKinds.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

using Factory = ObjectWorld;

// The sprite-slot loads and releases in a captured log, as "release" and "load <file>" (whether the
// load found its image does not matter here).
std::vector<std::string> SlotEvents(const std::string& log) {
    // Returns the log's sprite-slot events in log order, each a release or a load naming its file.
    std::vector<std::string> events;
    // A release line matches the first alternative and leaves group 1 unmatched; a load line
    // captures its filename up to the end of the line.
    const std::regex line("【releaseSprite】|【loadSprite】 filename: ([^\\n]*)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        // Whether group 1 matched tells a load from a release.
        events.push_back((*it)[1].matched ? "load " + (*it)[1].str() : "release");
    }
    return events;
}

using Events = std::vector<std::string>;

// Kinds inside 1-424 that name no class.
std::set<int32_t> KindsWithoutClass() {
    // Isolated kinds are listed one by one and runs are added below; the set merges any overlap.
    std::set<int32_t> kinds = {39, 49, 73, 77, 80, 96, 97, 103, 104, 108, 109, 114, 139, 147, 159, 208};
    auto range = [&](int32_t a, int32_t b) {
        for (int32_t k = a; k <= b; ++k) kinds.insert(k);
    };
    // Ranges are inclusive, so range(12, 19) adds eight kinds.
    range(12, 19);
    range(162, 199);
    range(217, 219);
    range(231, 249);
    range(260, 269);
    range(271, 299);
    range(310, 399);
    return kinds;
}

// Every classless kind, plus 0, -1, 425, 500 and the int32 extremes, must create no object, no
// boss and no player start, and must be missing from the kind table.
TEST_F(Factory, KindsWithoutClassAndOutOfRangeCreateNothing) {
    const auto without = KindsWithoutClass();
    std::vector<int32_t> kinds(without.begin(), without.end());
    for (int32_t k :
         {0, -1, 425, 500, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        kinds.push_back(k);
    }
    // Kind 300 moves the player, so recording lastX exposes any kind here that wrongly acts as the
    // player start.
    const float px = player.lastX;
    for (int32_t k : kinds) {
        objectManager.CreateObject(100, 100, k, 1, 1.0f, 1, 1);
        EXPECT_EQ(ObjectKindTable::Find(k), nullptr) << k;
    }
    EXPECT_TRUE(objectManager.objects.empty());
    EXPECT_EQ(currentBoss, nullptr);
    EXPECT_EQ(player.lastX, px);
    EXPECT_EQ(stagePlay.bossPresent, 0);
}

// The kind field an object of a factory kind carries, where its class sets one of its own (other
// objects search for it): the rabbits' colours are numbered apart from their ids, the signs share
// one field, the timed falling lift counts as a falling lift, rail pieces and starts share one field
// each, and so on.
int32_t KindField(int32_t k) {
    // Factory kinds whose objects carry a different kind field map to that field; 204, 205, 214
    // and 216 all carry 203.
    static const std::map<int32_t, int32_t> fields = {
        {3, 5},    {4, 3},    {5, 6},    {6, 7},    {7, 8},    {8, 9},    {9, 4},    {204, 203},
        {205, 203}, {214, 203}, {216, 203},
        {23, 21},  {24, 23},  {25, 50},  {30, 28},  {31, 28},  {32, 25},  {51, 50},  {52, 50},
        {53, 50},  {54, 50},  {55, 50},  {56, 51},  {57, 51},  {58, 51},  {59, 51},  {60, 50},
        {62, 61},  {63, 61},  {65, 64},  {66, 64},  {67, 64},  {68, 64},  {69, 64},  {70, 64},
        {71, 64},  {130, 60}, {131, 130}, {92, 91},  {93, 91},  {94, 91},  {406, 115},
        // Desert and snow enemies.
        {82, 81},  {84, 83},  {85, 83},  {88, 87},  {89, 87},  {90, 87},  {99, 98},   {106, 105},
        {107, 83}, {111, 110}, {112, 110},
        // Castle fixtures: the statue is an armour, the chain a ladder, the chandelier an icicle's
        // field, and every belt piece one belt.
        {116, 115}, {122, 120}, {123, 110}, {127, 126}, {128, 126},
        // Field enemies: the prairie dog shares the hamster's field.
        {37, 35},
    };
    const auto it = fields.find(k);
    // Kinds not in the map carry their own number, so kind 1 carries 1.
    return it == fields.end() ? k : it->second;
}

// Every kind from 1 to 424 that has a class, except 300 to 309, must add exactly one object to the
// list, carrying the field KindField gives.
TEST_F(Factory, EveryOtherKindMakesOneObjectOfItsKind) {
    const auto without = KindsWithoutClass();
    for (int32_t k = 1; k <= 424; ++k) {
        // Kinds 300 to 309 are skipped because they place the player start or a boss rather than
        // adding to objects, as PlayerStart and BossBranch show.
        if (without.count(k) || (k >= 300 && k <= 309)) continue;
        const size_t before = objectManager.objects.size();
        // A magic orb needs a magic (1-26) to be made at all.
        objectManager.CreateObject(400, 400, k, k == 200 ? 1 : 0, 0.0f, 0, 0);
        ASSERT_EQ(objectManager.objects.size(), before + 1) << k;
        ASSERT_NE(ObjectKindTable::Find(k), nullptr) << k;
        // Last() is the newest object, the one just created, since the size grew by one.
        EXPECT_EQ(Last()->kind, KindField(k)) << k << ": its class's kind field, or its inert stand-in";
    }
    EXPECT_EQ(currentBoss, nullptr);
}

// Several kinds share one class: 50, 55 and 60 are all LineLift_Line, while 59, inside the same
// run, is LineLift_Line_Start.
TEST_F(Factory, RangesShareOneClass) {
    struct Row {
        int32_t kind;
        const char* name;
    };
    const Row rows[] = {{1, "NormalUsagi"},    {31, "MoveBlockSwitch"}, {50, "LineLift_Line"},
                        {55, "LineLift_Line"}, {60, "LineLift_Line"},   {59, "LineLift_Line_Start"},
                        {63, "Bane"},          {71, "Toge_Death"},      {94, "Nobitoge"},
                        {116, "Armor"},        {128, "BeltConvear"},    {214, "Tatehuda"},
                        {216, "Tatehuda"},     {215, "Tatehuda_Moon"},  {270, "TalkEvent"},
                        {301, "Boss_Asuka"},   {309, "Boss_Falilina"},  {400, "EnemyBullet"},
                        {424, "DarkLusha"}};
    for (const Row& r : rows) {
        const ObjectKind* k = ObjectKindTable::Find(r.kind);
        ASSERT_NE(k, nullptr) << r.kind;
        EXPECT_EQ(std::string(k->facts->name), r.name) << r.kind;
    }
}

// The kinds that libraries beside the stage objects name without their classes' headers must name the
// class the factory makes for them.
TEST_F(Factory, SharedKindNamesNameTheirClasses) {
    struct Row {
        int32_t kind;
        const char* name;
    };
    using namespace ObjectKinds;
    // Each named constant must resolve in the kind table to the class named beside it; a missing
    // entry is reported by name, a wrong class by number.
    const Row rows[] = {
        {kNormalUsagi, "NormalUsagi"},
        {kMurasakiUsagi, "MurasakiUsagi"},
        {kMoveBlockSwitch, "MoveBlockSwitch"},
        {kChangeIce, "ChangeIce"},
        {kOkimonoSword, "OkimonoSword"},
        {kRyuusa, "Ryuusa"},
        {kOkane, "Okane"},
        {kOneupItem, "OneupItem"},
        {kLifeItem, "LifeItem"},
        {kMeidosan, "Meidosan"},
        {kHitujiShituji, "HitujiShituji"},
        {kMagicGet, "MagicGet"},
        {kChuubosuUsagi, "ChuubosuUsagi"},
        {kChuubosuPanchi, "ChuubosuPanchi"},
        {kChuubosuKaijuu, "ChuubosuKaijuu"},
        {kEnemyBullet, "EnemyBullet"},
        {kEnemyBulletWind, "EnemyBullet_wind"},
        {kEnemyBulletSniperCursor, "EnemyBullet_SniperCursor"},
        {kEnemyBulletSlow, "EnemyBullet_slow"},
        {kEnemyBulletHanshaBall, "EnemyBullet_HanshaBall"},
        {kEnemyBulletBoundBall, "EnemyBullet_BoundBall"},
        {kTubakiArmor, "Tubaki_Armor"},
        {kTubakiDrill, "Tubaki_Drill"},
        {kKoumori, "Koumori"},
        {kEnemyBulletBoundBall2, "EnemyBullet_BoundBall2"},
        {kEnemyBulletBoundBall2Asuka, "EnemyBullet_BoundBall2_asuka"},
        {kEnemyBulletIceTubaki02, "EnemyBullet_Ice_tubaki02"},
        {kEnemyBulletOutMove, "EnemyBullet_OutMove"},
        {kEnemyBulletHinayari, "EnemyBullet_Hinayari"},
        {kEnemyBulletHinahasira, "EnemyBullet_Hinahasira"},
        {kEnemyBulletHinaChainMake, "EnemyBullet_HinaChainMake"},
        {kEnemyBulletLushahasira, "EnemyBullet_Lushahasira"},
        {kEnemyBulletLushaCrystal, "EnemyBullet_LushaCrystal"},
        {kEnemyBulletLushaEventBullet, "EnemyBullet_LushaEventBullet"},
        {kEnemyBulletLushaLance, "EnemyBullet_LushaLance"},
        {kEnemyBulletLushaSlowBullet, "EnemyBullet_LushaSlowBullet"},
        {kDarkAsuka, "DarkAsuka"},
        {kDarkTubaki, "DarkTubaki"},
        {kDarkHina, "DarkHina"},
        {kDarkLusha, "DarkLusha"},
    };
    for (const Row& r : rows) {
        const ObjectKind* k = ObjectKindTable::Find(r.kind);
        ASSERT_NE(k, nullptr) << r.name;
        EXPECT_EQ(std::string(k->facts->name), r.name) << r.kind;
    }
}

// Every field the common tail copies is checked: p1 to dir and spawnDir, p2 to vx and spawnSpeed,
// p3 to param3 and spawnParam3, p4 to param4, with frame, remove and active starting at 0.
TEST_F(Factory, CommonTail) {
    objectManager.CreateObject(100.7f, 300.2f, 1, 3, 2.5f, 17, 9);
    cEnemyObjectBase* o = Last();
    EXPECT_EQ(o->x, 100.0f);  // truncated to whole pixels by SetPosition
    EXPECT_EQ(o->y, 300.0f);
    EXPECT_EQ(o->spawnX, 100.0f);
    EXPECT_EQ(o->dir, 3);  // left 0 by the class: p1
    EXPECT_EQ(o->spawnDir, 3);
    EXPECT_EQ(o->vx, 2.5f);
    EXPECT_EQ(o->spawnSpeed, 2.5f);
    EXPECT_EQ(o->param3, 17);
    EXPECT_EQ(o->spawnParam3, 17);
    EXPECT_EQ(o->param4, 9);
    EXPECT_EQ(o->frame, 0);
    EXPECT_EQ(o->remove, 0);
    EXPECT_EQ(o->active, 0);
    EXPECT_EQ(o->angle, 0) << "only enemy shots take p3 as their direction";

    // Truncation goes toward zero.
    objectManager.CreateObject(-10.9f, -0.5f, 1, 0, 0.0f, 0, 0);
    EXPECT_EQ(Last()->x, -10.0f);
    EXPECT_EQ(Last()->y, 0.0f);
}

// For these enemy-shot kinds, p3 goes to angle as well as to param3, and only kind 400 starts
// active.
TEST_F(Factory, EnemyShotsTakeTheirParameters) {
    for (int32_t kind : {400, 405, 417, 420, 424}) {
        objectManager.CreateObject(500, 200, kind, 2, 6.5f, 40000, 1);
        cEnemyObjectBase* o = Last();
        EXPECT_EQ(o->dir, 2) << kind;        // p1: pattern or variant
        EXPECT_EQ(o->vx, 6.5f) << kind;      // p2: speed
        EXPECT_EQ(o->angle, 40000) << kind;  // p3: direction
        EXPECT_EQ(o->param3, 40000) << kind;
        EXPECT_EQ(o->param4, 1) << kind;
        EXPECT_EQ(o->active, kind == 400 ? 1 : 0) << "kind 400 starts active at once";
    }
}

// What the adjustments leave: position, dir, angle, and a field where the row sets one.
struct Adjusted {
    int32_t kind;
    int32_t p1;
    float p2;
    int32_t p3;
    int32_t p4;
    float x, y;  // expected, from the point (200, 200)
    // dir and angle as the adjustment leaves them, which for some kinds differ from p1 and p3.
    int32_t dir;
    int32_t angle;
};

// The point after the kind's own adjustment; a class taller than a cell (the burner, 80 high) is then
// raised onto the cell's floor as every placement does (the electric ball, 70 high, by 15).
TEST_F(Factory, PerKindAdjustments) {
    // The heavy rabbit (11) stands 20 above its placed point: its body is 80 tall.
    const Adjusted rows[] = {
        {11, 0, 0, 0, 0, 220, 218, 0, 0},      {24, 0, 3.9f, 0, 0, 200, 200, 0, 3},
        {26, 0, 0, 777, 0, 200, 200, 0, 777},  {28, 0, 0, 777, 0, 200, 200, 0, 777},
        {29, 0, 0, 777, 0, 200, 200, 0, 777},  {30, 0, 0, 777, 0, 200, 200, 0, 777},
        {31, 0, 0, 777, 0, 200, 200, 0, 0},    {33, 0, 0, 0, 0, 200, 180, 0, 0},
        {37, 0, 0, 0, 0, 200, 205, 0, 0},      {50, 8, 0, 0, 0, 200, 200, 1, 0},
        {51, 8, 0, 0, 0, 200, 200, 3, 0},      {52, 8, 0, 0, 0, 200, 200, 7, 0},
        {53, 8, 0, 0, 0, 200, 200, 9, 0},      {54, 8, 0, 0, 0, 200, 200, 2, 0},
        {55, 8, 0, 0, 0, 200, 200, 4, 0},      {60, 8, 0, 0, 0, 200, 200, 5, 0},
        {56, 0, 0, 0, 0, 200, 240, 2, 0},      {57, 0, 0, 0, 0, 160, 200, 4, 0},
        {58, 0, 0, 0, 0, 240, 200, 6, 0},      {59, 0, 0, 0, 0, 200, 160, 8, 0},
        {61, 7, 0, 0, 0, 200, 200, 7, 0},      {62, 7, 0, 0, 0, 200, 200, 1, 0},
        {63, 7, 0, 0, 0, 200, 200, 2, 0},      {64, 0, 0, 0, 0, 200, 200, 2, 0},
        {67, 0, 0, 0, 0, 200, 200, 8, 0},      {68, 0, 0, 0, 0, 200, 200, 2, 0},
        {70, 0, 0, 0, 0, 200, 200, 6, 0},      {72, 0, 0, 0, 0, 200, 184, 0, 0},
        {74, 0, 0, 0, 0, 200, 186, 0, 16384},  {87, 0, 0, 0, 0, 200, 200, 2, 0},
        {90, 0, 0, 0, 0, 200, 200, 8, 0},      {93, 0, 0, 0, 0, 200, 200, 6, 0},
        {110, 0, 0, 0, 0, 200, 208, 0, 0},     {111, 5, 0, 0, 0, 200, 208, 1, 0},
        {112, 5, 0, 0, 0, 200, 184, 1, 0},     {126, 9, 0, 0, 0, 200, 200, 0, 0},
        {127, 9, 0, 0, 0, 200, 200, 1, 0},     {128, 9, 0, 0, 0, 200, 200, 2, 0},
        {129, 0, 0, 0, 0, 200, 190, 0, 0},     {137, 0, 0, 0, 0, 200, 190, 0, 0},
        {136, 0, 0, 555, 0, 220, 225, 0, 555}, {203, 6, 0, 0, 0, 200, 200, 6, 0},
        {204, 6, 0, 0, 0, 200, 200, 1, 0},     {205, 6, 0, 0, 0, 200, 200, 2, 0},
        {214, 6, 0, 0, 0, 200, 200, 3, 0},     {216, 6, 0, 0, 0, 200, 200, 4, 0},
    };
    // Each row is created at (200, 200) and compared. Kind 24 takes p2 3.9 as angle 3; kinds 26 to
    // 30 take p3 as angle but 31 does not; 56 to 59 move 40 down, left, right and up; 50 and 51
    // with the same p1 of 8 end with dir 1 and 3.
    for (const Adjusted& r : rows) {
        objectManager.CreateObject(200, 200, r.kind, r.p1, r.p2, r.p3, r.p4);
        cEnemyObjectBase* o = Last();
        EXPECT_EQ(o->x, r.x) << r.kind;
        EXPECT_EQ(o->y, r.y) << r.kind;
        EXPECT_EQ(o->dir, r.dir) << r.kind;
        EXPECT_EQ(o->angle, r.angle) << r.kind;
    }
}

// Kinds 20 and 36 take p2 as maxFall. For 36, p4 1 gives magic 9 and p4 2 gives none; for 118, p4
// 4 gives magic 6 and p4 3 gives none.
TEST_F(Factory, AdjustmentsOfFields) {
    objectManager.CreateObject(0, 0, 20, 0, 3.5f, 0, 0);
    EXPECT_EQ(Last()->maxFall, 3.5f);

    objectManager.CreateObject(0, 0, 36, 0, 2.0f, 0, 1);
    EXPECT_EQ(Last()->maxFall, 2.0f);
    EXPECT_EQ(Last()->carriesMagic, 1);
    EXPECT_EQ(Last()->magicId, 9);
    objectManager.CreateObject(0, 0, 36, 0, 2.0f, 0, 2);
    EXPECT_EQ(Last()->carriesMagic, 0);

    // Kind 116 sets param4 to 1 whatever p4 is, and its object neither harms nor can be killed.
    objectManager.CreateObject(0, 0, 116, 0, 0, 0, 7);
    EXPECT_EQ(Last()->param4, 1) << "set by the adjustment, so p4 is not taken";
    EXPECT_EQ(Last()->killable, 0);
    EXPECT_EQ(Last()->harmful, 0);

    objectManager.CreateObject(0, 0, 118, 0, 0, 0, 4);
    EXPECT_EQ(Last()->carriesMagic, 1);
    EXPECT_EQ(Last()->magicId, 6);
    objectManager.CreateObject(0, 0, 118, 0, 0, 0, 3);
    EXPECT_EQ(Last()->carriesMagic, 0);

    // Kind 200 with p1 5 starts rising at vy -5 and takes p2 as vx.
    objectManager.CreateObject(0, 0, 200, 5, 2.0f, 600, 0);
    EXPECT_EQ(Last()->vy, -5.0f);
    EXPECT_EQ(Last()->vx, 2.0f);

    // The big bouncing ball (radius 22, half size 26) grows by p4.
    objectManager.CreateObject(0, 0, 409, 0, 0, 0, 6);
    EXPECT_EQ(Last()->hitRadius, 28);
    EXPECT_EQ(Last()->halfWidth, 32);
    EXPECT_EQ(Last()->halfHeight, 32);

    // Kind 222 puts the camera and its start at the point and marks the start placed.
    objectManager.CreateObject(340, 620, 222, 0, 0, 0, 0);
    EXPECT_EQ(gameCamera.x, 340.0f);
    EXPECT_EQ(gameCamera.y, 620.0f);
    EXPECT_EQ(gameCamera.startX, 340.0f);
    EXPECT_EQ(gameCamera.startY, 620.0f);
    EXPECT_EQ(gameCamera.startPlaced, 1) << "an arrival keeps the start's corner";
}

// Kinds 201 and 202 keep their own kind and get fixed half sizes of 20 by 40 and 40 by 40.
TEST_F(Factory, MapMoveMarkersArePlainObjects) {
    objectManager.CreateObject(100, 100, 201, 0, 0, 0, 0);
    EXPECT_EQ(Last()->kind, 201);
    EXPECT_EQ(Last()->halfWidth, 20);
    EXPECT_EQ(Last()->halfHeight, 40);
    // The object is 80 high in a 40-high cell, so it rises by 40 - 20 = 20, from 100 to 80.
    EXPECT_EQ(Last()->y, 80.0f) << "a tall object stands on the cell's floor";
    objectManager.CreateObject(100, 100, 202, 0, 0, 0, 0);
    EXPECT_EQ(Last()->halfWidth, 40);
    EXPECT_EQ(Last()->halfHeight, 40);
}

// Non-finite and huge floats are clamped: NaN x gives 0, and 1e30 y gives 2147483648, the float
// value of INT32_MAX.
TEST_F(Factory, FloatsOutOfRangeAreClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    objectManager.CreateObject(nan, 1e30f, 1, 0, 0, 0, 0);
    EXPECT_EQ(Last()->x, 0.0f);
    EXPECT_EQ(Last()->y, 2147483648.0f);
    // Kind 24 takes p2 as angle, so -1e20 becomes INT32_MIN.
    objectManager.CreateObject(0, 0, 24, 0, -1e20f, 0, 0);
    EXPECT_EQ(Last()->angle, std::numeric_limits<int32_t>::min());
    objectManager.CreateObject(0, -1e30f, 300, 0, 0, 0, 0);
    EXPECT_EQ(player.lastY, -2147483648.0f);
}

// Kind 300 adds no object; it places the player, with x truncated from 620.9 to 620 and lastY set
// 20 above the point, 300 - 20 = 280.
TEST_F(Factory, PlayerStart) {
    objectManager.CreateObject(620.9f, 300.0f, 300, 1, 1, 1, 1);
    EXPECT_TRUE(objectManager.objects.empty());
    EXPECT_EQ(player.x, 620.0f);
    EXPECT_EQ(player.lastX, 620.0f);
    EXPECT_EQ(player.lastY, 280.0f);
    // The player's hit box top is derived from the new lastY, so it must follow the move.
    EXPECT_EQ(player.hitTop, 280.0f - player.halfHeight);
}

// Boss kind 303 becomes currentBoss outside the object list and sets bossPresent. Its x truncates
// to 1000, its y rises 16 to 484, and its box top sits 30 above that, at 454.
TEST_F(Factory, BossBranch) {
    // Slot loads and releases are reported on stdout, so the creation is captured to read them
    // back.
    testing::internal::CaptureStdout();
    objectManager.CreateObject(1000.5f, 500.0f, 303, 1, 1, 1, 1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(objectManager.objects.empty()) << "the boss is in no list";
    ASSERT_NE(currentBoss, nullptr);
    EXPECT_EQ(stagePlay.bossPresent, 1);
    EXPECT_EQ(currentBoss->x, 1000.0f);
    EXPECT_EQ(currentBoss->y, 484.0f);  // lifted by 16
    EXPECT_EQ(currentBoss->boxTop, 454.0f);
    // The slot is released before its sheet is loaded.
    EXPECT_EQ(SlotEvents(log), (Events{"release", "load img/hina.png"}));

    // A second boss replaces the first; the first is released (the leak checker sees it otherwise).
    testing::internal::CaptureStdout();
    // Kind 308 at y 500 ends at 488, 12 higher, and logs no slot event.
    objectManager.CreateObject(0, 500, 308, 0, 0, 0, 0);
    EXPECT_TRUE(SlotEvents(testing::internal::GetCapturedStdout()).empty())
        << "the sheep boss loads no sheet";
    EXPECT_EQ(currentBoss->y, 488.0f);
}

// Kinds that reload sprite slots must release each slot right before loading it: 309 reloads five
// sheets in a fixed order, 307 three, 227 and 229 the staff-roll sheet, and 230 the hina sheet.
TEST_F(Factory, SlotsReloadedByTheFactoryAreReleasedFirst) {
    testing::internal::CaptureStdout();
    objectManager.CreateObject(0, 0, 309, 0, 0, 0, 0);
    std::string log = testing::internal::GetCapturedStdout();
    Events expected;
    // Builds the expected log of alternating release and load pairs in the order 309 loads its
    // sheets.
    for (const char* f : {"falilina", "asuka", "tubaki", "hina", "lusha"}) {
        expected.push_back("release");
        expected.push_back(std::string("load img/") + f + ".png");
    }
    EXPECT_EQ(SlotEvents(log), expected);

    testing::internal::CaptureStdout();
    objectManager.CreateObject(0, 0, 307, 0, 0, 0, 0);
    log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(SlotEvents(log), (Events{"release", "load img/lusha.png", "release", "load img/falilina.png",
                                       "release", "load img/hina.png"}));

    for (int32_t kind : {227, 229, 230}) {
        testing::internal::CaptureStdout();
        objectManager.CreateObject(0, 0, kind, 0, 0, 0, 0);
        log = testing::internal::GetCapturedStdout();
        // Of the three kinds, only 230 loads a different sheet.
        const char* file = kind == 230 ? "img/hina.png" : "img/system/exstaffroll.png";
        EXPECT_EQ(SlotEvents(log), (Events{"release", std::string("load ") + file})) << kind;
    }
}

}  // namespace
