// Hint signs (their balloon, sound and text, and the moon-shard sign's gating), the hint texts, item
// blocks (contents, opening once, the bump band) and arrows.
#include <gtest/gtest.h>

#include <string>

#include "game/core/cGameData.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cWorldMap.h"
#include "game/objects/items/ItemBlock.h"
#include "game/objects/signs/HintTexts.h"
#include "game/objects/signs/Tatehuda.h"
#include "platform/win/TextCodec.h"
#include "tests/game/objects/RabbitsWorld.h"

namespace {

using Signs = RabbitsWorld;

// The position every sign, block and arrow in this file is made at.
constexpr float kSignX = 400.0f;
constexpr float kSignY = 300.0f;

// ---- The hint sign ----

TEST_F(Signs, TheBalloonOpensByTwoClosesByOneAndShowsTheTextOnlyWhenFull) {
    // A kind-203 sign with p3 5, whose text is expected to be HintTexts::Hint(5).
    auto* sign = static_cast<Tatehuda*>(Make(203, kSignX, kSignY, 0, 0.0f, 5));
    // The offset (30, 40) is a 3-4-5 triangle scaled to 50, the very edge of the near range. The
    // next test shows that 50.01 stays shut.
    PlayerAt(kSignX + 30.0f, kSignY + 40.0f);  // exactly 50 away
    int32_t firstText = -1;
    int32_t soundFrame = -1;
    // Frames count from 1. The test records the first frame with any queued text and the first
    // with the talk sound. With the count opening by two a frame, the sound is expected at frame
    // 15 (count 28) and the text at frame 16 (count 30, full).
    for (int i = 1; i <= 20; ++i) {
        Frame(sign);
        if (firstText < 0 && !texts_.empty()) firstText = i;
        if (soundFrame < 0 && Count("SE/usagitalk.wav") == 1) soundFrame = i;
    }
    EXPECT_EQ(sign->playerNear, 1);
    EXPECT_EQ(soundFrame, 15) << "the step that makes it 28";
    EXPECT_EQ(Count("SE/usagitalk.wav"), 1) << "once while it stays open";
    EXPECT_EQ(firstText, 16) << "shown from the draw that reaches 30";
    ASSERT_FALSE(texts_.empty());
    EXPECT_EQ(texts_.back().font, 0);
    EXPECT_EQ(texts_.back().text, HintTexts::Hint(5));
    // The text sits at (220, 180), which is 30 right of and 70 below the full balloon's corner
    // (190, 110).
    EXPECT_EQ(texts_.back().x, 220);
    EXPECT_EQ(texts_.back().y, 180);
    // Full size: 450 x 300 at (190, 110).
    const StageQuad* full = LastBalloon();
    ASSERT_NE(full, nullptr);
    // The balloon is cut from the sheet at (448, 310).
    EXPECT_EQ(full->src.x, 448.0f);
    EXPECT_EQ(full->src.y, 310.0f);
    EXPECT_EQ(full->dst.x, 190.0f);
    EXPECT_EQ(full->dst.y, 110.0f);
    EXPECT_EQ(full->dst.w, 450.0f);
    EXPECT_EQ(full->dst.h, 300.0f);

    // The pause menu hides the text but not the balloon.
    stagePlay.pauseOpen = 1;
    // With pauseOpen set, one DrawFrame alone (no step) must queue no text but still draw the
    // balloon.
    texts_.clear();
    Drawn().clear();
    sign->DrawFrame();
    EXPECT_TRUE(texts_.empty());
    EXPECT_EQ(Balloons(), 1);
    stagePlay.pauseOpen = 0;

    // She walks away: the text goes at once and the balloon closes a step a frame.
    PlayerAt(kSignX + 60.0f, kSignY);
    // At 60 away she is outside the 50 range.
    Frame(sign);  // her leaving is seen in this frame's step
    texts_.clear();
    Drawn().clear();
    Frame(sign);
    EXPECT_TRUE(texts_.empty());
    // Width is 15 per count step, so 30 gives 450. One frame after she leaves the count is 29
    // (435), then 28 (420) a frame later: one step a frame.
    EXPECT_EQ(LastBalloon()->dst.w, 15.0f * 29.0f);
    Frame(sign);
    EXPECT_EQ(LastBalloon()->dst.w, 15.0f * 28.0f);
    // Forty more frames is more than the 28 steps left, so the balloon has fully shut.
    Frames(sign, 40);
    Drawn().clear();
    Frame(sign);
    EXPECT_EQ(Balloons(), 0) << "closed";
    // Closing plays no sound: the count of talk sounds stays at 1.
    EXPECT_EQ(Count("SE/usagitalk.wav"), 1);

    // Back to the sign: the sound again as it opens.
    PlayerAt(kSignX, kSignY);
    // Reopening plays the sound again, bringing the count to 2, so the sound plays once per
    // opening.
    Frames(sign, 20);
    EXPECT_EQ(Count("SE/usagitalk.wav"), 2);
}

TEST_F(Signs, JustPastFiftyTheSignStaysShut) {
    auto* sign = static_cast<Tatehuda*>(Make(203, kSignX, kSignY, 0, 0.0f, 5));
    PlayerAt(kSignX + 50.01f, kSignY);
    Frames(sign, 40);
    EXPECT_EQ(sign->playerNear, 0);
    EXPECT_EQ(Balloons(), 0);
    EXPECT_TRUE(texts_.empty());
    EXPECT_EQ(Count("SE/usagitalk.wav"), 0);
}

// Kinds 203, 204, 205, 214 and 216 all end up as kind 203 once created. The sprite cell follows
// the kind and p1, while the text follows p3. A p3 of -1 or 57 queues no text, and Hint returns
// null for both (see the text test).
TEST_F(Signs, TheKindChoosesTheLookAndP3TheText) {
    const struct {
        int32_t kind;
        int32_t p1;
        int32_t p3;
        float sx, sy;
        bool text;
    } cases[] = {
        {203, 0, 0, 320, 0, true},  {203, 2, 56, 396, 0, true}, {204, 0, 51, 358, 0, true},
        {205, 0, 52, 396, 0, true}, {214, 0, 3, 320, 56, true}, {216, 0, 57, 396, 56, false},
        {203, 1, -1, 358, 0, false},
    };
    // A camera x of 100 shifts the screen x: 400 - 19 - 100 = 281.
    gameCamera.x = 100.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " p3 " << c.p3);
        auto* sign = static_cast<Tatehuda*>(Make(c.kind, kSignX, kSignY, c.p1, 0.0f, c.p3));
        EXPECT_EQ(sign->kind, 203);
        PlayerAt(kSignX, kSignY);
        texts_.clear();
        Drawn().clear();
        // Sixteen frames bring the balloon to full, so a text shows if the sign has one.
        Frames(sign, 16);
        ASSERT_FALSE(Drawn().empty());
        // Drawn()[0] is the sign's own sprite: slot 22, 38 wide, drawn 19 left of and 35 above its
        // position.
        EXPECT_EQ(Drawn()[0].slot, 22);
        EXPECT_EQ(Drawn()[0].src.x, c.sx);
        EXPECT_EQ(Drawn()[0].src.y, c.sy);
        EXPECT_EQ(Drawn()[0].src.w, 38.0f);
        EXPECT_EQ(Drawn()[0].dst.x, kSignX - 19.0f - 100.0f);
        EXPECT_EQ(Drawn()[0].dst.y, kSignY - 35.0f);
        EXPECT_EQ(!texts_.empty(), c.text);
        if (c.text && !texts_.empty()) {
            EXPECT_EQ(texts_.back().text, HintTexts::Hint(c.p3));
        }
        // Removing the sign and updating activation clears it before the next case makes another.
        sign->remove = 1;
        objectManager.UpdateActivation();
    }
}

