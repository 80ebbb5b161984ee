// The player shots on their own: each kind's motion, radius, damage and hits over its first frames
// (with the draw styles that move and size them), the ring, the map test and the crawl, and their hits
// on the live boss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cPlayerBullet.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

class PlayerShots : public ObjectWorld {
  protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        player.lastX = player.x = 500.0f;
        player.lastY = player.y = 300.0f;
        pressedButtons = heldButtons = releasedButtons = 0;
        idleButtons = 0x3FF;
    }
    void TearDown() override {
        pressedButtons = heldButtons = releasedButtons = idleButtons = 0;
        ObjectWorld::TearDown();
    }

    // The shot handed out last.
    static cPlayerBullet& Shot() { return *objectManager.playerBullets[objectManager.bulletIndex]; }

    // The shots' part of a stage frame: the draw pass, then the update pass.
    static void ShotFrames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            objectManager.DrawObjects();
            objectManager.UpdateObjects();
        }
    }

    // A wall of solid chips over the cells (column, rowFirst..rowLast); cells of 40 pixels counted
    // from 1.
    static void Chips(int32_t column, int32_t rowFirst, int32_t rowLast, int32_t tile = 1) {
        for (int32_t r = rowFirst; r <= rowLast; ++r) {
            objectManager.CreateMapHitObject(tile, 40.0f * column - 20.0f, 40.0f * r - 20.0f);
        }
    }
};

struct KindCase {
    const char* name;
    int32_t kind, style, angle, param;
    int32_t anim;  // the heroine's pose while the shot flies
    int32_t frames;
    float x, y;  // expected, from the start point (400, 200)
    int32_t radius, damage, hitsLeft;
    bool active;
};

