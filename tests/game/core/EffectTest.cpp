// Effects: for every kind the picture it queues after some frames (sheet, cell, place, size, alpha,
// turn) and the frame at which it ends; the kinds that only spawn others; motion; the kinds tied to
// the player or the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/core/ObjectWorld.h"

namespace {

using Effects = ObjectWorld;

// Rows that hold kSkip leave that destination coordinate unchecked, and the test tests them with
// std::isnan because NaN never compares equal, even to itself; only kinds 2, 3 and 33 use it.
constexpr float kSkip = NAN;
// A kSquare row expects the queued quad's angle to be 0, which is how the angle check in
// PictureAndLifeOfEveryKind maps it.
constexpr int kSquare = -1;  // drawn by the plain square draw: not turned

// One row per picture to check: the same kind and sub may appear twice with different frame
// counts, as kinds 42, 46, 54, 58, 64 and 67 do, to catch a fade or a turn at two points of its
// life.
struct Picture {
    int32_t kind;
    int32_t sub;
    int32_t frames;  // the picture after this many updates
    int32_t life;    // the frame at which it ends
    // Compared with the StageQuad's slot, the sheet the cell is cut from.
    int32_t slot;
    float sx, sy, sw, sh;  // cell
    float dx, dy, dw, dh;  // destination on the screen (camera at 0, 0)
    // Compared with the top eight bits of the quad's colour.
    int32_t alpha;
    int32_t turn;  // the angle of the turned draw, or kSquare
};

// Every effect starts at (400, 300) with angle 0; the player stands at (700, 500).
const Picture kPictures[] = {
    {1, 0, 2, 15, 35, 864, 128, 160, 160, 386, 286, 28, 28, 100, kSquare},
    {2, 0, 5, 220, 35, 563, 128, 15, 30, kSkip, kSkip, 15, 30, 215, kSquare},
    {3, 0, 5, 220, 35, 608, 128, 15, 30, kSkip, kSkip, 15, 30, 215, kSquare},
    {4, 0, 2, 24, 35, 134, 43, 24, 24, 388, 288, 24, 24, 202, kSquare},
    {5, 0, 3, 15, 35, 864, 128, 160, 160, 391, 291, 18, 18, 180, kSquare},
    {6, 0, 8, 24, 35, 513, 288, 128, 128, 336, 236, 128, 128, 255, kSquare},
    {7, 0, 8, 16, 35, 100, 512, 50, 50, 375, 275, 50, 50, 255, kSquare},
    {8, 0, 2, 26, 35, 110, 0, 43, 43, 378.5f, 278.5f, 43, 43, 255, 2200},
    {9, 0, 2, 26, 35, 0, 110, 128, 128, 387, 287, 26, 26, 239, 1200},
    {11, 0, 2, 86, 35, 196, 0, 188, 20, 306, 290, 188, 20, 206, 0},
    {12, 0, 2, 20, 35, 110, 43, 24, 24, 386, 286, 28, 28, 206, 0},
    {13, 0, 2, 20, 35, 134, 43, 24, 24, 392, 292, 16, 16, 210, 0},
    {14, 0, 2, 13, 35, 384, 0, 60, 23, 370, 288.5f, 60, 23, 210, 0},
    {15, 0, 2, 18, 35, 158, 43, 24, 24, 396, 296, 8, 8, 200, 3800},
    {17, 0, 9, 26, 35, 160, 98, 32, 32, 394, 294, 12, 12, 255, 0},
    {18, 4, 2, 10, 35, 128, 130, 132, 132, 390, 292, 20, 14, 220, 0},
    {20, 0, 9, 45, 35, 232, 20, 36, 36, 377.5f, 277.5f, 45, 45, 185, 10800},
    {21, 0, 3, 14, 35, 110, 262, 110, 65, 715, 467, 110, 65, 250, kSquare},
    {21, 1, 3, 14, 35, 110, 327, 110, 65, 565, 467, 110, 65, 250, kSquare},
    {22, 0, 2, 20, 35, 110, 43, 24, 24, 392, 292, 16, 16, 178, 0},
    {23, 0, 3, 14, 35, 278, 392, 78, 171, 765, 380, 78, 171, 250, kSquare},
    {23, 1, 3, 14, 35, 278, 563, 78, 171, 567, 380, 78, 171, 250, kSquare},
    {24, 0, 2, 33, 35, 0, 562, 61, 40, 715, 456, 61, 26, 228, 0},
    {24, 1, 9, 33, 35, 0, 562, 61, 165, 624, 456, 61, 117, 179, 0},
    {25, 0, 2, 20, 35, 110, 43, 24, 24, 396, 296, 15, 15, 255, 0},
    {26, 0, 2, 15, 35, 260, 56, 130, 130, 382, 282, 36, 36, 255, 0},
    {27, 0, 2, 300, 35, 590, 392, 400, 300, 0, 0, 800, 600, 255, kSquare},
    {27, 10, 2, 10, 35, 590, 392, 400, 300, 0, 0, 800, 600, 255, kSquare},
    {29, 0, 2, 20, 35, 110, 0, 43, 43, 379, 279, 30, 30, 255, 2200},
    {32, 0, 5, 19, 35, 324, 186, 64, 32, 396, 300, 64, 32, 200, 32768},
    {33, 0, 10, 39, 35, 24, 727, 24, 39, 388, kSkip, 24, 39, 200, 0},
    {35, 0, 2, 16, 35, 128, 130, 132, 132, 387, 287, 26, 26, 210, 0},
    {36, 0, 5, 24, 35, 16, 238, 16, 15, 392, 292.5f, 16, 15, 190, 6500},
    {37, 0, 2, 300, 46, 80, 47, 20, 20, 400, 300.9f, 20, 20, 255, 2400},
    {38, 0, 2, 20, 35, 0, 110, 128, 128, 691, 491, 18, 18, 255, 1200},
    {39, 0, 2, 10, 35, 79, 392, 97, 13, 650, 488, 97, 13, 255, 0},
    {40, 0, 2, 24, 35, 0, 471, 33, 33, 383.5f, 283.5f, 33, 33, 224, 1600},
    {41, 0, 2, 36, 35, 79, 405, 121, 28, 340, 286, 68, 14, 148, 0},
    {42, 0, 2, 20, 35, 390, 93, 92, 92, 389, 289, 22, 22, 30, -1600},
    {42, 0, 18, 20, 35, 390, 93, 92, 92, 341, 241, 118, 118, 255, -14400},  // 270 held at 255
    {43, 0, 2, 15, 35, 597, 61, 130, 130, 382, 282, 36, 36, 255, 0},
    {44, 0, 2, 15, 35, 597, 61, 130, 65, 382, 244, 36, 66, 255, 0},
    {45, 0, 2, 14, 35, 80, 238, 22, 22, 397, 297, 6, 6, 224, 10000},
    {46, 0, 2, 60, 30, 0, 406, 256, 106, 326, 263.5f, 148, 61, 255, 0},
    {46, 0, 55, 60, 30, 0, 406, 256, 106, 272, 127, 256, 106, 123, 0},
    {47, 0, 2, 30, 35, 728, 60, 62, 62, 383, 283, 34, 34, 234, 4000},
    {48, 0, 2, 30, 35, 789, 60, 72, 72, 376, 276, 48, 48, 255, -2000},
    {49, 0, 2, 30, 35, 789, 60, 121, 13, 385, 298.5f, 30, 3, 255, 0},
    {51, 0, 2, 30, 35, 491, 23, 37, 37, 381.5f, 281.5f, 37, 37, 234, 0},
    {52, 0, 2, 15, 35, 491, 23, 37, 37, 409.5f, 281.5f, 37, 37, 255, 0},
    {54, 0, 2, 100, 35, 550, 191, 100, 100, 275, 180, 250, 250, 8, 0},
    {54, 0, 60, 100, 35, 550, 191, 100, 100, 275, 180, 250, 250, 160, 0},
    {55, 0, 2, 300, 46, 123, 72, 20, 23, 400, 300.9f, 20, 23, 255, 2400},
    {56, 0, 2, 20, 35, 260, 56, 130, 130, 378, 278, 44, 44, 255, 0},
    {57, 0, 2, 22, 35, 110, 0, 43, 43, 378.5f, 278.5f, 43, 43, 229, 2200},
    {58, 0, 2, 64, 52, 0, 0, 72, 72, 364, 264, 72, 72, 14, 0},
    {58, 0, 40, 64, 52, 0, 0, 72, 72, 364, 264, 72, 72, 184, 0},
    {59, 0, 2, 180, 35, 96, 735, 80, 80, 360, 256.6f, 20, 20, 9, 2600},
    {60, 0, 2, 14, 35, 110, 0, 43, 43, 389, 289, 22, 22, 255, 2200},
    {62, 0, 2, 22, 35, 550, 317, 50, 50, 373, 273, 54, 54, 229, -1400},
    {63, 0, 2, 15, 35, 491, 23, 37, 37, 409.5f, 281.5f, 37, 37, 255, 0},
    {64, 0, 2, 30, 35, 516, 175, 36, 16, 364, 284, 72, 32, 241, 0},
    {64, 0, 15, 30, 35, 516, 175, 36, 16, 364, 284, 72, 32, 224, 0},
    {65, 0, 2, 60, 35, 0, 110, 128, 128, 326, 226, 148, 148, 246, 2800},
    {67, 0, 2, 60, 46, 100, 0, 70, 70, 665, 465, 70, 70, 28, 1600},
    {67, 0, 14, 60, 46, 100, 0, 70, 70, 665, 465, 70, 70, 44, 11200},  // passed 229: less 200
    {68, 0, 2, 40, 35, 394, 815, 106, 106, 341, 241, 118, 118, 247, 0},
};

// Spawns at (400, 300), the place every row of kPictures assumes, and returns the pool entry at
// effectIndex after the call, which the tests use as the effect just made.
cEffectObjectBase* Spawn(int32_t kind, int32_t sub, int32_t angle = 0) {
    objectManager.CreateEffect(400, 300, kind, sub, angle);
    return objectManager.effects[objectManager.effectIndex];
}

// Updates the effect until it ends, up to a limit; the frame it ended on, or 0.
int32_t RunOut(cEffectObjectBase* e, int32_t limit = 400) {
    // The default limit of 400 lies above the longest life in the table (300), so a 0 here means
    // the effect did not end by itself, as with kind 53.
    for (int32_t i = 0; i < limit && e->active; ++i) e->Update();
    return e->active ? 0 : e->frame;
}

// Each row is drawn on the frame given by `frames`: the first frames - 1 updates are played
// unseen, Drawn is cleared, and the last update must queue exactly one quad. Kind 42's two rows,
// for example, read frames 2 and 18 of the same effect.
TEST_F(Effects, PictureAndLifeOfEveryKind) {
    player.lastX = 700;
    player.lastY = 500;
    // The player fields are set once before the loop and hold for every row; kinds 21, 23, 24, 38,
    // 39 and 67 draw around (700, 500).
    player.castFrames = 1;
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(testing::Message() << "kind " << p.kind << " sub " << p.sub << " frame " << p.frames);
        // Reseeding before each spawn makes random-driven rows give the same picture whatever rows
        // ran before them.
        GameRandom::Seed(1);
        cEffectObjectBase* e = Spawn(p.kind, p.sub);
        // With frames = 2 this runs one update, so the update below is the second.
        for (int32_t i = 1; i < p.frames; ++i) e->Update();
        Drawn().clear();
        e->Update();
        ASSERT_EQ(Drawn().size(), 1u);
        const StageQuad& q = Drawn()[0];
        EXPECT_EQ(q.slot, p.slot);
        EXPECT_EQ(q.src.x, p.sx);
        EXPECT_EQ(q.src.y, p.sy);
        EXPECT_EQ(q.src.w, p.sw);
        EXPECT_EQ(q.src.h, p.sh);
        if (!std::isnan(p.dx)) {
            EXPECT_NEAR(q.dst.x, p.dx, 1e-3);
        }
        if (!std::isnan(p.dy)) {
            EXPECT_NEAR(q.dst.y, p.dy, 1e-3);
        }
        EXPECT_EQ(q.dst.w, p.dw);
        EXPECT_EQ(q.dst.h, p.dh);
        // The alpha sits in the top byte of the packed colour, so shifting by 24 leaves it alone.
        EXPECT_EQ(static_cast<int32_t>(q.color >> 24), p.alpha);
        // Kinds 26 and 56 pick a random angle.
        if (p.kind != 26 && p.kind != 56) {
            // Both sides are cut to 16 bits, so turns given as negatives or past a full turn
            // compare modulo 65536: -1600 matches 63936, and kSquare becomes 0.
            EXPECT_EQ(static_cast<uint16_t>(q.angle), static_cast<uint16_t>(p.turn == kSquare ? 0 : p.turn));
        }
        // RunOut goes on from the frames already played, so `life` is the effect's own frame count
        // at its end, not the number of further updates.
        EXPECT_EQ(RunOut(e), p.life);
        // An ended effect's kind is reset to 0.
        EXPECT_EQ(e->kind, 0);
    }
}

