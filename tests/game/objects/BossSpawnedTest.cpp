// What the bosses release: the bat that keeps the heading of its first two frames, and the crystal
// that only the staff's great swing breaks, with its two turret modes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/VelaMath.h"
#include "game/core/cPlayerBullet.h"
#include "game/objects/bossparts/Koumori.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

class Spawned : public ObjectWorld {
  protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        mapBase.width = 100000;
        mapBase.height = 100000;
        sounds_.clear();
        stageServices.playSe = [](const char* f) { sounds_.push_back(f); };
    }

    static cEnemyObjectBase* Make(int32_t kind, float x, float y, int32_t p1 = 0, float p2 = 0.0f,
                                  int32_t p3 = 0, int32_t p4 = 0) {
        objectManager.CreateObject(x, y, kind, p1, p2, p3, p4);
        return Last();
    }

    static void Tick(cEnemyObjectBase* o) {
        o->Update();
        o->Step();
    }

    // An empty stage again, inside one test.
    static void Fresh() {
        Reset();
        objectManager.BuildPlayerBulletPool();
        objectManager.BuildEffectPool();
        mapBase.width = 100000;
        mapBase.height = 100000;
        sounds_.clear();
        Drawn().clear();
    }

    static void PlayerAt(float x, float y) {
        player.x = player.lastX = x;
        player.y = player.lastY = y;
    }

    // A live player shot of a kind at (x, y), with the hit radius and damage the kind gives it.
    static cPlayerBullet* ShotAt(int32_t kind, float x, float y, int32_t radius, int32_t damage) {
        objectManager.CreatePlayerBullet(x, y, kind, kind, 0, 0);
        cPlayerBullet* shot = objectManager.playerBullets[objectManager.bulletIndex];
        shot->x = x;
        shot->y = y;
        shot->radius = radius;
        shot->damage = damage;
        return shot;
    }
    static cPlayerBullet* GreatSwingAt(float x, float y) {
        return ShotAt(cPlayerBullet::kGreatSwing, x, y, 30, 12);
    }

    static int Count(const std::string& sound) {
        int n = 0;
        for (const std::string& s : sounds_) n += s == sound;
        return n;
    }
    static int CountShots(int32_t kind, int32_t pattern) {
        int n = 0;
        for (auto* o : objectManager.objects) n += o->kind == kind && o->dir == pattern;
        return n;
    }

    static inline std::vector<std::string> sounds_;
};

// ---- The kinds ----

TEST_F(Spawned, EachKindMakesItsObject) {
    struct KindCase {
        int32_t kind;
        float hp, coins;
        int32_t radius, halfWidth, halfHeight;
        int32_t harmful, bounceTop, killable, stompable, always, far;
        float maxFall;
    };
    const KindCase cases[] = {
        {408, 1, 1, 20, 20, 14, 1, 1, 1, 1, 1, 0, 0.0f},
        {417, 999, 1, 40, 40, 80, 0, 0, 1, 0, 1, 1, 8.0f},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        cEnemyObjectBase* o = Make(c.kind, 1000.0f, 1000.0f, 0, 3.0f, 4096, 0);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->kind, c.kind);
        EXPECT_EQ(o->hp, c.hp);
        EXPECT_EQ(o->coins, c.coins);
        EXPECT_EQ(o->hitRadius, c.radius);
        EXPECT_EQ(o->halfWidth, c.halfWidth);
        EXPECT_EQ(o->halfHeight, c.halfHeight);
        EXPECT_EQ(o->harmful, c.harmful);
        EXPECT_EQ(o->bounceTop, c.bounceTop);
        EXPECT_EQ(o->killable, c.killable);
        EXPECT_EQ(o->stompable, c.stompable);
        EXPECT_EQ(o->alwaysActive, c.always);
        EXPECT_EQ(o->removeWhenFar, c.far);
        EXPECT_EQ(o->maxFall, c.maxFall);
        EXPECT_EQ(o->carriesMagic, 0);
        EXPECT_EQ(o->dir, 0);
        EXPECT_EQ(o->look, 0);
    }
}

// ---- The bat ----

