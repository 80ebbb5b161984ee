// The switch blocks, the crumbling floor, springs, spikes, the breakable blocks and the invisible
// block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/cMapHitObjectBase.h"
#include "game/core/cPlayerBullet.h"
#include "game/objects/gimmicks/ApeearBlockSwitch.h"
#include "game/objects/gimmicks/MoveBlockSwitch.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

// A fixture that records each stopSe call in stopped_, so tests can check which sound is cut off
// when a switch timer runs out.
class Blocks : public GoalsWorld {
  protected:
    void SetUp() override {
        GoalsWorld::SetUp();
        stopped_.clear();
        // stopped_ is a static member, so the lambda can reach it without a capture; it is cleared
        // on each SetUp so counts never carry over between tests.
        stageServices.stopSe = [](const char* f) { stopped_.push_back(f); };
    }

    // A player shot of a kind (and draw style) at the point; it stays active until Quiet.
    static cPlayerBullet* Shot(int32_t kind, float x, float y, int32_t style = -1) {
        // A style below 0 makes the draw style the same as the kind. The bullet at bulletIndex is
        // returned as the one just created.
        objectManager.CreatePlayerBullet(x, y, kind, style < 0 ? kind : style, 0, 0);
        return objectManager.playerBullets[objectManager.bulletIndex];
    }
    static void Quiet() {
        // Clears active on every bullet, so a later Act or Tick finds no shot at all.
        for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;
    }
    // Her box of 24 x 60 with its top-left corner at (left, top), and her last position its centre.
    static void Box(float left, float top) {
        // For example, Box(490, 420) covers 490 to 514 across and 420 to 480 down, with centre
        // (502, 450).
        player.hitLeft = left;
        player.hitRight = left + 24.0f;
        player.hitTop = top;
        player.hitBottom = top + 60.0f;
        player.x = player.lastX = left + 12.0f;
        player.y = player.lastY = top + 30.0f;
    }
    static void Tick(cEnemyObjectBase* o) {
        o->Update();
        o->Step();
    }

    static inline std::vector<std::string> stopped_;
};

// ---- Timed switches ----

TEST_F(Blocks, TimedSwitchesArePressedByEveryShotButTheSniperCursorAndTheBomb) {
    // 26 is the appear switch and 28 the hidden switch, checked against their own timers below.
    for (int32_t switchKind : {26, 28}) {
        for (int32_t shotKind : {0, 1, 3, 14, 7, 11}) {
            SCOPED_TRACE(testing::Message() << "switch " << switchKind << ", shot " << shotKind);
            // Timers are reset for each case, so a press from the last case cannot show up here.
            stagePlay = cStagePlay{};
            Quiet();
            cEnemyObjectBase* s = Make(switchKind, 500.0f, 300.0f, 0, 0.0f, 300);
            // Touching: at most its radius (20) plus the switch's (20) away.
            Shot(shotKind, 500.0f + 24.0f, 300.0f + 32.0f);
            // The offset (24, 32) is a 3-4-5 triangle, exactly 40 away, right on the limit.
            s->Act();
            // Shot kinds 7 and 11 never press the switch.
            const bool presses = shotKind != 7 && shotKind != 11;
            const int32_t timer = switchKind == 26 ? stagePlay.appearBlockTimer : stagePlay.hiddenBlockTimer;
            EXPECT_EQ(timer, presses ? 300 : 0);
            // Removing it keeps this switch out of the next case.
            s->remove = 1;
        }
    }
    // Just out of reach.
    stagePlay = cStagePlay{};
    Quiet();
    cEnemyObjectBase* s = Make(26, 500.0f, 300.0f, 0, 0.0f, 300);
    // 32.01 takes the distance just past 40.
    Shot(0, 500.0f + 24.0f, 300.0f + 32.01f);
    s->Act();
    EXPECT_EQ(stagePlay.appearBlockTimer, 0);
}

