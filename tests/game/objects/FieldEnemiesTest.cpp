// The field enemies: the ice block's break by shot kind and distance, its knock-back and melting, and
// an ice kill turning an enemy into one; the archer's reach and the arrow's frame; the prairie dog's
// timing and the camera band it spits in; the flying dog's dropping schedule and its glow; the iron
// ball's fall and removal below the map; the big bird's release and the diving bird's levelling; the
// sword's aim and thrust; the boxing rabbit's punch and its walking variant; the hamster's magic.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/cPlayerBullet.h"
#include "game/objects/field/ArrowGirl.h"
#include "game/objects/field/ChangeIce.h"
#include "game/objects/field/HoukiHamu.h"
#include "game/objects/field/MiniTekkyuu.h"
#include "game/objects/field/OkimonoSword.h"
#include "game/objects/field/Patainu.h"
#include "game/objects/field/PatainuDraw.h"
#include "game/objects/field/Prairiedog.h"
#include "game/objects/field/PunchUsagi.h"
#include "game/objects/field/StraightBird.h"
#include "game/objects/field/StraightBird_Big.h"
#include "tests/game/objects/RabbitsWorld.h"

namespace {

constexpr int32_t kFieldEnemyShot = 400;
constexpr int32_t kMagicOrb = 200;

class FieldEnemies : public RabbitsWorld {
  protected:
    // A player shot of a kind at (x, y), its damage as the pool hands it out.
    static cPlayerBullet* ShotAt(int32_t kind, float x, float y) {
        objectManager.CreatePlayerBullet(x, y, kind, 0, 0, 0);
        for (cPlayerBullet* b : objectManager.playerBullets) {
            if (b->active && b->x == x && b->y == y && b->kind == kind) return b;
        }
        return nullptr;
    }
    static void ClearShots() {
        for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;
    }
    // The objects of a kind made since `from` (an index into the list).
    static std::vector<cEnemyObjectBase*> MadeSince(size_t from, int32_t kind) {
        std::vector<cEnemyObjectBase*> made;
        for (size_t i = from; i < objectManager.objects.size(); ++i) {
            if (objectManager.objects[i]->kind == kind) made.push_back(objectManager.objects[i]);
        }
        return made;
    }
};

TEST_F(FieldEnemies, TheIceBlockBreaksByShotKindAndDistance) {
    const struct {
        int32_t shotKind;
        float distance;
        bool breaks;
    } cases[] = {
        {cPlayerBullet::kIce, 5.0f, false},    {cPlayerBullet::kStaff, 39.0f, true},
        {cPlayerBullet::kStaff, 41.0f, false}, {cPlayerBullet::kFire, 65.0f, true},
        {cPlayerBullet::kFire, 71.0f, false},  {cPlayerBullet::kBroom, 30.0f, true},
        {cPlayerBullet::kSword, 40.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shot " << c.shotKind << " at " << c.distance);
        ClearShots();
        stagePlay.hitStopFrames = 0;
        gameCamera.shakeFrames = 0;
        PlayerAt(100.0f, 400.0f);  // left of the block
        cEnemyObjectBase* ice = Make(ChangeIce::kKind, 400.0f, 400.0f);
        EXPECT_EQ(ice->solid, 1);
        EXPECT_EQ(ice->harmful, 0);
        cPlayerBullet* shot = ShotAt(c.shotKind, 400.0f + c.distance * 0.6f, 400.0f - c.distance * 0.8f);
        ASSERT_NE(shot, nullptr);
        const int32_t hits = shot->hitsLeft;
        Frame(ice);
        if (!c.breaks) {
            EXPECT_EQ(ice->hp, 1.0f);
            EXPECT_EQ(ice->solid, 1);
            EXPECT_EQ(shot->hitsLeft, hits);
            ice->remove = 1;
            continue;
        }
        EXPECT_LE(ice->hp, 0.0f);
        EXPECT_EQ(ice->solid, 0);
        EXPECT_EQ(ice->lastHitKind, c.shotKind);
        EXPECT_EQ(shot->hitsLeft, hits - 1);
        EXPECT_EQ(ice->vx, 7.0f) << "away from her, to the right";
        EXPECT_EQ(ice->vy, -3.0f);
        EXPECT_EQ(stagePlay.hitStopFrames, c.shotKind == cPlayerBullet::kBroom ? 5 : 0);
        EXPECT_EQ(gameCamera.shakeFrames, std::min(3 * shot->damage, 8));
        EXPECT_EQ(Count("SE/stump.wav") > 0, true);
        ice->remove = 1;
    }
}

TEST_F(FieldEnemies, TheBrokenBlockFliesOffAndTheWholeOneMelts) {
    // Struck by the sword while she rises fast from its right: knocked left and high.
    PlayerAt(500.0f, 400.0f);
    player.vy = -5.0f;
    cEnemyObjectBase* ice = Make(ChangeIce::kKind, 400.0f, 400.0f);
    ShotAt(cPlayerBullet::kSword, 420.0f, 400.0f);
    Frame(ice);
    EXPECT_EQ(ice->vx, -7.0f);
    EXPECT_EQ(ice->vy, -12.0f);
    ClearShots();
    // It falls out through the base's death and is gone after it.
    const float y0 = ice->y;
    int frames = 0;
    while (!ice->remove && frames < 100) {
        Frame(ice);
        ++frames;
    }
    EXPECT_EQ(frames, 61) << "the death's 60 frames and the one that removes it";
    EXPECT_LT(ice->x, 400.0f - 7.0f * 50.0f);
    EXPECT_NE(ice->y, y0);

    // Left alone, a block stays 360 frames and melts after them.
    cEnemyObjectBase* whole = Make(ChangeIce::kKind, 800.0f, 400.0f);
    Frames(whole, ChangeIce::kLifetime);
    EXPECT_EQ(whole->remove, 0);
    Frame(whole);
    EXPECT_EQ(whole->remove, 1);
    EXPECT_EQ(whole->hp, 1.0f) << "it melts, it is not broken";
}

TEST_F(FieldEnemies, AnIceKillTurnsTheEnemyIntoABlock) {
    PlayerAt(100.0f, 400.0f);
    cEnemyObjectBase* archer = Make(ArrowGirl::kKind, 400.0f, 400.0f);
    ShotAt(cPlayerBullet::kIce, 400.0f, 400.0f);
    const size_t listed = objectManager.objects.size();
    Frame(archer);  // the shot kills it
    ClearShots();
    Frame(archer);  // its death turns it to ice
    EXPECT_EQ(archer->remove, 1);
    const auto blocks = MadeSince(listed, ChangeIce::kKind);
    ASSERT_EQ(blocks.size(), 1u);
    // The ice shot passes the block, any other breaks it.
    cEnemyObjectBase* block = blocks[0];
    ShotAt(cPlayerBullet::kIce, block->x, block->y);
    Frame(block);
    EXPECT_EQ(block->hp, 1.0f);
    EXPECT_EQ(CountKind(ChangeIce::kKind), 1) << "the block does not freeze again";
}

TEST_F(FieldEnemies, TheArcherReactsWithinHerReachAndLooses) {
    const struct {
        int32_t p4;
        float distance;
        bool reacts;
    } cases[] = {
        {0, 350.0f, true}, {0, 351.0f, false}, {1, 800.0f, true}, {1, 801.0f, false}, {2, 10.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "p4 " << c.p4 << " at " << c.distance);
        PlayerAt(400.0f - c.distance, 380.0f);
        cEnemyObjectBase* girl = Make(ArrowGirl::kKind, 400.0f, 400.0f, 0, 1.0f, 0, c.p4);
        EXPECT_EQ(girl->y, 380.0f) << "placed 20 up";
        Frames(girl, 190);
        EXPECT_EQ(girl->dir, ArrowGirl::kWaiting) << "not before frame 191";
        Frame(girl);
        EXPECT_EQ(girl->dir, c.reacts ? ArrowGirl::kShooting : ArrowGirl::kWaiting);
        if (c.reacts) {
            EXPECT_EQ(girl->vx, -1.0f) << "she turns to the heroine on her left";
        }
        girl->remove = 1;
    }

    // The shot: the bow held from frame 20 to 160, the aim's flash at 140, the arrow six frames after
    // the hold, and the drawing ending the shot.
    PlayerAt(100.0f, 380.0f);
    cEnemyObjectBase* girl = Make(ArrowGirl::kKind, 400.0f, 400.0f, 0, 1.0f, 0, 1);
    Frames(girl, 191);
    ASSERT_EQ(girl->dir, ArrowGirl::kShooting);
    const size_t listed = objectManager.objects.size();
    int32_t arrowFrame = -1, flashFrame = -1, endFrame = -1;
    for (int i = 0; i < 200 && endFrame < 0; ++i) {
        const int flashes = ActiveEffects(35);
        Frame(girl);
        if (flashFrame < 0 && ActiveEffects(35) > flashes) flashFrame = girl->frame;
        if (arrowFrame < 0 && !MadeSince(listed, kFieldEnemyShot).empty()) arrowFrame = girl->frame;
        if (girl->frame >= 20 && girl->frame <= 160) {
            EXPECT_EQ(girl->animFrame, 20) << girl->frame;
        }
        if (girl->dir == ArrowGirl::kWaiting) endFrame = girl->frame;
    }
    EXPECT_EQ(flashFrame, 140);
    EXPECT_EQ(arrowFrame, 166);
    EXPECT_EQ(endFrame, 179);
    const auto arrows = MadeSince(listed, kFieldEnemyShot);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->dir, ArrowGirl::kArrowPattern);
    EXPECT_EQ(arrows[0]->vx, -ArrowGirl::kArrowSpeed) << "to the left, where she is";
    EXPECT_EQ(Count("SE/shot_s.wav"), 1);
}

TEST_F(FieldEnemies, ThePrairieDogsTimingAndTheBandItSpitsIn) {
    const struct {
        int32_t hidden;     // p3
        float cameraAbove;  // the dog's y less the camera's
        bool spits;
    } cases[] = {{0, 300.0f, true},
                 {30, -100.0f, true},
                 {30, -101.0f, false},
                 {30, 699.0f, true},
                 {30, 700.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "p3 " << c.hidden << " camera " << c.cameraAbove);
        cEnemyObjectBase* dog = Make(Prairiedog::kFactoryKind, 400.0f, 395.0f, 0, 5.0f, c.hidden);
        EXPECT_EQ(dog->kind, Prairiedog::kKind);
        EXPECT_EQ(dog->y, 400.0f) << "placed 5 down";
        gameCamera.y = dog->y - c.cameraAbove;
        const size_t listed = objectManager.objects.size();
        int32_t outAt = -1, inAt = -1, hiddenAt = -1, spitAt = -1;
        for (int i = 1; i <= c.hidden + 200 && hiddenAt < 0; ++i) {
            const int32_t was = dog->dir;
            Frame(dog);
            if (was == Prairiedog::kHidden && dog->dir == Prairiedog::kOut) outAt = i;
            if (was == Prairiedog::kOut && dog->dir == Prairiedog::kGoingIn) inAt = i;
            if (was == Prairiedog::kGoingIn && dog->dir == Prairiedog::kHidden) hiddenAt = i;
            if (spitAt < 0 && !MadeSince(listed, MiniTekkyuu::kKind).empty()) spitAt = i;
        }
        EXPECT_EQ(outAt, c.hidden == 0 ? 1 : c.hidden);
        EXPECT_EQ(inAt, outAt + 100);
        EXPECT_EQ(hiddenAt, inAt + 50);
        const auto balls = MadeSince(listed, MiniTekkyuu::kKind);
        if (c.spits) {
            EXPECT_EQ(spitAt, outAt + Prairiedog::kSpitFrame);
            ASSERT_EQ(balls.size(), 1u);
            EXPECT_EQ(balls[0]->vx, -5.0f) << "a positive p2 spits it up";
        } else {
            EXPECT_TRUE(balls.empty());
        }
        for (cEnemyObjectBase* o : objectManager.objects) o->remove = 1;
    }
}

TEST_F(FieldEnemies, TheFlyingDogsDropsAndGlow) {
    // p4 3 swings and drops a ball every 140 frames, 2 flies straight along p3 and drops; 0 never does.
    cEnemyObjectBase* swinger = Make(Patainu::kKind, 400.0f, 200.0f, 0, 2.0f, 10, 3);
    cEnemyObjectBase* straight = Make(Patainu::kKind, 800.0f, 200.0f, 0, 2.0f, 16384, 2);
    cEnemyObjectBase* plain = Make(Patainu::kKind, 1200.0f, 200.0f, 0, 2.0f, 10, 0);
    EXPECT_EQ(swinger->maxFall, 2.0f) << "the swing's reach is p2";
    const size_t listed = objectManager.objects.size();
    std::vector<int> dropFrames;
    float lowest = 0.0f, highest = 0.0f;
    for (int i = 1; i <= 420; ++i) {
        const size_t before = MadeSince(listed, MiniTekkyuu::kKind).size();
        Frame(swinger);
        if (MadeSince(listed, MiniTekkyuu::kKind).size() > before) dropFrames.push_back(i);
        Frame(straight);
        Frame(plain);
        lowest = std::min(lowest, swinger->vx);
        highest = std::max(highest, swinger->vx);
    }
    EXPECT_EQ(dropFrames, (std::vector<int>{140, 280, 420}));
    EXPECT_EQ(MadeSince(listed, MiniTekkyuu::kKind).size(), 6u) << "three from each dropping dog";
    EXPECT_NEAR(lowest, -2.0f, 0.11f);
    EXPECT_NEAR(highest, 2.0f, 0.11f);
    EXPECT_NEAR(straight->y, 200.0f + 2.0f * 420.0f, 0.5f) << "straight down along p3";
    EXPECT_EQ(Count("SE/puni.wav"), 6);
    // The counter wraps past 14000 and keeps its rhythm.
    swinger->spin = 13999;
    const size_t before = objectManager.objects.size();
    Frame(swinger);
    EXPECT_EQ(objectManager.objects.size(), before + 1);
    EXPECT_EQ(swinger->spin, 14000);
    Frame(swinger);
    EXPECT_EQ(swinger->spin, 1);

    // The magic dog's glow: (4a − 86) mod 256 to frame 18, (58 − 4a) mod 256 after; never negative.
    EXPECT_EQ(PatainuDraw::GlowAlpha(0), 170);
    EXPECT_EQ(PatainuDraw::GlowAlpha(18), 242);
    EXPECT_EQ(PatainuDraw::GlowAlpha(19), 238);
    EXPECT_EQ(PatainuDraw::GlowAlpha(35), 174);
    EXPECT_EQ(PatainuDraw::GlowAlpha(22), 226);
    cEnemyObjectBase* magic = Make(Patainu::kKind, 400.0f, 200.0f, 0, 2.0f, 10, 1);
    EXPECT_EQ(magic->carriesMagic, 1);
    EXPECT_EQ(magic->magicId, 9);
}

TEST_F(FieldEnemies, TheIronBallFallsSpinningAndLeavesBelowTheMap) {
    mapBase.height = 600;
    cEnemyObjectBase* ball = Make(MiniTekkyuu::kKind, 400.0f, 300.0f, 0, -3.0f);
    EXPECT_EQ(ball->harmful, 1);
    EXPECT_EQ(ball->killable, 0);
    EXPECT_EQ(ball->alwaysActive, 1);
    Frame(ball);
    EXPECT_FLOAT_EQ(ball->y, 300.0f - 2.9f) << "spat up first";
    EXPECT_EQ(ball->x, 400.0f) << "never sideways";
    ASSERT_FALSE(Drawn().empty());
    EXPECT_EQ(Drawn().back().angle, 400);
    int frames = 1;
    while (!ball->remove && frames < 1000) {
        Frame(ball);
        ++frames;
    }
    EXPECT_LT(frames, 1000) << "removed once it is 200 below the map";
    EXPECT_GE(ball->y + 20.0f, 800.0f);
    EXPECT_LT(ball->y + 20.0f, 809.0f);
}

TEST_F(FieldEnemies, TheBigBirdReleasesDiversThatLevelWithHer) {
    PlayerAt(0.0f, 500.0f);
    cEnemyObjectBase* big = Make(StraightBird_Big::kKind, 1200.0f, 100.0f, 0, -1.0f);
    const size_t listed = objectManager.objects.size();
    Frames(big, 179);
    EXPECT_TRUE(MadeSince(listed, StraightBird::kKind).empty());
    Frame(big);
    auto birds = MadeSince(listed, StraightBird::kKind);
    ASSERT_EQ(birds.size(), 1u);
    cEnemyObjectBase* bird = birds[0];
    const float x0 = bird->x;
    EXPECT_EQ(bird->vx, -2.0f) << "twice the big bird's speed";
    EXPECT_EQ(big->y, 100.0f) << "the big bird keeps its height";
    // It dives at 3 a frame until within 90 of her height, then levels out and flies on.
    float levelAt = -1.0f;
    for (int i = 0; i < 300; ++i) {
        const int32_t was = bird->dir;
        Frame(bird);
        if (was == StraightBird::kDiving && bird->dir == StraightBird::kLevelling) levelAt = bird->y;
    }
    ASSERT_GT(levelAt, 0.0f);
    EXPECT_LT(std::fabs(levelAt - 500.0f), 90.0f);
    EXPECT_GE(std::fabs(levelAt - 3.0f - 500.0f), 90.0f) << "the frame before, it was not yet near";
    const float y = bird->y;
    Frames(bird, 50);
    // Gravity only pulls it back toward level: it sinks a tenth of a pixel a frame at most.
    EXPECT_NEAR(bird->y, y, 0.15f * 50.0f) << "level";
    EXPECT_LE(std::fabs(bird->vy), 0.3f);
    EXPECT_GT(bird->y, levelAt + 30.0f) << "after easing out of the dive";
    EXPECT_FLOAT_EQ(bird->x, x0 - 2.0f * 350.0f);
    // Far away across it goes.
    PlayerAt(bird->x + 1801.0f, 500.0f);
    Frame(bird);
    EXPECT_EQ(bird->remove, 1);
}

TEST_F(FieldEnemies, TheSwordAimsWaitsAndThrusts) {
    // p4 2: hanging, after 120 frames with her near it aims for 60 frames without moving, then
    // thrusts along the aim at 4 a frame for 150 frames, its first thrust frame still.
    PlayerAt(700.0f, 400.0f);  // level with it, 300 to the right
    cEnemyObjectBase* sword = Make(OkimonoSword::kKind, 400.0f, 414.0f, 0, 3.0f, 0, 2);
    EXPECT_EQ(sword->y, 400.0f);
    EXPECT_EQ(sword->angle, 16384) << "point down";
    EXPECT_EQ(sword->carriesMagic, 1);
    Frames(sword, 130);
    EXPECT_EQ(sword->carriesMagic, 0) << "p4 2 carries none";
    ASSERT_EQ(sword->dir, 1) << "aiming from frame 130";
    Frames(sword, 60);
    EXPECT_EQ(sword->x, 400.0f);
    EXPECT_EQ(sword->y, 400.0f);
    ASSERT_EQ(sword->dir, 2);
    const int32_t aim = ((sword->angle % 65536) + 65536) % 65536;
    EXPECT_TRUE(aim < 2000 || aim > 63536) << "aimed at her, to the right: " << aim;
    Frame(sword);
    EXPECT_EQ(sword->x, 400.0f) << "the thrust's first frame does not move";
    Frames(sword, 10);
    EXPECT_NEAR(sword->x, 440.0f, 1.0f);
    Frames(sword, 140);
    EXPECT_EQ(sword->dir, 0) << "back to hanging after 150 frames";

    // p4 1 flies at her as long as she stays near, and carries the sword magic.
    PlayerAt(700.0f, 400.0f);
    cEnemyObjectBase* homing = Make(OkimonoSword::kKind, 400.0f, 414.0f, 0, 3.0f, 0, 1);
    Frames(homing, 60);
    EXPECT_EQ(homing->carriesMagic, 1);
    EXPECT_EQ(homing->magicId, 4);
    EXPECT_GT(homing->x, 420.0f) << "toward her";
    EXPECT_LT(homing->x, 700.0f);
}

TEST_F(FieldEnemies, TheBoxingRabbitPunchesAndItsWalkerNever) {
    // Waiting 200 frames, then the punch: the shot leaves on animation frame 25, to the left.
    std::vector<std::string> rows(10);
    rows.push_back(std::string(60, '#'));
    Chips(rows);
    cEnemyObjectBase* boxer = Make(PunchUsagi::kKind, 400.0f, 340.0f, 0, -1.0f);
    EXPECT_EQ(boxer->hp, 3.0f);
    const size_t listed = objectManager.objects.size();
    int32_t punchAt = -1, shotAt = -1;
    for (int i = 1; i <= 300; ++i) {
        const int32_t was = boxer->dir;
        Frame(boxer);
        if (was == PunchUsagi::kWaiting && boxer->dir == PunchUsagi::kPunching) punchAt = i;
        if (shotAt < 0 && !MadeSince(listed, kFieldEnemyShot).empty()) shotAt = i;
    }
    EXPECT_EQ(punchAt, 201);
    EXPECT_EQ(shotAt, punchAt + PunchUsagi::kPunchFrame);
    const auto shots = MadeSince(listed, kFieldEnemyShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->dir, 5);
    EXPECT_EQ(shots[0]->angle, 32768);
    EXPECT_EQ(boxer->onGround, 1) << "its slow fall stopped on the floor";
    EXPECT_EQ(boxer->x, 400.0f) << "it punches where it stands";

    // p1 2 walks at p2, never punches and yields the other magic.
    cEnemyObjectBase* walker = Make(PunchUsagi::kKind, 1200.0f, 340.0f, 2, -1.0f);
    const size_t before = objectManager.objects.size();
    Frames(walker, 400);
    EXPECT_EQ(walker->dir, PunchUsagi::kWalking);
    EXPECT_TRUE(MadeSince(before, kFieldEnemyShot).empty());
    EXPECT_LT(walker->x, 1200.0f - 300.0f);
    EXPECT_EQ(walker->magicId, 20);
}

TEST_F(FieldEnemies, OnlyAHamsterPlacedWithP1CarriesItsMagic) {
    for (int32_t p1 : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "p1 " << p1);
        ClearShots();
        PlayerAt(300.0f, 400.0f);
        cEnemyObjectBase* hamster = Make(HoukiHamu::kKind, 400.0f, 400.0f, p1, -1.0f);
        Frame(hamster);
        EXPECT_EQ(hamster->x, 399.0f) << "straight at its speed";
        const size_t listed = objectManager.objects.size();
        ShotAt(cPlayerBullet::kStaff, hamster->x - 30.0f, hamster->y);
        Frame(hamster);
        const auto orbs = MadeSince(listed, kMagicOrb);
        if (p1 == 0) {
            EXPECT_TRUE(orbs.empty());
        } else {
            ASSERT_EQ(orbs.size(), 1u);
            EXPECT_EQ(orbs[0]->dir, 6);
        }
        EXPECT_LE(hamster->hp, 0.0f) << "struck down either way";
        hamster->remove = 1;
    }
}

}  // namespace
