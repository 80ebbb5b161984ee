// The stage-object base: the ready-made movements, damage, stomps, death with its drops, the staff
// and shot hits, the frame skeleton, and the collision with map chips and solid objects.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/core/cMapHitObjectBase.h"
#include "game/core/cPlayerBullet.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

using Base = ObjectWorld;

// A stage object whose Move and Act are given by the test, and which counts its DrawSprite calls.
class Probe : public cEnemyObjectBase {
  public:
    std::function<void(Probe&)> move;
    std::function<void(Probe&)> act;
    int drawn = 0;
    void Move() override {
        if (move) move(*this);
    }
    void Act() override {
        if (act) act(*this);
    }
    // Counting instead of drawing lets DrawFrame's choice to draw or skip a frame show up in
    // `drawn`.
    void DrawSprite() override { ++drawn; }
    using cEnemyObjectBase::UpdateBox;
};

// The probe is marked active and registered through AddObject, so it appears in
// objectManager.objects; other objects' scans, such as the solid-object collision, see it there
// too.
Probe* AddProbe(int32_t x, int32_t y) {
    auto* p = new Probe;
    p->SetPosition(x, y);
    p->active = 1;
    objectManager.AddObject(p);
    return p;
}

// The chip is appended to mapChips in call order, which is the order Floor's comment below depends
// on.
cMapHitObjectBase* AddChip(int32_t x, int32_t y, bool solid, bool platform) {
    auto* c = new cMapHitObjectBase(solid ? 1 : 100);
    c->solid = solid;
    c->platform = platform;
    c->SetPosition(x, y);
    objectManager.mapChips.push_back(c);
    return c;
}

// One object frame as the passes run it.
void Frame(cEnemyObjectBase* o) {
    // Update counts the frame and runs Move; Step runs the invincibility countdown, the hit checks
    // and Act. Collision helpers called from Act therefore see the position Move has just set.
    o->Update();
    o->Step();
}

// The bullet is created at (x, y) with the given kind, then read back from bulletIndex so its
// damage and radius can be set; the default radius of 20 is the reach used by the hit tests below.
cPlayerBullet* Shot(float x, float y, int32_t kind, int32_t damage, int32_t radius = 20) {
    objectManager.CreatePlayerBullet(x, y, kind, kind, 0, 0);
    cPlayerBullet* b = objectManager.playerBullets[objectManager.bulletIndex];
    b->damage = damage;
    b->radius = radius;
    return b;
}

TEST_F(Base, FallAndFriction) {
    Probe* o = AddProbe(100, 100);
    o->vx = 1.0f;
    // Forty calls at vx 1 carry x from 100 to 140, while vy climbs and stops somewhere in [8,
    // 8.3).
    for (int i = 0; i < 40; ++i) o->MoveFall();
    EXPECT_EQ(o->x, 140.0f);
    EXPECT_GE(o->vy, 8.0f);
    EXPECT_LT(o->vy, 8.3f) << "gravity stops once the fall speed reaches maxFall";

    o->vy = 0.0f;
    o->vx = 1.0f;
    // vy is put back to 0 after each call because friction acts only when not rising; five calls
    // bring vx from 1 to exactly 0.
    for (int i = 0; i < 5; ++i) {
        o->MoveFriction();
        o->vy = 0.0f;
    }
    EXPECT_EQ(o->vx, 0.0f) << "slides to an exact stop";
    o->vx = -3.0f;
    o->vy = -5.0f;
    o->MoveFriction();
    EXPECT_EQ(o->vx, -3.0f) << "no friction while rising";
}

