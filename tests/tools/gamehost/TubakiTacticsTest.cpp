// What the fight player is told of Tubaki's fights, against the game itself on a stage of its own (a
// long floor): every drill of both rows breaks out at a place and on a frame foreseen thirty frames
// before, inside the foreseen box, and the foreseen boxes are just those drills; the rabbits she
// throws, the hopping one, the armour and a bat go where their paths say over the player's horizon;
// the slow shot and the out-moving shot are held off by their reach with room to spare, and a spike
// of the ice row by just less than where it stands from her on the floor (it rises away unfelt); the rabbit
// walking by her is struck at while the boss idles and the boss as soon as a pattern runs. For the
// rematch: it is kept away from only while a pattern lets things out; a spark crawling the floor, up
// a wall, over it and down again is where its course says on every frame, for either hand; and the
// push the player forecasts for an out-moving shot is the push the shot gives her, frame by frame, as
// it homes in from afar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/bossparts/Tubaki_Drill.h"
#include "game/talk/cTalkSystem.h"
#include "tests/support/StageHarness.h"
#include "tools/gamehost/FightPlayer.h"
#include "tools/gamehost/TubakiTactics.h"

namespace {

using gamehost::FightPlayer;
using gamehost::TubakiTactics;
using testsupport::StageHarness;

class TubakiTacticsTest : public ::testing::Test {
  protected:
    static constexpr float kFloorTop = 360.0f;  // the top of the floor's cells (the eleventh row)
    static constexpr float kStandY = kFloorTop - 30.0f;
    static constexpr int kLead = 30;  // frames ahead the drills are checked

    void SetUp() override {
        std::vector<std::string> rows(12, std::string(60, ' '));
        rows[9][2] = StageHarness::kStart;
        rows[10] = std::string(60, StageHarness::kSolid);
        rows[11] = std::string(60, StageHarness::kSolid);
        rows_ = rows;
        harness_.Load(rows);
        stageServices.playSe = [](const char*) {};
        stageServices.playVoice = [](const char*) {};
        stageServices.queueQuad = [](const StageQuad&) {};
    }
    void TearDown() override {
        delete currentBoss;
        currentBoss = nullptr;
        talkSystem = cTalkSystem{};
        stagePlay.eventLock = 0;
        stagePlay.bossPresent = 0;
    }

    Boss_Tubaki* Spawn(float x) {
        auto* b = new Boss_Tubaki;
        b->SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(kStandY));
        b->onGround = 1;
        delete currentBoss;  // one boss at a time, as the factory keeps it
        currentBoss = b;
        return b;
    }
    static void PlayerAt(float x) {
        player.x = player.lastX = x;
        player.y = player.lastY = kStandY;
    }
    // The object made last.
    static const cEnemyObjectBase* Last() { return objectManager.objects.back(); }

    // The stage afresh, without objects.
    void Fresh() {
        ClearStageObjects();
        harness_.Load(rows_);
    }

    StageHarness harness_;
    std::vector<std::string> rows_;
};

TEST_F(TubakiTacticsTest, EveryDrillBreaksOutWhereAndWhenItWasForeseen) {
    struct Row {
        int32_t state, pattern, end;
    };
    for (const Row& row : {Row{3, 4, 361}, Row{5, 2, 281}}) {
        SCOPED_TRACE(row.state);
        Boss_Tubaki* b = Spawn(1200.0f);
        PlayerAt(700.0f);
        b->state = b->prevState = row.state;
        b->pattern = b->lastPattern = row.pattern;
        b->frame = 0;
        const TubakiTactics tactics(b, Boss_Tubaki::kKind);
        // By pattern frame: the boxes foreseen kLead frames before to start hurting then.
        std::map<int32_t, std::vector<FightPlayer::Foreseen>> foreseen;
        int32_t drills = 0;
        for (int32_t f = 1; f <= row.end; ++f) {
            std::vector<FightPlayer::Foreseen> boxes;
            tactics.Foresee(&boxes);
            for (const FightPlayer::Foreseen& box : boxes) {
                EXPECT_GE(box.to, box.from);
                if (box.from == kLead) foreseen[b->frame + kLead].push_back(box);
            }
            const size_t before = objectManager.objects.size();
            b->Update();
            b->Collide();
            std::vector<FightPlayer::Foreseen>& due = foreseen[f];
            for (size_t i = before; i < objectManager.objects.size(); ++i) {
                const cEnemyObjectBase* o = objectManager.objects[i];
                if (o->kind != Tubaki_Drill::kKind) continue;
                ++drills;
                bool found = false;
                for (auto it = due.begin(); it != due.end() && !found; ++it) {
                    if (std::fabs((it->left + it->right) / 2.0f - o->x) > 0.5f) continue;
                    found = true;
                    // She is hurt when her box meets the drill's while her centre is at its height.
                    EXPECT_NEAR(it->left, o->boxLeft - static_cast<float>(player.halfWidth), 0.5f) << f;
                    EXPECT_NEAR(it->right, o->boxRight + static_cast<float>(player.halfWidth), 0.5f) << f;
                    EXPECT_NEAR(it->top, o->boxTop, 3.5f) << f;
                    EXPECT_NEAR(it->bottom, o->boxBottom, 3.5f) << f;
                    EXPECT_GE(it->to - it->from, 20) << "it stands twenty frames";
                    due.erase(it);
                }
                EXPECT_TRUE(found) << "the drill at " << o->x << " on frame " << f << " was not foreseen";
            }
            EXPECT_TRUE(due.empty()) << due.size() << " drills foreseen for frame " << f << " did not come";
        }
        EXPECT_EQ(drills, 80) << "both rows of forty";
        ClearStageObjects();
    }
}

