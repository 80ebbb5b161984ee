// The mid-bosses: the defeat that runs once in the frame of the killing hit, whatever the overkill,
// with each kind's ending; the gauge's quads, its shine's wrap and its mend for negative hit points;
// the monster's spiral, the snow child's ring, and the rabbit's hops and summoning waves with their cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/cPlayerBullet.h"
#include "game/objects/midbosses/ChuubosuBase.h"
#include "game/objects/midbosses/ChuubosuGauge.h"
#include "game/objects/midbosses/ChuubosuKaijuu.h"
#include "game/objects/midbosses/ChuubosuUsagi.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

// Object kinds the tests pick out of objectManager.objects: the coins a defeat pays, the door it
// leaves and the enemy shots of the attacks below.
constexpr int32_t kCoin = 100;
constexpr int32_t kDoor = 220;
constexpr int32_t kShot = 400;

// A boss that only holds a state, standing in for the bosses that wait on a mid-boss.
class StandInBoss : public cBossBase {};

// Fixture on the GoalsWorld setup; its helpers drive single objects directly instead of whole
// frames.
class MidBosses : public GoalsWorld {
  protected:
    // One frame of a single object: Update, then Step. The tests below call Step alone when only
    // the hits of the current frame should be resolved.
    static void Tick(cEnemyObjectBase* o) {
        o->Update();
        o->Step();
    }
    // A player shot of `damage` right on the object.
    static void ShotAt(const cEnemyObjectBase* o, int32_t damage) {
        // A 2 × 2, motionless bullet on the object's point. It is fetched through bulletIndex as
        // the bullet just created, and its radius of 20 makes it overlap the target.
        objectManager.CreatePlayerBullet(o->x, o->y, 2, 2, 0, 0);
        cPlayerBullet* b = objectManager.playerBullets[static_cast<size_t>(objectManager.bulletIndex)];
        b->damage = damage;
        b->radius = 20;
    }
    // Objects of one kind, in list order.
    static std::vector<const cEnemyObjectBase*> OfKind(int32_t kind) {
        std::vector<const cEnemyObjectBase*> out;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind) out.push_back(o);
        }
        return out;
    }
    // The first active effect of the kind, or nullptr when none is active.
    static const cEffectObjectBase* EffectOf(int32_t kind) {
        for (const cEffectObjectBase* e : objectManager.effects) {
            if (e->active && e->kind == kind) return e;
        }
        return nullptr;
    }
};

// ---- The defeat ----