TEST_F(Base, SwingsBetweenTheLimits) {
    Probe* o = AddProbe(100, 100);
    // maxFall serves as the swing's speed limit (±2) and param3 as the frames held at each end.
    o->maxFall = 2.0f;
    o->param3 = 5;
    o->move = [](Probe& p) { p.MoveSwingX(0.5f); };
    float lo = 0, hi = 0;
    int heldAtEnd = 0;
    for (int i = 0; i < 200; ++i) {
        Frame(o);
        lo = std::min(lo, o->vx);
        hi = std::max(hi, o->vx);
        heldAtEnd += o->vx == -2.0f;
    }
    EXPECT_EQ(lo, -2.0f);
    EXPECT_EQ(hi, 2.0f);
    EXPECT_GE(heldAtEnd, 5) << "the speed is held param3 frames at each end";

    Probe* v = AddProbe(100, 100);
    // For the vertical swing vx is the amplitude, so vy spans ±3 and x stays put.
    v->vx = 3.0f;  // the amplitude
    v->move = [](Probe& p) { p.MoveSwingY(0.5f); };
    lo = hi = 0;
    for (int i = 0; i < 200; ++i) {
        Frame(v);
        lo = std::min(lo, v->vy);
        hi = std::max(hi, v->vy);
    }
    EXPECT_EQ(lo, -3.0f);
    EXPECT_EQ(hi, 3.0f);
    EXPECT_EQ(v->x, 100.0f);
}

TEST_F(Base, HopWaveStraightCircle) {
    Probe* o = AddProbe(100, 100);
    o->vx = 2.0f;
    o->dir = 1;
    o->MoveHop(6.55f);
    EXPECT_EQ(o->vy, -6.55f);
    EXPECT_EQ(o->x, 98.0f) << "dir 1 hops to the left";
    // The second call leaves vy 0.3 higher, at -6.25.
    o->MoveHop(6.55f);
    EXPECT_FLOAT_EQ(o->vy, -6.25f);

    o->SetPosition(100, 100);
    o->vx = -4.0f;
    o->angle = 16384;
    o->MoveWave();
    EXPECT_FLOAT_EQ(o->x, 96.0f);
    EXPECT_NEAR(o->y, 104.0f, 1e-4) << "the wave uses the speed's size";

    o->SetPosition(100, 100);
    o->vx = 3.0f;
    o->angle = 32768;
    o->MoveStraight();
    // Angle 32768 is a half turn, so speed 3 moves the probe 3 to the left with y unchanged.
    EXPECT_NEAR(o->x, 97.0f, 1e-4);
    EXPECT_NEAR(o->y, 100.0f, 1e-4);
    o->MoveCircle(1000);
    EXPECT_EQ(o->angle, 33768);
}

TEST_F(Base, HomingTurnsTowardThePlayer) {
    Probe* o = AddProbe(0, 0);
    player.lastX = 0;
    player.lastY = 500;  // straight down: 16384
    o->vx = 0.0f;
    o->angle = 0;
    // The target angle is stored in param3; ten turns of 500 take the angle from 0 to 5000.
    for (int i = 0; i < 10; ++i) o->MoveHoming(500);
    EXPECT_EQ(o->param3, 16384);
    EXPECT_EQ(o->angle, 5000);
    o->angle = 16384;
    o->MoveHoming(500);
    EXPECT_EQ(o->angle, 15884) << "on target it turns by -s";

    // The stored angle is unwrapped toward the target the short way round.
    o->angle = 60000;
    player.lastX = 500;
    player.lastY = 0;  // target 0
    // 60000 is read as -5536, so the turn goes up by 100 toward 0 rather than down by 59900.
    o->MoveHoming(100);
    EXPECT_EQ(o->angle, 60000 - 65536 + 100);
}

TEST_F(Base, DamageAndInvincibility) {
    Probe* o = AddProbe(300, 300);
    o->killable = 1;
    o->hp = 5.0f;
    o->Damage(2);
    EXPECT_EQ(o->hp, 3.0f);
    EXPECT_EQ(o->lastDamage, 2);
    EXPECT_EQ(o->invincibleFrames, 15);
    EXPECT_EQ(stagePlay.hitStopFrames, 1);
    // One hit spawns four kind-12 and six kind-13 effects.
    EXPECT_EQ(ActiveEffects(12), 4);
    EXPECT_EQ(ActiveEffects(13), 6);
    o->Damage(2);
    EXPECT_EQ(o->hp, 3.0f) << "a second hit within 15 frames does nothing";
    // Fifteen Steps run the invincibility out, so the next Damage lands.
    for (int i = 0; i < 15; ++i) o->Step();
    o->Damage(1);
    EXPECT_EQ(o->hp, 2.0f);
}

