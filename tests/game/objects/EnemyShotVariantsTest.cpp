// The enemy shot variants: each kind makes its own class; the wind's push, the slow field's braking,
// the pillar's and the beam's columns over their timeline, the balls' lifetimes and fades, the story
// shot against a stand-in music player, the waiting shot's release, the spear's landing and the
// cursor's burst.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/Bgm.h"
#include "game/objects/bullets/EnemyBullet.h"
#include "kantrel/Kantrel.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/FakeMusicPlayer.h"

namespace {

// Fixture with a map far too large for any edge to remove a shot, and a sound recorder. sounds_ is
// static so the capture-free lambda handed to playSe can reach it, and Count tallies what it
// recorded.
class Variants : public ObjectWorld {
  protected:
    // sounds_ is shared by every test, so it is emptied before each one; otherwise Count would add
    // up plays from earlier tests.
    void SetUp() override {
        ObjectWorld::SetUp();
        mapBase.width = 1000000;
        mapBase.height = 1000000;
        sounds_.clear();
        // Every sound effect request now appends its file name instead of playing, which lets
        // tests check exact play counts such as the pillar's single darkhasira.wav.
        stageServices.playSe = [](const char* f) { sounds_.push_back(f); };
    }

    // Creates through the factory and returns the newest object. In these tests p2 is the speed,
    // p3 the direction and p4 the mode or lifetime value. The defaults let a test pass only the
    // kind and position.
    static cEnemyObjectBase* Make(int32_t kind, float x, float y, int32_t p1 = 0, float p2 = 0.0f,
                                  int32_t p3 = 0, int32_t p4 = 0) {
        objectManager.CreateObject(x, y, kind, p1, p2, p3, p4);
        return Last();
    }

    // Update, then Step, then DrawFrame, so the drawn quad reflects the frame the update just
    // counted, as in the fade checks.
    static void Frame(cEnemyObjectBase* o) {
        o->Update();
        o->Step();
        o->DrawFrame();
    }

    // The player standing still at her last position.
    static void PlayerAt(float x, float y) {
        // Both the current and the last position are set, so code reading either one sees her in
        // the same place.
        player.x = player.lastX = x;
        player.y = player.lastY = y;
    }

    // Exact string match; the bool adds 1 per match, so three plays of one file give 3.
    static int Count(const std::string& sound) {
        int n = 0;
        for (const std::string& s : sounds_) n += s == sound;
        return n;
    }

    static inline std::vector<std::string> sounds_;
};

// ---- The kinds ----

TEST_F(Variants, EachKindMakesItsShot) {
    // One row per kind: the flags set by the factory, plus the hit radius and box half sizes read
    // right after creation.
    struct KindCase {
        int32_t kind;
        int32_t harmful, killable, always, far, fixedBox;
        int32_t radius, halfWidth, halfHeight;
    };
    // always: updated wherever the view is; far: removed once far from it.
    const KindCase cases[] = {
        {401, 0, 0, 1, 1, 0, 20, 20, 20}, {402, 0, 0, 1, 1, 0, 60, 20, 20}, {403, 0, 0, 1, 1, 0, 70, 20, 20},
        {404, 1, 1, 1, 1, 0, 22, 24, 24}, {405, 1, 1, 1, 1, 0, 22, 26, 26}, {407, 1, 0, 0, 1, 1, 20, 11, 30},
        {409, 1, 0, 1, 1, 0, 25, 29, 29}, {410, 1, 1, 1, 1, 0, 44, 52, 52}, {411, 1, 1, 1, 1, 0, 20, 20, 40},
        {412, 0, 0, 1, 1, 0, 70, 20, 20}, {413, 1, 0, 1, 1, 1, 20, 20, 40}, {414, 1, 0, 1, 1, 1, 20, 80, 0},
        {415, 0, 0, 1, 1, 0, 20, 20, 20}, {416, 1, 0, 1, 1, 1, 20, 0, 0},   {418, 0, 0, 1, 1, 0, 30, 40, 40},
        {419, 1, 0, 0, 0, 1, 20, 90, 25}, {420, 0, 0, 1, 1, 0, 20, 90, 20},
    };
    // Each kind gets the same arguments (speed 1, direction 4096, p4 3), so the last two checks
    // show that p3 and p4 are stored as given.
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // p4 3 grows the big ball by 3 and is otherwise only stored.
        cEnemyObjectBase* o = Make(c.kind, 1000.0f, 1000.0f, 0, 1.0f, 4096, 3);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->kind, c.kind);
        EXPECT_EQ(o->harmful, c.harmful);
        EXPECT_EQ(o->killable, c.killable);
        EXPECT_EQ(o->alwaysActive, c.always);
        EXPECT_EQ(o->removeWhenFar, c.far);
        EXPECT_EQ(o->fixedBox, c.fixedBox);
        EXPECT_EQ(o->hitRadius, c.radius);
        EXPECT_EQ(o->halfWidth, c.halfWidth);
        EXPECT_EQ(o->halfHeight, c.halfHeight);
        EXPECT_EQ(o->angle, 4096) << "p3 is the direction";
        EXPECT_EQ(o->param4, 3);
    }
}