TEST_F(Blocks, AppearSwitchAddsItsTimeOnceMakesTheBlocksSolidAndLetsThemGoWhenTheTimerEnds) {
    cEnemyObjectBase* sw = Make(26, 500.0f, 300.0f, 0, 0.0f, 250);
    cEnemyObjectBase* a = Make(27, 600.0f, 300.0f);
    cEnemyObjectBase* b = Make(27, 640.0f, 300.0f);
    // Before any press the block is not solid and is drawn with alpha 0x50.
    a->DrawSprite();
    ASSERT_EQ(a->solid, 0);
    EXPECT_EQ(Drawn().back().color, 0x50FFFFFFu) << "faint";

    Shot(0, 500.0f, 300.0f);
    sw->Act();
    EXPECT_EQ(stagePlay.appearBlockTimer, 250);
    EXPECT_EQ(Count("SE/titledecide.wav"), 1);
    EXPECT_EQ(a->dir, 1);
    EXPECT_EQ(b->dir, 1);
    sw->Act();  // still touching: pressing again adds nothing
    EXPECT_EQ(stagePlay.appearBlockTimer, 250);
    EXPECT_EQ(Count("SE/titledecide.wav"), 1);
    // Quieting the shot first makes sure the block stays solid because of the timer, not because
    // of a shot that is still touching.
    Quiet();
    a->DrawSprite();
    EXPECT_EQ(a->solid, 1);
    EXPECT_EQ(Drawn().back().color, 0xFFFFFFFFu);
    // Its first pressed frame throws param3 / 100 + 1 sparks.
    const int sparks = ActiveEffects(12);
    // 250 / 100 + 1 gives 3 in integer division, hence three more sparks.
    Tick(sw);
    EXPECT_EQ(ActiveEffects(12), sparks + 3);

    // Each step counts the timer down, then ticks the switch; pressed stays 1 for the first 249
    // steps and is 0 after the 250th.
    for (int i = 0; i < 250; ++i) {
        stagePlay.UpdateSwitchTimers();
        Tick(sw);
        if (i < 249) {
            ASSERT_EQ(static_cast<ApeearBlockSwitch*>(sw)->pressed, 1) << i;
        }
    }
    EXPECT_EQ(a->dir, 0);
    EXPECT_EQ(b->dir, 0);
    a->DrawSprite();
    EXPECT_EQ(a->solid, 0);
    EXPECT_EQ(static_cast<ApeearBlockSwitch*>(sw)->pressed, 0);
    // The cancel sound is stopped once, when the timer runs out.
    EXPECT_EQ(stopped_, std::vector<std::string>{"SE/menucancel.wav"});
    // And it can be pressed again.
    Shot(3, 500.0f, 300.0f);
    sw->Act();
    EXPECT_EQ(stagePlay.appearBlockTimer, 250);
}

TEST_F(Blocks, HiddenSwitchMakesItsBlocksVanishUntilTheTimerEnds) {
    cEnemyObjectBase* sw = Make(28, 500.0f, 300.0f, 0, 0.0f, 120);
    cEnemyObjectBase* block = Make(29, 600.0f, 300.0f);
    ASSERT_EQ(block->solid, 1);
    Shot(1, 510.0f, 300.0f);
    sw->Act();
    // param4 at 1 marks the hidden switch as pressed.
    EXPECT_EQ(sw->param4, 1);
    EXPECT_EQ(stagePlay.hiddenBlockTimer, 120);
    EXPECT_EQ(block->dir, 1);
    block->DrawSprite();
    EXPECT_EQ(block->solid, 0);
    EXPECT_EQ(Drawn().back().color, 0x50FFFFFFu);
    // The shot is still touching, yet the timer stays at 120.
    sw->Act();
    EXPECT_EQ(stagePlay.hiddenBlockTimer, 120) << "added once";
    Quiet();
    for (int i = 0; i < 120; ++i) {
        stagePlay.UpdateSwitchTimers();
        Tick(sw);
    }
    EXPECT_EQ(sw->param4, 0);
    EXPECT_EQ(block->dir, 0);
    block->DrawSprite();
    EXPECT_EQ(block->solid, 1);
    EXPECT_EQ(stopped_, std::vector<std::string>{"SE/menucancel.wav"});
}