TEST_F(Base, Stomps) {
    Probe* o = AddProbe(300, 300);
    o->killable = 1;
    o->hp = 3.0f;
    o->stomped = 1;
    o->Update();
    EXPECT_EQ(o->hp, 2.0f);
    EXPECT_EQ(o->stomped, 0);
    EXPECT_EQ(stagePlay.hitStopFrames, 0) << "a stomp makes no hit stop";

    // This second probe's hp is left at its default; it ends removed after 81 frames, made
    // harmless and falling.
    Probe* weak = AddProbe(500, 300);
    weak->killable = 1;
    weak->harmful = 1;
    weak->stomped = 1;
    int frames = 0;
    while (!weak->remove && frames < 200) {
        Frame(weak);
        ++frames;
    }
    EXPECT_EQ(frames, 81);
    EXPECT_EQ(weak->harmful, 0);
    EXPECT_GT(weak->y, 300.0f) << "falls out";
    EXPECT_EQ(CountKind(100), 0) << "no coins";
}

TEST_F(Base, DeathDropsCoinsAndSparkles) {
    struct Row {
        float coins;
        bool magicTaken;
        int coinsDropped;
        int sparkles;
    };
    // Coins are rounded down: 2.5 drops 2 and 0.5 drops none. A magicTaken object drops no kind-57
    // sparkles.
    for (const Row& r : {Row{2.5f, false, 2, 4}, Row{0.5f, false, 0, 4}, Row{3.0f, true, 3, 0}}) {
        objectManager.DeleteAll();
        objectManager.BuildEffectPool();
        objectManager.BuildPlayerBulletPool();
        Probe* o = AddProbe(300, 300);
        o->killable = 1;
        o->coins = r.coins;
        o->magicTaken = r.magicTaken;
        o->hp = 0.0f;
        Frame(o);
        EXPECT_EQ(CountKind(100), r.coinsDropped) << r.coins;
        EXPECT_EQ(ActiveEffects(57), r.sparkles);
        for (auto* c : objectManager.objects) {
            if (c->kind != 100) continue;
            EXPECT_EQ(c->dir, 2);
            EXPECT_EQ(c->param3, -4);
            EXPECT_LE(std::fabs(c->vx), 2.0f);
        }
        // Counting starts at 1 for the Frame already run above, so removal comes on frame 61; kind
        // 40 is spawned 5 times, and the coin count stays the same.
        int frames = 1;
        while (!o->remove) {
            Frame(o);
            ++frames;
        }
        EXPECT_EQ(frames, 61);
        EXPECT_EQ(ActiveEffects(40), 5);
        EXPECT_EQ(CountKind(100), r.coinsDropped) << "drops once";
    }
}

TEST_F(Base, IceShotFreezesTheBody) {
    Probe* o = AddProbe(300, 300);
    o->killable = 1;
    o->kind = 1;
    o->coins = 2.0f;
    o->hp = 0.0f;
    // A last hit of kind 3 replaces the dying kind-1 body with a kind-34 object and removes the
    // body, still dropping its 2 coins; UpdateActivation then clears the removed body.
    o->lastHitKind = 3;
    Frame(o);
    EXPECT_EQ(o->remove, 1);
    EXPECT_EQ(CountKind(34), 1);
    EXPECT_EQ(CountKind(100), 2);
    objectManager.UpdateActivation();
    EXPECT_EQ(CountKind(1), 0);

    // A frozen block killed by ice again only restarts its frame.
    Probe* ice = AddProbe(300, 300);
    ice->kind = 34;
    ice->killable = 1;
    ice->hp = 0.0f;
    ice->lastHitKind = 3;
    ice->frame = 50;
    ice->Die();
    EXPECT_EQ(ice->frame, 0);
    EXPECT_EQ(ice->remove, 0);
    // Two kind-34 objects now exist: the one made above and this probe, which was not removed.
    EXPECT_EQ(CountKind(34), 2);
}

