// The boss base: its gauge, its collision with the map, the solid objects and the map's sides, its
// collision with the player's shots, and the building blocks of its update (frame and invincibility
// counts, gravity, the choice of the next attack pattern).
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameRandom.h"
#include "game/core/cBossBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cPlayerBullet.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

using BossBase = ObjectWorld;

// Tile numbers for cMapHitObjectBase::Create: the tests below find tile 1 stopping the boss from
// the side, from above and from below, and tile 100 holding it only when it lands on the
// platform's top.
constexpr int32_t kSolidTile = 1;
constexpr int32_t kPlatformTile = 100;

// A boss of the base class alone, 30 x 30 half sizes, placed at (x, y).
cBossBase Boss(float x, float y) {
    cBossBase b;
    // SetPosition takes whole pixels, so any fraction in x or y is dropped here.
    b.SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
    return b;
}

// The ASSERT_NE below returns from AddChip alone, not from the calling test. HitMap finds the chip
// through objectManager.mapChips.
void AddChip(int32_t tile, int32_t x, int32_t y) {
    cMapHitObjectBase* c = cMapHitObjectBase::Create(tile);
    ASSERT_NE(c, nullptr);
    c->SetPosition(x, y);
    objectManager.mapChips.push_back(c);
}

// ---- The gauge ----

TEST_F(BossBase, GaugeOfSixtyWithAWrappingShineAndThePhaseIcons) {
    cBossBase b = Boss(400, 300);
    b.maxHp = 60.0f;
    b.hp = 60.0f;
    b.gaugeShine = 400;
    b.phaseCount = 2;
    b.phasesLeft = 1;
    Drawn().clear();
    b.DrawHpGauge();
    // Each DrawHpGauge call advances gaugeShine by one before it is used, so 400 becomes 401.
    EXPECT_EQ(b.gaugeShine, 401);
    const std::vector<StageQuad>& q = Drawn();
    // The nine quads are the frame, the bar's left cap, its body and its right cap, two fill
    // pieces and three icon quads. There are three icons here because phaseCount is 2 and
    // phasesLeft is 1.
    ASSERT_EQ(q.size(), 9u);
    for (const StageQuad& p : q) EXPECT_EQ(p.slot, 29);
    auto expect = [&](size_t i, StageRect dst, float sx, float sy, float sw, float sh) {
        SCOPED_TRACE(i);
        EXPECT_EQ(q[i].dst.x, dst.x);
        EXPECT_EQ(q[i].dst.y, dst.y);
        EXPECT_EQ(q[i].dst.w, dst.w);
        EXPECT_EQ(q[i].dst.h, dst.h);
        EXPECT_EQ(q[i].src.x, sx);
        EXPECT_EQ(q[i].src.y, sy);
        EXPECT_EQ(q[i].src.w, sw);
        EXPECT_EQ(q[i].src.h, sh);
    };
    expect(0, {532, 2, 269, 72}, 0, 0, 269, 72);
    expect(1, {603, 50, 4, 20}, 269, 16, 4, 20);
    // The body is stretched to maxHp * 3 = 180 pixels wide from a 16-pixel source strip.
    expect(2, {607, 50, 180, 20}, 273, 16, 16, 20);
    expect(3, {787, 50, 4, 20}, 289, 16, 4, 20);
    // The fill starts at source x 269 + 401 = 670 and is 180 wide.
    expect(4, {607, 52, 180, 16}, 670, 0, 180, 16);
    // 401 + 180 passes the strip's end: the rest comes from its start.
    expect(5, {727, 52, 60, 16}, 269, 0, 60, 16);
    // The icons sit at x 751 and 718, 33 pixels apart. The one at 751 is drawn again from source x
    // 320.
    expect(6, {751, 24, 27, 28}, 293, 16, 27, 28);
    expect(7, {718, 24, 27, 28}, 293, 16, 27, 28);
    expect(8, {751, 24, 27, 28}, 320, 16, 27, 28);
}