TEST_F(MidBosses, EveryKindsDefeatRunsOnceInTheFrameOfTheKillingHit) {
    // One row per mid-boss kind: the speed its 20 coins carry in spawnParam3 (0 means no coins),
    // how far above the boss they appear, its door's place and area/column/row, and the camera
    // mode and scroll angle it leaves behind.
    struct Case {
        int32_t kind;
        int32_t coinSpeed;  // 0: no coins
        float coinRise;
        bool door;
        float doorX, doorY;
        int32_t area, column, row;
        int32_t cameraMode;
        int32_t scrollAngle;
    };
    const Case cases[] = {
        {250, -7, 0.0f, true, 520.0f, 1060.0f, 3, 2, 19, 0, 0},
        {251, -4, 0.0f, true, 600.0f, 660.0f, 4, 1, 17, 0, 0},
        {252, -4, 120.0f, false, 0, 0, 0, 0, 0, 1, 500},
        {253, -4, 0.0f, false, 0, 0, 0, 0, 0, 1, 0},
        {254, 0, 0.0f, false, 0, 0, 0, 0, 0, 0, 0},
        {255, -4, 0.0f, true, 1120.0f, 580.0f, 3, 1, 20, 0, 0},
        {256, -4, 0.0f, true, 1400.0f, 660.0f, 4, 2, 12, 0, 0},
        {257, -4, 0.0f, true, 840.0f, 660.0f, 3, 10, 12, 0, 0},
        {258, -4, 0.0f, true, 840.0f, 660.0f, 5, 10, 12, 0, 0},
        {259, -4, 0.0f, true, 480.0f, 1060.0f, 7, 2, 16, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each kind starts from an empty world, fresh pools, a default camera and no recorded
        // sounds, so that every count below belongs to that kind alone.
        objectManager.DeleteAll();
        objectManager.BuildPlayerBulletPool();
        objectManager.BuildEffectPool();
        gameCamera = cGameCamera{};
        sounds_.clear();
        PlayerAt(100.0f, 1500.0f);
        // Fought far from its door: the door's place does not follow it.
        cEnemyObjectBase* o = Make(c.kind, 2000.0f, 1500.0f);
        ASSERT_NE(dynamic_cast<ChuubosuBase*>(o), nullptr);
        // One frame first, so the x and y read next are where the boss stands when it is hit.
        Tick(o);
        const float x = o->x, y = o->y;
        // An overkill hit and two more in the same frame.
        ShotAt(o, 500);
        ShotAt(o, 3);
        ShotAt(o, 3);
        o->Step();
        ASSERT_LE(o->hp, 0.0f);
        const auto coins = OfKind(kCoin);
        // 20 coins, unless the row's speed is 0.
        ASSERT_EQ(coins.size(), c.coinSpeed == 0 ? 0u : 20u);
        for (const cEnemyObjectBase* coin : coins) {
            // The coins appear at the boss's point cut to whole numbers, e.g. y 1500 with a rise
            // of 120 gives 1380.
            EXPECT_EQ(coin->spawnX, static_cast<float>(static_cast<int32_t>(x)));
            EXPECT_EQ(coin->spawnY, static_cast<float>(static_cast<int32_t>(y - c.coinRise)));
            EXPECT_EQ(coin->spawnParam3, c.coinSpeed);
            EXPECT_EQ(coin->dir, 2) << "falling";
        }
        // The single burst sound, even though three hits arrived.
        EXPECT_EQ(Count("SE/bossbrake.wav"), 1);
        ASSERT_NE(EffectOf(50), nullptr) << "the burst";
        EXPECT_NEAR(EffectOf(50)->x, x, 1.0f);
        const auto doors = OfKind(kDoor);
        ASSERT_EQ(doors.size(), c.door ? 1u : 0u);
        if (c.door) {
            EXPECT_EQ(doors[0]->spawnX, c.doorX);
            EXPECT_EQ(doors[0]->spawnY, c.doorY);
            EXPECT_EQ(doors[0]->dir, c.area);
            EXPECT_EQ(doors[0]->param3, c.column);
            EXPECT_EQ(doors[0]->param4, c.row);
            const cEffectObjectBase* flash = EffectOf(10);
            ASSERT_NE(flash, nullptr);
            EXPECT_EQ(flash->x, c.doorX);
            // The flash (effect 10) stands 20 below the door's spawn point.
            EXPECT_EQ(flash->y, c.doorY + 20.0f);
        }
        EXPECT_EQ(gameCamera.mode, c.cameraMode);
        if (c.cameraMode == 1) {
            EXPECT_EQ(gameCamera.scrollSpeed, 2.0f);
            EXPECT_EQ(gameCamera.scrollAngle, c.scrollAngle);
        }
        // The death runs on (its own coin), and nothing of the defeat comes again.
        for (int i = 0; i < 70 && !o->remove; ++i) {
            ShotAt(o, 5);
            Tick(o);
        }
        EXPECT_TRUE(o->remove) << "gone after the death";
        EXPECT_EQ(OfKind(kDoor).size(), c.door ? 1u : 0u);
        // The + 1 is the single coin the death itself leaves.
        EXPECT_EQ(OfKind(kCoin).size(), (c.coinSpeed == 0 ? 0u : 20u) + 1u);
        EXPECT_EQ(Count("SE/bossbrake.wav"), 1);
    }
}

TEST_F(MidBosses, TheGiantRabbitsBurstSoundComesAfterItsDoor) {
    std::vector<size_t> objectsAtSound;
    // Hooks the sound service to record how many doors exist at the moment each burst sound plays.
    stageServices.playSe = [&](const char* f) {
        if (std::string(f) == "SE/bossbrake.wav") objectsAtSound.push_back(OfKind(kDoor).size());
    };
    cEnemyObjectBase* giant = Make(258, 1000.0f, 1000.0f);
    ShotAt(giant, 100);
    giant->Step();
    cEnemyObjectBase* skull = Make(259, 3000.0f, 1000.0f);
    ShotAt(skull, 200);
    skull->Step();
    // Both readings are 1: the giant (258) has made its door before its sound, while the skull
    // (259) plays its sound before adding its own door.
    EXPECT_EQ(objectsAtSound, (std::vector<size_t>{1, 1})) << "the giant's door first; the skull's after";
}

// The monster's defeat pays no coins and moves the current boss's state from 5 to 6, but only when
// stagePlay.bossPresent is set. Without any boss it must simply run.
TEST_F(MidBosses, TheMonstersDefeatRaisesTheLiveBossStateOnlyWhileABossIsPresent) {
    struct Case {
        bool boss;
        uint8_t present;
        int32_t after;
    };
    // The rows are: a boss and the flag (5 → 6), a boss without the flag (stays 5), and no boss at
    // all (nothing to check beyond running).
    for (const Case& c : {Case{true, 1, 6}, Case{true, 0, 5}, Case{false, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.boss << " " << int{c.present});
        objectManager.DeleteAll();
        objectManager.BuildPlayerBulletPool();
        objectManager.BuildEffectPool();
        delete currentBoss;
        currentBoss = nullptr;
        if (c.boss) {
            currentBoss = new StandInBoss;
            currentBoss->state = 5;
        }
        stagePlay.bossPresent = c.present;
        cEnemyObjectBase* o = Make(ChuubosuKaijuu::kKind, 1000.0f, 1000.0f);
        ShotAt(o, 100);
        o->Step();
        EXPECT_TRUE(OfKind(kCoin).empty()) << "its defeat pays no coins";
        // A further hit and a full frame after the defeat: the state must still read 6, not 7.
        ShotAt(o, 100);
        Tick(o);
        if (c.boss) {
            EXPECT_EQ(currentBoss->state, c.after) << "raised once";
        }
    }
}

// ---- The gauge ----

TEST_F(MidBosses, GaugeQuadsFollowHitPointsAndTheShineWrapsOnTheStrip) {
    // Each row gives the hit points, the shine before drawing, the expected fill width (3 per hit
    // point, never below 0) and the width of the shine's wrapped second piece.
    struct Case {
        int32_t hp, maxHp, shineBefore;
        float fill;       // the fill's width
        float wrapWidth;  // 0: no second piece
    };
    // The strip is 521 wide and the shine is s = (before + 1) % 521. A second piece is drawn when
    // s + fill passes 521: 501 + 120 − 521 = 100.
    const Case cases[] = {
        {20, 40, 0, 60.0f, 0.0f},       // s 1
        {40, 40, 500, 120.0f, 100.0f},  // s 501: 501 + 120 - 521
        {40, 40, 400, 120.0f, 0.0f},    // s 401: exactly 521, no second piece
        {-7, 40, 0, 0.0f, 0.0f},        // overkill: an empty bar
        {60, 40, 520, 180.0f, 0.0f},    // above the maximum: wider than the bar; the shine wraps to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp << " shine " << c.shineBefore);
        Drawn().clear();
        // The shine is a stagePlay field that each gauge drawing advances, so it is set before
        // every case.
        stagePlay.midBossGaugeShine = c.shineBefore;
        DrawChuubosuGauge(c.hp, c.maxHp);
        const std::vector<StageQuad>& q = Drawn();
        // Five quads, or six with the wrapped piece. All come from sprite slot 29.
        ASSERT_EQ(q.size(), c.wrapWidth > 0.0f ? 6u : 5u);
        for (const StageQuad& quad : q) EXPECT_EQ(quad.slot, 29);
        // The bar is 3 per maximum hit point: 120 for 40.
        const float w = 3.0f * static_cast<float>(c.maxHp);
        const int32_t s = (c.shineBefore + 1) % 521;
        EXPECT_EQ(stagePlay.midBossGaugeShine, s);
        EXPECT_EQ(stagePlay.midBossGaugeWidth, 3 * c.maxHp);
        EXPECT_EQ(stagePlay.midBossGaugeFill, static_cast<int32_t>(c.fill));
        auto rect = [](const StageRect& r) { return std::vector<float>{r.x, r.y, r.w, r.h}; };
        // The quads are: the frame (269 × 72 at 532, 2), a 4-wide left cap at 783 − w, the body w
        // wide ending at 787, a right cap at 787, and the shine right-aligned to 787.
        EXPECT_EQ(rect(q[0].src), (std::vector<float>{0, 0, 269, 72}));
        EXPECT_EQ(rect(q[0].dst), (std::vector<float>{532, 2, 269, 72}));
        EXPECT_EQ(rect(q[1].dst), (std::vector<float>{783 - w, 50, 4, 20}));
        EXPECT_EQ(rect(q[2].src), (std::vector<float>{273, 16, 16, 20}));
        EXPECT_EQ(rect(q[2].dst), (std::vector<float>{787 - w, 50, w, 20}));
        EXPECT_EQ(rect(q[3].dst), (std::vector<float>{787, 50, 4, 20}));
        EXPECT_EQ(rect(q[4].src), (std::vector<float>{static_cast<float>(269 + s), 0, c.fill, 16}));
        EXPECT_EQ(rect(q[4].dst), (std::vector<float>{787 - c.fill, 52, c.fill, 16}));
        if (c.wrapWidth > 0.0f) {
            EXPECT_EQ(rect(q[5].src), (std::vector<float>{269, 0, c.wrapWidth, 16}));
            // The wrapped piece follows on from the first: 1308 − s − fill = 787 − fill + (521 −
            // s). For s 501 and fill 120 that is 667 + 20 = 687.
            EXPECT_EQ(rect(q[5].dst),
                      (std::vector<float>{static_cast<float>(1308 - s) - c.fill, 52, c.wrapWidth, 16}));
        }
    }
}

// The shine advances once per gauge drawn, not once per frame: two bosses over ten frames give 20.
TEST_F(MidBosses, TwoMidBossesOnScreenScrollTheShineTwiceAFrame) {
    cEnemyObjectBase* a = Make(255, 500.0f, 300.0f);
    cEnemyObjectBase* b = Make(257, 700.0f, 300.0f);
    stagePlay.midBossGaugeShine = 0;
    for (int i = 0; i < 10; ++i) {
        a->DrawFrame();
        b->DrawFrame();
    }
    EXPECT_EQ(stagePlay.midBossGaugeShine, 20);
    // The gauge last drawn is the one the fields hold.
    EXPECT_EQ(stagePlay.midBossGaugeWidth, 600);
}

// ---- Attacks ----

TEST_F(MidBosses, TheMonstersSpiralFiresThirtySixShotsWithOneGap) {
    // Runs the monster until three whole spirals are seen. A spiral starts when its dir turns to
    // 1, and its shots are the kind-400 shots with dir 16 and speed 0.01, whose param3 is the
    // angle.
    PlayerAt(200.0f, 1000.0f);
    cEnemyObjectBase* o = Make(ChuubosuKaijuu::kKind, 1000.0f, 1000.0f);
    std::vector<std::vector<int32_t>> spirals;
    int32_t lastPhase = 0;
    for (int f = 0; f < 20000; ++f) {
        if (spirals.size() >= 3 && lastPhase != 1) break;  // three whole spirals
        const size_t before = objectManager.objects.size();
        Tick(o);
        EXPECT_EQ(o->x, 1000.0f) << "it never moves";
        if (o->dir == 1 && lastPhase != 1) spirals.emplace_back();
        for (size_t i = before; i < objectManager.objects.size(); ++i) {
            const cEnemyObjectBase* s = objectManager.objects[i];
            if (s->kind != kShot || s->dir != 16 || s->spawnSpeed != 0.01f) continue;
            ASSERT_FALSE(spirals.empty());
            spirals.back().push_back(s->param3);
        }
        lastPhase = o->dir;
        // Spent shots go, so the list stays short.
        for (cEnemyObjectBase* s : objectManager.objects) s->remove = s != o;
        objectManager.UpdateActivation();
        o->remove = 0;
    }
    ASSERT_GE(spirals.size(), 3u);
    for (const std::vector<int32_t>& angles : spirals) {
        ASSERT_EQ(angles.size(), 36u);
        EXPECT_EQ(angles.front(), 1600);
        int gaps = 0;
        for (size_t i = 1; i < angles.size(); ++i) {
            // Steps are 1600 apart, except one jump of 10600 taken from somewhere between 15000
            // and 33600. Thus 1600 + 34 × 1600 + 10600 = 66600, which is past the 65536 of a full
            // turn.
            const int32_t step = angles[i] - angles[i - 1];
            if (step == 1600) continue;
            EXPECT_EQ(step, 10600);
            ++gaps;
            EXPECT_GE(angles[i - 1], 15000);
            EXPECT_LE(angles[i - 1], 32000 + 1600);
        }
        EXPECT_EQ(gaps, 1);
        EXPECT_GT(angles.back(), 65536);
    }
}

// The snow child's first ring: the speed-1 shots in one frame, taken in creation order.
TEST_F(MidBosses, TheSnowChildsRingHasEighteenShotsNoneAtZero) {
    PlayerAt(900.0f, 500.0f);
    cEnemyObjectBase* o = Make(255, 600.0f, 500.0f);
    std::vector<int32_t> ring;
    for (int f = 0; f < 5000 && ring.empty(); ++f) {
        const size_t before = objectManager.objects.size();
        Tick(o);
        for (size_t i = before; i < objectManager.objects.size(); ++i) {
            const cEnemyObjectBase* s = objectManager.objects[i];
            if (s->kind == kShot && s->spawnSpeed == 1.0f) ring.push_back(s->param3);
        }
    }
    ASSERT_EQ(ring.size(), 18u);
    // Eighteen steps of 3640 start at 3640 and end at 65520, so no shot points at angle 0.
    for (size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(ring[i], 3640 * static_cast<int32_t>(i + 1));
    EXPECT_EQ(ring.back(), 65520);
    for (const cEnemyObjectBase* s : objectManager.objects) {
        if (s->kind == kShot && s->spawnSpeed == 1.0f) {
            EXPECT_EQ(s->dir, 4);
            // 900 matches the x given to PlayerAt.
            EXPECT_EQ(s->param4, 900);
        }
    }
}

// ---- The rabbit's summons ----

TEST_F(MidBosses, TheRabbitHopsTwiceThenStaysDownAndSummonsItsWave) {
    // A floor of 40 map cells at y 1080, from x 220 to 1780, under the rabbit.
    for (int c = 0; c < 40; ++c)
        objectManager.CreateMapHitObject(1, 220.0f + 40.0f * static_cast<float>(c), 1080.0f);
    auto* o = static_cast<ChuubosuUsagi*>(Make(ChuubosuUsagi::kKind, 1000.0f, 1000.0f, 0, -1.5f, 0));
    std::vector<int> jumps;
    int f = 0;
    // Counts its hops as the frames where vy is −12, until it starts summoning.
    for (; f < 1000 && o->summoning == 0; ++f) {
        Tick(o);
        if (o->vy == -12.0f) jumps.push_back(f);
    }
    ASSERT_EQ(o->summoning, 1);
    EXPECT_EQ(jumps.size(), 2u) << "the third hop is called off";
    EXPECT_EQ(o->vy, 0.0f);
    EXPECT_EQ(Count("SE/ball.wav"), 3);
    const float x = o->x;
    sounds_.clear();
    struct Made {
        int frame;
        int32_t kind;
        float p2;
        int32_t p3;
    };
    std::vector<Made> made;
    // 200 frames of summoning, recording every object made with the frame it appeared.
    for (int i = 1; i <= 200; ++i) {
        const size_t before = objectManager.objects.size();
        Tick(o);
        for (size_t k = before; k < objectManager.objects.size(); ++k) {
            const cEnemyObjectBase* r = objectManager.objects[k];
            made.push_back({i, r->kind, r->spawnSpeed, r->spawnParam3});
        }
    }
    EXPECT_EQ(o->x, x) << "it stands while it summons";
    EXPECT_EQ(o->summoning, 0) << "hopping again after frame 200";
    ASSERT_EQ(made.size(), 4u);
    // Kinds 1, 2, 4 and 9; the pink and the yellow rabbit carry kind fields 3 and 4.
    const Made expected[] = {{120, 1, -1.5f, 9}, {125, 2, -2.5f, 9}, {130, 3, -0.5f, 0}, {135, 4, -1.0f, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(made[i].frame, expected[i].frame);
        EXPECT_EQ(made[i].kind, expected[i].kind);
        EXPECT_EQ(made[i].p2, expected[i].p2);
        EXPECT_EQ(made[i].p3, expected[i].p3);
    }
    // One sound per summon.
    EXPECT_EQ(Count("SE/puni.wav"), 4);
}

// The summons count the plain rabbits about and stop once there are 20, unless param3 is 0, in
// which case nothing is counted.
TEST_F(MidBosses, SummoningStopsAtTwentyOfTheCountedKindButNeverWithParam3Zero) {
    struct Case {
        int32_t param3;
        int others;  // plain rabbits (kind 1) about, their dir 0 like its own
        size_t summoned;
        int32_t counted;  // what it counted last
    };
    // The wave's plain rabbit counts toward the cap itself: at 19 it is the last one made.
    for (const Case& c : {Case{1, 18, 4, 19}, Case{1, 19, 1, 20}, Case{1, 20, 0, 20}, Case{0, 25, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << c.param3 << " with " << c.others);
        objectManager.DeleteAll();
        objectManager.BuildPlayerBulletPool();
        objectManager.BuildEffectPool();
        for (int i = 0; i < c.others; ++i) Make(1, 100.0f + 40.0f * static_cast<float>(i), 100.0f);
        auto* o =
            static_cast<ChuubosuUsagi*>(Make(ChuubosuUsagi::kKind, 2000.0f, 1000.0f, 0, 0.0f, c.param3));
        // Starts summoning at frame 0, skipping the hops.
        o->summoning = 1;
        o->frame = 0;
        const size_t before = objectManager.objects.size();
        for (int i = 0; i < 200; ++i) Tick(o);
        EXPECT_EQ(objectManager.objects.size() - before, c.summoned);
        EXPECT_EQ(o->childCount, c.counted);
    }
}

}  // namespace