TEST_F(TubakiTacticsTest, WhatSheLetsOutGoesWhereItsPathSays) {
    struct Case {
        const char* name;
        int32_t kind;  // as made by the factory
        float x, y, speed;
        int32_t p3, p4 = 0;
        int settle = 0;  // frames it is left to itself before its path is asked for
    };
    const Case cases[] = {
        {"a thrown rabbit", 1, 500.0f, 300.0f, -2.0f, 11},
        {"a thrown black rabbit", 2, 500.0f, 300.0f, 3.0f, 11},
        {"a hopping rabbit", 4, 500.0f, 300.0f, -1.0f, 0},
        {"the armour", ObjectKinds::kTubakiArmor, 500.0f, 300.0f, 2.0f, 0},
        {"a bat", ObjectKinds::kKoumori, 500.0f, 250.0f, 5.0f, 0},
        // The rematch's: the yellow, blue and green rabbits, a maid, and ghosts.
        {"a yellow rabbit", 9, 500.0f, 300.0f, -2.0f, 11},
        {"a blue rabbit", 6, 500.0f, 300.0f, 2.5f, 0},
        {"a green rabbit", 8, 500.0f, 300.0f, -1.5f, 0},
        {"a big ball rabbit", 10, 500.0f, 250.0f, 1.5f, 11},
        {"a maid", ObjectKinds::kMeidosan, 500.0f, 250.0f, -2.0f, 0, 2},
        {"a ghost on its wave", ObjectKinds::kGorstUsagi, 500.0f, 200.0f, 3.0f, 0, 1},
        {"a ghost flying straight", ObjectKinds::kGorstUsagi, 500.0f, 200.0f, 3.0f, 40000, 0},
        // It hangs for 120 frames, then aims at her for 60 and thrusts: asked in the middle of its aim.
        {"the maids' sword", ObjectKinds::kOkimonoSword, 400.0f, 250.0f, 0.0f, 0, 2, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness_.Place(200, static_cast<int32_t>(kStandY));
        // What walks into her here must not end the play that moves it.
        player.invincible = 1;
        harness_.Run(30);
        ASSERT_TRUE(player.onGround);
        ASSERT_EQ(player.lastY, kStandY);
        // The floor's top as the fight player takes it, from where she stands; no walls near.
        const FightPlayer::Surroundings around{player.lastY + static_cast<float>(player.halfHeight), 0.0f,
                                               60.0f * 40.0f};
        objectManager.CreateObject(c.x, c.y, c.kind, 0, c.speed, c.p3, c.p4);
        const cEnemyObjectBase* o = Last();
        harness_.Run(c.settle);
        std::vector<std::pair<float, float>> path;
        ASSERT_TRUE(TubakiTactics::Path(*o, around, &path));
        ASSERT_EQ(path.size(), static_cast<size_t>(FightPlayer::kHorizon));
        bool moved = false;
        for (int t = 0; t < FightPlayer::kHorizon; ++t) {
            harness_.Frame();
            ASSERT_FALSE(o->remove) << t;
            EXPECT_NEAR(path[static_cast<size_t>(t)].first, o->x, 1.0f) << "frame " << t + 1;
            EXPECT_NEAR(path[static_cast<size_t>(t)].second, o->y, 1.0f) << "frame " << t + 1;
            moved = moved || std::fabs(o->x - c.x) > 20.0f;
        }
        EXPECT_TRUE(moved);
        EXPECT_EQ(stagePlay.miss, 0);
        Fresh();
    }
}

TEST_F(TubakiTacticsTest, TheReachesAreTheFieldsWithRoomAndTheIceSpikesJustMissHerStanding) {
    const std::pair<int32_t, float> cases[] = {
        {ObjectKinds::kEnemyBulletSlow, 70.0f},
        {ObjectKinds::kEnemyBulletOutMove, 70.0f},
        {ObjectKinds::kEnemyBullet, 0.0f},
        {ObjectKinds::kKoumori, 0.0f},
    };
    for (const auto& [kind, reach] : cases) {
        objectManager.CreateObject(600.0f, 300.0f, kind, 1, 2.0f, 0, 0);
        EXPECT_EQ(TubakiTactics::Reach(*Last()), reach) << kind;
    }
    Fresh();
    // A spike of the ice row breaking out right over her as she stands: it rises away unfelt, and
    // the reach the player keeps from a waiting one lies between what hurts her and where she stands.
    harness_.Run(30);
    ASSERT_TRUE(player.onGround);
    player.invincible = 0;
    const int32_t life = player.life;
    objectManager.CreateObject(player.lastX, static_cast<float>(mapBase.height) - 160.0f,
                               ObjectKinds::kEnemyBulletIceTubaki02, 0, 0.0f, 0, 0);
    const cEnemyObjectBase* spike = Last();
    const float below = player.lastY - spike->y;
    const float waiting = TubakiTactics::Reach(*spike);
    EXPECT_GT(waiting, static_cast<float>(player.hurtRadius + spike->hitRadius));
    EXPECT_LT(waiting, below);
    harness_.Run(40);
    EXPECT_EQ(player.life, life);
    EXPECT_EQ(stagePlay.miss, 0);
    EXPECT_LT(spike->y, player.lastY - 100.0f) << "it rose away";
    EXPECT_GT(TubakiTactics::Reach(*spike), waiting) << "a rising one is kept further from";
    Fresh();
}

TEST_F(TubakiTacticsTest, ARabbitByHerIsStruckWhileTheBossIdlesAndTheBossOnceAPatternRuns) {
    Boss_Tubaki* b = Spawn(1200.0f);
    b->state = b->prevState = 3;
    PlayerAt(600.0f);
    objectManager.CreateObject(680.0f, kStandY, 1, 0, -1.0f, 0, 0);
    objectManager.CreateObject(1000.0f, kStandY, 2, 0, -1.0f, 0, 0);
    const TubakiTactics tactics(b, Boss_Tubaki::kKind);
    struct Case {
        int32_t pattern, frame;
        bool risky;
        float targetX;
    };
    // The first pattern's fire comes at its frame 100: she keeps away from 30 frames before it.
    for (const Case& c :
         {Case{0, 10, false, 680.0f}, Case{1, 60, false, 680.0f}, Case{1, 70, true, 1200.0f}}) {
        b->pattern = c.pattern;
        b->frame = c.frame;
        EXPECT_EQ(tactics.Risky(), c.risky) << c.pattern << " " << c.frame;
        float x = 0.0f, y = 0.0f;
        ASSERT_TRUE(tactics.Target(&x, &y));
        EXPECT_EQ(x, c.targetX) << c.pattern << " " << c.frame;
    }
    ClearStageObjects();
}

TEST_F(TubakiTacticsTest, TheRematchIsKeptAwayFromOnlyWhileAPatternLetsThingsOut) {
    Boss_Tubaki02 boss;
    const TubakiTactics tactics(&boss, Boss_Tubaki02::kKind);
    struct Case {
        int32_t state, pattern, frame;
        bool risky;
    };
    const Case cases[] = {
        {3, 0, 70, false},                                          // the idle walk
        {3, 5, 40, false},  {3, 5, 60, true},  {3, 5, 95, false},   // the out-moving shot, out at 80
        {3, 2, 60, false},  {3, 2, 80, true},  {3, 2, 320, true},   // the thunder closes in to its end
        {5, 3, 69, false},  {5, 3, 105, true}, {5, 3, 115, false},  // the maids, at 100
        {7, 1, 100, true},  {7, 1, 145, true}, {7, 1, 155, false},  // the cross shots, 100 to 140
        {4, 1, 100, false},                                         // the refill between phases
    };
    for (const Case& c : cases) {
        boss.state = c.state;
        boss.pattern = c.pattern;
        boss.frame = c.frame;
        EXPECT_EQ(tactics.Risky(), c.risky) << c.state << " " << c.pattern << " " << c.frame;
    }
}

TEST_F(TubakiTacticsTest, ASparkCrawlsWhereItsCourseSays) {
    // A wall five cells high and two wide in the floor's way.
    std::vector<std::string> rows = rows_;
    for (int r = 5; r <= 9; ++r) rows[static_cast<size_t>(r)].replace(30, 2, 2, StageHarness::kSolid);
    struct Case {
        const char* name;
        float x;
        int32_t hand;  // 0: runs right along the floor, 1: left
    };
    const Case cases[] = {{"from the left, right-handed", 900.0f, 0},
                          {"from the right, left-handed", 1660.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStageObjects();
        harness_.Load(rows);
        // She stands behind where it starts, out of its way, and the view with her keeps it.
        harness_.Place(static_cast<int32_t>(c.hand == 0 ? c.x - 200.0f : c.x + 200.0f),
                       static_cast<int32_t>(kStandY));
        player.invincible = 1;
        harness_.Run(30);
        Boss_Tubaki02 boss;
        const TubakiTactics tactics(&boss, Boss_Tubaki02::kKind);
        objectManager.CreateObject(c.x, 200.0f, ObjectKinds::kEnemyBullet, 14, 6.0f, c.hand, 560);
        const cEnemyObjectBase* spark = Last();
        std::vector<std::pair<float, float>> first;
        ASSERT_TRUE(tactics.CrawlPath(*spark, &first));
        ASSERT_EQ(first.size(), static_cast<size_t>(FightPlayer::kHorizon));
        float low = spark->y, high = spark->y, left = spark->x, right = spark->x;
        for (int t = 0; t < 160; ++t) {
            std::vector<std::pair<float, float>> path;
            ASSERT_TRUE(tactics.CrawlPath(*spark, &path));
            harness_.Frame();
            ASSERT_FALSE(spark->remove) << t;
            EXPECT_EQ(path.front(), std::make_pair(spark->x, spark->y)) << "frame " << t + 1;
            if (t < FightPlayer::kHorizon) {
                EXPECT_EQ(first[static_cast<size_t>(t)], std::make_pair(spark->x, spark->y))
                    << "frame " << t + 1;
            }
            low = std::max(low, spark->y);
            high = std::min(high, spark->y);
            left = std::min(left, spark->x);
            right = std::max(right, spark->x);
        }
        // It fell to the floor, ran along it to the wall, climbed the wall and crossed its top.
        EXPECT_GT(low, kFloorTop - 20.0f);
        EXPECT_LT(high, kFloorTop - 5.0f * 40.0f);
        EXPECT_GT(right - left, 200.0f);
    }
    // A shot that flies straight is left to the other paths.
    Boss_Tubaki02 boss;
    const TubakiTactics tactics(&boss, Boss_Tubaki02::kKind);
    objectManager.CreateObject(600.0f, 200.0f, ObjectKinds::kEnemyBullet, 1, 6.0f, 0, 0);
    std::vector<std::pair<float, float>> path;
    EXPECT_FALSE(tactics.CrawlPath(*Last(), &path));
    ClearStageObjects();
    harness_.Load(rows_);
}

TEST_F(TubakiTacticsTest, TheOutMovingShotPushesHerAsForeseen) {
    Boss_Tubaki02 boss;
    const TubakiTactics tactics(&boss, Boss_Tubaki02::kKind);
    harness_.Run(5);
    player.invincible = 1;
    // She is held in the air where the shot comes for her from afar, heading away from her at first.
    const float x = 800.0f, y = 200.0f;
    objectManager.CreateObject(x + 150.0f, y + 40.0f, ObjectKinds::kEnemyBulletOutMove, 0, 1.4f, 0, 0);
    const FightPlayer::Push push = tactics.StartPush();
    ASSERT_TRUE(push);
    int pushed = 0;
    for (int t = 0; t < 200; ++t) {
        player.x = player.lastX = x;
        player.y = player.lastY = y;
        player.vx = player.vy = 0.0f;
        player.onGround = 0;
        float vx = 0.0f, vy = 0.0f;
        const bool says = push(x, y, &vx, &vy);
        harness_.Frame();
        // Her own frame in the air leaves her sideways speed as it was: all of it is the push.
        EXPECT_NEAR(player.vx, vx, 1.0e-4f) << "frame " << t + 1;
        const bool moved = vx != 0.0f || vy != 0.0f;
        EXPECT_EQ(says, moved) << "frame " << t + 1;
        if (moved) ++pushed;
    }
    EXPECT_GT(pushed, 100) << "it reached her and kept pushing";
    EXPECT_LT(pushed, 200) << "not from the start";
    ClearStageObjects();
    Fresh();
}

}  // namespace