TEST_F(BossBase, GaugeFillStaysWithinZeroAndEightHundred) {
    struct Case {
        float hp;
        float maxHp;
        int32_t shine;
        int fillPieces;
        float fillWidth;
    };
    const Case cases[] = {
        {-5.0f, 80.0f, 0, 0, 0.0f},     // a phase that ended below 0 draws no fill
        {0.0f, 80.0f, 100, 0, 0.0f},    //
        {300.0f, 300.0f, 0, 2, 800.0f},  // capped at 800 (and wrapped), the frame's body is not
        {60.0f, 60.0f, 339, 1, 180.0f},  // 340 + 180 = 520: a wrap piece of width -1 is left out
        {60.0f, 60.0f, 340, 1, 180.0f},  // and one of width 0
        {60.0f, 60.0f, 341, 2, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hp " << c.hp << " shine " << c.shine);
        cBossBase b = Boss(400, 300);
        b.hp = c.hp;
        b.maxHp = c.maxHp;
        b.gaugeShine = c.shine;
        b.phaseCount = b.phasesLeft = 0;
        Drawn().clear();
        b.DrawHpGauge();
        int fills = 0;
        float first = 0.0f;
        for (const StageQuad& q : Drawn()) {
            // Every quad drawn must have a positive width, so a fill or wrap piece of zero or
            // negative width must be left out.
            EXPECT_GT(q.dst.w, 0.0f);
            // Fill pieces are the quads at y 52. The stretched body is the quad at y 50 with
            // source x 273, and its width follows maxHp * 3 even when the fill is capped.
            if (q.dst.y == 52.0f) {
                if (fills == 0) first = q.dst.w;
                ++fills;
            }
            if (q.dst.y == 50.0f && q.src.x == 273.0f) {
                EXPECT_EQ(q.dst.w, c.maxHp * 3.0f);
            }
        }
        EXPECT_EQ(fills, c.fillPieces);
        if (fills > 0) {
            EXPECT_EQ(first, c.fillWidth);
        }
    }
    // A fresh boss is drawn with shine 520: the increment reaches 521, and that brings the shine
    // back to 0.
    cBossBase b = Boss(400, 300);
    b.gaugeShine = 520;
    b.DrawHpGauge();
    EXPECT_EQ(b.gaugeShine, 0) << "the shine wraps on reaching 521";
}

// ---- The map ----

TEST_F(BossBase, MapSidesTurnTheBoss) {
    mapBase.width = 1000;
    cBossBase right = Boss(955, 300);
    right.vx = 2.0f;
    right.HitMap();
    // The right side stops the boss with 20 pixels to spare: its centre goes to 1000 - 30 - 20 =
    // 950, and vx is reversed.
    EXPECT_EQ(right.x, 1000 - 30 - 20);
    EXPECT_EQ(right.vx, -2.0f);
    cBossBase left = Boss(-11, 300);
    left.vx = -2.0f;
    left.HitMap();
    // The left side puts the centre at -9, so the boss's left edge is at -39.
    EXPECT_EQ(left.x, 30 - 39);
    EXPECT_EQ(left.vx, 2.0f);
    cBossBase inside = Boss(500, 300);
    inside.vx = 2.0f;
    inside.HitMap();
    EXPECT_EQ(inside.x, 500.0f);
    EXPECT_EQ(inside.vx, 2.0f);
    // With no chips and no objects under it, the boss does not land.
    EXPECT_EQ(inside.onGround, 0);
}

TEST_F(BossBase, WallsStopOrTurnTheBoss) {
    // A solid chip at (540, 300), the boss's right side 5 px into it.
    AddChip(kSolidTile, 540, 300);
    // A turnAtWall of 0 places the boss against the wall with its speed kept. A value of 1 backs
    // it off 4 pixels and reverses vx. Both set hitWall.
    for (uint8_t turn : {0, 1}) {
        SCOPED_TRACE(int(turn));
        cBossBase b = Boss(495, 300);
        b.vx = 2.0f;
        b.turnAtWall = turn;
        b.HitMap();
        EXPECT_EQ(b.hitWall, 1);
        EXPECT_EQ(b.onGround, 0);
        if (turn == 0) {
            EXPECT_EQ(b.x, 540 - 20 - 30 - 2) << "placed against the wall";
            EXPECT_EQ(b.vx, 2.0f);
        } else {
            EXPECT_EQ(b.x, 491.0f) << "4 px back";
            EXPECT_EQ(b.vx, -2.0f);
        }
    }
}

TEST_F(BossBase, LandsOnChipsAndOnTopOnlyPlatforms) {
    AddChip(kSolidTile, 400, 360);
    AddChip(kPlatformTile, 800, 360);
    // Falling 4 px a frame, its bottom 2 px into each chip's top.
    for (float cx : {400.0f, 800.0f}) {
        SCOPED_TRACE(cx);
        // The boss's bottom is at 312 + 30 = 342, 2 pixels below the chip's top at 340. It is
        // lifted to 310, vy is zeroed and onGround is set.
        cBossBase b = Boss(cx, 312);
        b.vy = 4.0f;
        b.HitMap();
        EXPECT_EQ(b.onGround, 1);
        EXPECT_EQ(b.y, 340.0f - 30.0f);
        EXPECT_EQ(b.vy, 0.0f);
    }
    // Deep inside a platform (rising through it, or beside it): never pushed.
    cBossBase through = Boss(790, 370);
    through.vy = -3.0f;
    through.vx = 2.0f;
    through.HitMap();
    EXPECT_EQ(through.x, 790.0f);
    EXPECT_EQ(through.y, 370.0f);
    EXPECT_EQ(through.vy, -3.0f);
    EXPECT_EQ(through.hitWall, 0);
    // A solid chip stops a rise under it.
    cBossBase head = Boss(400, 408);
    head.vy = -3.0f;
    head.HitMap();
    EXPECT_EQ(head.vy, 0.1f);
    EXPECT_EQ(head.y, 380.0f + 30.0f);
}

TEST_F(BossBase, StandsOnSolidObjects) {
    auto* box = new cEnemyObjectBase;
    box->solid = 1;
    box->hitRadius = box->halfWidth = box->halfHeight = 20;
    box->SetPosition(600, 400);
    objectManager.AddObject(box);
    // The boss is placed 3 pixels into the box's top. Landing lifts it to box->y - 50, the two
    // half heights.
    cBossBase b = Boss(600, box->y - 20 - 30 + 3);
    b.vy = 4.0f;
    b.HitMap();
    EXPECT_EQ(b.onGround, 1);
    EXPECT_EQ(b.y, box->y - 20.0f - 30.0f);
}

// ---- Shots ----

cPlayerBullet* Shot(int32_t kind, float x, float y, int32_t damage = 1) {
    // Shot reuses the first inactive bullet in the pool and returns nullptr once every bullet is
    // active. Fixed hitsLeft and radius values let the tests check the decrement.
    for (cPlayerBullet* s : objectManager.playerBullets) {
        if (s->active) continue;
        s->active = 1;
        s->kind = kind;
        s->x = x;
        s->y = y;
        s->damage = damage;
        s->hitsLeft = 3;
        s->radius = 8;
        return s;
    }
    return nullptr;
}

TEST_F(BossBase, StaffKnocksTheMagicOutWithinEightyPixels) {
    for (float d : {79.0f, 80.0f}) {
        SCOPED_TRACE(d);
        // Every bullet is switched off so that each pass reuses a bullet. Orbs are counted as a
        // difference because the 79-pixel pass leaves one behind.
        for (cPlayerBullet* s : objectManager.playerBullets) s->active = 0;
        const int orbsBefore = CountKind(200);
        // stagePlay is reset so that hitStopFrames from the first pass cannot carry over.
        stagePlay = cStagePlay{};
        cBossBase b = Boss(500, 300);
        b.hitRadius = 10;
        b.holdsMagic = 1;
        b.magicId = 4;
        cPlayerBullet* staff = Shot(cPlayerBullet::kStaff, 500 + d, 300, 0);
        ASSERT_NE(staff, nullptr);
        b.HitShots();
        // The distance check is strict: at 79 pixels the magic is knocked out, which costs the
        // boss 1 hp even though the staff's damage is 0. At 80 pixels nothing happens.
        const bool out = d < 80.0f;
        EXPECT_EQ(CountKind(200) - orbsBefore, out ? 1 : 0);
        EXPECT_EQ(b.holdsMagic, out ? 0 : 1);
        EXPECT_EQ(b.hp, out ? 99.0f : 100.0f);
        EXPECT_EQ(staff->hitsLeft, out ? 2 : 3);
        EXPECT_EQ(stagePlay.hitStopFrames, out ? 9 : 0);
    }
}

TEST_F(BossBase, FireShotIsSwitchedOffEvenWhileTheBossIsInvincible) {
    cBossBase b = Boss(500, 300);
    b.invincibleFrames = 5;
    cPlayerBullet* fire = Shot(cPlayerBullet::kFire, 510, 300, 3);
    b.HitShots();
    EXPECT_EQ(fire->active, 0);
    EXPECT_EQ(b.hp, 100.0f);
    // An overlapping shot keeps its hits while the boss is invincible.
    cPlayerBullet* other = Shot(5, 520, 300, 2);
    b.HitShots();
    EXPECT_EQ(other->hitsLeft, 3);
    EXPECT_EQ(b.hp, 100.0f);
}

TEST_F(BossBase, OnlyTheFirstOfTwoHitsInAFrameCounts) {
    cBossBase b = Boss(500, 300);
    cPlayerBullet* one = Shot(5, 510, 300, 2);
    cPlayerBullet* two = Shot(5, 490, 300, 2);
    // Pool order decides which hit counts: the first hit deals 2 (100 down to 98) and sets 15
    // invincible frames. Those frames make the second shot pass without spending a hit.
    b.HitShots();
    EXPECT_EQ(b.hp, 98.0f);
    EXPECT_EQ(b.invincibleFrames, 15);
    EXPECT_EQ(one->hitsLeft, 2);
    EXPECT_EQ(two->hitsLeft, 3);
}

// ---- Update's building blocks ----

TEST_F(BossBase, UpdateCountsFramesAndFalls) {
    cBossBase b = Boss(500, 300);
    b.invincibleFrames = 2;
    // BeginUpdate adds one to frame and takes one from invincibleFrames. ApplyGravity's default of
    // 0.3 goes into vy, and then vy goes into y.
    b.BeginUpdate();
    EXPECT_EQ(b.frame, 1);
    EXPECT_EQ(b.invincibleFrames, 1);
    b.ApplyGravity();
    EXPECT_FLOAT_EQ(b.vy, 0.3f);
    EXPECT_FLOAT_EQ(b.y, 300.3f);
    b.state = 3;
    // state differs from prevState, so frame is reset to 0 and prevState takes the new state.
    b.BeginUpdate();
    EXPECT_EQ(b.frame, 0) << "a new state starts its count";
    b.vy = 5.0f;
    b.ApplyGravity(0.1f);
    // vy is already at the fall limit of 5, so added gravity leaves it at 5.
    EXPECT_EQ(b.vy, 5.0f) << "at the fall limit";
    EXPECT_EQ(b.prevState, 3);
}

TEST_F(BossBase, NextPatternIsDrawnAgainOnceWhenItRepeats) {
    // Seeding with 7 both here and before ChoosePattern makes its draws match first and second.
    // Each draw is Next() % 3 + 1.
    GameRandom::Seed(7);
    const int32_t first = GameRandom::Next() % 3 + 1;
    const int32_t second = GameRandom::Next() % 3 + 1;
    GameRandom::Seed(7);
    cBossBase b = Boss(500, 300);
    b.frame = 40;
    b.lastPattern = first;
    b.ChoosePattern(3);
    EXPECT_EQ(b.pattern, second) << "the repeat is drawn again, and the second draw stands";
    EXPECT_EQ(b.lastPattern, second);
    EXPECT_EQ(b.frame, 0);
    GameRandom::Seed(7);
    // A lastPattern of 0 never matches a draw from 1 to 3, so the first draw stands.
    b.lastPattern = 0;
    b.ChoosePattern(3);
    EXPECT_EQ(b.pattern, first);
}

}  // namespace
