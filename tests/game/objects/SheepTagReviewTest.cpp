// The sheep boss's count of shot-down sheep over every phase of the sheep's animation, the hurt
// blink's skipped drawings included.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/cPlayerBullet.h"
#include "game/objects/sheep/HitujiShituji.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

class SheepTag : public GoalsWorld {};

int CountJustKnockedOut() {
    int n = 0;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        n += o->kind == HitujiShituji::kKind && o->param3 == HitujiShituji::kTagKnockedOut;
    }
    return n;
}

TEST_F(SheepTag, ASheepShotDownAtAnyAnimationCountIsCountedOnce) {
    std::vector<int> countedTwice;
    int blinkedPhases = 0;  // the phases whose knocked-out drawing the hurt blink skips
    for (int32_t phase = 0; phase < 32; ++phase) {
        SCOPED_TRACE(phase);
        objectManager.DeleteAll();
        objectManager.BuildPlayerBulletPool();
        cEnemyObjectBase* sheep = Make(HitujiShituji::kKind, 900.0f, 300.0f, HitujiShituji::kWaiting, -1.0f);
        PlayerAt(100.0f, 100.0f);
        RunFrame();
        sheep->animFrame = phase;
        objectManager.CreatePlayerBullet(sheep->x, sheep->y, cPlayerBullet::kFire, cPlayerBullet::kFire, 0,
                                         0);
        int counted = 0;
        bool blinked = false;
        for (int f = 0; f < 120; ++f) {
            // The drawing this frame is one the blink skips.
            blinked |= sheep->hp <= 0.0f && sheep->invincibleFrames > 0 && (sheep->animFrame + 1) % 3 == 0;
            RunFrame();
            counted += CountJustKnockedOut();
            bool present = false;
            for (const cEnemyObjectBase* o : objectManager.objects) present |= o == sheep;
            if (!present) break;
        }
        EXPECT_EQ(counted, 1);
        if (counted != 1) countedTwice.push_back(phase);
        if (blinked) ++blinkedPhases;
    }
    EXPECT_TRUE(countedTwice.empty());
    EXPECT_GT(blinkedPhases, 0) << "some phases must meet the hurt blink's skipped drawing";
}

}  // namespace
