// The object manager's passes: their order in a stage frame, the activation window, deletion, the
// respawn far from the player, walks that see what they spawn, and the two rings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/cPlayerBullet.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

using Passes = ObjectWorld;

// Shared call log for every test in this file; a test clears it just before the calls it checks,
// because setup calls such as SetPosition also write to it.
std::vector<std::string> passCalls;

// A stage object that writes down what the passes call on it.
class Recorder : public cEnemyObjectBase {
  public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    // Each override logs first and then calls the base, so the base behaviour, such as frame
    // counting, still runs while the order is recorded.
    void Update() override {
        passCalls.push_back(name_ + ".Update");
        cEnemyObjectBase::Update();
    }
    void Step() override {
        passCalls.push_back(name_ + ".Step");
        cEnemyObjectBase::Step();
    }
    void DrawFrame() override {
        passCalls.push_back(name_ + ".DrawFrame");
        cEnemyObjectBase::DrawFrame();
    }
    // Logged too, which is why Add leaves SetPosition entries that tests clear before running a
    // pass.
    void SetPosition(int32_t ix, int32_t iy) override {
        passCalls.push_back(name_ + ".SetPosition");
        cEnemyObjectBase::SetPosition(ix, iy);
    }

  private:
    std::string name_;
};

// Logs only and skips the base boss behaviour, so the boss adds exactly one entry per call to the
// sequence.
class RecordingBoss : public cBossBase {
  public:
    void Update() override { passCalls.push_back("boss.Update"); }
    void Collide() override { passCalls.push_back("boss.Collide"); }
};

// Places the object through SetPosition, sets its active flag directly and hands the pointer to
// the manager, which then keeps it in its object list.
Recorder* Add(const std::string& name, float x, float y, bool active) {
    auto* o = new Recorder(name);
    o->SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
    o->active = active;
    objectManager.AddObject(o);
    return o;
}

// The expected list shows one frame's order: every active object draws, then each updates, then
// the boss updates, then each steps, then the boss collides. The object at 3000 starts inactive,
// and its spawn point is 1000 from player.lastX, so it is neither drawn, updated, stepped nor
// reset.
TEST_F(Passes, StageFrameOrder) {
    Add("a", 100, 100, true);
    Add("b", 200, 100, true);
    Add("far", 3000, 100, false);
    player.lastX = 2000;  // the far object's spawn point is within the range: no respawn
    currentBoss = new RecordingBoss;
    stagePlay.bossPresent = 1;
    passCalls.clear();
    RunFrame();
    const std::vector<std::string> expected = {"a.DrawFrame", "b.DrawFrame", "a.Update", "b.Update",
                                               "boss.Update", "a.Step",      "b.Step",   "boss.Collide"};
    EXPECT_EQ(passCalls, expected)
        << "the far object neither draws, updates nor steps (nor respawns: player is near)";

    stagePlay.bossPresent = 0;
    passCalls.clear();
    // With no boss, UpdateObjects gives only the Update calls, and ResetObjects steps the active
    // objects.
    objectManager.UpdateObjects();
    objectManager.ResetObjects();
    EXPECT_EQ(passCalls, (std::vector<std::string>{"a.Update", "b.Update", "a.Step", "b.Step"}));

    // Either flag alone stops UpdateObjects from calling anything; it is cleared again so the next
    // flag is tested alone.
    for (uint8_t* flag : {&stagePlay.miss, &stagePlay.gameOver}) {
        *flag = 1;
        passCalls.clear();
        objectManager.UpdateObjects();
        EXPECT_TRUE(passCalls.empty());
        *flag = 0;
    }
}

// One activation case: the inputs, then the active state expected afterwards and whether the
// object should leave the list.
struct Window {
    float x, y;  // object position; the camera corner is (1000, 1000)
    bool wasActive;
    bool always;
    bool removeWhenFar;
    bool active, remove;  // expected
};

