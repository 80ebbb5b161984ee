/*
 * Checks VelaLight's light records and the block GetShaderLightData writes for shaders. Lights are
 * set with SetLight and read back with GetLight. Read copies the block into 68 words seen both as
 * integers and as floats, so each word's place can be checked. Enabled lights fill their slots in
 * the block while disabled ones leave zeros.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/VelaLight.h"

namespace {

struct Words {
    uint32_t u[68];
    float f[68];
};

Words Read() {
    VelaLight::ShaderLightData d;
    // The 0xCD fill makes any word the call skips show as non-zero.
    std::memset(&d, 0xCD, sizeof(d));
    VelaLight::GetShaderLightData(&d);
    Words w;
    std::memcpy(w.u, &d, sizeof(d));
    std::memcpy(w.f, &d, sizeof(d));
    return w;
}

TEST(VelaLight, DefaultsAreDisabledAndTheBlockIsAllZero) {
    ASSERT_TRUE(VelaLight::Initialize());
    VelaLight::Light l;
    bool enabled = true;
    // Light 3 exists with its defaults, while light 4 is refused.
    ASSERT_TRUE(VelaLight::GetLight(3, &l, &enabled));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(l.type, 0u);
    EXPECT_EQ(l.ambient.r, 1.0f);
    EXPECT_EQ(l.ambient.b, 1.0f);
    EXPECT_EQ(l.ambient.a, 0.0f);
    EXPECT_EQ(l.range, 100.0f);
    EXPECT_EQ(l.attenuation1, 0.1f);
    EXPECT_EQ(l.diffuse.r, 0.0f);
    EXPECT_FALSE(VelaLight::GetLight(4, &l, &enabled));
    // No light is enabled, so the whole block is zero even though the default record holds
    // non-zero ambient, range and attenuation values.
    const Words w = Read();
    for (int i = 0; i < 68; ++i) EXPECT_EQ(w.u[i], 0u) << "word " << i;
}

TEST(VelaLight, BlockLayoutOfEnabledLights) {
    ASSERT_TRUE(VelaLight::Initialize());
    VelaLight::Light point{};
    point.type = 1;
    point.diffuse = {0.5f, 0.25f, 0.125f, 1.0f};
    point.specular = {0.9f, 0.8f, 0.7f, 0.6f};
    point.position = {1, 2, 3};
    point.direction = {4, 5, 6};
    point.attenuation0 = 7, point.attenuation1 = 8, point.attenuation2 = 9;
    VelaLight::Light dir = point;
    dir.type = VelaLight::kLightDirectional;
    dir.attenuation1 = 11;
    dir.position = {-1, -2, -3};
    VelaLight::SetLight(0, point, true);
    VelaLight::SetLight(2, dir, true);
    VelaLight::Light off = point;
    off.specular = {0, 0, 0, 0};
    VelaLight::SetLight(1, off, false);  // disabled: nothing of it appears

    const Words w = Read();
    // Words 0 to 3 mark enabled lights and words 4 to 7 mark directional ones: lights 0 and 2 are
    // enabled, and only light 2 is directional.
    const uint32_t flags[8] = {1, 0, 1, 0, 0, 0, 1, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.u[i], flags[i]) << "word " << i;
    // attenuation1 goes one float per light at 8 to 11. Positions (12 to 27), directions (28 to
    // 43) and diffuse colours (44 to 59) each take four floats per light, with 1 as the fourth
    // float of positions and directions.
    EXPECT_EQ(w.f[8], 8.0f);
    EXPECT_EQ(w.f[9], 0.0f);
    EXPECT_EQ(w.f[10], 11.0f);
    const float pos0[4] = {1, 2, 3, 1}, pos2[4] = {-1, -2, -3, 1}, dir2[4] = {4, 5, 6, 1};
    const float col2[4] = {0.5f, 0.25f, 0.125f, 1.0f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.f[12 + k], pos0[k]);
        EXPECT_EQ(w.f[16 + k], 0.0f);  // light 1
        EXPECT_EQ(w.f[20 + k], pos2[k]);
        EXPECT_EQ(w.f[28 + 8 + k], dir2[k]);
        EXPECT_EQ(w.f[44 + 8 + k], col2[k]);
        EXPECT_EQ(w.f[44 + 4 + k], 0.0f);
    }
    // Light 0's specular colour, then a global colour that stays 0.
    const float spec[4] = {0.9f, 0.8f, 0.7f, 0.6f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.f[60 + k], spec[k]);
        EXPECT_EQ(w.u[64 + k], 0u);
    }
}

}  // namespace
