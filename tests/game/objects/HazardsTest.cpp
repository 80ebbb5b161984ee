// The extending spikes, the burner, quicksand, the snow maker, the spawner, the wind, the spike ball
// and the thrown armour.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/cPlayerBullet.h"
#include "game/objects/hazards/EnemyMakeObject.h"
#include "game/objects/hazards/Nobitoge.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

// Adds helpers to GoalsWorld for firing player bullets at an object, silencing them, running one
// object frame and placing a fresh player, so each hazard can be driven without a full stage.
class Hazards : public GoalsWorld {
  protected:
    // Passes the kind as both bullet parameters, then reads the new bullet back from the slot that
    // bulletIndex names after the call.
    static cPlayerBullet* Shot(int32_t kind, float x, float y) {
        objectManager.CreatePlayerBullet(x, y, kind, kind, 0, 0);
        return objectManager.playerBullets[objectManager.bulletIndex];
    }
    // Deactivates every player bullet so a shot meant for one Act call is not seen again by later
    // Act or Tick calls in the same test.
    static void Quiet() {
        for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;
    }
    // One object frame as these tests count it: Update first, then Step.
    static void Tick(cEnemyObjectBase* o) {
        o->Update();
        o->Step();
    }
    // A fresh player with three hearts, her last position and box around (x, y).
    static void HerAt(float x, float y) {
        // Starting from a default player, then setting three hearts, means a single hit shows as
        // life 2 and no hit as 3. The box set below is 24 wide and 60 tall, centred on (x, y).
        player = cPlayer{};
        stagePlay.miss = 0;
        player.life = 3;
        PlayerAt(x, y);
        player.x = x;
        player.y = y;
        player.hitLeft = x - 12.0f;
        player.hitRight = x + 12.0f;
        player.hitTop = y - 30.0f;
        player.hitBottom = y + 30.0f;
    }
};

// ---- Extending spikes ----

// Phase and length after each frame, with the draw clock kept off the rest's multiples.
std::vector<std::pair<int32_t, int32_t>> Timeline(cEnemyObjectBase* spikes, int frames) {
    // Each entry is (param3, halfWidth). The assertions treat param3 as the phase (0 rest, 1
    // extending, 2 retracting) and halfWidth as the length.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int i = 0; i < frames; ++i) {
        // A clock of 1 never restarts the rest count the way 440 or 480 do in the next test, so
        // the rest always runs its full length.
        stagePlay.drawClock = 1;
        spikes->Update();
        out.push_back({spikes->param3, spikes->halfWidth});
    }
    return out;
}

// Each Case gives param4, then rest frames, move frames and pixels per frame. Slow: 40 + 2 × 100
// reaches 240 after 100 of its 180 frames and is then held. Fast: 40 + 4 × 50 reaches 240 on
// exactly its 50th frame.
TEST_F(Hazards, ExtendingSpikesRestExtendHoldAndRetractInBothSpeeds) {
    struct Case {
        int32_t mode;
        int rest, move, step;
    };
    for (const Case& c : {Case{0, 120, 180, 2}, Case{1, 60, 50, 4}}) {
        SCOPED_TRACE(c.mode);
        // Kind 93 is made with p4 set to the speed mode.
        cEnemyObjectBase* spikes = Make(93, 500.0f, 500.0f, 0, 0.0f, 0, c.mode);
        ASSERT_EQ(spikes->dir, 6);
        ASSERT_EQ(spikes->y, 500.0f) << "not raised as tall objects are";
        // Enough frames for rest, extend, retract and a few more. For slow that is 121 + 181 + 181
        // + 5 = 488.
        const auto t = Timeline(spikes, c.rest + 1 + c.move + 1 + c.move + 1 + 5);
        // Rest: frames 1..rest, short; the frame after, extending.
        EXPECT_EQ(t[0], std::make_pair(0, 40));
        // Index i holds frame i + 1, so index rest is the first frame after the rest.
        EXPECT_EQ(t[c.rest - 1], std::make_pair(0, 40));
        EXPECT_EQ(t[c.rest].first, 1);
        // Extending: step a frame up to 240, then held until the phase ends.
        const int e = c.rest + 1;
        EXPECT_EQ(t[e].second, 40 + c.step);
        int longest = 0;
        for (int i = e; i < e + c.move + 1; ++i) longest = std::max(longest, t[i].second);
        EXPECT_EQ(longest, 240);
        // The extending phase lasts exactly move frames, then switches to retracting.
        EXPECT_EQ(t[e + c.move - 1].first, 1);
        EXPECT_EQ(t[e + c.move].first, 2);
        // Retracting back to 40, then at rest again.
        const int r = e + c.move + 1;
        // r is the first frame after the first retracting frame. Slow returns to 40 after 100
        // steps of 2.
        EXPECT_EQ(t[r].second, 240 - c.step);
        EXPECT_EQ(t[r + c.move - 1].first, 2);
        EXPECT_EQ(t[r + c.move].first, 0);
        EXPECT_EQ(t[r + c.move].second, 40);
        // Removed so the next case's spikes, made at the same point, are the only ones acting.
        spikes->remove = 1;
    }
}