TEST_F(Signs, TheMoonSignStandsOnlyWhereTheWorldsSecretWasBought) {
    const struct {
        int32_t world;
        int32_t bought;  // the entry of the world, where the table has one
        bool shown;
    } cases[] = {{2, 1, true}, {2, 0, false}, {6, 1, true}, {7, 1, false}, {-1, 1, false}, {8, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world);
        gameData = cGameData{};
        // Every worldSecret entry is set to `bought`. With all entries at 1, the hidden results
        // for worlds 7, -1 and 8 come from the world itself, not from the purchase.
        for (int32_t& s : gameData.worldSecret) s = c.bought;
        worldMap.currentWorld = c.world;
        auto* sign = static_cast<Tatehuda*>(Make(215, kSignX, kSignY, 0, 0.0f, 1));
        // Unlike the other sign kinds, 215 keeps its own kind.
        EXPECT_EQ(sign->kind, 215);
        PlayerAt(kSignX, kSignY);
        texts_.clear();
        Drawn().clear();
        sounds_.clear();
        Frames(sign, 17);
        EXPECT_EQ(sign->playerNear, c.shown ? 1 : 0);
        EXPECT_EQ(!Drawn().empty(), c.shown);
        EXPECT_EQ(Count("SE/usagitalk.wav"), c.shown ? 1 : 0);
        // texts_ is not cleared between frames, so frames 16 and 17, both with a full balloon,
        // queue two texts.
        ASSERT_EQ(texts_.size(), c.shown ? 2u : 0u);
        if (c.shown) {
            EXPECT_EQ(Drawn()[0].src.x, 358.0f);
            EXPECT_EQ(Drawn()[0].src.y, 56.0f);
            EXPECT_EQ(texts_.back().text, HintTexts::MoonHint(1));
        }
        sign->remove = 1;
        objectManager.UpdateActivation();
    }
    // A moon text the table leaves out: the balloon opens and stays empty.
    gameData.worldSecret[1] = 1;
    // World 1 with p3 7: MoonHint(7) is null, so the balloon opens to full width and stays empty.
    worldMap.currentWorld = 1;
    auto* sign = static_cast<Tatehuda*>(Make(215, kSignX, kSignY, 0, 0.0f, 7));
    texts_.clear();
    Frames(sign, 20);
    EXPECT_TRUE(texts_.empty());
    EXPECT_EQ(LastBalloon()->dst.w, 450.0f);
}