// ---- Wind ----

TEST_F(Variants, WindPushesOnlyWhileFasterThanHerAndNearerThan45) {
    // blocked sets player.blockedX; pushed is the change expected in her vx after a single Step.
    struct WindCase {
        float speed;
        int32_t direction;
        float playerVx;
        float dx;  // the shot relative to her last x
        bool blocked;
        float pushed;  // added to her vx
    };
    const WindCase cases[] = {
        {2.0f, 0, 0.0f, 10.0f, false, 0.4f},       // along its course to the right
        {2.0f, 32768, 0.0f, 10.0f, false, -0.4f},  // flying left: the cosine turns the push
        {-2.0f, 0, 0.0f, 10.0f, false, -0.4f},     // a negative speed pushes left
        {2.0f, 0, 2.5f, 10.0f, false, 0.0f},       // she is faster: no push, and no braking
        {2.0f, 0, 2.0f, 10.0f, false, 0.0f},       // as fast: no push
        {-2.0f, 0, -3.0f, 10.0f, false, 0.0f},     // faster to the left
        {2.0f, 0, 0.0f, 44.9f, false, 0.4f},       // just inside its reach
        {2.0f, 0, 0.0f, 45.0f, false, 0.0f},       // at 45 it no longer reaches her
        {2.0f, 0, 0.0f, -10.0f, true, 0.0f},       // against a wall: pushing right needs x >= her x
        {2.0f, 0, 0.0f, 10.0f, true, 0.4f},
        {-2.0f, 0, 0.0f, 10.0f, true, 0.0f},  // pushing left needs x <= her x
        {-2.0f, 0, 0.0f, -10.0f, true, -0.4f},
    };
    // The world and the player are rebuilt for each case, so no push carries over. With speed ±2,
    // a push shows as ±0.4 on vx.
    for (const WindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " dir " << c.direction << " her vx "
                                        << c.playerVx << " dx " << c.dx << " blocked " << c.blocked);
        objectManager.DeleteAll();
        player = cPlayer{};
        PlayerAt(1000.0f, 500.0f);
        player.vx = c.playerVx;
        // A vertical speed that is not zero would reveal any vertical push.
        player.vy = 1.5f;
        player.blockedX = c.blocked ? 1 : 0;
        cEnemyObjectBase* wind = Make(401, 1000.0f + c.dx, 500.0f, 0, c.speed, c.direction, 0);
        // Step alone applies the wind, without Update or drawing, so only the push is measured.
        wind->Step();
        EXPECT_NEAR(player.vx, c.playerVx + c.pushed, 1e-4f);
        EXPECT_FLOAT_EQ(player.vy, 1.5f) << "never vertically";
    }
}