// ---- The move switch ----

TEST_F(Blocks, MoveSwitchSetsTheMovingChipsGoingForGood) {
    // Of the two map chips, only the one of kind 28 is moved by the switch; the kind 1 chip stays
    // put.
    objectManager.CreateMapHitObject(28, 100.0f, 100.0f);
    objectManager.CreateMapHitObject(1, 140.0f, 100.0f);
    cMapHitObjectBase* moving = objectManager.mapChips[0];
    cMapHitObjectBase* still = objectManager.mapChips[1];
    // p1 is the angle (down), p2 the speed.
    cEnemyObjectBase* sw = Make(30, 500.0f, 300.0f, 16384, 2.0f);
    Tick(sw);
    EXPECT_EQ(moving->y, 100.0f) << "nothing moves before the press";
    Shot(2, 510.0f, 300.0f);
    // The shot is picked up on this tick.
    Tick(sw);
    Quiet();
    EXPECT_EQ(static_cast<MoveBlockSwitch*>(sw)->pressed, 1);
    EXPECT_EQ(sw->halfHeight, 0) << "it flattens";
    // The sound plays on the tick after the press, not on the press itself.
    Tick(sw);
    EXPECT_EQ(Count("SE/magic_fire.wav"), 1) << "the frame after the press";
    // That makes 10 ticks from the press on (1 + 1 + 8), each moving the chip 2 down: 100 + 20 =
    // 120.
    for (int i = 0; i < 8; ++i) Tick(sw);
    EXPECT_NEAR(moving->y, 100.0f + 10 * 2.0f, 1e-3f);
    EXPECT_NEAR(moving->x, 100.0f, 1e-3f);
    // boxTop stays at 80 while y moves, so the move does not update the box edges.
    EXPECT_EQ(moving->boxTop, 80.0f) << "its box edges stay where it was made";
    EXPECT_EQ(still->y, 100.0f);
    EXPECT_EQ(Count("SE/magic_fire.wav"), 1);
}

// ---- Crumbling floor ----

TEST_F(Blocks, CrumblingFloorHoldsNinetyFramesCrumblesSixteenAndGoes) {
    cEnemyObjectBase* block = Make(32, 500.0f, 500.0f);
    // Her feet at 480 rest on the block centred at 500.
    Box(490.0f, 480.0f - 60.0f);  // standing on it
    Tick(block);
    ASSERT_EQ(block->dir, 1);
    EXPECT_EQ(Count("SE/floorbrake_first.wav"), 1);
    // Resetting her shows the crumbling goes on without her.
    player = cPlayer{};  // she may leave: it crumbles anyway
    // Ticks 1 to 89 stay in dir 1, the 90th turns it to 2, 15 more keep it, and the 16th removes
    // it.
    for (int i = 1; i <= 89; ++i) Tick(block);
    EXPECT_EQ(block->dir, 1);
    Tick(block);
    EXPECT_EQ(block->dir, 2) << "frame 90";
    EXPECT_EQ(Count("SE/floorbrake.wav"), 1);
    for (int i = 1; i <= 15; ++i) Tick(block);
    EXPECT_EQ(block->remove, 0);
    EXPECT_EQ(block->solid, 1) << "solid until it goes";
    Tick(block);
    EXPECT_EQ(block->remove, 1);
}

// ---- Springs and spikes ----

