// The moon-shard sign hidden for a while and then shown (its balloon opens from nothing), and the
// item block's opening burst above its centre.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/cEffectObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"
#include "game/objects/items/ItemBlock.h"
#include "game/objects/signs/Tatehuda.h"
#include "tests/game/objects/RabbitsWorld.h"

namespace {

using SignsReview = RabbitsWorld;

// The spot where both the sign and the block are placed.
constexpr float kAtX = 400.0f;
constexpr float kAtY = 300.0f;

TEST_F(SignsReview, AMoonSignShownAfterHidingOpensItsBalloonFromNothing) {
    struct Case {
        const char* where;
        float herDx;  // her distance from the sign while it is hidden and after
        int hiddenFrames;
    };
    const Case cases[] = {
        {"she stands by it", 0.0f, 600},
        {"she is far away", 500.0f, 600},
        {"hidden a moment", 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        objectManager.DeleteAll();
        Drawn().clear();
        gameData = cGameData{};
        worldMap.currentWorld = 2;
        // Creates kind 215 with p3 1 in world 2 while worldSecret[2] is still 0 from the reset, so
        // the sign starts hidden.
        auto* sign = static_cast<Tatehuda*>(Make(215, kAtX, kAtY, 0, 0.0f, 1));
        PlayerAt(kAtX + c.herDx, kAtY);
        Frames(sign, c.hiddenFrames);
        EXPECT_EQ(Balloons(), 0) << "hidden";
        // The balloon's count staying at 0 while hidden is why the balloon starts small once the
        // sign shows.
        EXPECT_EQ(sign->frame, 0) << "the balloon's count rests while the sign is hidden";

        // The world's secret is bought (in the shop inside the stage).
        gameData.worldSecret[2] = 1;
        // `first` holds the width of the first balloon drawn after the secret is set, with 0
        // meaning none yet. `largest` holds the widest balloon over the 40 frames.
        float first = 0.0f;
        float largest = 0.0f;
        for (int f = 0; f < 40; ++f) {
            Drawn().clear();
            Frame(sign);
            if (const StageQuad* b = LastBalloon()) {
                if (first == 0.0f) first = b->dst.w;
                largest = std::max(largest, b->dst.w);
            }
        }
        // When she is beside the sign, the first width must be in (0, 30] and the largest exactly
        // 450 (full size). When she is 500 away, no balloon is drawn at all.
        if (c.herDx == 0.0f) {
            EXPECT_GT(first, 0.0f);
            EXPECT_LE(first, 30.0f) << "it opens from its first steps";
            EXPECT_EQ(largest, 450.0f) << "and grows to full size, no larger";
        } else {
            EXPECT_EQ(largest, 0.0f) << "shut while she is away";
        }
    }
}

TEST_F(SignsReview, TheItemBlocksBurstStandsTenAboveItsCentre) {
    for (int32_t content : {0, 4, 11}) {
        SCOPED_TRACE(content);
        objectManager.DeleteAll();
        objectManager.BuildEffectPool();
        // She is placed 100 to the right, away from the block. The block is opened directly
        // through Open(), not by a bump.
        auto* block = static_cast<ItemBlock*>(Make(207, kAtX, kAtY, 0, 0.0f, content));
        PlayerAt(kAtX + 100.0f, kAtY);
        block->Open();
        int bursts = 0;
        // Scans the effect pool for active kind-30 effects. There must be exactly one for each
        // content, at the block's x and 10 above its y.
        for (const cEffectObjectBase* e : objectManager.effects) {
            if (!e->active || e->kind != 30) continue;
            ++bursts;
            EXPECT_EQ(e->x, kAtX);
            EXPECT_EQ(e->y, kAtY - 10.0f);
        }
        EXPECT_EQ(bursts, 1);
    }
}

}  // namespace