TEST_F(Variants, WindFliesStraightAndLeavesGusts) {
    // Speed 3 at direction 32768 is leftward: 10 frames take x from 1000 to 970. Gusts are effect
    // kind 32, five in ten frames.
    cEnemyObjectBase* wind = Make(401, 1000.0f, 500.0f, 0, 3.0f, 32768, 0);
    for (int32_t f = 0; f < 10; ++f) Frame(wind);
    EXPECT_NEAR(wind->x, 970.0f, 1e-3f);
    EXPECT_EQ(ActiveEffects(32), 5) << "a gust every even frame";
    EXPECT_TRUE(Drawn().empty());
}

// ---- Fields ----

TEST_F(Variants, SlowFieldHalvesHerSpeedEveryFrameInside) {
    // Each frame inside halves both components: 8, -4 becomes 4, -2 after one frame and 1, -0.5
    // after three. At dx 60 she is still inside; at 61 nothing changes.
    struct SlowCase {
        float dx;
        int32_t frames;
        float vx, vy;  // after the frames, from 8 and -4
    };
    for (const SlowCase& c : {SlowCase{30.0f, 1, 4.0f, -2.0f}, SlowCase{30.0f, 3, 1.0f, -0.5f},
                              SlowCase{60.0f, 1, 4.0f, -2.0f}, SlowCase{61.0f, 3, 8.0f, -4.0f}}) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " frames " << c.frames);
        objectManager.DeleteAll();
        player = cPlayer{};
        PlayerAt(1000.0f, 500.0f);
        player.vx = 8.0f;
        player.vy = -4.0f;
        cEnemyObjectBase* field = Make(403, 1000.0f + c.dx, 500.0f);
        for (int32_t f = 0; f < c.frames; ++f) field->Step();
        EXPECT_FLOAT_EQ(player.vx, c.vx);
        EXPECT_FLOAT_EQ(player.vy, c.vy);
    }
}

TEST_F(Variants, FieldsFadeAndEnd) {
    struct FieldCase {
        int32_t kind;
        int32_t p4;
        int32_t fadeAfter;
        int32_t end;
    };
    // The player is placed far off so neither field acts on her. alphas[0] is frame 1, so index
    // fadeAfter - 1 is frame fadeAfter, the last opaque one. Alpha then drops by 3 a frame: the
    // slow field ends at 255 - 3 × 80 = 15.
    for (const FieldCase& c : {FieldCase{403, 0, 520, 600}, FieldCase{412, 1, 820, 900}}) {
        SCOPED_TRACE(c.kind);
        player = cPlayer{};
        PlayerAt(-5000.0f, -5000.0f);
        cEnemyObjectBase* field = Make(c.kind, 1000.0f, 500.0f, 0, 0.0f, 0, c.p4);
        std::vector<uint32_t> alphas;
        while (!field->remove && field->frame < 2000) {
            Drawn().clear();
            Frame(field);
            ASSERT_EQ(Drawn().size(), 1u);
            EXPECT_EQ(Drawn()[0].slot, 35);
            alphas.push_back(Drawn()[0].color >> 24);
        }
        EXPECT_EQ(field->frame, c.end);
        EXPECT_EQ(alphas[static_cast<size_t>(c.fadeAfter) - 1], 255u);
        EXPECT_EQ(alphas[static_cast<size_t>(c.fadeAfter)], 252u);
        EXPECT_EQ(alphas.back(), static_cast<uint32_t>(255 - 3 * (c.end - c.fadeAfter)));
    }
}

