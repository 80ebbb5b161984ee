// Animation curves: the value table of every interpolation, key indices, circular links, the time
// range, and the slots' life.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/VelaAnimation.h"

namespace {

// Each test works on a freshly initialised curve table, so handles start again from slot 0.
class AnimationTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(VelaAnimation::Initialize()); }
    void TearDown() override { VelaAnimation::Uninitialize(); }
    // A curve through (time, value) pairs with the given tangents.
    int32_t Curve(std::initializer_list<std::array<float, 4>> keys) {
        const int32_t h = VelaAnimation::Create(static_cast<uint32_t>(keys.size()));
        uint32_t i = 0;
        for (const auto& k : keys) VelaAnimation::SetKey(h, i++, k[0], k[1], 0, 0, k[2], k[3]);
        return h;
    }
};

TEST_F(AnimationTest, ValueTable) {
    using namespace VelaAnimation;
    // Keys at (1, 10), (3, 30) and (5, 20); its first key is at time 1, not 0.
    const int32_t line = Curve({{{1, 10, 0, 0}}, {{3, 30, 0, 0}}, {{5, 20, 0, 0}}});
    // Through (1, 1), (2, 4), (3, 9): the parabola t².
    const int32_t parabola = Curve({{{1, 1, 0, 0}}, {{2, 4, 0, 0}}, {{3, 9, 0, 0}}});
    const int32_t flat = Curve({{{1, 0, 0, 0}}, {{2, 1, 0, 0}}});
    const int32_t steep = Curve({{{1, 0, 0, 4}}, {{2, 1, -2, 0}}});
    struct Case {
        const char* what;
        int32_t handle;
        float time;
        uint32_t type;
        float expected;
    };
    // The default -7 comes back for a bad handle, a free slot and the unknown type 4. Linear at 2:
    // 10 + (2-1)/(3-1) * 20 = 20; at 4.5: 30 + 1.5/2 * (20-30) = 22.5. Polynomial values equal t²
    // exactly, which lines between keys would not give (2.5 at 1.5). Hermite with flat tangents at
    // s = 0.25: 3s² - 2s³ = 0.15625.
    const Case cases[] = {
        {"handle -1", -1, 2.0f, kLinear, -7.0f},
        {"handle beyond the table", 70000, 2.0f, kLinear, -7.0f},
        {"a free slot", 9, 2.0f, kLinear, -7.0f},
        {"time 0", line, 0.0f, kLinear, 10.0f},
        {"time before 0", line, -3.0f, kHermite, 10.0f},
        {"time at the last key", line, 5.0f, kStep, 20.0f},
        {"time after the last key", line, 9.0f, kPolynomial, 20.0f},
        {"step", line, 2.9f, kStep, 10.0f},
        {"step on a key", line, 3.0f, kStep, 30.0f},
        {"linear midpoint", line, 2.0f, kLinear, 20.0f},
        {"linear second segment", line, 4.5f, kLinear, 22.5f},
        {"polynomial between keys", parabola, 1.5f, kPolynomial, 2.25f},
        {"polynomial on a key", parabola, 2.0f, kPolynomial, 4.0f},
        {"polynomial at a fourth time", parabola, 2.75f, kPolynomial, 7.5625f},
        {"Hermite with zero tangents (smoothstep)", flat, 1.5f, kHermite, 0.5f},
        {"Hermite a quarter in", flat, 1.25f, kHermite, 0.15625f},
        {"Hermite with tangents", steep, 1.5f, kHermite, 0.5f + 0.125f * 4 - 0.125f * -2},
        {"type 4", line, 2.0f, 4, -7.0f},
    };
    // Streaming c.what names the failing row, since every row goes through one EXPECT.
    for (const Case& c : cases)
        EXPECT_NEAR(GetValue(c.handle, c.time, c.type, -7.0f), c.expected, 1e-4) << c.what;
}