TEST_F(Base, StaffKnocksTheMagicOut) {
    Probe* o = AddProbe(300, 300);
    o->carriesMagic = 1;
    o->magicId = 4;
    o->hp = 3.0f;  // not killable: it still loses its magic
    player.anim = 19;
    // The shot lies at 79, exactly within the reach, and with player.anim 19 a kind-0 shot acts as
    // the staff.
    Shot(300 + 79, 300, 0, 1);  // hitRadius 20 + 60 reaches it
    o->Step();
    EXPECT_EQ(o->magicTaken, 1);
    EXPECT_EQ(o->carriesMagic, 0);
    EXPECT_EQ(o->hp, 2.0f);
    EXPECT_EQ(gameCamera.shakeAmount, 3.0f);
    EXPECT_EQ(gameCamera.shakeFrames, 5);
    EXPECT_EQ(stagePlay.hitStopFrames, 10);  // 9 for the knock-out, 1 for the damage
    EXPECT_EQ(ActiveEffects(10), 1);
    ASSERT_EQ(CountKind(200), 1);
    // Last() is the orb just made.
    cEnemyObjectBase* orb = Last();
    EXPECT_EQ(orb->dir, 4);
    EXPECT_EQ(orb->vx, -2.0f);
    EXPECT_EQ(orb->param3, 600);
    EXPECT_EQ(orb->vy, -5.0f);
    EXPECT_EQ(objectManager.bulletScanIndex, 80u) << "the shared walk index is left past the end";

    // Out of reach: nothing.
    Probe* far = AddProbe(600, 300);
    far->carriesMagic = 1;
    far->magicId = 4;
    // The shot lies 80 from the probe, one beyond the reach of 79, and the earlier shot is turned
    // off so it plays no part.
    Shot(680, 300, 0, 1);
    objectManager.playerBullets[1]->active = 0;
    far->Step();
    EXPECT_EQ(far->carriesMagic, 1);
}

TEST_F(Base, ShotHits) {
    Probe* o = AddProbe(300, 300);
    o->killable = 1;
    o->hp = 10.0f;
    o->hitRadius = 10;
    // At 30.5 the shot lies past radius 20 + hitRadius 10 = 30, so it misses; at exactly 30 it
    // hits, since the bound is inclusive.
    cPlayerBullet* miss = Shot(330.5f, 300, 12, 3);
    o->Step();
    EXPECT_EQ(o->hp, 10.0f);
    miss->active = 0;

    cPlayerBullet* hit = Shot(330, 300, 12, 3);  // exactly radius + hitRadius away
    hit->hitsLeft = 2;
    o->Step();
    EXPECT_EQ(o->hp, 7.0f);
    EXPECT_EQ(hit->hitsLeft, 1);
    EXPECT_EQ(o->lastHitKind, 12);
    EXPECT_EQ(gameCamera.shakeFrames, 8);
    EXPECT_EQ(gameCamera.shakeAmount, 3.0f);

    // Immune to its kind; 0 makes nothing immune.
    o->invincibleFrames = 0;
    o->immuneShotKind = 12;
    o->Step();
    EXPECT_EQ(o->hp, 7.0f);
    o->immuneShotKind = 0;
    o->invincibleFrames = 0;
    o->Step();
    EXPECT_EQ(o->hp, 4.0f);
    hit->active = 0;

    // The fire shot is used up by the hit.
    o->invincibleFrames = 0;
    cPlayerBullet* fire = Shot(310, 300, 1, 2);
    o->Step();
    EXPECT_EQ(fire->active, 0);
    EXPECT_EQ(o->hp, 2.0f);

    // A broom adds 5 frames of hit stop.
    o->invincibleFrames = 0;
    stagePlay.hitStopFrames = 0;
    // Hit stop is 1 for the damage plus 5 for the broom: 6.
    Shot(300, 300, 6, 1);
    o->Step();
    EXPECT_EQ(stagePlay.hitStopFrames, 6);
}