TEST_F(Variants, PushingFieldPushesHerOutFromItsCentre) {
    // She is 30 right of the field's centre, so the push is purely along x (+1.2). Once her vx is
    // already 15, no more is added.
    PlayerAt(1000.0f, 500.0f);
    cEnemyObjectBase* field = Make(412, 970.0f, 500.0f, 0, 0.0f, 0, 1);
    field->Step();
    EXPECT_NEAR(player.vx, 1.2f, 1e-3f) << "she is right of it: pushed right";
    EXPECT_NEAR(player.vy, 0.0f, 1e-3f);
    player.vx = 15.0f;
    field->Step();
    EXPECT_FLOAT_EQ(player.vx, 15.0f) << "no push beyond 15";
}

// ---- Pillar and beam ----

struct ColumnCase {
    int32_t kind;
    int32_t frame;  // the frame she stands there in
    float dx, dy;   // her last position relative to the shot
    bool hurts;
};

TEST_F(Variants, PillarAndBeamHurtAlongTheirColumnFromFrame81) {
    const ColumnCase cases[] = {
        // The pillar: within 30 across, at any height, from frame 81 to its end.
        {414, 80, 0.0f, 100.0f, false},
        {414, 81, 0.0f, 100.0f, true},
        {414, 81, 30.0f, 700.0f, true},
        {414, 81, -30.0f, -400.0f, true},
        {414, 81, 30.5f, 100.0f, false},
        {414, 95, 10.0f, 2000.0f, true},
        // The beam: within 60 up or down, at any distance across.
        {416, 80, 100.0f, 0.0f, false},
        {416, 81, 100.0f, 0.0f, true},
        {416, 81, -900.0f, 60.0f, true},
        {416, 81, 3000.0f, -60.0f, true},
        {416, 81, 0.0f, 61.0f, false},
        {416, 95, 50.0f, 30.0f, true},
    };
    // She waits far away until the frame before the case's frame, so an early hit cannot count,
    // then stands in place for exactly one frame. For the pillar, |dx| up to 30 hurts at any
    // height and 30.5 does not. For the beam, |dy| up to 60 hurts at any distance across and 61
    // does not.
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " frame " << c.frame << " at " << c.dx << ", " << c.dy);
        objectManager.DeleteAll();
        player = cPlayer{};
        player.life = 3;
        PlayerAt(-50000.0f, -50000.0f);
        cEnemyObjectBase* column = Make(c.kind, 1000.0f, 300.0f);
        while (column->frame < c.frame - 1) Frame(column);
        ASSERT_EQ(player.hurt, 0);
        PlayerAt(1000.0f + c.dx, 300.0f + c.dy);
        Frame(column);
        ASSERT_EQ(column->frame, c.frame);
        EXPECT_EQ(player.hurt != 0, c.hurts);
        EXPECT_EQ(player.life, c.hurts ? 2 : 3);
    }
}

// heights[i] is the half height after frame i + 1: 0 through frame 80, then 200 at 81, 600 at 83
// and 800 at 84, where it stops growing. The camera shakes (5 frames, amount 4) first at frame 83.
// The sound plays once, and the pillar is removed at frame 96.
TEST_F(Variants, PillarTimeline) {
    PlayerAt(-50000.0f, -50000.0f);
    cEnemyObjectBase* pillar = Make(414, 1000.0f, 300.0f);
    std::vector<int32_t> heights;
    while (!pillar->remove && pillar->frame < 200) {
        Frame(pillar);
        heights.push_back(pillar->halfHeight);
        if (pillar->frame == 82) {
            EXPECT_EQ(gameCamera.shakeFrames, 0);
        }
        if (pillar->frame == 83) {
            EXPECT_EQ(gameCamera.shakeFrames, 5);
            EXPECT_FLOAT_EQ(gameCamera.shakeAmount, 4.0f);
        }
    }
    EXPECT_EQ(pillar->frame, 96) << "gone above frame 95";
    EXPECT_EQ(heights[79], 0);
    EXPECT_EQ(heights[80], 200);
    EXPECT_EQ(heights[82], 600);
    EXPECT_EQ(heights[83], 800) << "and no higher";
    EXPECT_EQ(heights[95], 800);
    EXPECT_EQ(Count("SE/darkhasira.wav"), 1);
    // The body hangs down from its top, 80 wide.
    ASSERT_FALSE(Drawn().empty());
    EXPECT_EQ(Drawn().back().slot, 52);
    // 960 is 1000 - 40, the left edge of an 80-wide body whose top stays at the shot's y of 300.
    EXPECT_FLOAT_EQ(Drawn().back().dst.x, 960.0f);
    EXPECT_FLOAT_EQ(Drawn().back().dst.y, 300.0f);
    EXPECT_FLOAT_EQ(Drawn().back().dst.h, 800.0f);
}