// Every shot starts at (400, 200); she stands at (500, 300).
const KindCase kKinds[] = {
    // The staff sweeps 9 a frame forward for 9 frames, then drops 7 a frame; it lasts 15 frames.
    {"staff", 0, 0, 0, 0, 18, 12, 481, 221, 30, 1, 1, true},
    {"staff facing left", 0, 0, 0, 0, 19, 12, 328, 221, 30, 1, 1, true},
    {"staff over", 0, 0, 0, 0, 18, 15, 481, 242, 30, 1, 1, false},
    {"fire", 1, 1, 0, 8, 0, 10, 480, 200, 20, 1, 1, true},
    {"fire turns to its burst", 1, 1, 0, 8, 0, 40, 720, 200, 20, 1, 1, true},
    {"fire burst over", 1, 1, 0, 8, 0, 52, 720, 200, 50, 1, 1, false},
    // The ice shot is moved by its drawing, at its param.
    {"ice", 3, 3, 0, 6, 0, 10, 460, 200, 15, 1, 1, true},
    {"ice over", 3, 3, 0, 6, 0, 35, 610, 200, 15, 1, 1, false},
    {"sword level", 4, 4, 0, 0, 32, 3, 570, 304, 40, 2, 2, true},
    {"sword rising", 4, 4, 0, 0, 35, 3, 443, 244, 40, 4, 2, true},
    {"sword finish", 4, 4, 0, 0, 37, 3, 446, 273, 40, 8, 2, true},
    {"sword over", 4, 4, 0, 0, 32, 17, 570, 304, 40, 2, 2, false},
    {"broom", 6, 0, 0, 0, 10, 5, 570, 309, 30, 5, 3, true},
    {"broom facing left", 6, 0, 0, 0, 11, 5, 423, 309, 30, 5, 3, true},
    {"broom over", 6, 0, 0, 0, 10, 70, 570, 309, 30, 5, 3, false},
    {"rolling body", 8, 0, 0, 0, 20, 5, 500, 300, 38, 2, 1, true},
    {"rolling body over", 8, 0, 0, 0, 20, 10, 500, 300, 38, 2, 1, false},
    {"bomb waits", 11, 11, 0, 0, 0, 100, 400, 200, 4, 0, 1, true},
    {"spark", 12, 12, 0, 0, 0, 10, 420, 200, 50, 3, 1, true},
    {"spark over", 12, 12, 0, 0, 0, 20, 440, 200, 50, 3, 1, false},
    {"short arrow", 13, 13, 0, 10, 0, 10, 500, 200, 10, 2, 2, true},
    {"full arrow", 13, 13, 0, 20, 0, 10, 600, 200, 10, 3, 3, true},
    {"arrow falling", 13, 13, 0, -20, 0, 50, -600, 202.64f, 10, 3, 3, true},
    // Thrown forward at 3 and up at 9, under 0.4 a frame of gravity.
    {"rock", 14, 14, 0, 0, 0, 10, 430, 128, 20, 3, 1, true},
    {"rock late", 14, 14, 0, 0, 0, 60, 580, 368, 20, 5, 1, true},
    {"crawling spark falls", 15, 15, 0, 7, 0, 10, 400, 270, 15, 2, 1, true},
    {"charged shot level 2", 18, 18, 0, 2, 0, 10, 530, 200, 40, 3, 2, true},
    {"charged shot level 3", 18, 18, 32768, 3, 0, 10, 250, 200, 60, 7, 3, true},
    {"large meteor", 23, 23, 16384, 1, 0, 10, 400, 300, 30, 10, 1, true},
    {"small meteor", 23, 23, 16384, 0, 0, 10, 400, 300, 30, 5, 1, true},
    {"meteor keeps falling", 23, 23, 16384, 1, 0, 300, 400, 3200, 30, 10, 1, true},
    {"ground strike", 24, 0, 0, 0, 38, 10, 440, 200, 40, 8, 1, true},
    {"ground strike over", 24, 0, 0, 0, 38, 29, 452, 264, 40, 8, 1, false},
    {"aura", 25, 0, 0, 0, 0, 5, 500, 310, 50, 3, 1, true},
    {"aura over", 25, 0, 0, 0, 0, 10, 500, 310, 50, 3, 1, false},
    {"great swing", 26, 0, 0, 0, 19, 5, 360, 200, 30, 12, 1, true},
    // The blast piece grows with every draw but stays where it was put.
    {"blast piece", 50, 50, 0, 3, 0, 5, 400, 200, 22, 4, 1, true},
    {"blast piece over", 50, 50, 0, 3, 0, 10, 400, 200, 42, 4, 1, false},
    {"wave", 53, 53, 0, -5, 0, 10, 350, 200, 15, 1, 3, true},
    {"explosion", 54, 54, 0, 6, 0, 5, 430, 200, 16, 7, 1, true},
    {"explosion over", 54, 54, 0, 6, 0, 10, 460, 200, 36, 7, 1, false},
    {"snowball", 55, 55, 0, 0, 0, 4, 400, 200, 38, 1, 1, true},
    {"snowball over", 55, 55, 0, 0, 0, 5, 400, 200, 38, 1, 1, false},
    {"item shot", 2, 2, 0, 3, 0, 100, 400, 200, 4, 1, 1, true},
};

TEST_F(PlayerShots, EachKindAfterItsFrames) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        GameRandom::Seed(1);
        player.anim = c.anim;
        objectManager.CreatePlayerBullet(400.0f, 200.0f, c.kind, c.style, c.angle, c.param);
        cPlayerBullet& shot = Shot();
        ShotFrames(c.frames);
        EXPECT_NEAR(shot.x, c.x, 0.01);
        EXPECT_NEAR(shot.y, c.y, 0.01);
        EXPECT_EQ(shot.radius, c.radius);
        EXPECT_EQ(shot.damage, c.damage);
        EXPECT_EQ(shot.hitsLeft, c.hitsLeft);
        EXPECT_EQ(shot.active != 0, c.active);
        shot.active = 0;  // out of the way of the next case
    }
}