TEST_F(Base, FixedBoxIsTestedByTheShotsSquare) {
    Probe* o = AddProbe(300, 300);
    o->killable = 1;
    o->hp = 10.0f;
    o->fixedBox = 1;
    o->halfWidth = 50;
    o->UpdateBox();
    // A fixed box is tested against the shot's square of side 2 × radius, not against a circle.
    Shot(370, 360, 12, 1);  // its square (350..390, 340..380) is below the box (250..350, 280..320)
    o->Step();
    EXPECT_EQ(o->hp, 10.0f);
    objectManager.playerBullets[1]->active = 0;
    // The square now spans y 320 to 360, so its corner (350, 320) meets the box's corner (350,
    // 320), and touching counts as a hit.
    Shot(370, 340, 12, 1);  // its corner touches the box's bottom-right corner
    o->Step();
    EXPECT_EQ(o->hp, 9.0f);
}

TEST_F(Base, KnockedAwayWhenKilled) {
    struct Row {
        float playerX;
        int32_t shotKind;
        float playerVy;
        float vx, vy;
    };
    // The knock goes away from the player: from x 100 the probe flies right (+9), from x 500 left
    // (-9). With shot kind 4 the player's vy -4 gives vy -12, while -3 leaves vy at -3.
    const Row rows[] = {{100, 12, 0, 9, -3}, {500, 12, 0, -9, -3}, {300, 4, -4, 9, -12}, {300, 4, -3, 9, -3}};
    for (const Row& r : rows) {
        objectManager.DeleteAll();
        objectManager.BuildEffectPool();
        objectManager.BuildPlayerBulletPool();
        Probe* o = AddProbe(300, 300);
        o->killable = 1;
        o->solid = 1;
        o->hp = 2.0f;
        player.lastX = r.playerX;
        player.vy = r.playerVy;
        Shot(300, 300, r.shotKind, 2);
        o->Step();
        EXPECT_EQ(o->vx, r.vx) << r.playerX;
        EXPECT_EQ(o->vy, r.vy) << r.playerVy;
        EXPECT_EQ(o->solid, 0);
        EXPECT_EQ(o->turnAtWalls, 0);
    }
}

TEST_F(Base, StepAndUpdateSkeleton) {
    Probe* o = AddProbe(300, 300);
    int acted = 0;
    o->act = [&](Probe&) { ++acted; };
    o->invincibleFrames = 2;
    o->Step();
    EXPECT_EQ(o->invincibleFrames, 1);
    EXPECT_EQ(acted, 1);
    o->killable = 1;
    o->hp = 0.5f;
    o->Step();
    // With hp 0.5 the killable probe counts as dead and skips Act; a stomped probe skips it too.
    EXPECT_EQ(acted, 1) << "a dead object does not act";
    o->hp = 1.0f;
    o->stomped = 1;
    o->Step();
    EXPECT_EQ(acted, 1);

    // Update counts the frame before Move, and keeps the box unless it is fixed.
    Probe* m = AddProbe(300, 300);
    int seenFrame = -1;
    m->move = [&](Probe& p) {
        seenFrame = p.frame;
        p.x += 10;
    };
    m->Update();
    EXPECT_EQ(seenFrame, 1);
    // The box is recomputed after Move: x 310 with a half width of 20 gives boxLeft 290; once
    // fixedBox is set, x moves to 320 and boxLeft stays.
    EXPECT_EQ(m->boxLeft, 290.0f);
    m->fixedBox = 1;
    m->Update();
    EXPECT_EQ(m->boxLeft, 290.0f);
}