// The clock is advanced before each Update, as the stage does.
TEST_F(Hazards, TheDrawClockRestartsTheRestSoSpikesOfASpeedKeepInStep) {
    cEnemyObjectBase* slow = Make(91, 500.0f, 500.0f, 0, 0.0f, 0, 0);
    cEnemyObjectBase* fast = Make(91, 600.0f, 500.0f, 0, 0.0f, 0, 1);
    // The clock passes 440 (slow) and 480 (fast) during the rest: each restarts that speed's count.
    stagePlay.drawClock = 430;
    int slowStart = 0, fastStart = 0;
    for (int i = 1; i <= 600 && (slowStart == 0 || fastStart == 0); ++i) {
        ++stagePlay.drawClock;
        slow->Update();
        fast->Update();
        if (slow->param3 == 1 && slowStart == 0) slowStart = stagePlay.drawClock;
        if (fast->param3 == 1 && fastStart == 0) fastStart = stagePlay.drawClock;
    }
    // Trace for slow: the clock reaching 440 restarts its rest, 120 rest frames follow, and
    // extending is first seen at 440 + 121 = 561. Fast does the same from 480 with a rest of 60.
    EXPECT_EQ(slowStart, 440 + 121);
    EXPECT_EQ(fastStart, 480 + 61);

    // While a quicksand pit is drawn the clock never passes 31, so its wrap to 0 keeps restarting the
    // rest of both speeds: they never extend.
    cEnemyObjectBase* pit = Make(95, 800.0f, 500.0f);
    // Drawing the pit each frame is what holds the clock at 31 or below, as the loop asserts.
    cEnemyObjectBase* a = Make(92, 500.0f, 700.0f, 0, 0.0f, 0, 0);
    cEnemyObjectBase* b = Make(92, 600.0f, 700.0f, 0, 0.0f, 0, 1);
    for (int i = 0; i < 1000; ++i) {
        ++stagePlay.drawClock;
        pit->DrawSprite();
        ASSERT_LE(stagePlay.drawClock, 31);
        a->Update();
        b->Update();
        ASSERT_EQ(a->param3, 0) << i;
        ASSERT_EQ(b->param3, 0) << i;
    }
}