TEST_F(Spawned, BatKeepsTheHeadingOfItsFirstTwoFrames) {
    PlayerAt(1000.0f, 500.0f);
    cEnemyObjectBase* bat = Make(408, 100.0f, 500.0f, 0, 5.0f);
    Tick(bat);
    EXPECT_EQ(bat->angle, 0) << "she is straight to the right";
    // She moves before its second frame: the bat aims once more.
    PlayerAt(bat->x + 300.0f, bat->y + 300.0f);
    Tick(bat);
    const int32_t heading = bat->angle;
    const float x2 = bat->x;
    const float y2 = bat->y;
    EXPECT_EQ(heading, VelaMath::Atan2(300.0f, 300.0f)) << "aimed from where it stood in frame 2";
    // From the third frame on it never turns, wherever she goes.
    for (float herX : {0.0f, 2000.0f, -500.0f}) {
        PlayerAt(herX, -1000.0f);
        for (int i = 0; i < 20; ++i) Tick(bat);
        EXPECT_EQ(bat->angle, heading);
    }
    // Down and to the right at 45 degrees all along.
    EXPECT_GT(bat->x - x2, 100.0f);
    EXPECT_NEAR(bat->y - y2, bat->x - x2, 0.05f);
}

TEST_F(Spawned, BatSpeedsUpByATenthToItsTopSpeed) {
    PlayerAt(5000.0f, 500.0f);
    auto* bat = static_cast<Koumori*>(Make(408, 100.0f, 500.0f, 0, 0.25f));
    // 0.1, 0.2, 0.3 and then no more: the last step passes the top speed by less than a step.
    const float expectedX[] = {100.1f, 100.3f, 100.6f, 100.9f, 101.2f};
    for (float x : expectedX) {
        Tick(bat);
        EXPECT_NEAR(bat->x, x, 1e-3f);
    }
    EXPECT_NEAR(bat->speed, 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(bat->y, 500.0f);
}

TEST_F(Spawned, BatBeatsItsWingsTwiceAsFastFacingItsFlight) {
    struct DrawCase {
        float herDx;  // she is to the right (+) or left (-) of it when it aims
        float u0;     // first cell of the row it draws
    };
    for (const DrawCase& c : {DrawCase{400.0f, 732.0f}, DrawCase{-400.0f, 560.0f}}) {
        SCOPED_TRACE(c.herDx);
        Fresh();
        gameCamera.x = 40.0f;
        gameCamera.y = 10.0f;
        PlayerAt(1000.0f + c.herDx, 500.0f);
        cEnemyObjectBase* bat = Make(408, 1000.0f, 500.0f, 0, 2.0f);
        Tick(bat);
        // The count goes up by two a draw and wraps at 36: draw k shows cell (2k mod 36) / 9.
        const int expectedCell[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0};
        for (int k = 1; k <= 19; ++k) bat->DrawFrame();
        ASSERT_EQ(Drawn().size(), 19u);
        for (int k = 1; k <= 19; ++k) {
            const StageQuad& q = Drawn()[k - 1];
            EXPECT_EQ(q.slot, 12);
            EXPECT_EQ(q.src.x, c.u0 + 43.0f * static_cast<float>(expectedCell[k - 1])) << "draw " << k;
            EXPECT_EQ(q.src.y, 0.0f);
            EXPECT_EQ(q.src.w, 43.0f);
            EXPECT_EQ(q.src.h, 33.0f);
        }
        const StageQuad& q = Drawn().back();
        EXPECT_FLOAT_EQ(q.dst.x, bat->x - 21.0f - 40.0f);
        EXPECT_FLOAT_EQ(q.dst.y, bat->y - 16.0f - 10.0f);
        EXPECT_EQ(q.dst.w, 43.0f);
        EXPECT_EQ(q.dst.h, 33.0f);
    }
}

// ---- The crystal ----

TEST_F(Spawned, CrystalBreaksOnlyByAGreatSwingCloserThan90) {
    struct SwingCase {
        float dx, dy;
        bool breaks;
    };
    const SwingCase cases[] = {
        {89.9f, 0.0f, true}, {90.0f, 0.0f, false}, {0.0f, -89.9f, true}, {-90.0f, 0.0f, false},
        {63.5f, 63.5f, true},  // 89.80 away
        {63.7f, 63.7f, false},  // 90.09 away
    };
    for (const SwingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        Fresh();
        PlayerAt(0.0f, 0.0f);
        cEnemyObjectBase* crystal = Make(417, 1000.0f, 1000.0f);
        cPlayerBullet* swing = GreatSwingAt(crystal->x + c.dx, crystal->y + c.dy);
        crystal->Step();
        EXPECT_EQ(crystal->remove, c.breaks ? 1 : 0);
        EXPECT_EQ(stagePlay.hitStopFrames, c.breaks ? 11 : 0);
        EXPECT_EQ(gameCamera.shakeFrames, c.breaks ? 5 : 0);
        EXPECT_EQ(gameCamera.shakeAmount, c.breaks ? 3.0f : 0.0f);
        EXPECT_EQ(Count("SE/bossbrake.wav"), c.breaks ? 1 : 0);
        EXPECT_EQ(ActiveEffects(10), c.breaks ? 1 : 0);
        EXPECT_EQ(crystal->hp, 999.0f) << "out of the swing's own reach of 70";
        EXPECT_EQ(swing->active, 1) << "the swing is not used up";
    }
}

TEST_F(Spawned, OtherShotsOnlyWearTheCrystalDown) {
    struct ShotCase {
        int32_t kind;
        int32_t radius, damage;
    };
    const ShotCase cases[] = {{cPlayerBullet::kStaff, 30, 1},   {cPlayerBullet::kFire, 8, 2},
                              {cPlayerBullet::kBomb, 40, 5},    {cPlayerBullet::kMeteor, 50, 23},
                              {cPlayerBullet::kAura, 60, 3},    {cPlayerBullet::kGroundStrike, 30, 8}};
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Fresh();
        cEnemyObjectBase* crystal = Make(417, 1000.0f, 1000.0f);
        ShotAt(c.kind, crystal->x + 5.0f, crystal->y, c.radius, c.damage);
        Tick(crystal);
        EXPECT_LT(crystal->hp, 999.0f);
        EXPECT_GT(crystal->hp, 900.0f);
        EXPECT_EQ(crystal->remove, 0);
        EXPECT_EQ(Count("SE/bossbrake.wav"), 0);
    }
    // The great swing right on it both wears it down and breaks it.
    Fresh();
    cEnemyObjectBase* crystal = Make(417, 1000.0f, 1000.0f);
    GreatSwingAt(crystal->x, crystal->y);
    Tick(crystal);
    EXPECT_EQ(crystal->hp, 987.0f);
    EXPECT_EQ(crystal->remove, 1);
}