TEST_F(Effects, TintsAndRandomLooks) {
    Drawn().clear();
    // The three quads land in Drawn in spawn order, which the indexes below rely on.
    Spawn(51, 0)->Update();
    Spawn(45, 0)->Update();
    Spawn(68, 0)->Update();
    auto& quads = Drawn();
    ASSERT_EQ(quads.size(), 3u);
    // The low 24 bits hold the tint, without the alpha.
    EXPECT_EQ(quads[0].color & 0xFFFFFF, 0xE3B8FCu);  // (227, 184, 252)
    EXPECT_EQ(quads[1].color & 0xFFFFFF, 0x080808u);  // 8 per frame, from black
    EXPECT_EQ(quads[2].color & 0xFFFFFF, 0xFFFFCDu);

    // Random tints stay in their band; the floating light's size is random too.
    for (int i = 0; i < 50; ++i) {
        cEffectObjectBase* e = Spawn(28, 0);
        e->Update();
        EXPECT_GE(e->red, 60);
        EXPECT_LE(e->red, 249);
        EXPECT_GE(e->subKind, 18);
        EXPECT_LE(e->subKind, 47);
        EXPECT_GE(e->vx, -0.45f - 1e-6f);
        EXPECT_LE(e->vx, 0.35f + 1e-6f);
        cEffectObjectBase* t = Spawn(40, 0);
        t->Update();
        EXPECT_GE(t->blue, 60);
        EXPECT_LE(t->blue, 229);
    }
}