// Each case calls HerAt, which places her centre and box, then runs one Act. Life 2 means a heart
// was taken.
TEST_F(Hazards, ExtendingSpikesHurtStrictlyInsideAcrossAndEdgesIncludedAlong) {
    // Spikes growing down (dir 2) at (500, 500), 100 long: x 490-510 (open), y 480-600 (closed).
    struct Case {
        float x, y;
        bool hurt;
    };
    const Case cases[] = {
        {500.0f, 550.0f, true}, {490.0f, 550.0f, false}, {490.5f, 550.0f, true}, {510.0f, 550.0f, false},
        {509.5f, 550.0f, true}, {500.0f, 480.0f, true},  {500.0f, 479.5f, false}, {500.0f, 600.0f, true},
        {500.0f, 600.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // Kind 91 grows down. halfWidth serves as its length.
        cEnemyObjectBase* spikes = Make(91, 500.0f, 500.0f);
        spikes->halfWidth = 100;
        HerAt(c.x, c.y);
        spikes->Act();
        EXPECT_EQ(player.life, c.hurt ? 2 : 3);
        spikes->remove = 1;
    }
    // The other directions' boxes.
    cEnemyObjectBase* right = Make(93, 500.0f, 500.0f);
    right->halfWidth = 100;
    // At length 100 from x 500, the right-growing box spans 112 pixels, from 480 to 592. The
    // up-growing box spans 120 pixels, from 400 to 520.
    const Nobitoge::Box r = static_cast<Nobitoge*>(right)->HarmBox();
    EXPECT_EQ(r.left, 480.0f);
    EXPECT_EQ(r.right, 592.0f);
    cEnemyObjectBase* left = Make(92, 500.0f, 500.0f);
    left->halfWidth = 100;
    EXPECT_EQ(static_cast<Nobitoge*>(left)->HarmBox().left, 408.0f);
    cEnemyObjectBase* up = Make(94, 500.0f, 500.0f);
    up->halfWidth = 100;
    EXPECT_EQ(static_cast<Nobitoge*>(up)->HarmBox().top, 400.0f);
    EXPECT_EQ(static_cast<Nobitoge*>(up)->HarmBox().bottom, 520.0f);
}

// ---- The burner ----

TEST_F(Hazards, TimedBurnerBurnsByTurnsAndHurtsOnlyWhileBurning) {
    // With p1 1 the burner is made with dir 1, the timed mode.
    cEnemyObjectBase* burner = Make(72, 500.0f, 500.0f, 1);
    ASSERT_EQ(burner->dir, 1);
    const float cx = burner->x, cy = burner->y;
    std::vector<int32_t> looks;
    // The player is reset every frame so she stays clear of the flame while the look sequence is
    // recorded.
    for (int i = 1; i <= 120 + 180 + 5; ++i) {
        player = cPlayer{};  // far away
        Tick(burner);
        looks.push_back(burner->look);
    }
    // Index i is frame i + 1. It lights on frame 120, stays lit through frame 299 and is out from
    // frame 300.
    EXPECT_EQ(looks[118], 0) << "frame 119";
    EXPECT_EQ(looks[119], 1) << "frame 120: lit";
    EXPECT_EQ(looks[119 + 179], 1);
    EXPECT_EQ(looks[119 + 180], 0) << "180 frames later: out";

    // Out: she may stand in it; lit: strictly inside its 20 x 80 box hurts.
    HerAt(cx, cy);
    // At frame 305 the burner is out, so Act leaves her three hearts.
    burner->Act();
    EXPECT_EQ(player.life, 3);
    // dir 0 is the mode the next test shows burning for good, so every Act below sees it lit.
    burner->dir = 0;
    // The box is 20 × 80 and inside is strict: an offset of 9.5 or 39.5 hurts, while 10 across or
    // 40 up sits on an edge and does not.
    for (auto [dx, dy, hurt] : {std::tuple{0.0f, 0.0f, true}, {9.5f, 39.5f, true}, {10.0f, 0.0f, false},
                                {0.0f, -40.0f, false}}) {
        SCOPED_TRACE(testing::Message() << dx << ", " << dy);
        HerAt(cx + dx, cy + dy);
        burner->Act();
        EXPECT_EQ(player.life, hurt ? 2 : 3);
    }
}

TEST_F(Hazards, IcePutsTheBurnerOutUntilFireLightsItForGood) {
    // With p1 0 it starts in dir 0, lit for good.
    cEnemyObjectBase* burner = Make(72, 500.0f, 500.0f, 0);
    const float cx = burner->x, cy = burner->y;
    // A kind-3 shot at exactly 30 pixels is too far away; 29.9 puts the burner out (dir 3) and
    // adds six kind-20 effects.
    Shot(3, cx + 30.0f, cy);  // not closer than 30
    burner->Act();
    EXPECT_EQ(burner->dir, 0);
    const int sparks = ActiveEffects(20);
    Shot(3, cx + 29.9f, cy);
    burner->Act();
    EXPECT_EQ(burner->dir, 3);
    EXPECT_EQ(ActiveEffects(20), sparks + 6);
    // Without this the ice shot would hit the burner again on every Tick.
    Quiet();
    for (int i = 0; i < 400; ++i) {
        player = cPlayer{};
        Tick(burner);
        ASSERT_EQ(burner->look, 0) << "stays out";
    }
    // A kind-1 shot relights it, back to dir 0.
    Shot(1, cx, cy + 20.0f);
    burner->Act();
    Quiet();
    EXPECT_EQ(burner->dir, 0);
    for (int i = 0; i < 400; ++i) {
        player = cPlayer{};
        Tick(burner);
        ASSERT_EQ(burner->look, 1) << "burns for good";
    }
}

// ---- Quicksand ----

TEST_F(Hazards, QuicksandClampsHerFallAndHerJumps) {
    // The pit's sinking speed (p2) is 1.0. Traced from the cases: a fall of 6 stops, 5 and 3.5
    // become 2, 3 and below pass through, and a rise faster than 4 is cut to 3.
    struct Case {
        float vy, then;
    };
    // Sinking speed (p2) 1.0: a fall over 5 stops, over 3 becomes 2, a jump faster than 4 up becomes 3.
    const Case cases[] = {{6.0f, 0.0f}, {5.0f, 2.0f}, {3.5f, 2.0f}, {3.0f, 3.0f}, {0.5f, 0.5f},
                          {-4.0f, -4.0f}, {-4.5f, -3.0f}, {-10.0f, -3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vy);
        // Her box spans y 440 to 500, so it overlaps the pit.
        cEnemyObjectBase* pit = Make(95, 500.0f, 500.0f, 0, 1.0f);
        HerAt(500.0f, 470.0f);
        player.vy = c.vy;
        player.jumpCount = 5;
        player.jumpLimit = 8;
        player.inAir = 1;
        // Whatever her speed, one Act also clears her jump counters and stands her on the ground.
        pit->Act();
        EXPECT_EQ(player.vy, c.then);
        EXPECT_EQ(player.jumpCount, 0);
        EXPECT_EQ(player.jumpLimit, 0);
        EXPECT_EQ(player.inAir, 0);
        EXPECT_EQ(player.onGround, 1);
        pit->remove = 1;
    }
    // An inactive pit (param3 not 0), or boxes that only touch, do nothing.
    cEnemyObjectBase* off = Make(95, 500.0f, 500.0f, 0, 1.0f, 1);
    HerAt(500.0f, 470.0f);
    player.vy = 6.0f;
    off->Act();
    EXPECT_EQ(player.vy, 6.0f);
    cEnemyObjectBase* pit = Make(95, 500.0f, 500.0f, 0, 1.0f);
    // Her feet at 480 touch the pit's top without overlapping it. In the next case her left edge
    // at 520 touches its right side.
    HerAt(500.0f, 450.0f);  // her feet on its top
    player.vy = 6.0f;
    pit->Act();
    EXPECT_EQ(player.vy, 6.0f);
    HerAt(532.0f, 500.0f);  // her left side on its right side
    player.vy = 6.0f;
    pit->Act();
    EXPECT_EQ(player.vy, 6.0f);
}

// ---- Snow ----

TEST_F(Hazards, SnowMakerDropsAFlakeEveryParam3FramesAndNoneForZero) {
    // Flakes appear relative to the camera, so its position fixes where they may land.
    gameCamera.x = 1000.0f;
    gameCamera.y = 200.0f;
    // With p3 5, 20 updates give 20 / 5 = 4 kind-53 flakes. Each sits at the camera's top,
    // somewhere in the 800 pixels from the camera's x.
    cEnemyObjectBase* snow = Make(113, 500.0f, 500.0f, 0, 0.0f, 5);
    const int before = ActiveEffects(53);
    for (int i = 0; i < 20; ++i) snow->Update();
    EXPECT_EQ(ActiveEffects(53), before + 4);
    for (const cEffectObjectBase* e : objectManager.effects) {
        if (!e->active || e->kind != 53) continue;
        EXPECT_GE(e->x, 1000.0f);
        EXPECT_LT(e->x, 1800.0f);
        EXPECT_EQ(e->y, 200.0f);
    }
    // With p3 0 no flake is ever made.
    cEnemyObjectBase* none = Make(113, 500.0f, 500.0f, 0, 0.0f, 0);
    for (int i = 0; i < 20; ++i) none->Update();
    EXPECT_EQ(ActiveEffects(53), before + 4);
}

// ---- The spawner ----

TEST_F(Hazards, SpawnerMakesAChildAtTwentyThenEvery271FramesUpToTen) {
    // Children of kind 100 (whose kind field is its id), thrown left at -1 (p2), with p1 = its dir 0.
    cEnemyObjectBase* maker = Make(133, 1000.0f, 1000.0f, 0, -1.0f, 100);
    // 20 + 271 × 12 frames would allow 13 births, but the spawner stops at ten live children. Each
    // birth plays "SE/puni.wav" once.
    std::vector<int> births;
    for (int f = 1; f <= 20 + 271 * 12; ++f) {
        const int before = CountKind(100);
        maker->Update();
        if (CountKind(100) > before) births.push_back(f);
    }
    ASSERT_EQ(births.size(), 10u) << "at most ten at once";
    EXPECT_EQ(births[0], 20);
    for (size_t i = 1; i < births.size(); ++i) EXPECT_EQ(births[i] - births[i - 1], 271);
    EXPECT_EQ(Count("SE/puni.wav"), 10);
    const cEnemyObjectBase* first = nullptr;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == 100 && first == nullptr) first = o;
    }
    ASSERT_NE(first, nullptr);
    // Thrown left, the child starts 30 pixels left of the spawner and 30 pixels below it.
    EXPECT_EQ(first->spawnX, maker->x - 30.0f);
    EXPECT_EQ(first->spawnY, maker->y + 30.0f);
    EXPECT_EQ(first->vx, -1.0f);
    // One child goes: the next comes at once, its frame long past 300.
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == 100) {
            o->kind = 0;  // no longer counted
            break;
        }
    }
    maker->Update();
    EXPECT_EQ(CountKind(100), 10);
}