TEST_F(Spawned, TwoSwingsInReachBreakItTwiceInOneFrame) {
    PlayerAt(0.0f, 0.0f);
    cEnemyObjectBase* crystal = Make(417, 1000.0f, 1000.0f);
    cPlayerBullet* a = GreatSwingAt(crystal->x - 80.0f, crystal->y);
    cPlayerBullet* b = GreatSwingAt(crystal->x + 10.0f, crystal->y - 85.0f);
    GreatSwingAt(crystal->x + 95.0f, crystal->y);  // out of reach
    crystal->Step();
    EXPECT_EQ(crystal->remove, 1);
    EXPECT_EQ(stagePlay.hitStopFrames, 22) << "two breaks; neither swing is near enough to hurt it";
    EXPECT_EQ(Count("SE/bossbrake.wav"), 2);
    EXPECT_EQ(ActiveEffects(10), 2);
    EXPECT_EQ(a->active, 1);
    EXPECT_EQ(b->active, 1);
    // The manager's next pass takes it out of the list once.
    objectManager.UpdateActivation();
    EXPECT_EQ(CountKind(417), 0);
}

TEST_F(Spawned, CrystalTurretModes) {
    PlayerAt(1000.0f, 2000.0f);  // straight below
    // param4 0: from frame 120, a story shot every even frame and an aimed one every 20th.
    cEnemyObjectBase* crystal = Make(417, 1000.0f, 1000.0f, 0, 0.0f, 0, 0);
    for (int f = 1; f <= 119; ++f) crystal->Update();
    EXPECT_EQ(CountKind(418), 0);
    for (int f = 120; f <= 160; ++f) crystal->Update();
    EXPECT_EQ(CountKind(418), 21 + 3);
    int aimed = 0;
    for (auto* o : objectManager.objects) {
        if (o->kind != 418) continue;
        EXPECT_EQ(o->dir, 0);
        EXPECT_EQ(o->param4, 0) << "the harmless story shot";
        if (o->vx == 4.0f) {
            ++aimed;
            EXPECT_EQ(o->angle, 16384) << "aimed at her";
        } else {
            EXPECT_EQ(o->vx, 7.0f);
        }
    }
    EXPECT_EQ(aimed, 3);

    // param4 1: every 10th frame a pattern-23 shot, each turned 5234 further.
    Fresh();
    crystal = Make(417, 1000.0f, 1000.0f, 0, 0.0f, 0, 1);
    for (int f = 1; f <= 130; ++f) crystal->Update();
    ASSERT_EQ(CountShots(400, 23), 13);
    EXPECT_EQ(CountKind(418), 0);
    int32_t expected = 0;
    for (auto* o : objectManager.objects) {
        if (o->kind != 400) continue;
        expected = (expected + 5234) % 65536;
        EXPECT_EQ(o->angle, expected);
        EXPECT_EQ(o->vx, 3.0f);
    }
}

}  // namespace