struct PictureCase {
    const char* name;
    int32_t kind, style, angle, param;
    int32_t frames;  // shot frames before the picture is drawn
    int32_t slot;
    StageRect src, dst;  // dst in screen pixels; the camera stands at (100, 50)
    uint32_t alpha;
    int32_t turn;
};

const PictureCase kBulletPictures[] = {
    // The ice grows, fades and spins as it drifts at its param (moved by this draw too).
    {"ice", 3, 3, 0, 6, 9, 35, {232, 20, 36, 36}, {338, 128, 45, 45}, 185, 12000},
    // The bomb flickers between two cells once it is about to blow.
    {"bomb", 11, 11, 0, 0, 61, 46, {452, 0, 27, 51}, {287, 125, 27, 51}, 255, 0},
    {"charged shot", 18, 18, 0, 2, 1, 35, {110, 67, 48, 31}, {289, 135, 96, 62}, 215, 0},
    {"large meteor", 23, 23, 16384, 1, 2, 35, {390, 23, 70, 70}, {195, 75, 210, 210}, 240, 900 * 3},
};

TEST_F(PlayerShots, StylesDrawTheirPictures) {
    gameCamera.x = 100.0f;
    gameCamera.y = 50.0f;
    for (const PictureCase& c : kBulletPictures) {
        SCOPED_TRACE(c.name);
        objectManager.CreatePlayerBullet(400.0f, 200.0f, c.kind, c.style, c.angle, c.param);
        cPlayerBullet& shot = Shot();
        ShotFrames(c.frames);
        Drawn().clear();
        shot.Draw();
        ASSERT_EQ(Drawn().size(), 1u);
        const StageQuad& q = Drawn()[0];
        EXPECT_EQ(q.slot, c.slot);
        EXPECT_FLOAT_EQ(q.src.x, c.src.x);
        EXPECT_FLOAT_EQ(q.src.y, c.src.y);
        EXPECT_FLOAT_EQ(q.src.w, c.src.w);
        EXPECT_FLOAT_EQ(q.src.h, c.src.h);
        EXPECT_NEAR(q.dst.x, c.dst.x, 0.01);
        EXPECT_NEAR(q.dst.y, c.dst.y, 0.01);
        EXPECT_FLOAT_EQ(q.dst.w, c.dst.w);
        EXPECT_FLOAT_EQ(q.dst.h, c.dst.h);
        EXPECT_EQ(q.color >> 24, c.alpha);
        EXPECT_EQ(q.angle, c.turn);
        shot.active = 0;
    }
    // The thunder shows only its trail.
    objectManager.CreatePlayerBullet(400.0f, 200.0f, 16, 16, 0, 12);
    ShotFrames(1);
    Drawn().clear();
    const int trails = ActiveEffects(14);
    Shot().frame = 2;
    Shot().Draw();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(ActiveEffects(14), trails + 1);

    // The styles without a picture (the staff's 0, a gap, one past the last) draw nothing and leave
    // the radius as it is.
    for (int32_t style : {0, 5, 52, 99}) {
        SCOPED_TRACE(style);
        objectManager.CreatePlayerBullet(400.0f, 200.0f, 2, style, 0, 0);
        Shot().radius = 77;
        Drawn().clear();
        Shot().Draw();
        EXPECT_TRUE(Drawn().empty());
        EXPECT_EQ(Shot().radius, 77);
    }
}

// Slots 1 to 79 go round; slot 0 is never handed out, and a slot is taken whatever its state.
TEST_F(PlayerShots, TheRingSkipsSlotZero) {
    std::vector<int32_t> slots;
    for (int i = 0; i < 81; ++i) {
        objectManager.CreatePlayerBullet(0.0f, 0.0f, 23, 23, 16384, 0);
        slots.push_back(objectManager.bulletIndex);
    }
    EXPECT_EQ(slots.front(), 1);
    EXPECT_EQ(slots[78], 79);
    EXPECT_EQ(slots[79], 1);  // the 80th shot in a row reuses slot 1, still active
    EXPECT_EQ(slots[80], 2);
    EXPECT_EQ(objectManager.playerBullets[0]->active, 0);
    int active = 0;
    for (auto* b : objectManager.playerBullets) active += b->active;
    EXPECT_EQ(active, 79);
}