TEST_F(Hazards, SpawnerWithoutAChildKindMakesKindOneOnTheSideItsSpeedPoints) {
    // With p3 0 the child is kind 1. Thrown right at speed 2, it starts 40 pixels right of the
    // spawner.
    cEnemyObjectBase* maker = Make(133, 1000.0f, 1000.0f, 0, 2.0f, 0);
    for (int f = 1; f <= 20; ++f) maker->Update();
    EXPECT_EQ(maker->param3, 1);
    ASSERT_EQ(CountKind(1), 1);
    EXPECT_EQ(Last()->spawnX, maker->x + 40.0f);
}

// ---- Wind ----

TEST_F(Hazards, WindPushesHerEvenAgainstFrictionAndBlowsForItsLifetime) {
    // p2 0.5 is the push and p4 30 is the lifetime in frames.
    cEnemyObjectBase* wind = Make(135, 500.0f, 500.0f, 0, 0.5f, 0, 30);
    player = cPlayer{};
    player.onGround = 1;
    player.vx = 0.0f;
    wind->Act();
    // Standing still on the ground, one Act gives 0.5 − 0.25 − 0.2 + 0.5 = 0.55.
    EXPECT_FLOAT_EQ(player.vx, 0.5f - 0.25f - 0.2f + 0.5f) << "standing still: started against friction";
    player.vx = 1.0f;
    wind->Act();
    EXPECT_FLOAT_EQ(player.vx, 1.5f);
    player.vx = 0.0f;
    player.onGround = 0;
    wind->Act();
    EXPECT_FLOAT_EQ(player.vx, 0.5f) << "in the air only the push";
    // Frames 1 to 30 keep the wind. The 31st tick removes it.
    for (int i = 1; i <= 30; ++i) Tick(wind);
    EXPECT_EQ(wind->remove, 0);
    Tick(wind);
    EXPECT_EQ(wind->remove, 1) << "frame 31 is past its lifetime";
    // A lifetime of 0 means the wind never leaves: 2000 ticks and still present.
    cEnemyObjectBase* forever = Make(135, 500.0f, 500.0f, 0, 0.1f, 0, 0);
    for (int i = 0; i < 2000; ++i) Tick(forever);
    EXPECT_EQ(forever->remove, 0);
}