TEST_F(Base, DrawFrameCountsAndBlinks) {
    Probe* o = AddProbe(300, 300);
    o->DrawFrame();
    EXPECT_EQ(o->animFrame, 1);
    EXPECT_EQ(o->drawn, 1);

    struct Freeze {
        int32_t* field;
        int32_t value;
    };
    // Time stop and hit stop each freeze the animation count, as does the open pause menu below.
    for (Freeze f : {Freeze{&stagePlay.timeStopFrames, 1}, Freeze{&stagePlay.hitStopFrames, 1}}) {
        *f.field = f.value;
        o->DrawFrame();
        EXPECT_EQ(o->animFrame, 1);
        *f.field = 0;
    }
    stagePlay.pauseOpen = 1;
    o->DrawFrame();
    EXPECT_EQ(o->animFrame, 1);
    stagePlay.pauseOpen = 0;

    // Slow motion counts only on multiples of the divisor; a divisor of 0 counts every frame.
    stagePlay.slowDivisor = 3;
    stagePlay.slowFrames = 8;
    o->DrawFrame();
    EXPECT_EQ(o->animFrame, 1);
    stagePlay.slowFrames = 9;
    o->DrawFrame();
    EXPECT_EQ(o->animFrame, 2);
    stagePlay.slowDivisor = 0;
    o->DrawFrame();
    EXPECT_EQ(o->animFrame, 3);
    stagePlay.slowFrames = 0;

    // animFrame stops counting once it reaches 10000.
    o->animFrame = 10000;
    o->DrawFrame();
    EXPECT_EQ(o->animFrame, 10000);

    // While invincible it is not drawn on every third frame.
    o->animFrame = 0;
    o->drawn = 0;
    o->invincibleFrames = 10;
    // Nine frames while invincible draw six: every third frame is skipped.
    for (int i = 0; i < 9; ++i) o->DrawFrame();
    EXPECT_EQ(o->drawn, 6);
}

// A floor of chips from x 0 to x 240 (tops at y 80). Chips of a row above are made before it, as
// the map file lists them.
void Floor() {
    // Six chips centred at x 20, 60 … 220, y 100, each 40 wide, cover x 0 to 240.
    for (int32_t cx = 20; cx <= 220; cx += 40) AddChip(cx, 100, true, false);
}

// A walker standing on the floor.
Probe* Walker(int32_t x, float vx) {
    // y 60 puts a 40-high walker's bottom at the chip tops (80).
    Probe* o = AddProbe(x, 60);
    o->vx = vx;
    o->move = [](Probe& p) { p.MoveFallOnly(); };
    o->act = [](Probe& p) { p.HitMapTurnAtLedge(); };
    return o;
}

TEST_F(Base, LandsExactlyAndTurnsAtTheLedge) {
    Floor();
    Probe* o = Walker(100, 2.0f);
    // Starting 20 up, twelve frames are enough for it to fall and be set exactly on the floor at
    // 60.
    o->y = 40;
    for (int i = 0; i < 12; ++i) Frame(o);
    EXPECT_EQ(o->y, 60.0f) << "landed with its bottom on the chip tops";
    EXPECT_EQ(o->onGround, 1);
    EXPECT_EQ(o->atLedge, 0);
    float maxX = 0;
    bool turned = false;
    for (int i = 0; i < 100 && !turned; ++i) {
        Frame(o);
        maxX = std::max(maxX, o->x);
        turned = o->vx < 0;
    }
    EXPECT_TRUE(turned);
    EXPECT_EQ(o->atLedge, 1);
    // The turn comes once the leading corner (x + 20) passes 240, and within 4 of it, one walk
    // step of 2 plus slack.
    EXPECT_LE(maxX + 20, 244.0f) << "turns once its leading corner is past the last chip";
    EXPECT_GT(maxX + 20, 240.0f);
    EXPECT_EQ(o->y, 60.0f);
}

TEST_F(Base, WallsCeilingsAndPlatforms) {
    // A wall chip in the way turns a walker.
    AddChip(220, 60, true, false);
    Floor();
    Probe* o = Walker(150, 2.0f);
    bool hit = false;
    for (int i = 0; i < 30 && !hit; ++i) {
        Frame(o);
        hit = o->hitWall;
    }
    EXPECT_TRUE(hit);
    EXPECT_LT(o->vx, 0.0f);
    EXPECT_LE(o->x + 20, 200.0f);

    // Without turnAtWalls it is set flush against the chip and keeps pushing.
    objectManager.DeleteAll();
    objectManager.BuildEffectPool();
    objectManager.BuildPlayerBulletPool();
    AddChip(220, 60, true, false);
    Floor();
    o = Walker(150, 2.0f);
    o->turnAtWalls = 0;
    for (int i = 0; i < 30; ++i) Frame(o);
    EXPECT_EQ(o->hitWall, 1);
    EXPECT_EQ(o->vx, 2.0f);
    // Held flush: right edge 200 against the chip's left side.
    EXPECT_EQ(o->x, 180.0f);

    // A platform chip only carries: walking through it is free, rising through it too.
    objectManager.DeleteAll();
    objectManager.BuildEffectPool();
    objectManager.BuildPlayerBulletPool();
    AddChip(220, 60, false, true);
    Floor();
    o = Walker(150, 2.0f);
    for (int i = 0; i < 20; ++i) Frame(o);
    EXPECT_GT(o->x, 180.0f);
    EXPECT_GT(o->vx, 0.0f);

    // Rising into a solid chip: stopped under it.
    objectManager.DeleteAll();
    // Rising by 6 puts its top at 109, inside the chip's bottom (120); it is set back to 140, with
    // its top at 120, and vy becomes 0.1.
    Probe* r = AddProbe(100, 135);
    AddChip(100, 100, true, false);
    r->vy = -6.0f;
    r->y += r->vy;
    r->HitMap();
    EXPECT_EQ(r->hitCeiling, 1);
    EXPECT_EQ(r->vy, 0.1f);
    EXPECT_EQ(r->y, 140.0f);
}