// Each row clears the objects and rebuilds the effect pool, so the parent takes the same slot (1,
// as the burst check below shows) and effectIndex - 1 counts its children. Kind 10: twelve sparks
// and a ring fill slots 2 to 14, so effectIndex - 1 is 13.
TEST_F(Effects, SpawningKinds) {
    struct Row {
        int32_t kind;
        int32_t life;
        int32_t childKind;
        int32_t firstFrame;  // children made on the first frame
        int32_t atEnd;       // made over the whole life
    };
    const Row rows[] = {
        {10, 5, 8, 13, 14},                      // twelve sparks and a ring, one more ring at the end
        {16, 5, 15, 9, 10},                      // eight sparks and a ring, one more ring at the end
        {30, 5, 29, 9, 10},  {19, 6, 18, 0, 3},  // a column on every even frame
        {31, 24, 66, 0, 36},                     // dust: two halves and a spark on every even frame
        {50, 40, 47, 0, 36},                     // 13 frames of two, 10 of one
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        objectManager.DeleteAll();
        objectManager.BuildEffectPool();
        cEffectObjectBase* e = Spawn(r.kind, 0);
        e->Update();
        EXPECT_EQ(objectManager.effectIndex - 1, r.firstFrame);
        EXPECT_EQ(RunOut(e), r.life);
        EXPECT_EQ(objectManager.effectIndex - 1, r.atEnd);
        // At least one child of the expected kind is still alive after the parent has ended.
        EXPECT_EQ(ActiveEffects(r.childKind) > 0, true);
    }
    // The spark burst of kind 10 is evenly spread.
    objectManager.DeleteAll();
    objectManager.BuildEffectPool();
    Spawn(10, 0)->Update();
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(objectManager.effects[1 + i]->kind, 8);
        // Twelve sparks spread over the 65536 units of a full turn, 5461 apart (65536 / 12 rounded
        // down), so the twelfth sits at 65532, just short of a full turn.
        EXPECT_EQ(objectManager.effects[1 + i]->angle, 5461 * i);
        EXPECT_EQ(objectManager.effects[1 + i]->subKind, 5);
    }
    EXPECT_EQ(objectManager.effects[14]->kind, 9);
}