TEST_F(Signs, EveryTextHasAShiftJisFormAndTheOwnTextsAreShort) {
    // For each id below kCount, the UTF-8 form must convert to Shift JIS equal to Hint(id). The
    // moon form is optional, but when its UTF-8 form is null its Shift JIS form must be null too.
    for (int32_t id = 0; id < HintTexts::kCount; ++id) {
        SCOPED_TRACE(id);
        std::string sjis;
        ASSERT_NE(HintTexts::HintUtf8(id), nullptr);
        EXPECT_TRUE(plat::text::TryUtf8ToSjis(HintTexts::HintUtf8(id), &sjis));
        EXPECT_EQ(sjis, HintTexts::Hint(id));
        if (const char* moon = HintTexts::MoonHintUtf8(id)) {
            EXPECT_TRUE(plat::text::TryUtf8ToSjis(moon, &sjis));
            EXPECT_EQ(sjis, HintTexts::MoonHint(id));
        } else {
            EXPECT_EQ(HintTexts::MoonHint(id), nullptr);
        }
    }
    // Ids just past both ends of the table give null.
    EXPECT_EQ(HintTexts::Hint(57), nullptr);
    EXPECT_EQ(HintTexts::Hint(-1), nullptr);
    EXPECT_EQ(HintTexts::MoonHint(7), nullptr);
    // The two texts of our own fit the balloon as the others do: a few short lines.
    for (int32_t id : {51, 52}) {
        const std::string s = HintTexts::Hint(id);
        EXPECT_LE(s.size(), 80u);
        size_t line = 0;
        // Walks the lines split at '\n'. When find returns npos, min clamps the end to the size,
        // so the last line is measured too. For example, "ab\ncde" measures lines of 2 and 3,
        // leaving line = 3.
        for (size_t from = 0; from <= s.size();) {
            const size_t end = std::min(s.find('\n', from), s.size());
            line = std::max(line, end - from);
            from = end + 1;
        }
        // The bound of 34 bytes matches 17 two-byte Shift JIS characters.
        EXPECT_LE(line, 34u) << "17 full-width characters a line";
    }
}

// ---- The item block ----

class Blocks : public RabbitsWorld {
  protected:
    // Makes a kind-207 block with `content` as p3 and the given speed.
    ItemBlock* Block(int32_t content, float speed = 0.0f) {
        // Her box far below, so nothing bumps it by accident.
        player.hitTop = 2000.0f;
        player.hitLeft = player.hitRight = 0.0f;
        return static_cast<ItemBlock*>(Make(207, kSignX, kSignY, 0, speed, content));
    }
    // Her box under the block: its top `gap` below the block's bottom (320), across `dx` from it.
    static void HeadAt(float gap, float dx = 0.0f, float vy = -2.0f) {
        // The block's bottom is at 320. Her box is 24 wide, centred `dx` from the block, and a
        // negative vy means she is rising.
        player.hitTop = 320.0f + gap;
        player.hitLeft = kSignX + dx - 12.0f;
        player.hitRight = kSignX + dx + 12.0f;
        player.vy = vy;
    }
    // Runs one Step of the object directly, without drawing.
    static void Step(cEnemyObjectBase* o) { o->Step(); }
};