// With the camera at 1000, an inactive object starts for x in 780..2019 (1000-220 up to below
// 1000+1020) and y in 880..1719. An active object at x 2400 is 1400 away and stops; one at 2399
// stays on.
TEST_F(Passes, ActivationWindow) {
    gameCamera.x = 1000;
    gameCamera.y = 1000;
    const Window rows[] = {
        // Inactive objects start in cx-220 <= x < cx+1020, cy-120 <= y < cy+720.
        {780, 1000, false, false, false, true, false},
        {779, 1000, false, false, false, false, false},
        {2019, 1719, false, false, false, true, false},
        {2020, 1000, false, false, false, false, false},
        {1000, 880, false, false, false, true, false},
        {1000, 1720, false, false, false, false, false},
        {5000, 1000, false, false, true, false, false},  // never flagged while inactive
        // Active ones stop once |c - pos| reaches the range (1400) on either axis.
        {2399, 1000, true, false, false, true, false},
        {2400, 1000, true, false, false, false, false},
        {-400, 1000, true, false, true, false, true},
        {1000, 2400, true, false, true, false, true},
        {1000, 2399, true, false, true, true, false},
        // Always-active objects stay on, and leave when far if they should.
        {9000, 1000, false, true, false, true, false},
        {9000, 1000, false, true, true, true, true},
    };
    // Each row runs alone: the object is added, checked and then taken out again before the next
    // row.
    for (const Window& r : rows) {
        auto* o = new cEnemyObjectBase;
        o->SetPosition(static_cast<int32_t>(r.x), static_cast<int32_t>(r.y));
        o->active = r.wasActive;
        o->alwaysActive = r.always;
        o->removeWhenFar = r.removeWhenFar;
        objectManager.AddObject(o);
        const size_t before = objectManager.objects.size();
        objectManager.UpdateActivation();
        // A removed object has already left the list, so the test neither pops nor deletes it.
        if (r.remove) {
            EXPECT_EQ(objectManager.objects.size(), before - 1) << r.x << "," << r.y;
            continue;
        }
        ASSERT_EQ(objectManager.objects.size(), before) << r.x << "," << r.y;
        EXPECT_EQ(o->active, r.active) << r.x << "," << r.y;
        // Relies on the new object still being last; after pop_back the manager no longer holds
        // it, so the test deletes it.
        objectManager.objects.pop_back();
        delete o;
    }
}

// Flags two adjacent objects and the last one. The survivors 0, 3 and 4 keep their order, so
// removing index 1 does not skip the check on index 2.
TEST_F(Passes, FlaggedNeighboursAreBothDeleted) {
    for (int i = 0; i < 6; ++i) {
        Add(std::to_string(i), 100, 100, true);
    }
    objectManager.objects[1]->remove = 1;
    objectManager.objects[2]->remove = 1;
    objectManager.objects[5]->remove = 1;
    objectManager.UpdateActivation();
    ASSERT_EQ(objectManager.objects.size(), 3u);
    passCalls.clear();
    objectManager.UpdateObjects();
    EXPECT_EQ(passCalls, (std::vector<std::string>{"0.Update", "3.Update", "4.Update"}));
}

TEST_F(Passes, RespawnBeyondTheActivityRange) {
    // The respawn below restores exactly these creation values: x 1000, y 300, dir 1, vx 2, param3
    // 30 and frame 0.
    objectManager.CreateObject(1000, 300, 1, 1, 2.0f, 30, 0);
    cEnemyObjectBase* o = Last();
    o->x = 1234;
    o->y = 50;
    o->dir = 5;
    o->vx = -7;
    o->param3 = 99;
    o->frame = 77;

    // 2400 - 1000 = 1400 is not beyond the range, so only a distance over 1400 resets the object.
    player.lastX = 2400;  // exactly 1400 away: kept
    objectManager.ResetObjects();
    EXPECT_EQ(o->x, 1234.0f);
    EXPECT_EQ(o->frame, 77);

    // 2401 - 1000 = 1401, just beyond the range: every changed field goes back to its creation
    // value.
    player.lastX = 2401;
    objectManager.ResetObjects();
    EXPECT_EQ(o->x, 1000.0f);
    EXPECT_EQ(o->y, 300.0f);
    EXPECT_EQ(o->dir, 1);
    EXPECT_EQ(o->vx, 2.0f);
    EXPECT_EQ(o->param3, 30);
    EXPECT_EQ(o->frame, 0);

    // The other side, and an active object is stepped instead of reset.
    o->x = 5;
    // 1000 - (-401) = 1401, so the far side counts too. An active object is not reset at that
    // distance.
    player.lastX = -401;
    o->active = 1;
    objectManager.ResetObjects();
    EXPECT_EQ(o->x, 5.0f);
    o->active = 0;
    objectManager.ResetObjects();
    EXPECT_EQ(o->x, 1000.0f);
}