// The beam is drawn as a 1200-long quad turned a quarter about its centre. Side 0 puts the centre
// at 1670, spanning 1070 to 2270; side 32768 puts it at 470, spanning -130 to 1070. Unlike the
// pillar, it plays no sound.
TEST_F(Variants, BeamLiesAcrossToTheRightOrLeft) {
    for (const int32_t side : {0, 32768}) {
        SCOPED_TRACE(side);
        objectManager.DeleteAll();
        Drawn().clear();
        PlayerAt(-50000.0f, -50000.0f);
        cEnemyObjectBase* beam = Make(416, 1000.0f, 300.0f, 0, 0.0f, side, 0);
        while (beam->frame < 90) Frame(beam);
        ASSERT_FALSE(Drawn().empty());
        const StageQuad& q = Drawn().back();
        EXPECT_EQ(q.angle, 16384);
        EXPECT_FLOAT_EQ(q.dst.h, 1200.0f);
        // Turned a quarter about its centre: 140 thick across y, reaching from x + 70 outward.
        const float centreX = q.dst.x + q.dst.w / 2.0f;
        EXPECT_FLOAT_EQ(q.dst.y + q.dst.h / 2.0f, 300.0f);
        if (side == 0) {
            EXPECT_FLOAT_EQ(centreX - 600.0f, 1070.0f);
        } else {
            EXPECT_FLOAT_EQ(centreX + 600.0f, 1070.0f);
        }
        EXPECT_EQ(Count("SE/darkhasira.wav"), 0);
    }
}

// ---- Balls ----

TEST_F(Variants, BallsLiveTheirTimeAndFadeToTransparent) {
    // fadeFrom and end are frame numbers; slot and size are the sheet and the drawn width each
    // ball must keep on every frame.
    struct BallCase {
        int32_t kind;
        int32_t fadeFrom;
        int32_t end;
        int32_t slot;
        float size;
    };
    for (const BallCase& c : {BallCase{404, 380, 400, 45, 42}, BallCase{405, 480, 500, 45, 52},
                              BallCase{409, 280, 300, 35, 52}, BallCase{410, 1200, 1220, 45, 104}}) {
        SCOPED_TRACE(c.kind);
        objectManager.DeleteAll();
        cEnemyObjectBase* ball = Make(c.kind, 1000.0f, 1000.0f, 0, 1.5f, 0, 0);
        std::vector<uint32_t> alphas;
        // alphas[i] is frame i + 1, so index fadeFrom - 2 is frame fadeFrom - 1 (still opaque).
        // From frame fadeFrom + 1 on, each alpha is no higher than the one before.
        while (!ball->remove && ball->frame < 3000) {
            Drawn().clear();
            Frame(ball);
            ASSERT_EQ(Drawn().size(), 1u);
            EXPECT_EQ(Drawn()[0].slot, c.slot);
            EXPECT_FLOAT_EQ(Drawn()[0].dst.w, c.size);
            alphas.push_back(Drawn()[0].color >> 24);
        }
        EXPECT_EQ(ball->frame, c.end);
        EXPECT_EQ(alphas[static_cast<size_t>(c.fadeFrom) - 2], 255u);
        for (size_t i = static_cast<size_t>(c.fadeFrom); i < alphas.size(); ++i)
            EXPECT_LE(alphas[i], alphas[i - 1]);
        EXPECT_EQ(alphas.back(), 0u) << "transparent at the end, not wrapped round";
    }
}