TEST_F(Blocks, SpringThrowsHerByItsStrengthEvenCrouchingAndTheThrowCannotBeLengthened) {
    // Indexed by kind - 61: 61 throws at -17, 63 at -28.
    const float speeds[] = {-17.0f, -22.0f, -28.0f};
    for (int32_t kind : {61, 62, 63}) {
        SCOPED_TRACE(kind);
        player = cPlayer{};
        // A crouching pose on the ground, to show the spring throws her all the same.
        player.anim = cPlayer::kPoseCrouchLeft;
        player.onGround = 1;
        cEnemyObjectBase* spring = Make(kind, 500.0f, 500.0f);
        Box(490.0f, 480.0f - 60.0f);
        spring->Act();
        EXPECT_EQ(player.vy, speeds[kind - 61]);
        EXPECT_EQ(player.anim, cPlayer::kPoseRiseLeft);
        // jumpCount is set 4 past jumpHoldFrames, which keeps a held jump from lengthening the
        // throw.
        EXPECT_EQ(player.jumpCount, player.jumpHoldFrames + 4);
        EXPECT_EQ(player.onGround, 0);
        EXPECT_EQ(spring->look, 10);
    }
    EXPECT_EQ(Count("SE/bane.wav"), 3);
}

TEST_F(Blocks, SpikeBoxEdgesAndDamages) {
    // Floor spikes (dir 2) at (500, 500): box 480-520 across, 483-517 down. She is hurt from touching
    // edges and from up to 4 pixels below; deadly spikes from 2 pixels above.
    struct Case {
        float left, top;
        bool normal, deadly;
    };
    const Case cases[] = {
        {480.0f - 24.0f, 440.0f, true, true},   // her right edge on its left edge
        {480.0f - 24.5f, 440.0f, false, false},  // half a pixel short
        {520.0f, 440.0f, true, true},            // her left edge on its right edge
        {490.0f, 483.0f - 60.0f, true, true},    // her feet on its top
        {490.0f, 481.0f - 60.0f, false, true},   // two above
        {490.0f, 480.5f - 60.0f, false, false},  // more than two above
        {490.0f, 517.0f + 4.0f, true, true},     // her head four below its bottom
        {490.0f, 517.0f + 4.5f, false, false},
    };
    for (const Case& c : cases) {
        // Kind 68 is made as kind 64 with dir 2 (the ASSERTs check this), but it is deadly: life
        // goes from 3 to -7, where an ordinary spike leaves 2.
        for (int32_t kind : {64, 68}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << c.left << ", " << c.top);
            player = cPlayer{};
            stagePlay = cStagePlay{};  // a miss from the last case would spare her
            player.life = 3;
            cEnemyObjectBase* spikes = Make(kind, 500.0f, 500.0f);
            ASSERT_EQ(spikes->kind, 64);
            ASSERT_EQ(spikes->dir, 2);
            Box(c.left, c.top);
            spikes->Act();
            const bool hurt = kind == 64 ? c.normal : c.deadly;
            EXPECT_EQ(player.life, hurt ? (kind == 64 ? 2 : -7) : 3);
            // Removed so it cannot touch her in the next case.
            spikes->remove = 1;
        }
    }
    // Ordinary spikes take one heart, then she blinks and they take no more.
    player = cPlayer{};
    stagePlay = cStagePlay{};
    player.life = 3;
    cEnemyObjectBase* spikes = Make(64, 500.0f, 500.0f);
    Box(490.0f, 440.0f);
    spikes->Act();
    // The second Act in the same spot takes nothing, because she is now invincible for 100 frames.
    spikes->Act();
    EXPECT_EQ(player.life, 2);
    EXPECT_EQ(player.invincibleFrames, 100);
}

TEST_F(Blocks, StandingSpikesTurnTheirBoxOnItsSide) {
    cEnemyObjectBase* spikes = Make(65, 500.0f, 500.0f);
    // The first Act sets dir 4 and swaps the floor box to left 483 and top 480, the 480–520 by
    // 483–517 box turned on its side.
    spikes->Act();
    EXPECT_EQ(spikes->dir, 4);
    EXPECT_EQ(spikes->boxLeft, 483.0f);
    EXPECT_EQ(spikes->boxTop, 480.0f);
    spikes->DrawSprite();
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].src.x, 474.0f);
    EXPECT_EQ(Drawn()[0].src.w, 34.0f);
    // Drawn 13 left of its centre.
    EXPECT_EQ(Drawn()[0].dst.x, 500.0f - 13.0f);
}

