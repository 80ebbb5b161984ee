// The casters: the nine wizards' and seven jumping rabbits' timelines (walk, charge, cast, end) with
// the shots each cast makes, the casting windows around the view, the jumping rabbits' flight, and the
// staff knocking a carried magic out as an orb.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/cPlayerBullet.h"
#include "game/objects/casters/CasterFrame.h"
#include "tests/game/objects/RabbitsWorld.h"

namespace {

// One shot a caster made: when (its frame in the cast), what and where to.
struct Made {
    int32_t castFrame;
    int32_t kind;
    int32_t p1;
    float speed;
    int32_t angle;
    float x, y;
};

class Casters : public RabbitsWorld {
  protected:
    void SetUp() override {
        RabbitsWorld::SetUp();
        // A long floor with its top at y 400, the view over it.
        std::vector<std::string> rows(10);
        rows.push_back(std::string(60, '#'));
        Chips(rows);
        gameCamera.x = 0.0f;
        gameCamera.y = 0.0f;
    }

    // Runs the caster frame by frame (as the passes run it) and records the shots made, the charge
    // effects and the frames at which it turned to casting and back.
    struct Run {
        std::vector<Made> shots;
        std::vector<int32_t> charges;  // cast frames with a charge effect
        int32_t castStart = -1;        // the caster's own frame count when the cast began
        int32_t castEnd = -1;          // the last cast frame
        int32_t playerShots = 0;
    };
    static Run Play(cEnemyObjectBase* o, int frames) {
        Run run;
        int32_t castFrames = 0;
        int32_t walked = 0;
        for (int i = 0; i < frames; ++i) {
            const size_t before = objectManager.objects.size();
            const int32_t effects = ActiveEffects(9);
            const int32_t wasDir = o->dir;
            o->Update();
            o->Step();
            if (wasDir == 0 && o->dir == 1 && run.castStart < 0) run.castStart = walked + 1;
            if (wasDir == 0) ++walked;
            const int32_t castFrame = o->dir == 1 || wasDir == 1 ? o->frame : -1;
            if (wasDir == 1 && o->dir == 0 && run.castEnd < 0) run.castEnd = castFrames + 1;
            if (o->dir == 1 || wasDir == 1) castFrames = o->frame;
            for (size_t k = before; k < objectManager.objects.size(); ++k) {
                const cEnemyObjectBase* s = objectManager.objects[k];
                run.shots.push_back({castFrame, s->kind, s->dir, s->vx, s->angle, s->spawnX, s->spawnY});
            }
            if (ActiveEffects(9) > effects) run.charges.push_back(castFrame);
        }
        for (const cPlayerBullet* b : objectManager.playerBullets) run.playerShots += b->active && b->kind == 23;
        return run;
    }
};

// Where the casters stand: on the floor, the heroine 200 to the right at the same height.
constexpr float kX = 600.0f;
constexpr float kY = 370.0f;

TEST_F(Casters, WizardTimelinesAndTheirShots) {
    const struct {
        int32_t kind;
        int32_t p4;
        int32_t walk;    // the cast begins on the first frame past this
        int32_t charge;  // cast frame of the charge effect, -1 none
        int32_t endAfter;
        int32_t shotKind;
        int32_t pattern;
        float speed;
        int32_t count;
        int32_t firstCast;
    } cases[] = {
        {40, 0, 150, 2, 219, 400, 1, 5.0f, 1, 20},  {40, 1, 160, -1, 219, 400, 1, 4.0f, 1, 20},
        {41, 0, 150, 2, 209, 400, 4, 4.0f, 11, 20}, {41, 1, 150, 2, 179, 400, 13, 6.0f, 6, 20},
        {42, 0, 150, 0, 119, 400, 7, 8.0f, 1, 20},  {42, 1, 150, 0, 139, 400, 14, 6.0f, 1, 20},
        {43, 0, 150, 0, 139, 409, 0, 4.0f, 1, 30},  {44, 0, 140, 0, 219, 402, 0, 3.0f, 1, 20},
        {45, 0, 149, 0, 109, 401, 0, 5.0f, 1, 20},  {46, 0, 160, 0, 109, 403, 0, 3.0f, 1, 20},
        {46, 1, 150, 0, 99, 400, 29, 4.0f, 1, 20},  {47, 0, 160, 0, 159, 400, 23, 3.0f, 3, 30},
        {48, 0, 240, 0, 179, 400, 9, 5.0f, 16, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " p4 " << c.p4);
        objectManager.DeleteAll();
        objectManager.BuildPlayerBulletPool();
        objectManager.BuildEffectPool();
        SetUp();
        PlayerAt(kX + 200.0f, kY);
        cEnemyObjectBase* w = Make(c.kind, kX, kY, 0, 1.0f, 16384, c.p4);
        EXPECT_EQ(w->kind, c.kind);
        EXPECT_EQ(w->look, 1) << "the casting pose until its first walk";
        EXPECT_TRUE(w->carriesMagic && w->killable && w->stompable);
        const Run run = Play(w, c.walk + c.endAfter + 10);
        EXPECT_EQ(run.castStart, c.walk + 1);
        EXPECT_EQ(run.castEnd, c.endAfter + 1);
        if (c.charge < 0) {
            EXPECT_TRUE(run.charges.empty());
        } else {
            ASSERT_FALSE(run.charges.empty());
            EXPECT_EQ(run.charges[0], c.charge);
        }
        ASSERT_EQ(static_cast<int32_t>(run.shots.size()), c.count);
        EXPECT_EQ(run.shots[0].castFrame, c.firstCast);
        for (const Made& m : run.shots) {
            EXPECT_EQ(m.kind, c.shotKind);
            if (c.shotKind == 400) {
                EXPECT_EQ(m.p1, c.pattern);
            }
            EXPECT_FLOAT_EQ(std::fabs(m.speed), c.speed);
        }
        EXPECT_EQ(run.playerShots, c.kind == 48 ? 1 : 0);
    }
}

TEST_F(Casters, AimsAndPlaces) {
    // Facing right (vx > 0) the red wizard shoots at angle 0; standing still (vx 0) it faces left.
    cEnemyObjectBase* right = Make(40, kX, kY, 0, 1.0f);
    cEnemyObjectBase* still = Make(40, kX + 10.0f, kY, 0, 0.0f);
    PlayerAt(kX + 200.0f, kY);
    const Run r = Play(right, 180);
    const Run s = Play(still, 180);
    ASSERT_EQ(r.shots.size(), 1u);
    ASSERT_EQ(s.shots.size(), 1u);
    EXPECT_EQ(r.shots[0].angle, 0);
    EXPECT_EQ(s.shots[0].angle, 32768);

    // The black wizard's three shots: at her and 2000 either side; nothing at 500 across.
    cEnemyObjectBase* black = Make(47, kX, kY, 0, 0.0f);
    PlayerAt(kX, kY + 300.0f);  // straight below: 16384
    const Run b = Play(black, 200);
    ASSERT_EQ(b.shots.size(), 3u);
    EXPECT_EQ(b.shots[0].angle, 16384);
    EXPECT_EQ(b.shots[1].angle, 16384 - 2000);
    EXPECT_EQ(b.shots[2].angle, 16384 + 2000);
    sounds_.clear();
    cEnemyObjectBase* far = Make(47, kX, kY, 0, 0.0f);
    PlayerAt(kX + 500.0f, kY);
    const Run f = Play(far, 340);
    EXPECT_TRUE(f.shots.empty());
    EXPECT_EQ(Count("SE/darkshot.wav"), 0);
    EXPECT_EQ(f.castEnd, 160) << "but it stands through the whole cast";

    // The yellow wizard's bolt drops from 600 above, 40 ahead; its spark runs 50 ahead, on the ground.
    PlayerAt(kX + 200.0f, kY);
    const Run bolt = Play(Make(42, kX, kY, 0, 1.0f, 0, 0), 200);
    ASSERT_EQ(bolt.shots.size(), 1u);
    EXPECT_EQ(bolt.shots[0].y, std::floor(bolt.shots[0].y));
    EXPECT_NEAR(bolt.shots[0].x, kX + 40.0f + 150.0f, 1.0f) << "it walked 150 first";
    cEnemyObjectBase* spark = Make(42, kX, kY, 0, -1.0f, 0, 1);
    const Run sp = Play(spark, 200);
    ASSERT_EQ(sp.shots.size(), 1u);
    EXPECT_EQ(sp.shots[0].angle, 1) << "left";
    EXPECT_EQ(spark->magicId, 15);

    // The white wizard's rain lands above the view, within 800 from 200 left of it.
    gameCamera.y = 100.0f;
    PlayerAt(kX + 100.0f, kY);
    const Run rain = Play(Make(48, kX, kY, 0, 0.0f), 440);
    ASSERT_EQ(rain.shots.size(), 16u);
    for (const Made& m : rain.shots) {
        EXPECT_EQ(m.y, 30.0f);
        EXPECT_GE(m.x, kX - 200.0f);
        EXPECT_LT(m.x, kX + 600.0f);
        EXPECT_EQ(m.angle, 19384);
    }
    EXPECT_EQ(rain.playerShots, 1);
}

TEST_F(Casters, OddVariantsDoNothingOrStandForEver) {
    PlayerAt(kX + 200.0f, kY);
    for (int32_t kind : {40, 46}) {
        cEnemyObjectBase* w = Make(kind, kX, 100.0f, 0, 1.0f, 0, 2);
        const float y = w->y;
        const Run run = Play(w, 400);
        EXPECT_EQ(w->y, y) << "neither walks nor falls";
        EXPECT_EQ(w->x, kX);
        EXPECT_EQ(run.castStart, -1);
        EXPECT_TRUE(run.shots.empty());
    }
    for (int32_t kind : {41, 42}) {
        cEnemyObjectBase* w = Make(kind, kX, kY, 0, 1.0f, 0, 2);
        const Run run = Play(w, 600);
        EXPECT_EQ(run.castStart, 151);
        EXPECT_EQ(run.castEnd, -1) << "stays in the cast";
        EXPECT_TRUE(run.shots.empty());
    }
}

TEST_F(Casters, OutsideTheWindowAWizardHangsAndCastsOnEntering) {
    // Falling, then the view moves away: it hangs in mid-air with its frames counting.
    cEnemyObjectBase* w = Make(43, kX, 100.0f, 0, 1.0f);
    Play(w, 5);
    const float hangY = w->y;
    gameCamera.x = w->x + 250.0f + 1.0f;  // x < camera x − 250
    Play(w, 200);
    EXPECT_EQ(w->y, hangY);
    EXPECT_EQ(w->dir, 0);
    EXPECT_EQ(w->frame, 205);
    // Back in the window past its walk time, it turns to casting in the same call.
    gameCamera.x = w->x - 1049.0f;  // x < camera x + 1050
    w->Update();
    EXPECT_EQ(w->dir, 1);
    EXPECT_EQ(w->frame, 0);
    EXPECT_EQ(ActiveEffects(9), 1) << "the cast's frame 0 ran: its charge";
}

// ---- Jumping rabbits ----

TEST_F(Casters, JumpingRabbitsFlyThroughTheMapAndCastTheirSpells) {
    PlayerAt(kX + 200.0f, kY);
    cEnemyObjectBase* ao = Make(142, kX, 390.0f, 0, 2.0f, 16384);  // straight down into the floor
    EXPECT_EQ(ao->halfWidth, 25);
    EXPECT_EQ(ao->halfHeight, 14);
    const Run run = Play(ao, 320);
    EXPECT_GT(ao->y, 390.0f + 400.0f) << "through the floor";
    EXPECT_FALSE(ao->remove);
    EXPECT_EQ(run.castStart, 241);
    ASSERT_EQ(run.shots.size(), 18u) << "three rings of six";
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(run.shots[i].angle, 10922 * static_cast<int32_t>(i + 1));
    EXPECT_EQ(run.shots[0].castFrame, 30);
    EXPECT_EQ(run.shots[17].castFrame, 50);
    EXPECT_EQ(run.castEnd, 60);

    // The yellow one travelling straight up faces left: its bolts fall further and further left.
    gameCamera.y = 0.0f;
    cEnemyObjectBase* ki = Make(141, kX, 200.0f, 0, 0.0f, 49152);
    const Run k = Play(ki, 241 + 250);
    ASSERT_EQ(k.shots.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(k.shots[i].castFrame, 40 * static_cast<int32_t>(i + 1));
        EXPECT_EQ(k.shots[i].x, kX - 80.0f * static_cast<float>(i + 1));
        EXPECT_EQ(k.shots[i].y, -60.0f);
    }

    // The red one beyond camera x + 1000 charges but fires nothing.
    cEnemyObjectBase* red = Make(140, 1000.0f + 1.0f, 200.0f, 0, 0.0f, 0);
    const Run rd = Play(red, 320);
    EXPECT_EQ(rd.charges.size(), 1u);
    EXPECT_TRUE(rd.shots.empty());

    // The white one outside its window is frozen, travel and all.
    cEnemyObjectBase* siro = Make(146, 2000.0f, 200.0f, 0, 3.0f, 0);
    Play(siro, 300);
    EXPECT_EQ(siro->x, 2000.0f);
    EXPECT_EQ(siro->dir, 0);
}

TEST_F(Casters, TheGreenJumpingRabbitSteersOnAfterACastAndARespawnRestoresItsCourse) {
    PlayerAt(kX, kY + 300.0f);  // below it
    cEnemyObjectBase* g = Make(143, kX, 100.0f, 0, 1.0f, 0);  // set off to the right
    Play(g, 1);
    EXPECT_EQ(g->angle, 0 + 150) << "the object file's direction, then a turn toward her";
    Play(g, 240 + 70);
    ASSERT_EQ(g->dir, 0);
    EXPECT_EQ(g->frame, 2 + 5) << "its cast ends at frame 2, so the course is kept";
    EXPECT_GT(g->angle, 3000);
    // Far away and inactive, it goes back to its spawn state: the file's direction again.
    PlayerAt(kX + 5000.0f, kY);
    g->active = 0;
    objectManager.ResetObjects();
    Play(g, 1);
    EXPECT_LT(g->angle, 1000);
}

TEST_F(Casters, TheStaffKnocksTheCarriedMagicOutAsAnOrb) {
    PlayerAt(kX - 40.0f, kY);
    cEnemyObjectBase* ki = Make(42, kX, kY, 0, 0.0f, 0, 1);
    Play(ki, 3);
    objectManager.CreatePlayerBullet(kX - 20.0f, kY, 0, 0, 0, 0);
    ki->Step();
    ASSERT_EQ(CountKind(200), 1);
    const cEnemyObjectBase* orb = objectManager.objects.back();
    EXPECT_EQ(orb->kind, 200);
    EXPECT_EQ(orb->dir, 15) << "the crawling spark of the p4 1 variant";
    EXPECT_FALSE(ki->carriesMagic);
}

}  // namespace
