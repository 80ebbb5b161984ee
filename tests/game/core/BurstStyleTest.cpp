// The two burst styles of the player shots, the sniper's blast piece (50) and the fire burst (51): on
// their first counted frame each turns itself at random, one draw of the shared generator, and takes
// its own tint; then each grows and fades at its own pace.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/core/GameRandom.h"
#include "game/core/cPlayerBullet.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

// The generator's sequence written out, apart from the game's code.
struct Lcg {
    uint32_t x;
    int32_t Next() {
        x = x * 214013u + 2531011u;
        return static_cast<int32_t>((x >> 16) & 0x7FFF);
    }
};

struct BurstCase {
    const char* name;
    int32_t style;
    uint32_t tint;  // red, green, blue of the quad's colour
    float side;     // the quad's side at frame 1
    uint32_t alpha;
};

const BurstCase kBursts[] = {
    {"blast piece", 50, 0xDCDCFF, 42.0f, 241},
    {"fire burst", 51, 0xFF7878, 28.0f, 240},
};

class BurstStyles : public ObjectWorld {};

TEST_F(BurstStyles, FrameOneTurnsAtRandomWithItsTintSizeAndAlpha) {
    for (const BurstCase& c : kBursts) {
        SCOPED_TRACE(c.name);
        objectManager.CreatePlayerBullet(400.0f, 200.0f, c.style, c.style, 0, 0);
        cPlayerBullet& shot = *objectManager.playerBullets[objectManager.bulletIndex];
        objectManager.DrawObjects();  // frame 0: no turn yet
        objectManager.UpdateObjects();
        ASSERT_EQ(shot.frame, 1);
        EXPECT_EQ(shot.angle, 0);

        GameRandom::Seed(1);
        Lcg expected{1};
        Drawn().clear();
        objectManager.DrawObjects();
        ASSERT_EQ(Drawn().size(), 1u);
        const StageQuad& q = Drawn()[0];
        const int32_t turn = 2 * expected.Next();
        EXPECT_EQ(shot.angle, turn);
        EXPECT_EQ(q.angle, turn);
        EXPECT_EQ(q.color & 0xFFFFFFu, c.tint);
        EXPECT_EQ(q.color >> 24, c.alpha);
        EXPECT_FLOAT_EQ(q.dst.w, c.side);
        EXPECT_FLOAT_EQ(q.dst.h, c.side);
        EXPECT_EQ(shot.radius, 10);
        // One draw taken, no more: the next one is the sequence's second.
        EXPECT_EQ(GameRandom::Next(), expected.Next());

        // Later frames keep the turn.
        objectManager.UpdateObjects();
        Drawn().clear();
        objectManager.DrawObjects();
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_EQ(Drawn()[0].angle, turn);
        shot.active = 0;
    }
}

}  // namespace