// ---- Breakable blocks ----

TEST_F(Blocks, TheBallBreaksARockBlockFromSixtyFiveAway) {
    // She is placed along the direction (0.6, 0.8), which puts her exactly d away: 65 breaks the
    // block, 65.1 does not.
    for (float d : {65.0f, 65.1f}) {
        SCOPED_TRACE(d);
        sounds_.clear();
        player = cPlayer{};
        player.magic = cPlayer::kMagicRolling;
        cEnemyObjectBase* block = Make(121, 500.0f, 500.0f);
        PlayerAt(500.0f - 0.6f * d, 500.0f - 0.8f * d);
        block->Step();
        EXPECT_EQ(block->remove, d == 65.0f ? 1 : 0);
        EXPECT_EQ(Count("SE/rockbrake.wav"), d == 65.0f ? 1 : 0);
        // At zero distance, without the rolling form, Step breaks nothing.
        player.magic = 0;  // another form does not
        PlayerAt(500.0f, 500.0f);
        // remove is reset so the same block can be checked again, then set to 1 so it does not
        // carry into the next case.
        block->remove = 0;
        block->Step();
        EXPECT_EQ(block->remove, 0);
        block->remove = 1;
    }
}

TEST_F(Blocks, ARockShotLosesAHitForEveryBlockItBreaks) {
    cEnemyObjectBase* a = Make(121, 500.0f, 500.0f);
    cEnemyObjectBase* b = Make(121, 540.0f, 500.0f);
    cEnemyObjectBase* far = Make(121, 640.0f, 500.0f);
    // The shot sits 20 from a and from b, and 120 from far.
    cPlayerBullet* rock = Shot(14, 520.0f, 500.0f);
    // Three hits, minus one for each of the two blocks broken, leave 1.
    rock->hitsLeft = 3;
    const int debris = ActiveEffects(37);
    for (cEnemyObjectBase* o : {a, b, far}) o->Step();
    EXPECT_EQ(a->remove, 1);
    EXPECT_EQ(b->remove, 1);
    EXPECT_EQ(far->remove, 0);
    EXPECT_EQ(rock->hitsLeft, 1);
    // Each broken block makes 6 debris effects, 12 in all.
    EXPECT_EQ(ActiveEffects(37), debris + 12);
    // An explosion breaks them too; a shot of another style does not.
    Quiet();
    cEnemyObjectBase* c = Make(121, 500.0f, 500.0f);
    // Draw style 0 on kind 54 does not break the block; the same kind with its own style does.
    Shot(54, 500.0f, 500.0f, 0);
    c->Act();
    EXPECT_EQ(c->remove, 0) << "the ground strike's blast draws no explosion";
    Shot(54, 500.0f, 500.0f);
    c->Act();
    EXPECT_EQ(c->remove, 1);
}

TEST_F(Blocks, OnlyTheGroundStrikeBreaksItsBlock) {
    cEnemyObjectBase* block = Make(138, 500.0f, 500.0f);
    // A rock shot and a kind 8 shot sit right on the block and break nothing.
    Shot(14, 500.0f, 500.0f);
    Shot(8, 500.0f, 500.0f);
    block->Act();
    EXPECT_EQ(block->remove, 0);
    // (24, 32.01) is just past 40, the same 3-4-5 edge as the switches.
    Shot(24, 524.0f, 532.01f);  // just over 40 away
    block->Act();
    EXPECT_EQ(block->remove, 0);
    Shot(24, 524.0f, 532.0f);
    const int debris = ActiveEffects(55);
    block->Act();
    EXPECT_EQ(block->remove, 1);
    EXPECT_EQ(ActiveEffects(55), debris + 6);
}