// Each row lists a content, the kind of item expected, how many items, and their p1 (read back as
// dir). Content 3 gives ten kind-100 items. Contents 4, 7, 10, 37 and 1000 open with nothing
// inside.
TEST_F(Blocks, ItOpensOnceAndLetsOutItsContent) {
    const struct {
        int32_t content;
        int32_t kind;
        int32_t count;
        int32_t p1;
    } cases[] = {{0, 100, 1, 2},  {1, 101, 1, 2}, {2, 102, 1, 2},  {3, 100, 10, 2},   {4, 0, 0, 0},
                 {7, 0, 0, 0},    {10, 0, 0, 0},  {11, 200, 1, 1}, {36, 200, 1, 26}, {37, 0, 0, 0},
                 {1000, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        objectManager.DeleteAll();
        objectManager.BuildPlayerBulletPool();
        objectManager.BuildEffectPool();
        sounds_.clear();
        ItemBlock* block = Block(c.content, 1.5f);
        EXPECT_TRUE(block->solid && block->alwaysActive);
        EXPECT_FALSE(block->harmful || block->killable || block->stompable || block->bounceTop);
        PlayerAt(kSignX + 100.0f, kSignY);
        HeadAt(0.0f);
        Step(block);
        EXPECT_EQ(block->dir, 1) << "opened";
        EXPECT_EQ(Count("SE/blockopen.wav"), 1);
        EXPECT_EQ(ActiveEffects(30), 1);
        // objects[0] is the block itself, so the rest are the items it let out.
        EXPECT_EQ(static_cast<int>(objectManager.objects.size()) - 1, c.count);
        for (size_t i = 1; i < objectManager.objects.size(); ++i) {
            const cEnemyObjectBase* item = objectManager.objects[i];
            EXPECT_EQ(item->kind, c.kind);
            EXPECT_EQ(item->spawnX, kSignX);
            EXPECT_EQ(item->dir, c.p1);
            if (c.kind == 200) {
                EXPECT_EQ(item->vx, 1.5f) << "the orb takes the block's speed";
                EXPECT_EQ(item->spawnY, kSignY - 40.0f);
            } else if (c.count == 1) {
                // She stands 100 to the right, so a single item goes left at -0.5 with param3 -5.
                EXPECT_EQ(item->vx, -0.5f) << "away from her, on the right";
                EXPECT_EQ(item->param3, -5);
            } else {
                // When several items come out, each has vx in [-2, 1.9] and param3 in [-13, -4].
                EXPECT_GE(item->vx, -2.0f);
                EXPECT_LE(item->vx, 1.9f + 1e-4f);
                EXPECT_GE(item->param3, -13);
                EXPECT_LE(item->param3, -4);
            }
        }
        // Never again.
        HeadAt(0.0f);
        // A second bump after opening adds no sound and no items.
        Step(block);
        EXPECT_EQ(Count("SE/blockopen.wav"), 1);
        EXPECT_EQ(static_cast<int>(objectManager.objects.size()) - 1, c.count);
    }
}

TEST_F(Blocks, AnItemJumpsOutAwayFromHer) {
    // With her 0.5 left of the block's centre, the item goes right at +0.5. With her exactly under
    // it, the item goes left as if she were on the right.
    ItemBlock* block = Block(0);
    PlayerAt(kSignX - 0.5f, kSignY);
    block->Open();
    EXPECT_EQ(Last()->vx, 0.5f);
    ItemBlock* other = Block(0);
    PlayerAt(kSignX, kSignY);
    other->Open();
    EXPECT_EQ(Last()->vx, -0.5f) << "straight under it counts as right";
}

TEST_F(Blocks, TheBumpBandIsSixEitherSideOfItsBottomWhileSheRises) {
    const struct {
        const char* what;
        float gap, dx, vy;
        bool opens;
    } cases[] = {
        {"head on its bottom", 0.0f, 0.0f, -3.0f, true},
        {"six below", 6.0f, 0.0f, -3.0f, true},
        {"just past six below", 6.01f, 0.0f, -3.0f, false},
        {"six into it", -6.0f, 0.0f, -3.0f, true},
        {"just past six into it", -6.01f, 0.0f, -3.0f, false},
        {"standing still", 0.0f, 0.0f, 0.0f, true},
        {"falling", 0.0f, 0.0f, 0.1f, false},
        {"overlapping its left edge", 0.0f, -31.9f, -3.0f, true},
        {"touching its right edge only", 0.0f, 32.0f, -3.0f, false},
    };
    // The block spans 380 to 420 and her box is 24 wide. At dx -31.9 her right edge is at 380.1,
    // which overlaps. At dx 32 her left edge is at 420, which only touches. A gap of 6 opens and
    // 6.01 does not, whether below or into the block. A vy of 0 opens and 0.1 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ItemBlock* block = Block(7);
        HeadAt(c.gap, c.dx, c.vy);
        Step(block);
        EXPECT_EQ(block->dir == 1, c.opens);
        block->remove = 1;
        objectManager.UpdateActivation();
    }
}