// ---- Spike ball ----

TEST_F(Hazards, SpikeBallHurtsByItsStrengthAndBurstsAtTheEndOfItsLife) {
    // Life left from three hearts for strengths 0 to 3. Strength 3 does no harm.
    const int32_t lifeLeft[] = {2, 2, -7, 3};
    for (int32_t strength = 0; strength <= 3; ++strength) {
        // 17.9 pixels away hurts; 18.0 does not.
        for (float d : {17.9f, 18.0f}) {
            SCOPED_TRACE(testing::Message() << "strength " << strength << " at " << d);
            // Each case starts from a fresh stagePlay as well as a fresh player.
            stagePlay = cStagePlay{};
            cEnemyObjectBase* ball = Make(149, 500.0f, 500.0f, 0, 0.0f, 0, strength);
            HerAt(500.0f + d, 500.0f);
            ball->Act();
            EXPECT_EQ(player.life, d < 18.0f ? lifeLeft[strength] : 3);
            ball->remove = 1;
        }
    }
    // p1 5 is its life in frames and p2 2.0 its speed. Four ticks move it 4 × 2 = 8, to x 508, and
    // the fifth ends it with one kind-20 burst.
    cEnemyObjectBase* ball = Make(149, 500.0f, 500.0f, 5, 2.0f);
    player = cPlayer{};
    const int bursts = ActiveEffects(20);
    for (int i = 1; i <= 4; ++i) Tick(ball);
    EXPECT_EQ(ball->remove, 0);
    EXPECT_FLOAT_EQ(ball->x, 508.0f) << "straight on at its speed";
    Tick(ball);
    EXPECT_EQ(ball->remove, 1);
    EXPECT_EQ(ActiveEffects(20), bursts + 1);
}