// A shot from the ring starts from the pool's defaults, not from what the slot's last shot left: a
// wave (which sets no damage) after a sniper cursor (damage 0) in the same slot still hurts, and its
// picture starts unturned.
TEST_F(PlayerShots, AReusedSlotForgetsItsLastShot) {
    heldButtons = kButtonMagic;
    idleButtons = 0;
    objectManager.CreatePlayerBullet(400.0f, 200.0f, 7, 7, 0, 0);
    cPlayerBullet& slot = Shot();
    ShotFrames(3);
    ASSERT_EQ(slot.damage, 0);
    ASSERT_NE(slot.spin, 0);
    for (int i = 0; i < 78; ++i) objectManager.CreatePlayerBullet(0.0f, 0.0f, 55, 55, 0, 0);
    objectManager.CreatePlayerBullet(400.0f, 200.0f, 53, 53, 0, 4);
    ASSERT_EQ(&Shot(), &slot);
    EXPECT_EQ(slot.damage, 1);
    EXPECT_EQ(slot.spin, 0);
    ShotFrames(2);
    EXPECT_EQ(slot.damage, 1);
    EXPECT_EQ(slot.spin, 0);
}

// The cursor follows the held directions while MAGIC is held; released, it becomes the blast, which
// scatters pieces for 20 frames.
TEST_F(PlayerShots, SniperCursorSteersThenBlasts) {
    heldButtons = kButtonMagic | kButtonRight | kButtonUp;
    idleButtons = 0;
    objectManager.CreatePlayerBullet(400.0f, 200.0f, 7, 7, 0, 0);
    cPlayerBullet& cursor = Shot();
    ShotFrames(10);
    EXPECT_FLOAT_EQ(cursor.x, 440.0f);
    EXPECT_FLOAT_EQ(cursor.y, 160.0f);
    EXPECT_EQ(cursor.damage, 0);
    EXPECT_EQ(cursor.radius, 0);

    heldButtons = 0;
    releasedButtons = kButtonMagic;
    ShotFrames(1);
    EXPECT_EQ(cursor.kind, 52);
    EXPECT_EQ(cursor.style, 50);
    EXPECT_EQ(cursor.frame, 0);
    ShotFrames(21);
    EXPECT_EQ(cursor.active, 0);
    int pieces = 0;
    for (auto* b : objectManager.playerBullets) pieces += b->kind == 50;
    EXPECT_EQ(pieces, 5);  // frames 4, 8, 12, 16 and 20
}

// The bomb waits 120 frames, then bursts five frames long and becomes an explosion itself.
TEST_F(PlayerShots, BombBurstsIntoExplosions) {
    objectManager.CreatePlayerBullet(400.0f, 200.0f, 11, 11, 0, 0);
    cPlayerBullet& bomb = Shot();
    ShotFrames(119);
    int explosions = 0;
    for (auto* b : objectManager.playerBullets) explosions += b->active && b->kind == 54;
    EXPECT_EQ(explosions, 0);
    ShotFrames(6);
    EXPECT_EQ(bomb.kind, 54);
    EXPECT_EQ(bomb.damage, 0);  // it takes its damage with its first update as an explosion
    ShotFrames(1);
    EXPECT_EQ(bomb.damage, 7);
    explosions = 0;
    for (auto* b : objectManager.playerBullets) explosions += b->kind == 54 && b != &bomb;
    EXPECT_EQ(explosions, 6);  // frames 120 to 125
}

