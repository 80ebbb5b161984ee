/*
 * Checks the engine's table-driven trigonometry against long-double reference math. Sine entries
 * must equal the correctly rounded sine of the float angle. Arctangent entries must be the
 * truncated angle, except for three pinned entries. Angles are uint16_t with 65536 units per turn,
 * so 16384 is a quarter turn and every value wraps. Further cases cover the Atan2 quadrants,
 * signed zeros, NaN and infinity, an error bound on random inputs, and the direction in which
 * RotateXY turns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/core/VelaMath.h"

namespace {

// Kept in long double so the reference angle and its sine carry more precision than float before
// the single rounding to float.
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Every sine entry is the single-precision sine of the single-precision angle, correctly rounded.
TEST(VelaMathTable, SineEntriesFollowTheRule) {
    int mismatches = 0;
    for (uint32_t i = 0; i < VelaMath::kSinTableSize; ++i) {
        // The angle is rounded to float before the sine is taken, so the rule is the sine of the
        // float angle. For example, i = 32768 gives float(pi), not pi.
        const float angle = static_cast<float>(2.0L * kPi * i / 65536.0L);
        const float expected = static_cast<float>(std::sin(static_cast<long double>(angle)));
        if (VelaMath::Sin(static_cast<uint16_t>(i)) != expected) {
            // Only the first four mismatches are reported one by one; the total is checked after
            // the loop.
            if (++mismatches < 5) ADD_FAILURE() << "entry " << i;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(VelaMathTable, PinnedSineValues) {
    EXPECT_EQ(VelaMath::Sin(0), 0.0f);
    EXPECT_EQ(VelaMath::Sin(16384), 1.0f);
    EXPECT_EQ(VelaMath::Sin(49152), -1.0f);
    // float(pi) is slightly larger than pi, so its sine is a tiny negative value.
    EXPECT_EQ(VelaMath::Sin(32768), -0x1.777a5cp-24f);  // -8.742278e-8, not 0
    EXPECT_EQ(VelaMath::Cos(0), 1.0f);
    EXPECT_EQ(VelaMath::Cos(49152), 0.0f);
    // Cosine reads the sine table 16384 further on, so Cos(16384) is the same entry as Sin(32768).
    EXPECT_EQ(VelaMath::Cos(16384), VelaMath::Sin(32768));
}

// Atan2(8192, i) reads table entry i directly: the ratio i * 8192 / 8192 is exact.
TEST(VelaMathTable, ArctangentEntriesAreTruncatedAnglesWithThreePinnedExceptions) {
    int mismatches = 0;
    for (uint32_t i = 0; i < VelaMath::kAtanTableSize; ++i) {
        // The true arctangent of i / 8192, in units where 32768 is half a turn. For example, i =
        // 4096 gives atan(0.5) = 0.46365 rad, about 4836.02, which truncates to 4836 (compare the
        // case {2, 1, 4836} below).
        const long double v = std::atan(static_cast<long double>(i) / 8192.0L) * 32768.0L / kPi;
        // The diagonal is set to 8192 outright rather than taken from the truncated long-double
        // value; the decrement on the next line then makes it 8191.
        uint32_t expected = (i == 8192) ? 8192 : static_cast<uint32_t>(v);
        if (i == 1269 || i == 6638 || i == 8192) --expected;
        // Atan2 takes x first and y second, so this asks for the angle of the point (8192, i).
        if (VelaMath::Atan2(8192.0f, static_cast<float>(i)) != expected) {
            if (++mismatches < 5) ADD_FAILURE() << "entry " << i;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(VelaMath::Atan2(8192.0f, 1269.0f), 1602);
    EXPECT_EQ(VelaMath::Atan2(8192.0f, 6638.0f), 7102);
    EXPECT_EQ(VelaMath::Atan2(8192.0f, 8192.0f), 8191);
}

TEST(VelaMath, SineAndCosineWrapAround) {
    // The casts wrap: 65536 + 16384 becomes 16384, and -16384 becomes 49152.
    EXPECT_EQ(VelaMath::Sin(static_cast<uint16_t>(65536 + 16384)), 1.0f);
    EXPECT_EQ(VelaMath::Sin(static_cast<uint16_t>(-16384)), -1.0f);
    // Cosine reads 16384 further on, wrapping past the end of the table.
    EXPECT_EQ(VelaMath::Cos(65535), VelaMath::Sin(16383));
    // 49152 + 100 + 16384 = 65636, which wraps to 100.
    EXPECT_EQ(VelaMath::Cos(49152 + 100), VelaMath::Sin(100));
}

struct AtanCase {
    float x, y;
    // The expected result, in 65536ths of a turn.
    uint16_t angle;
};

TEST(VelaMath, Atan2AxesDiagonalsAndOctants) {
    // (0, 0) gives a quarter turn, and the diagonals come out one off the exact eighths. A tiny
    // negative y with positive x gives 0 rather than 65535, and -0.0 behaves as zero.
    const AtanCase cases[] = {
        {1, 0, 0},      {0, 1, 16384},       {-1, 0, 32768},  {0, -1, 49152},     {0, 0, 16384},
        {1, 1, 8191},   {-1, 1, 24577},      {-1, -1, 40959}, {1, -1, 57345},     {2, 1, 4836},
        {1, 2, 11548},  {-1, 2, 21220},      {-2, 1, 27932},  {-2, -1, 37604},    {-1, -2, 44316},
        {1, -2, 53988}, {2, -1, 60700},      {1, -1e-30f, 0}, {-0.0f, -3, 49152}, {5, -0.0f, 0},
        {-5, 0, 32768}, {0.5f, 1000, 16379}, {1000, 0.5f, 5},
    };
    for (const AtanCase& c : cases) {
        EXPECT_EQ(VelaMath::Atan2(c.x, c.y), c.angle) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST(VelaMath, Atan2StaysCloseToTheTrueAngle) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> d(-1000.0f, 1000.0f);
    for (int n = 0; n < 20000; ++n) {
        const float x = d(rng), y = d(rng);
        // The exact angle in the same 65536-per-turn units, for comparison.
        const double exact = std::atan2(static_cast<double>(y), static_cast<double>(x)) * 32768.0 / M_PI;
        const int got = VelaMath::Atan2(x, y);
        // Adding 2 * 65536 keeps the fmod argument positive. The fold on the next line maps the
        // difference into (-32768, 32768], so a result of 65535 against an exact 0 counts as one
        // unit apart.
        double diff = std::fmod(got - exact + 65536.0 * 2, 65536.0);
        if (diff > 32768.0) diff -= 65536.0;
        // Truncating the index and the table entry each lose a little over one unit at most.
        ASSERT_LE(std::fabs(diff), 2.6) << "(" << x << ", " << y << ") -> " << got;
    }
}

TEST(VelaMath, Atan2OfNanAndInfinityIsDefined) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN in either argument gives angle 0.
    EXPECT_EQ(VelaMath::Atan2(nan, 1.0f), 0);
    EXPECT_EQ(VelaMath::Atan2(1.0f, nan), 0);
    EXPECT_EQ(VelaMath::Atan2(nan, nan), 0);
    // Two infinities behave like the diagonal, giving the same 8191 and 40959 as (1, 1) and (-1,
    // -1).
    EXPECT_EQ(VelaMath::Atan2(inf, inf), 8191);
    EXPECT_EQ(VelaMath::Atan2(-inf, -inf), 40959);
    EXPECT_EQ(VelaMath::Atan2(inf, 1.0f), 0);
    EXPECT_EQ(VelaMath::Atan2(1.0f, inf), 16384);
    EXPECT_EQ(VelaMath::Atan2(-inf, 3.0f), 32768);
    EXPECT_EQ(VelaMath::Atan2(2.0f, -inf), 49152);
}

TEST(VelaMath, RotateXYTurnsClockwiseOnScreenFromTheOldCoordinates) {
    float v[2] = {1.0f, 0.0f};
    // With y pointing down on screen, (1, 0) going to (0, 1) is a clockwise turn.
    VelaMath::RotateXY(v, 16384);  // a quarter turn: right becomes down
    EXPECT_NEAR(v[0], 0.0f, 1e-6f);
    EXPECT_EQ(v[1], 1.0f);

    float w[2] = {1.0f, 0.0f};
    VelaMath::RotateXY(w, 8192);  // both outputs use the old x and y
    // Rotating the unit x vector yields the cosine and sine of the angle.
    EXPECT_FLOAT_EQ(w[0], VelaMath::Cos(8192));
    EXPECT_FLOAT_EQ(w[1], VelaMath::Sin(8192));

    float u[2] = {3.0f, -2.0f};
    VelaMath::RotateXY(u, 32768);
    // A half turn negates both components, within the rounding of the table values.
    EXPECT_NEAR(u[0], -3.0f, 1e-5f);
    EXPECT_NEAR(u[1], 2.0f, 1e-5f);
}

}  // namespace