// ---- The thrown armour ----

TEST_F(Hazards, ThrownArmourFallsCarriesTheGroundStrikeAndIsStomped) {
    // The factory turns kind 406 into kind 115, with p1 as dir and p2 as its horizontal speed.
    cEnemyObjectBase* armour = Make(406, 500.0f, 500.0f, 2, -1.5f);
    ASSERT_EQ(armour->kind, 115);
    ASSERT_EQ(armour->dir, 2) << "its thrower's p1";
    EXPECT_EQ(armour->magicId, 4);
    // One Update changes magicId from 4 to 24, moves x by −1.5 and gives vy 0.1.
    armour->Update();
    EXPECT_EQ(armour->magicId, 24);
    EXPECT_FLOAT_EQ(armour->x, 498.5f);
    EXPECT_FLOAT_EQ(armour->vy, 0.1f);
    // The staff knocks the ground strike out of it.
    Shot(0, armour->x, armour->y);
    armour->Step();
    Quiet();
    ASSERT_EQ(CountKind(200), 1);
    EXPECT_EQ(Last()->dir, 24);
    // Falling onto it she bounces and stomps it.
    player = cPlayer{};
    player.x = player.lastX = armour->x;
    player.lastY = armour->boxTop - 30.0f;
    player.y = player.lastY + 5.0f;
    player.vy = 5.0f;
    player.UpdateHitBox();
    player.Collide();
    EXPECT_EQ(armour->stomped, 1);
    EXPECT_EQ(player.vy, -6.0f);
    EXPECT_EQ(player.life, 1) << "not hurt from above";
    EXPECT_EQ(armour->frame, 0) << "the stomp restarts its count";
    // The stomp reset its frame count to 0, so it lasts 600 more Updates and goes on the 601st.
    for (int i = 0; i < 600; ++i) armour->Update();
    EXPECT_EQ(armour->remove, 0);
    armour->Update();
    EXPECT_EQ(armour->remove, 1) << "gone after frame 600";
}

}  // namespace