// The fire shot ends on a wall with a puff; it flies through a top-only platform from the side.
TEST_F(PlayerShots, FireStopsAtWallsNotAtPlatforms) {
    Chips(15, 5, 5, 100);  // a platform cell across its path: x 560..600, y 160..200
    Chips(18, 1, 10);      // a wall from x 680
    objectManager.CreatePlayerBullet(400.0f, 190.0f, 1, 1, 0, 8);
    cPlayerBullet& fire = Shot();
    ShotFrames(30);
    EXPECT_EQ(fire.active, 1);
    EXPECT_GT(fire.x, 600.0f);
    ShotFrames(10);
    EXPECT_EQ(fire.active, 0);
    EXPECT_EQ(fire.touchedMap, 1);
    EXPECT_LT(fire.x, 680.0f);  // stopped on meeting the face
    EXPECT_EQ(ActiveEffects(33), 5);
}

// The map test on its own: surfaces touched from above count on top-only chips too; from the side or
// below only solid chips and solid objects count, and a shot lying within a chip's height touches it
// only when it rises into it.
TEST_F(PlayerShots, MapTestBySide) {
    objectManager.CreateMapHitObject(100, 580.0f, 180.0f);  // top-only: x 560..600, y 160..200
    objectManager.CreateMapHitObject(1, 580.0f, 380.0f);    // solid: x 560..600, y 360..400
    auto* block = new cEnemyObjectBase;                     // x 780..820, y 160..200
    block->SetPosition(800, 180);
    objectManager.AddObject(block);
    struct Case {
        const char* name;
        float x, y, vy;
        bool solidBlock;
        bool touched;
    };
    const Case cases[] = {
        {"down onto a top-only chip", 580, 155, 6, true, true},
        {"beside a top-only chip", 555, 185, 0, true, false},
        {"into a solid chip's top", 555, 365, 0, true, true},
        {"within a solid chip's height", 555, 380, 0, true, false},
        {"across a solid chip's bottom", 555, 395, 0, true, true},
        {"rising into a solid chip", 580, 408, -3, true, true},
        {"into a solid object's top", 800, 165, 0, true, true},
        {"the same object, not solid", 800, 165, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        block->solid = c.solidBlock;
        cPlayerBullet shot;
        shot.x = c.x;
        shot.y = c.y;
        shot.vy = c.vy;
        shot.radius = 10;
        shot.HitMap();
        EXPECT_EQ(shot.touchedMap != 0, c.touched);
    }
}

// The thunder zig-zags down and ends where it meets the ground, with its burst.
TEST_F(PlayerShots, ThunderEndsOnTheGround) {
    for (int c = 1; c <= 30; ++c) Chips(c, 20, 20);  // ground from y 760
    objectManager.CreatePlayerBullet(400.0f, 0.0f, 16, 16, 0, 12);
    cPlayerBullet& bolt = Shot();
    float lastY = bolt.y;
    int frames = 0;
    while (bolt.active && frames < 100) {
        ShotFrames(1);
        ++frames;
        EXPECT_GT(bolt.y, lastY);
        EXPECT_NEAR(bolt.x, 400.0f, 30.0f * frames);
        lastY = bolt.y;
    }
    EXPECT_EQ(bolt.active, 0);
    EXPECT_EQ(bolt.touchedMap, 1);
    EXPECT_EQ(bolt.radius, 40);
    EXPECT_GT(bolt.y + 40.0f, 760.0f);
    EXPECT_LT(bolt.y - 40.0f, 760.0f);
    EXPECT_EQ(ActiveEffects(16), 1);
}

// The crawling spark, cast facing right at a wall two cells high: it lands, runs to the wall, climbs
// it, crosses its top, climbs down the far side and runs on to the right along the floor. Cast facing
// left at the same wall from the other side, it does the same to the left.
TEST_F(PlayerShots, CrawlingSparkGoesOverAWall) {
    for (int c = 1; c <= 40; ++c) Chips(c, 12, 12);  // floor: its top at y 440
    Chips(20, 10, 11);                               // wall over x 760..800, its top at y 360

    struct Run {
        float startX;
        int32_t side;
        float sign;  // +1 to the right
    };
    for (const Run run : {Run{600.0f, 0, 1.0f}, Run{960.0f, 1, -1.0f}}) {
        SCOPED_TRACE(run.side);
        objectManager.CreatePlayerBullet(run.startX, 380.0f, 15, 15, run.side, 7);
        cPlayerBullet& spark = Shot();
        const float near = run.sign > 0 ? 760.0f : 800.0f;  // the face it meets
        const float far = run.sign > 0 ? 800.0f : 760.0f;
        bool onFloor = false, atFace = false, overTop = false, downFarSide = false, beyond = false;
        for (int f = 0; f < 200 && spark.active; ++f) {
            ShotFrames(1);
            const float r = static_cast<float>(spark.radius);
            if (spark.y + r == 440.0f && !atFace) onFloor = true;
            if (onFloor && spark.x == near - run.sign * r) atFace = true;
            if (atFace && spark.y + r <= 360.0f) overTop = true;
            if (overTop && spark.x == far + run.sign * r && spark.y + r > 360.0f) downFarSide = true;
            if (downFarSide && spark.y + r == 440.0f && run.sign * (spark.x - far) > 100.0f) beyond = true;
            // Never inside the wall or the floor.
            EXPECT_FALSE(spark.x + r > 760.0f && spark.x - r < 800.0f && spark.y + r > 360.0f)
                << spark.x << "," << spark.y;
            EXPECT_LE(spark.y + r, 440.0f);
        }
        EXPECT_TRUE(onFloor);
        EXPECT_TRUE(atFace);
        EXPECT_TRUE(overTop);
        EXPECT_TRUE(downFarSide);
        EXPECT_TRUE(beyond);
        spark.active = 0;
    }
}

// A boss for the hit tests: its step pass runs the base's shot hits.
class TargetBoss : public cBossBase {
  public:
    void Collide() override { HitShots(); }
};

// Shots reach the live boss through its base: each by its own damage, a staff strike close to a boss
// holding a magic knocks it out too; the boss's 15 frames of invincibility spare the shot's hits.
TEST_F(PlayerShots, ShotsHitTheLiveBoss) {
    auto* boss = new TargetBoss;
    currentBoss = boss;
    stagePlay.bossPresent = 1;
    boss->SetPosition(700, 300);
    boss->hp = 50.0f;
    boss->holdsMagic = 1;
    boss->magicId = 5;

    player.anim = 18;
    objectManager.CreatePlayerBullet(650.0f, 300.0f, 0, 0, 0, 0);
    cPlayerBullet& staff = Shot();
    objectManager.UpdateObjects();
    objectManager.ResetObjects();
    EXPECT_FLOAT_EQ(boss->hp, 49.0f);
    EXPECT_EQ(boss->holdsMagic, 0);
    EXPECT_EQ(boss->magicId, 0);
    EXPECT_EQ(staff.hitsLeft, 0);  // the knock-out takes one; the invincible boss spares the next
    EXPECT_EQ(stagePlay.hitStopFrames, 9);
    ASSERT_EQ(CountKind(200), 1);
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != 200) continue;
        EXPECT_EQ(o->dir, 5);  // the magic it held, to pick up
        EXPECT_FLOAT_EQ(o->vx, 3.0f);
    }
    staff.active = 0;

    boss->invincibleFrames = 0;
    objectManager.CreatePlayerBullet(690.0f, 300.0f, 18, 18, 0, 3);
    cPlayerBullet& charged = Shot();
    ShotFrames(1);
    objectManager.ResetObjects();
    EXPECT_FLOAT_EQ(boss->hp, 42.0f);
    EXPECT_EQ(charged.hitsLeft, 2);
    EXPECT_EQ(boss->invincibleFrames, 15);
    ShotFrames(1);
    objectManager.ResetObjects();
    EXPECT_FLOAT_EQ(boss->hp, 42.0f);  // still invincible: no damage, no hit spent
    EXPECT_EQ(charged.hitsLeft, 2);
}

}  // namespace