TEST_F(Blocks, IvyBurnsOnlyByFireAndTheObstacleIsCutOnlyByTheSword) {
    struct Case {
        int32_t kind;
        int32_t weakness;
        int32_t lastFrame;  // removed once frame exceeds this
    };
    // lastFrame is the number of ticks in dir 10 that the object survives; one more tick removes
    // it.
    for (const Case& c : {Case{124, 1, 50}, Case{132, 4, 20}}) {
        SCOPED_TRACE(c.kind);
        cEnemyObjectBase* o = Make(c.kind, 500.0f, 500.0f);
        // Every other kind is placed right on it, and none of them affects it.
        for (int32_t other : {0, 1, 3, 4, 14, 24}) {
            if (other != c.weakness) Shot(other, 500.0f, 500.0f);
        }
        // At exactly 60 the weakness does nothing; 59.9 below starts it.
        Shot(c.weakness, 560.0f, 500.0f);  // 60 away: not closer than 60
        for (int i = 0; i < 80; ++i) Tick(o);
        ASSERT_EQ(o->remove, 0);
        // hp is untouched by all the shots that do not count.
        EXPECT_EQ(o->hp, 100.0f);
        Quiet();
        Shot(c.weakness, 559.9f, 500.0f);
        Tick(o);
        Quiet();
        // dir 10 is the state it stays in until it is removed.
        EXPECT_EQ(o->dir, 10);
        for (int i = 0; i < c.lastFrame; ++i) Tick(o);
        EXPECT_EQ(o->remove, 0) << "frame " << o->frame;
        Tick(o);
        EXPECT_EQ(o->remove, 1);
    }
}

// ---- The invisible block ----

TEST_F(Blocks, InvisibleBlockIsFoundOnlyByHerHeadRisingIntoItsBand) {
    // The block at (500, 500): bottom 520, the hidden box's bottom 550; her head must be within
    // 540-550, her centre within the block's width, and she must not be falling.
    struct Case {
        float lastX, head, vy;
        bool found;
    };
    // Found only when her head is from 540 to 550 inclusive, vy is 0 or below, and lastX is from
    // 480 to 520 inclusive.
    const Case cases[] = {
        {500.0f, 545.0f, -4.0f, true},  {500.0f, 550.0f, -4.0f, true},  {500.0f, 540.0f, -4.0f, true},
        {500.0f, 550.5f, -4.0f, false}, {500.0f, 539.5f, -4.0f, false}, {500.0f, 545.0f, 0.0f, true},
        {500.0f, 545.0f, 0.5f, false},  {480.0f, 545.0f, -4.0f, true},  {479.5f, 545.0f, -4.0f, false},
        {520.0f, 545.0f, -4.0f, true},  {520.5f, 545.0f, -4.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastX << ", head " << c.head << ", vy " << c.vy);
        player = cPlayer{};
        cEnemyObjectBase* block = Make(134, 500.0f, 500.0f);
        // Drawn before the check; the empty drawn list at the end shows that a hidden block draws
        // nothing.
        block->DrawSprite();
        // Box(lastX - 12, head) puts her centre at lastX and her hitTop at head.
        Box(c.lastX - 12.0f, c.head);
        player.vy = c.vy;
        block->Step();
        EXPECT_EQ(block->dir, c.found ? 1 : 0);
        EXPECT_EQ(block->solid, c.found ? 1 : 0);
        if (c.found) {
            // Her head stops just under the block.
            EXPECT_EQ(player.hitTop, 521.0f);
            EXPECT_EQ(player.vy, 0.0f);
        }
        // Removed so it cannot be found again in the next case.
        block->remove = 1;
    }
    EXPECT_TRUE(Drawn().empty()) << "unseen until found";
}

}  // namespace