TEST_F(Variants, BouncingBallHopsAndTurnsAtWalls) {
    // Chips centred at y 580 make a floor with its top at 560 across the 800-wide map. With the
    // ball's half height of 26, resting on it means y 534. A lowest point over 150 below that
    // counts as a high hop. Any negative vx means a wall turned it.
    mapBase.width = 800;
    mapBase.height = 600;
    for (int32_t c = 0; c < 20; ++c) objectManager.CreateMapHitObject(1, 20.0f + 40.0f * c, 580.0f);
    cEnemyObjectBase* ball = Make(405, 400.0f, 500.0f, 0, 3.0f, 0, 0);
    float lowest = 0.0f, highest = 1e9f;
    bool turned = false;
    for (int32_t f = 0; f < 400 && !ball->remove; ++f) {
        Frame(ball);
        lowest = std::max(lowest, ball->y);
        highest = std::min(highest, ball->y);
        turned |= ball->vx < 0.0f;
    }
    EXPECT_FLOAT_EQ(lowest, 560.0f - 26.0f) << "it lands on the floor";
    EXPECT_LT(highest, lowest - 150.0f) << "and hops high";
    EXPECT_TRUE(turned) << "the map's side turns it back";
}

// ---- Story shot and waiting shot ----

TEST_F(Variants, StoryShotSilencesTheMusicEveryFrameSheStaysNear) {
    testsupport::FakeMusicPlayer music;
    music.playing = music.keepsPlaying = true;
    bgmStream = &music;
    PlayerAt(1000.0f, 500.0f);
    // It stands 20 higher than placed (its box is 80 tall): 28 from her.
    cEnemyObjectBase* shot = Make(418, 1020.0f, 500.0f, 0, 0.0f, 0, 0);
    ASSERT_FLOAT_EQ(shot->y, 480.0f);
    for (int32_t f = 0; f < 3; ++f) {
        player.invincibleFrames = 0;
        Frame(shot);
        EXPECT_EQ(player.invincibleFrames, 10);
    }
    EXPECT_EQ(music.stops, 3);
    EXPECT_EQ(Count("SE/yamihina_tukinoyamai.wav"), 3);
    EXPECT_EQ(shot->remove, 0) << "not used up";
    EXPECT_EQ(shot->harmful, 0);
    // 40 away is out of reach. With no music stream set, the next frame still runs and the count
    // stays at 3.
    PlayerAt(1060.0f, 480.0f);  // 40 away
    Frame(shot);
    EXPECT_EQ(music.stops, 3);
    bgmStream = nullptr;
    Frame(shot);
    EXPECT_EQ(music.stops, 3);

    // With param4 1 it is an ordinary harmful shot.
    cEnemyObjectBase* harmfulShot = Make(418, 1000.0f, 500.0f, 0, 0.0f, 0, 1);
    // This shot is 20 from her, yet it does not stop the music: with param4 1 it does not act as a
    // story shot.
    Frame(harmfulShot);
    EXPECT_EQ(harmfulShot->harmful, 1);
    EXPECT_EQ(harmfulShot->hitRadius, 30);
    EXPECT_EQ(music.stops, 3);
}