TEST_F(Base, SolidObjectsCarryAndBlock) {
    auto* block = new cEnemyObjectBase;
    block->solid = 1;
    block->SetPosition(200, 200);
    objectManager.AddObject(block);
    Probe* o = AddProbe(200, 150);
    o->vy = 6.0f;
    // The block's top is at 180, so a bottom at 182 overlaps by 2 and HitMap sets y to 160.
    o->y = 162;  // overlapping the block's top by 2
    o->HitMap();
    EXPECT_EQ(o->onGround, 1);
    EXPECT_EQ(o->y, 160.0f);
    o->vx = 2.0f;
    o->TurnAtLedge();
    EXPECT_EQ(o->atLedge, 0) << "resting on the block's top";
    // At x 222 the leading corner (242) lies past the block's right edge (220), so the walker is
    // at a ledge and reverses.
    o->x = 222;
    o->TurnAtLedge();
    EXPECT_EQ(o->atLedge, 1);
    EXPECT_EQ(o->vx, -2.0f);

    // Quicksand carries whatever its flags.
    block->solid = 0;
    // Kind 95 still carries with solid cleared.
    block->kind = 95;
    o->SetPosition(200, 150);
    o->vy = 6.0f;
    o->y = 162;
    o->HitMap();
    EXPECT_EQ(o->onGround, 1);
}

TEST_F(Base, ASolidObjectDoesNotMeetItsOwnBox) {
    // A solid probe lies in the same object list it scans, yet moving does not make it collide
    // with itself.
    Probe* o = AddProbe(500, 300);
    o->solid = 1;
    o->vx = 3.0f;
    o->x += o->vx;
    o->HitMap();
    EXPECT_EQ(o->x, 503.0f);
    EXPECT_EQ(o->hitWall, 0);
    EXPECT_EQ(o->vx, 3.0f);
}

TEST_F(Base, MapBounds) {
    // At x 3975 it is pushed back to 3960 and reversed; at -21 on the left it is pushed to -19 and
    // turned to the right.
    Probe* o = AddProbe(3975, 300);  // map width 4000
    o->vx = 2.0f;
    o->HitMap();
    EXPECT_EQ(o->x, 3960.0f);
    EXPECT_EQ(o->vx, -2.0f);
    EXPECT_EQ(o->hitWall, 1);
    o->x = -21;
    o->HitMap();
    EXPECT_EQ(o->x, -19.0f);
    EXPECT_EQ(o->vx, 2.0f);

    // Auto-scroll keeps walkers within the view.
    gameCamera.mode = 1;
    // The view is 800 wide, so with the camera at 1000 walkers turn at 1801 and at 999.
    gameCamera.x = 1000;
    o->x = 1801;
    o->HitMap();
    EXPECT_EQ(o->vx, -2.0f);
    o->x = 999;
    o->HitMap();
    EXPECT_EQ(o->vx, 2.0f);

    o->y = 2180;  // bottom at the map height + 200
    o->HitMap();
    EXPECT_EQ(o->remove, 1);
}

}  // namespace