TEST_F(Effects, Motion) {
    // Drift at the speed in subKind along the angle.
    cEffectObjectBase* e = Spawn(12, 3, 16384);
    for (int i = 0; i < 4; ++i) e->Update();
    EXPECT_NEAR(e->x, 400.0f, 1e-3);
    EXPECT_NEAR(e->y, 312.0f, 1e-3);

    // A fifth of the vertical speed.
    e = Spawn(22, 5, 16384);
    e->Update();
    EXPECT_NEAR(e->y, 301.0f, 1e-3);

    // Rising, falling and accelerating kinds.
    e = Spawn(2, 0);
    for (int i = 0; i < 10; ++i) e->Update();
    EXPECT_NEAR(e->y, 270.0f, 1e-3);
    e = Spawn(19, 0);
    for (int i = 0; i < 3; ++i) e->Update();
    EXPECT_NEAR(e->y, 318.0f, 1e-3);
    e = Spawn(58, 2, 0);
    for (int i = 0; i < 30; ++i) e->Update();
    EXPECT_NEAR(e->vx, 2.0f, 1e-5) << "the speed stops at subKind";
    e = Spawn(33, 0);
    for (int i = 0; i < 30; ++i) e->Update();
    EXPECT_NEAR(e->vy, -1.0f, 0.051f);

    // Carried along with the player's speed.
    player.vx = 2;
    // With the player's vx at 2, one update leaves the effect 16 to the right of its start.
    e = Spawn(52, 0, 0);
    e->Update();
    EXPECT_NEAR(e->x, 416.0f, 1e-3);
}

