// The coin, the extra life, the heart, the magic orb and the medal maker.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/game/objects/GoalsWorld.h"

namespace {

using Items = GoalsWorld;

// An orb is taken only after its 20th frame.
void Age(cEnemyObjectBase* o, int32_t frames) { o->frame = frames; }

// An item's kind and the sound its pickup must play.
struct Collectable {
    int32_t kind;
    const char* sound;
};

// Each item at (500, 300) with the player 40.0 and 40.01 away along a slant (24, 32 scaled).
TEST_F(Items, EachItemIsCollectedWithinFortyAndNotBeyond) {
    // Coin, extra life, heart and orb. The orb (200) is made with magic 3 and aged past its first
    // 20 frames.
    const Collectable items[] = {
        {100, "SE/coin.wav"}, {101, "SE/1UP.wav"}, {102, "SE/lifeup.wav"}, {200, "SE/magicget.wav"}};
    for (const Collectable& item : items) {
        for (float distance : {40.0f, 40.01f}) {
            SCOPED_TRACE(testing::Message() << item.kind << " at " << distance);
            player = cPlayer{};
            sounds_.clear();
            cEnemyObjectBase* o = Make(item.kind, 500.0f, 300.0f, item.kind == 200 ? 3 : 0);
            Age(o, 30);
            o->vy = 0.0f;
            // (0.6d, −0.8d) is exactly d away, since 0.36 + 0.64 = 1. At 40 that is (24, −32);
            // 40.01 falls just outside the reach.
            PlayerAt(o->x + 0.6f * distance, o->y - 0.8f * distance);
            o->Act();
            const bool taken = distance == 40.0f;
            EXPECT_EQ(o->remove, taken ? 1 : 0);
            EXPECT_EQ(Count(item.sound), taken ? 1 : 0);
            // Each pickup's effect: 5 money, one life, the heart taking life from 1 to 2, or magic
            // 3.
            switch (item.kind) {
                case 100:
                    EXPECT_EQ(player.money, taken ? 5 : 0);
                    break;
                case 101:
                    EXPECT_EQ(player.lives, taken ? 1 : 0);
                    break;
                case 102:
                    EXPECT_EQ(player.life, taken ? 2 : 1);
                    break;
                default:
                    EXPECT_EQ(player.magic, taken ? 3 : 0);
                    break;
            }
            // Clears the world between cases so that Count and the object list start over.
            objectManager.DeleteAll();
            objectManager.BuildEffectPool();
            objectManager.BuildPlayerBulletPool();
        }
    }
}

TEST_F(Items, ItemsBurstIntoTheirEffects) {
    PlayerAt(500.0f, 300.0f);
    Make(100, 500.0f, 300.0f)->Act();
    // The coin makes 4 effects of kind 4, the extra life 6 of kind 8, and the heart 12 more of
    // kind 4.
    EXPECT_EQ(ActiveEffects(4), 4);
    Make(101, 500.0f, 300.0f)->Act();
    EXPECT_EQ(ActiveEffects(8), 6);
    Make(102, 500.0f, 300.0f)->Act();
    EXPECT_EQ(ActiveEffects(4), 4 + 12);
    std::vector<int32_t> angles;
    for (auto* e : objectManager.effects) {
        if (e->active && e->kind == 8) angles.push_back(e->angle);
    }
    // Six angles 10922 apart (65536 / 6 cut down to a whole number), so the last is 6 × 10922 =
    // 65532.
    EXPECT_EQ(angles, (std::vector<int32_t>{10922, 21844, 32766, 43688, 54610, 65532}));
}

// Two coins near her are both taken in the same frame.
TEST_F(Items, TwoCoinsInReachAreBothTaken) {
    // Both coins are 20 away, inside the reach of 40, so one Step each pays 2 × 5.
    Make(100, 480.0f, 300.0f);
    Make(100, 520.0f, 300.0f);
    PlayerAt(500.0f, 300.0f);
    for (auto* o : objectManager.objects) o->Step();
    EXPECT_EQ(player.money, 10);
}

TEST_F(Items, HangingItemsStayAndFallingOnesFall) {
    for (int32_t kind : {100, 101, 102}) {
        SCOPED_TRACE(kind);
        cEnemyObjectBase* hanging = Make(kind, 500.0f, 300.0f, 1, 2.0f);
        cEnemyObjectBase* still = Make(kind, 600.0f, 300.0f, 0, 2.0f);
        // Falling one: p2 1.5 is its x speed and p3 −4 its starting vy.
        cEnemyObjectBase* falling = Make(kind, 700.0f, 300.0f, 2, 1.5f, -4);
        PlayerAt(5000.0f, 5000.0f);
        for (int i = 0; i < 3; ++i) {
            for (auto* o : {hanging, still, falling}) {
                o->Update();
                o->Step();
            }
        }
        // The hanging one's dir reads 0 afterwards, yet it has not moved.
        EXPECT_EQ(hanging->dir, 0);
        EXPECT_EQ(hanging->x, 500.0f);
        EXPECT_EQ(hanging->y, 300.0f);
        EXPECT_EQ(still->x, 600.0f);
        EXPECT_EQ(still->y, 300.0f);
        // Three frames from vy -4: -3.7, -3.4, -3.1.
        EXPECT_FLOAT_EQ(falling->x, 704.5f);
        EXPECT_FLOAT_EQ(falling->y, 300.0f - 3.7f - 3.4f - 3.1f);
        objectManager.DeleteAll();
        objectManager.BuildEffectPool();
        objectManager.BuildPlayerBulletPool();
    }
}

TEST_F(Items, CoinSparklesAtTwiceTheDrawingClock) {
    cEnemyObjectBase* coin = Make(100, 500.0f, 300.0f);
    coin->animFrame = 120;
    // The existing comment's 121 means DrawSprite itself advances animFrame. Reaching it switches
    // look to 1 and resets the count.
    coin->DrawSprite();  // 121: shining starts
    EXPECT_EQ(coin->look, 1);
    EXPECT_EQ(coin->animFrame, 0);
    coin->animFrame = 13;
    coin->DrawSprite();
    // At count 13 the third 34-wide cell of row 458 is drawn, centred: 500 − 17.
    EXPECT_EQ(Drawn().back().src.x, 2.0f * 34.0f);
    EXPECT_EQ(Drawn().back().src.y, 458.0f);
    EXPECT_EQ(Drawn().back().dst.x, 500.0f - 17.0f);
}

// ---- Magic orbs ----

TEST_F(Items, OrbIsNotTakenEarlyNorUnderSnackOrInvincibility) {
    PlayerAt(500.0f, 300.0f);
    cEnemyObjectBase* orb = Make(200, 500.0f, 300.0f, 7);
    Age(orb, 20);
    orb->Act();
    // Age 20 is still too early; the orb is taken only after frame 20.
    EXPECT_EQ(orb->remove, 0) << "the first 20 frames";
    // A magic of 22 or 25 blocks the pickup.
    for (int32_t worn : {22, 25}) {
        player.magic = worn;
        Age(orb, 21);
        orb->Act();
        EXPECT_EQ(orb->remove, 0) << worn;
    }
    player.magic = 24;
    orb->Act();
    EXPECT_EQ(orb->remove, 1);
    // Taking the orb puts its magic in place and keeps the old one (24) in stockMagic.
    EXPECT_EQ(player.magic, 7);
    EXPECT_EQ(player.stockMagic, 24);
}

TEST_F(Items, OrbOfLifetime200BlinksFromFrame100AndGoesAt200) {
    cEnemyObjectBase* orb = Make(200, 500.0f, 300.0f, 12, 0.0f, 200);
    PlayerAt(5000.0f, 5000.0f);
    int drawnFrom100 = 0;
    for (int32_t f = 1; f <= 200 && !orb->remove; ++f) {
        orb->Update();
        // Update advances the orb's frame by one.
        ASSERT_EQ(orb->frame, f);
        Drawn().clear();
        orb->DrawSprite();
        if (f < 100) {
            ASSERT_EQ(Drawn().size(), 1u) << f;
        } else {
            // From frame 100 the orb is drawn only on multiples of 3: frames 102 to 198 give 33
            // drawings, and frame 200 removes it.
            ASSERT_EQ(Drawn().size(), f % 3 == 0 ? 1u : 0u) << f;
            drawnFrom100 += static_cast<int>(Drawn().size());
        }
        orb->Step();
        EXPECT_EQ(orb->remove, f == 200 ? 1 : 0) << f;
    }
    EXPECT_EQ(orb->remove, 1);
    EXPECT_EQ(drawnFrom100, 33);  // frames 102, 105, ..., 198
}

// A negative lifetime from the object file: always in its blinking phase, never timed out.
TEST_F(Items, OrbOfANegativeLifetimeBlinksAndStays) {
    // −2147483647 − 1 spells INT_MIN, since 2147483648 does not fit in an int literal.
    cEnemyObjectBase* orb = Make(200, 500.0f, 300.0f, 12, 0.0f, -2147483647 - 1);
    PlayerAt(5000.0f, 5000.0f);
    int drawn = 0;
    for (int32_t f = 1; f <= 30; ++f) {
        orb->Update();
        Drawn().clear();
        orb->DrawSprite();
        drawn += static_cast<int>(Drawn().size());
        orb->Step();
    }
    // Every third frame of 30 is drawn, and the orb is never removed.
    EXPECT_EQ(drawn, 10);
    EXPECT_EQ(orb->remove, 0);
}

TEST_F(Items, OrbIconFollowsItsMagic) {
    // The three rows fit a grid of 86-pixel cells, ten to a row, indexed by the id: 26 gives
    // column 6 (516) and row 2 (172).
    for (auto [id, sx, sy] : {std::tuple{1, 86.0f, 0.0f}, {10, 0.0f, 86.0f}, {26, 516.0f, 172.0f}}) {
        Drawn().clear();
        Make(200, 500.0f, 300.0f, id)->DrawSprite();
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_EQ(Drawn()[0].slot, 21);
        EXPECT_EQ(Drawn()[0].src.x, sx);
        EXPECT_EQ(Drawn()[0].src.y, sy);
        EXPECT_EQ(Drawn()[0].src.w, 86.0f);
        // Drawn scaled from 86 to 64 and centred: 500 − 32 = 468.
        EXPECT_EQ(Drawn()[0].dst.w, 64.0f);
        EXPECT_EQ(Drawn()[0].dst.x, 468.0f);
    }
}

TEST_F(Items, OrbOfAMagicOutsideOneToTwentySixIsNeverMade) {
    // 0, 27 and the int extremes must make no object at all.
    for (int32_t id : {0, 27, 30, -1, -2147483647 - 1, 2147483647}) {
        objectManager.CreateObject(500.0f, 300.0f, 200, id, 0.0f, 10, 0);
        EXPECT_TRUE(objectManager.objects.empty()) << id;
    }
    // Nor does the heroine take such an id from anywhere else.
    for (int32_t id : {0, 27, -5, 1000}) {
        // GetMagic with an out-of-range id leaves magic and eventLock at 0 and plays no sound.
        player.GetMagic(id);
        EXPECT_EQ(player.magic, 0) << id;
        EXPECT_EQ(stagePlay.eventLock, 0) << id;
    }
    EXPECT_EQ(sounds_.size(), 0u);
}

TEST_F(Items, SparklingOrbHangsStillAndSparklesEvery15Frames) {
    cEnemyObjectBase* orb = Make(200, 500.0f, 300.0f, 4, 0.0f, 10);
    ASSERT_EQ(orb->y, 290.0f);  // a body taller than a cell stands on the cell's floor
    for (int i = 0; i < 30; ++i) orb->Update();
    EXPECT_EQ(orb->x, 500.0f);
    EXPECT_EQ(orb->y, 290.0f);
    // Thirty frames with a sparkle every 15 give two kind-12 effects.
    EXPECT_EQ(ActiveEffects(12), 2);
}

TEST_F(Items, DroppedOrbFallsAndAnOrbWithoutLifetimeGoesFaster) {
    // Knocked out of an enemy: p3 600. Without a floor it falls; friction acts only near vy 0.
    cEnemyObjectBase* orb = Make(200, 500.0f, 300.0f, 4, 2.0f, 600);
    orb->Update();
    EXPECT_FLOAT_EQ(orb->vy, -4.7f);
    EXPECT_FLOAT_EQ(orb->x, 502.0f);
    // With p3 0 a moving orb goes one more step.
    cEnemyObjectBase* loose = Make(200, 500.0f, 300.0f, 4, 2.0f, 0);
    loose->Update();
    // With p3 0 it moves twice as far: 504.
    EXPECT_FLOAT_EQ(loose->x, 504.0f);
}

// ---- Medal maker ----

TEST_F(Items, MedalMakerMakesAnOrb121FramesAfterTheLastWasTaken) {
    // Maker for magic 9. Its orb appears on the 121st frame with dir 9 and param3 10.
    cEnemyObjectBase* maker = Make(148, 500.0f, 300.0f, 9);
    auto orbs = [] { return CountKind(200); };
    int32_t made = 0;
    for (int32_t f = 1; f <= 200 && made == 0; ++f) {
        maker->Update();
        if (orbs() == 1) made = f;
    }
    EXPECT_EQ(made, 121);
    cEnemyObjectBase* orb = Last();
    EXPECT_EQ(orb->dir, 9);
    EXPECT_EQ(orb->param3, 10);
    EXPECT_EQ(orb->x, 500.0f);
    EXPECT_EQ(orb->y, 260.0f);  // made 30 above the maker, raised 10 more by its height

    // While it lies there, no second one.
    for (int i = 0; i < 300; ++i) maker->Update();
    EXPECT_EQ(orbs(), 1);
    // An orb of another magic does not hold it back.
    orb->dir = 8;
    made = 0;
    for (int32_t f = 1; f <= 200 && made == 0; ++f) {
        maker->Update();
        if (orbs() == 2) made = f;
    }
    EXPECT_EQ(made, 121);

    // Taken: the next one after 121 frames again.
    Last()->remove = 1;
    // Removal only takes effect in the list after UpdateActivation.
    objectManager.UpdateActivation();
    ASSERT_EQ(orbs(), 1);
    made = 0;
    for (int32_t f = 1; f <= 200 && made == 0; ++f) {
        maker->Update();
        if (orbs() == 2) made = f;
    }
    EXPECT_EQ(made, 121);
}

TEST_F(Items, MedalMakerSteamsUpwards) {
    cEnemyObjectBase* maker = Make(148, 500.0f, 300.0f, 9);
    for (int i = 0; i < 14; ++i) maker->Update();  // frames 2 and 9 make one each
    EXPECT_EQ(ActiveEffects(4), 2);
    for (auto* e : objectManager.effects) {
        if (!e->active) continue;
        // −16384 is a quarter of the 65536 circle, pointing up; the steam stands 20 above the
        // maker and within 30 to either side.
        EXPECT_EQ(e->angle, -16384);
        EXPECT_GE(e->x, 470.0f);
        EXPECT_LT(e->x, 530.0f);
        EXPECT_EQ(e->y, 280.0f);
    }
    maker->DrawSprite();
    EXPECT_EQ(Drawn().back().src.x, 556.0f);
    // The maker's cell starts at x 556 and is drawn at 500 − 31.
    EXPECT_EQ(Drawn().back().dst.x, 469.0f);
}

}  // namespace