TEST_F(Variants, WaitingShotHangsHarmlessUntilReleasedThenSpeedsUpWithoutLimit) {
    // Direction 16384 points down. Until param4 is set, it stays at y 500 and stays harmless.
    cEnemyObjectBase* shot = Make(420, 1000.0f, 500.0f, 0, 0.0f, 16384, 0);
    for (int32_t f = 0; f < 100; ++f) Frame(shot);
    EXPECT_FLOAT_EQ(shot->y, 500.0f);
    EXPECT_EQ(shot->harmful, 0);
    shot->param4 = 1;  // the boss lets it go
    for (int32_t f = 0; f < 550; ++f) Frame(shot);
    EXPECT_EQ(shot->harmful, 1);
    // Speed grows by 0.04 each frame, so after n frames y has moved 0.04 × n(n+1)/2. For n = 550
    // that is about 6061.
    EXPECT_NEAR(shot->vx, 0.04f * 550, 1e-2f) << "no limit on its speed";
    EXPECT_NEAR(shot->y, 500.0f + 0.04f * 550 * 551 / 2, 2.0f);
    for (int32_t f = 0; f < 60 && !shot->remove; ++f) Frame(shot);
    // 100 + 550 + 60 frames have run, which is where the frame count must stand.
    EXPECT_EQ(shot->frame, 710);
}

// ---- Spear, cursor, drill, ice, chain ----

TEST_F(Variants, SpearBurstsIntoTwoGroundShotsWhereItLands) {
    // A floor with its top at 600 lies under the spear, which falls at speed 8. On landing, the
    // spear goes, plays one sound and leaves one kind-16 effect. It also makes two ground shots of
    // pattern 22 at speed 7, 15 below it, one heading right (0) and one left (32768).
    for (int32_t c = 0; c < 10; ++c) objectManager.CreateMapHitObject(1, 820.0f + 40.0f * c, 620.0f);
    cEnemyObjectBase* spear = Make(413, 1000.0f, 300.0f, 0, 8.0f, 16384, 0);
    int32_t f = 0;
    while (!spear->remove && f < 200) {
        Frame(spear);
        ++f;
    }
    ASSERT_EQ(spear->remove, 1);
    EXPECT_EQ(Count("SE/darkshot.wav"), 1);
    EXPECT_EQ(ActiveEffects(16), 1);
    std::vector<int32_t> directions;
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != EnemyBullet::kKind) continue;
        EXPECT_EQ(o->dir, 22);
        EXPECT_FLOAT_EQ(o->vx, 7.0f);
        EXPECT_FLOAT_EQ(o->y, spear->y + 15.0f);
        directions.push_back(o->angle);
    }
    EXPECT_EQ(directions, (std::vector<int32_t>{0, 32768}));
}

TEST_F(Variants, CursorHomesThenBurstsIntoEightShots) {
    // She stands 500 to the right. After 181 frames the cursor has moved toward her and entered
    // phase 1. The burst comes on that phase's 90th frame: eight shots at 8192 steps from 8192 to
    // 65536. The cursor is removed two frames later.
    PlayerAt(1500.0f, 500.0f);
    cEnemyObjectBase* cursor = Make(402, 1000.0f, 500.0f, 0, 2.0f, 0, 0);
    for (int32_t f = 0; f < 181; ++f) Frame(cursor);
    EXPECT_GT(cursor->x, 1200.0f) << "it followed her";
    EXPECT_EQ(cursor->dir, 1);
    for (int32_t f = 0; f < 89; ++f) Frame(cursor);
    EXPECT_EQ(CountKind(EnemyBullet::kKind), 0);
    Frame(cursor);
    EXPECT_EQ(CountKind(EnemyBullet::kKind), 8) << "at the burst's frame 90";
    std::vector<int32_t> angles;
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == EnemyBullet::kKind) angles.push_back(o->angle);
    }
    EXPECT_EQ(angles, (std::vector<int32_t>{8192, 16384, 24576, 32768, 40960, 49152, 57344, 65536}));
    Frame(cursor);
    EXPECT_EQ(cursor->remove, 0);
    Frame(cursor);
    EXPECT_EQ(cursor->remove, 1);
}

