// The darkness's sparkles at the heroine's whole-pixel position, also for a position beyond the int
// range, which the safe conversion holds at the range's ends (and NaN at 0).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/objects/scene/Kurayami.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

struct SparkleAt {
    float x, y;
};

class DarknessSparkles : public GoalsWorld {
  protected:
    void SetUp() override {
        GoalsWorld::SetUp();
        sparkles_.clear();
        stageServices.spawnEffect = [](float x, float y, int32_t, int32_t, int32_t) {
            sparkles_.push_back({x, y});
        };
    }
    static inline std::vector<SparkleAt> sparkles_;
};

TEST_F(DarknessSparkles, TheyStandAtHerWholePixelsAndStayInRange) {
    constexpr float kTop = 2147483648.0f;  // INT_MAX as a float
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float herX, herY;
        float x, y;
    };
    const Case cases[] = {
        {321.75f, 456.5f, 321.0f, 456.0f}, {-10.5f, -0.25f, -10.0f, 0.0f}, {3.0e9f, -3.0e9f, kTop, -kTop},
        {1.0e30f, 1.0e30f, kTop, kTop},    {nan, 100.0f, 0.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.herX << " " << c.herY);
        objectManager.DeleteAll();
        sparkles_.clear();
        auto* dark = static_cast<Kurayami*>(Make(Kurayami::kKind, 100.0f, 100.0f));
        player.magic = Kurayami::kLightMagic;
        player.lastX = c.herX;
        player.lastY = c.herY;
        dark->animFrame = 9;  // the next drawing sparkles
        dark->DrawFrame();
        ASSERT_FALSE(sparkles_.empty());
        EXPECT_EQ(sparkles_.front().x, c.x);
        EXPECT_EQ(sparkles_.front().y, c.y);
    }
}

}  // namespace