TEST_F(Blocks, TheStaffOpensItFromUnderSeventyAndABumpInTheSameFrameAddsNothing) {
    const struct {
        float dx, dy;  // 42, 56 is 70 away
        int32_t kind;
        bool opens;
    } cases[] = {{42.0f, 55.9f, 0, true}, {42.0f, 56.0f, 0, false}, {-42.0f, -56.0f, 0, false},
                 {0.0f, 30.0f, cPlayerBullet::kFire, false}};
    // A staff swing (kind 0) at (42, 55.9) is just under 70 away, since 42² + 56² = 70². Both (42,
    // 56) and (-42, -56) are exactly 70 away and do not open the block. A fire shot 30 below never
    // opens it.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        ItemBlock* block = Block(0);
        objectManager.CreatePlayerBullet(kSignX + c.dx, kSignY + c.dy, c.kind, 0, 0, 0);
        Step(block);
        EXPECT_EQ(block->dir == 1, c.opens);
        // Every bullet is turned off and the block removed before the next case.
        for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;
        block->remove = 1;
        objectManager.UpdateActivation();
    }
    // Struck and bumped in one frame, by two swings at once: one coin, one sound.
    objectManager.DeleteAll();
    objectManager.BuildPlayerBulletPool();
    objectManager.BuildEffectPool();
    sounds_.clear();
    ItemBlock* block = Block(0);
    objectManager.CreatePlayerBullet(kSignX, kSignY + 30.0f, 0, 0, 0, 0);
    objectManager.CreatePlayerBullet(kSignX + 20.0f, kSignY + 30.0f, 0, 0, 0, 0);
    HeadAt(0.0f);
    Step(block);
    EXPECT_EQ(CountKind(100), 1);
    EXPECT_EQ(Count("SE/blockopen.wav"), 1);
}

TEST_F(Blocks, TheBlockAndTheArrowDrawTheirCells) {
    // The block is drawn shut and then opened: slot 11, src.x 40 then 80, drawn at 380 and 40
    // wide.
    ItemBlock* block = Block(7);
    block->DrawSprite();
    block->Open();
    block->DrawSprite();
    ASSERT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(Drawn()[0].slot, 11);
    EXPECT_EQ(Drawn()[0].src.x, 40.0f);
    EXPECT_EQ(Drawn()[1].src.x, 80.0f);
    EXPECT_EQ(Drawn()[1].dst.x, kSignX - 20.0f);
    EXPECT_EQ(Drawn()[1].dst.w, 40.0f);

    const struct {
        int32_t p1;
        float sx;
    } arrows[] = {{0, 0}, {2, 0}, {4, 65}, {6, 130}, {8, 195}};
    // Arrow p1 0 and 2 share cell 0, and each further step of 2 moves 65 along: 4 → 65, 6 → 130, 8
    // → 195. Each arrow is a 65x52 sprite drawn 32 left of and 30 above its position.
    for (const auto& a : arrows) {
        SCOPED_TRACE(a.p1);
        Drawn().clear();
        cEnemyObjectBase* arrow = Make(206, kSignX, kSignY, a.p1);
        EXPECT_FALSE(arrow->harmful || arrow->solid || arrow->killable);
        arrow->DrawFrame();
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_EQ(Drawn()[0].slot, 22);
        EXPECT_EQ(Drawn()[0].src.x, a.sx);
        EXPECT_EQ(Drawn()[0].src.y, 160.0f);
        EXPECT_EQ(Drawn()[0].dst.x, kSignX - 32.0f);
        EXPECT_EQ(Drawn()[0].dst.y, kSignY - 30.0f);
        EXPECT_EQ(Drawn()[0].dst.w, 65.0f);
        EXPECT_EQ(Drawn()[0].dst.h, 52.0f);
    }
}

}  // namespace