TEST_F(Variants, DrillHurtsOnlyInsideItsBoxForTwentyFrames) {
    // The drill stands 10 above its placement, at y 290. Across, 10.9 hurts and 11 does not; down
    // 29 hurts, and up 30 does not. stagePlay is reset each time so state from one case cannot
    // reach the next.
    for (auto [dx, dy, hurts] :
         {std::tuple{0.0f, 0.0f, true}, std::tuple{10.9f, 0.0f, true}, std::tuple{11.0f, 0.0f, false},
          std::tuple{0.0f, 29.0f, true}, std::tuple{0.0f, -30.0f, false}}) {
        SCOPED_TRACE(testing::Message() << dx << ", " << dy);
        objectManager.DeleteAll();
        player = cPlayer{};
        player.life = 3;
        stagePlay = cStagePlay{};
        cEnemyObjectBase* drill = Make(407, 1000.0f, 300.0f);
        EXPECT_FLOAT_EQ(drill->y, 290.0f) << "stands on its cell's floor";
        PlayerAt(1000.0f + dx, 290.0f + dy);
        Frame(drill);
        EXPECT_EQ(player.hurt != 0, hurts);
    }
    // With her far away, the drill is flagged for removal on frame 21.
    player = cPlayer{};
    PlayerAt(-5000.0f, 0.0f);
    cEnemyObjectBase* drill = Make(407, 1000.0f, 300.0f);
    int32_t f = 0;
    while (!drill->remove && f < 100) {
        Frame(drill);
        ++f;
    }
    EXPECT_EQ(drill->frame, 21);
}

TEST_F(Variants, IceSpikeWaitsForHerThenShootsUp) {
    // Unused, with her 1000 away, it is gone after 61 frames. Once she comes within 70, it enters
    // phase 1 and its upward speed (a negative vx) reaches between -5 and -5.25, lifting it over
    // 100.
    PlayerAt(2000.0f, 500.0f);
    cEnemyObjectBase* unused = Make(411, 1000.0f, 500.0f);
    for (int32_t f = 0; f < 61; ++f) Frame(unused);
    EXPECT_EQ(unused->remove, 1) << "melts after a second";

    cEnemyObjectBase* spike = Make(411, 1000.0f, 500.0f);
    for (int32_t f = 0; f < 10; ++f) Frame(spike);
    const float y0 = spike->y;
    PlayerAt(1070.0f, 500.0f);
    for (int32_t f = 0; f < 40; ++f) Frame(spike);
    EXPECT_EQ(spike->dir, 1);
    EXPECT_LE(spike->vx, -5.0f) << "up to about 5 a frame";
    EXPECT_GT(spike->vx, -5.25f);
    EXPECT_LT(spike->y, y0 - 100.0f);
    EXPECT_EQ(spike->remove, 0);
}

TEST_F(Variants, ChainLayerLeavesStillShots) {
    struct ChainCase {
        int32_t p4;
        int32_t frames;
        int32_t shots;
        int32_t pattern;
    };
    // p4 0 and 1 leave 10 pattern-26 shots in 20 frames, p4 2 leaves 3 pattern-32 shots in 30
    // frames, and p4 3 leaves 10 of them. Every shot left has speed 0.
    for (const ChainCase& c : {ChainCase{0, 20, 10, 26}, ChainCase{1, 20, 10, 26}, ChainCase{2, 30, 3, 32},
                               ChainCase{3, 30, 10, 32}}) {
        SCOPED_TRACE(c.p4);
        objectManager.DeleteAll();
        cEnemyObjectBase* chain = Make(415, 1000.0f, 500.0f, 0, 4.0f, 0, c.p4);
        for (int32_t f = 0; f < c.frames; ++f) Frame(chain);
        int32_t shots = 0;
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind != EnemyBullet::kKind) continue;
            ++shots;
            EXPECT_EQ(o->dir, c.pattern);
            EXPECT_FLOAT_EQ(o->vx, 0.0f);
        }
        EXPECT_EQ(shots, c.shots);
    }
}

}  // namespace