TEST_F(AnimationTest, KeysLinkInACircleAndSetTheTimeRange) {
    const int32_t h = VelaAnimation::Create(3);
    ASSERT_GE(h, 0);
    // Index modulo the key count: index 4 is key 1.
    VelaAnimation::SetKey(h, 0, 0.5f, 1.0f, 0, 0, 0, 0);
    // 4 mod 3 is 1 and 5 mod 3 is 2, so the three keys sit at times 0.5, 1.5 and 2.5.
    VelaAnimation::SetKey(h, 4, 1.5f, 2.0f, 0, 0, 0, 0);
    VelaAnimation::SetKey(h, 5, 2.5f, 3.0f, 0, 0, 0, 0);
    float first = 0, last = 0;
    ASSERT_TRUE(VelaAnimation::GetKeyTimes(h, &first, &last));
    EXPECT_EQ(first, 0.5f);
    EXPECT_EQ(last, 2.5f);
    // Time 2 lies halfway between (1.5, 2) and (2.5, 3), giving 2.5.
    EXPECT_NEAR(VelaAnimation::GetValue(h, 2.0f, VelaAnimation::kLinear, 0), 2.5f, 1e-5);
    // Between time 0 and the first key the first key's value stands.
    EXPECT_EQ(VelaAnimation::GetValue(h, 0.25f, VelaAnimation::kLinear, 0), 1.0f);
    // Both start at 9, a value no link can take, so an output the call left unwritten would show.
    uint32_t previous = 9, next = 9;
    ASSERT_TRUE(VelaAnimation::GetKeyLinks(h, 0, &previous, &next));
    EXPECT_EQ(previous, 2u);
    EXPECT_EQ(next, 1u);
    ASSERT_TRUE(VelaAnimation::GetKeyLinks(h, 2, &previous, &next));
    EXPECT_EQ(previous, 1u);
    EXPECT_EQ(next, 0u);
    // Unlike SetKey, GetKeyLinks does not wrap its index: 3 is past the last key and fails.
    EXPECT_FALSE(VelaAnimation::GetKeyLinks(h, 3, &previous, &next));
}

// Keys at times 1, 2, 2 and 4: the polynomial then equals straight lines, 0 + 0.5 * 5 = 2.5 at
// time 1.5, and 6 + 0.5 * (10 - 6) = 8 at time 3.
TEST_F(AnimationTest, RepeatedKeyTimesDrawThePolynomialAsLines) {
    // Two keys at time 2 would divide by zero in the differences.
    const int32_t h = Curve({{{1, 0, 0, 0}}, {{2, 5, 0, 0}}, {{2, 6, 0, 0}}, {{4, 10, 0, 0}}});
    EXPECT_NEAR(VelaAnimation::GetValue(h, 1.5f, VelaAnimation::kPolynomial, -1), 2.5f, 1e-5);
    EXPECT_NEAR(VelaAnimation::GetValue(h, 3.0f, VelaAnimation::kPolynomial, -1), 8.0f, 1e-5);
    // At the repeated time the later key's segment begins.
    EXPECT_NEAR(VelaAnimation::GetValue(h, 2.0f, VelaAnimation::kLinear, -1), 6.0f, 1e-5);
}

// A count of zero gets no slot, handles come out in ascending order, and a freed slot is the next
// one taken.
TEST_F(AnimationTest, SlotsAreTakenInOrderAndReusedAfterRelease) {
    EXPECT_EQ(VelaAnimation::Create(0), -1);
    const int32_t a = VelaAnimation::Create(2);
    const int32_t b = VelaAnimation::Create(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    VelaAnimation::SetKey(b, 0, 1.0f, 42.0f, 0, 0, 0, 0);
    VelaAnimation::Release(a);
    // Freed handles and bad ones are ignored by everything but GetValue's default.
    VelaAnimation::Release(a);
    VelaAnimation::Release(-1);
    VelaAnimation::Release(123456);
    VelaAnimation::SetKey(a, 0, 1.0f, 1.0f, 0, 0, 0, 0);
    VelaAnimation::SetKey(-1, 0, 1.0f, 1.0f, 0, 0, 0, 0);
    // The SetKey on the freed handle did not bring it back, so GetValue still returns the default
    // 3.
    EXPECT_EQ(VelaAnimation::GetValue(a, 0.5f, VelaAnimation::kLinear, 3.0f), 3.0f);
    EXPECT_FALSE(VelaAnimation::GetKeyTimes(a, nullptr, nullptr));
    EXPECT_EQ(VelaAnimation::Create(3), a);
    // Releasing a leaves b's key untouched; time 5 is past b's only key, so its value stands.
    EXPECT_EQ(VelaAnimation::GetValue(b, 5.0f, VelaAnimation::kStep, 0), 42.0f);
    // Without the table nothing can be made.
    VelaAnimation::Uninitialize();
    // Once the table is gone, Create fails and GetValue falls back to its default even for the
    // still-held handle b.
    EXPECT_EQ(VelaAnimation::Create(1), -1);
    EXPECT_EQ(VelaAnimation::GetValue(b, 5.0f, VelaAnimation::kStep, 8.0f), 8.0f);
}

}  // namespace