// Kind 53 outlives 2000 updates, so it ends only through activation: moving the camera far away
// and running UpdateActivation turns it off.
TEST_F(Effects, LightMoteLastsUntilItLeavesTheView) {
    cEffectObjectBase* e = Spawn(53, 0);
    EXPECT_EQ(RunOut(e, 2000), 0);
    EXPECT_EQ(e->alpha, 10) << "fades down to 10 and stays";
    gameCamera.x = 5000;
    objectManager.UpdateActivation();
    EXPECT_EQ(e->active, 0);
}

TEST_F(Effects, ScreenPointStaysWhileTheCameraMoves) {
    // The camera is moved only after the first update, and the drawn point still stays at (400,
    // 300) on the screen, whereas the table's rows assume the camera at 0, 0.
    cEffectObjectBase* e = Spawn(61, 2);
    e->Update();
    gameCamera.x = 150;
    gameCamera.y = -70;
    Drawn().clear();
    for (int i = 0; i < 6; ++i) e->Update();
    const StageQuad& q = Drawn().back();
    EXPECT_EQ(q.slot, 34);
    EXPECT_EQ(q.dst.x, 400.0f);
    EXPECT_EQ(q.dst.y, 300.0f);
    EXPECT_EQ(q.src.x, 176.0f);
    EXPECT_EQ(q.color, 0xB9FF8282u);  // alpha 185, (255, 130, 130)
}

TEST_F(Effects, DustHalvesTiltApart) {
    // Each update queues two quads, one 4 to the left and one 4 to the right of x 400, cut from
    // cells 32 apart on the sheet.
    cEffectObjectBase* e = Spawn(66, 0);
    Drawn().clear();
    e->Update();
    ASSERT_EQ(Drawn().size(), 2u);
    const StageQuad a = Drawn()[0];
    const StageQuad b = Drawn()[1];
    EXPECT_GE(a.angle, 0);
    EXPECT_LT(a.angle, 2000);
    EXPECT_LE(b.angle, 0);
    EXPECT_GT(b.angle, -2000);
    EXPECT_EQ(a.dst.x, 396.0f);
    EXPECT_EQ(b.dst.x, 404.0f);
    EXPECT_EQ(a.src.y, 186.0f);
    EXPECT_EQ(b.src.y, 218.0f);
    Drawn().clear();
    // Four more updates queue eight quads; slots 6 and 7 are the pair from the fourth.
    for (int i = 0; i < 4; ++i) e->Update();
    EXPECT_EQ(Drawn()[6].angle, b.angle) << "later frames turn both halves by the last value";
    EXPECT_EQ(Drawn()[7].angle, b.angle);
    EXPECT_EQ(Drawn()[7].src.x, 324.0f);
    EXPECT_EQ(RunOut(e), 19);
}

TEST_F(Effects, KindsTiedToThePlayer) {
    player.lastX = 640;
    player.lastY = 480;
    // Kind 27 follows the player's x and is ended by the player's invincibility, which stands for
    // being hurt.
    cEffectObjectBase* e = Spawn(27, 0);
    for (int i = 0; i < 50; ++i) e->Update();
    EXPECT_EQ(e->active, 1);
    EXPECT_EQ(e->x, 640.0f);
    player.invincibleFrames = 100;  // hurt
    e->Update();
    EXPECT_EQ(e->active, 0);

    player.castFrames = 5;
    // Kind 34 stays as long as castFrames is non-zero and ends on the first update after it drops
    // to 0.
    e = Spawn(34, 0);
    EXPECT_EQ(RunOut(e, 500), 0);
    player.castFrames = 0;
    e->Update();
    EXPECT_EQ(e->active, 0);
}

TEST_F(Effects, OtherKindsOnlyCount) {
    // Kinds 0, 69 and -3 fall outside the kinds the other tests cover; their frame count still
    // advances, yet they stay active and draw nothing.
    for (int32_t kind : {0, 69, -3}) {
        cEffectObjectBase* e = Spawn(kind, 0);
        Drawn().clear();
        for (int i = 0; i < 5; ++i) e->Update();
        EXPECT_EQ(e->frame, 5);
        EXPECT_EQ(e->active, 1);
        EXPECT_TRUE(Drawn().empty());
    }
}

}  // namespace