// SetPosition records 100 as spawnY but places the object at 80 when halfHeight is 40. The
// respawn, triggered here by a distance of 4500, applies the same adjustment instead of copying
// spawnY into y.
TEST_F(Passes, TallObjectRespawnsOnTheSameFloor) {
    auto* o = new cEnemyObjectBase;
    o->halfHeight = 40;
    o->SetPosition(500, 100);
    objectManager.AddObject(o);
    EXPECT_EQ(o->y, 80.0f);
    EXPECT_EQ(o->spawnY, 100.0f);
    player.lastX = 5000;
    objectManager.ResetObjects();
    EXPECT_EQ(o->y, 80.0f);
}

// An object that spawns a child the first time it updates.
class Spawner : public Recorder {
  public:
    using Recorder::Recorder;
    // Spawns on the first call only. The child is only always-active, never activated by a pass,
    // yet the same walk still updates it. The shot goes into the player-shot pool at once.
    void Move() override {
        if (!spawned_) {
            spawned_ = true;
            auto* child = new Recorder("child");
            child->alwaysActive = 1;
            objectManager.AddObject(child);
            objectManager.CreatePlayerBullet(x, y, 0, 0, 0, 0);
        }
    }

  private:
    bool spawned_ = false;
};

TEST_F(Passes, ObjectsSpawnedDuringAWalkAreVisitedByIt) {
    auto* s = new Spawner("spawner");
    s->active = 1;
    objectManager.AddObject(s);
    passCalls.clear();
    objectManager.UpdateObjects();
    EXPECT_EQ(passCalls, (std::vector<std::string>{"spawner.Update", "child.Update"}));
    // Slot 1 because the shot ring never uses slot 0.
    EXPECT_EQ(objectManager.playerBullets[1]->active, 1) << "the shot is in its pool before the pass ends";
}

// With the camera at 0, effects stay on for -120 <= x < 920 and -120 <= y < 720. Effects 1 and 2
// fall inside; 920 and -121 fall outside. The update and reset passes leave effect frames alone,
// and only drawing advances an active one.
TEST_F(Passes, EffectsStopOutsideTheirWindowAndMoveOnlyWhenDrawn) {
    gameCamera.x = 0;
    gameCamera.y = 0;
    objectManager.CreateEffect(-120, -120, 53, 0, 0);
    objectManager.CreateEffect(919, 719, 53, 0, 0);
    objectManager.CreateEffect(920, 300, 53, 0, 0);
    objectManager.CreateEffect(300, -121, 53, 0, 0);
    objectManager.UpdateActivation();
    EXPECT_EQ(objectManager.effects[1]->active, 1);
    EXPECT_EQ(objectManager.effects[2]->active, 1);
    EXPECT_EQ(objectManager.effects[3]->active, 0);
    EXPECT_EQ(objectManager.effects[4]->active, 0);

    objectManager.UpdateObjects();
    objectManager.ResetObjects();
    EXPECT_EQ(objectManager.effects[1]->frame, 0);
    objectManager.DrawObjects();
    EXPECT_EQ(objectManager.effects[1]->frame, 1);
    EXPECT_EQ(objectManager.effects[3]->frame, 0);
}

TEST_F(Passes, EffectRingWrapsInPlace) {
    // There are 600 slots. The first effect lands in slot 1 and the 600th in slot 0, leaving
    // effectIndex at 0. So effectIndex holds the last slot used, and the next effect goes to slot
    // 1.
    for (int i = 0; i < 600; ++i) objectManager.CreateEffect(static_cast<float>(i), 0, 1, 0, 0);
    EXPECT_EQ(objectManager.effectIndex, 0);
    EXPECT_EQ(objectManager.effects[1]->x, 0.0f) << "the first effect went to slot 1";
    EXPECT_EQ(objectManager.effects[0]->x, 599.0f);
    // Fractional coordinates are truncated, and the last argument sets both angle and spin. The
    // reused slot also has its alpha and frame reset.
    objectManager.CreateEffect(12.9f, 7.5f, 9, 4, 1000);
    cEffectObjectBase* e = objectManager.effects[1];
    EXPECT_EQ(objectManager.effectIndex, 1);
    EXPECT_EQ(e->kind, 9);
    EXPECT_EQ(e->x, 12.0f);  // whole pixels
    EXPECT_EQ(e->y, 7.0f);
    EXPECT_EQ(e->subKind, 4);
    EXPECT_EQ(e->angle, 1000);
    EXPECT_EQ(e->spin, 1000);
    EXPECT_EQ(e->alpha, 255);
    EXPECT_EQ(e->frame, 0);
}

// Slot 0 holds the pool defaults but is never handed out. Shots 1 to 79 fill slots 1 to 79, and
// the 80th wraps to slot 1.
TEST_F(Passes, ShotRingSkipsSlotZero) {
    cPlayerBullet* zero = objectManager.playerBullets[0];
    EXPECT_EQ(zero->radius, 8);
    EXPECT_EQ(zero->damage, 1);
    EXPECT_EQ(zero->hitsLeft, 1);
    EXPECT_EQ(zero->alpha, 255);
    for (int i = 1; i <= 79; ++i) objectManager.CreatePlayerBullet(static_cast<float>(i), 0, 12, 12, 0, 0);
    EXPECT_EQ(objectManager.playerBullets[79]->x, 79.0f);
    objectManager.CreatePlayerBullet(500, 0, 12, 12, 0, 0);
    EXPECT_EQ(objectManager.playerBullets[1]->x, 500.0f) << "the 80th shot reuses slot 1";
    EXPECT_EQ(zero->active, 0);
}

TEST_F(Passes, ShotDefaultsByKind) {
    // The slot is dirtied first to show that creation overwrites damage, spin and alpha.
    cPlayerBullet* b = objectManager.playerBullets[1];
    b->damage = 9;
    b->spin = 1234;
    b->alpha = 17;
    objectManager.CreatePlayerBullet(10, 20, 12, 12, 300, 4);
    // Nothing of the slot's last shot carries over: the pool's defaults, then the kind's own.
    EXPECT_EQ(b->damage, 1);
    EXPECT_EQ(b->spin, 0);
    EXPECT_EQ(b->alpha, 255);
    EXPECT_EQ(b->radius, 20);
    EXPECT_EQ(b->startX, 10.0f);
    EXPECT_EQ(b->param, 4);

    // Here the last argument becomes vx. Another kind gives two hits, and the kind passed as 14
    // takes vx from the player's vx, negated at anim 7.
    objectManager.CreatePlayerBullet(0, 0, 1, 1, 0, 6);
    EXPECT_EQ(objectManager.playerBullets[2]->vx, 6.0f);
    EXPECT_EQ(objectManager.playerBullets[2]->damage, 1);
    objectManager.CreatePlayerBullet(0, 0, 4, 4, 0, 0);
    EXPECT_EQ(objectManager.playerBullets[3]->hitsLeft, 2);
    player.vx = 1.5f;
    player.anim = 7;  // facing left
    objectManager.CreatePlayerBullet(0, 0, 14, 14, 0, 0);
    EXPECT_EQ(objectManager.playerBullets[4]->vx, -1.5f);
    EXPECT_EQ(objectManager.playerBullets[4]->vy, -9.0f);
    EXPECT_EQ(objectManager.playerBullets[4]->damage, 5);
    // At anim 18 the same kind uses three times the player's vx: 1.5 × 3 = 4.5.
    player.anim = 18;
    objectManager.CreatePlayerBullet(0, 0, 14, 14, 0, 0);
    EXPECT_EQ(objectManager.playerBullets[5]->vx, 4.5f);
    objectManager.playerBullets[6]->crawlDir = 6;
    objectManager.CreatePlayerBullet(0, 0, 15, 15, 0, 3);
    EXPECT_EQ(objectManager.playerBullets[6]->crawlDir, 0);
    EXPECT_EQ(objectManager.playerBullets[6]->vx, 3.0f);
}

// UpdateObjects advances only live shots: slot 1 moves to frame 1 while the unused slot 2 stays at
// 0.
TEST_F(Passes, ShotsRunInTheUpdateAndDrawPasses) {
    objectManager.CreatePlayerBullet(0, 0, 12, 12, 0, 0);
    objectManager.UpdateObjects();
    EXPECT_EQ(objectManager.playerBullets[1]->frame, 1);
    EXPECT_EQ(objectManager.playerBullets[2]->frame, 0);
}

}  // namespace

namespace {

TEST(GameRandom, RepeatsTheSameSequenceFromSeedOne) {
    // Seeding with 1 must always replay the same values, so this sequence is fixed.
    GameRandom::Seed(1);
    const int32_t first[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int32_t v : first) EXPECT_EQ(GameRandom::Next(), v);
    // lo starts at the top of the range and hi at the bottom, so the first draw moves both; 100000
    // draws must reach both 0 and 32767.
    int32_t lo = 32767, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        const int32_t v = GameRandom::Next();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 32767);
}

}  // namespace
