/*
 * Keeps four lights and their enable flags in file-scope arrays. Initialize resets them, SetLight
 * and GetLight access them by index, and GetShaderLightData packs the enabled lights into the
 * block the effects read.
 */
#include "engine/core/VelaLight.h"

#include <cstring>

namespace VelaLight {

namespace {

Light lights[kLightCount];
uint8_t enabledFlags[kLightCount];

}  // namespace

bool Initialize() {
    for (uint32_t i = 0; i < kLightCount; ++i) {
        Light& l = lights[i];
        std::memset(&l, 0, sizeof(l));
        l.ambient = ColorValue{1.0f, 1.0f, 1.0f, 0.0f};
        l.range = 100.0f;
        l.attenuation0 = l.attenuation1 = l.attenuation2 = 0.1f;
        enabledFlags[i] = 0;
    }
    return true;
}

void GetShaderLightData(ShaderLightData* out) {
    // Zeroing the whole block first leaves disabled lights' slots and globalColor at 0.
    std::memset(out, 0, sizeof(*out));
    for (uint32_t i = 0; i < kLightCount; ++i) {
        out->isUse[i] = enabledFlags[i];
        if (!enabledFlags[i]) continue;
        const Light& l = lights[i];
        out->isDirectional[i] = (l.type == kLightDirectional) ? 1 : 0;
        // Only the second attenuation term is exported, and position and direction both carry w =
        // 1.
        out->attenuation[i] = l.attenuation1;
        const float pos[4] = {l.position.x, l.position.y, l.position.z, 1.0f};
        const float dir[4] = {l.direction.x, l.direction.y, l.direction.z, 1.0f};
        const float col[4] = {l.diffuse.r, l.diffuse.g, l.diffuse.b, l.diffuse.a};
        std::memcpy(out->position[i], pos, sizeof(pos));
        std::memcpy(out->direction[i], dir, sizeof(dir));
        std::memcpy(out->color[i], col, sizeof(col));
    }
    // Light 0's specular colour is copied even when that light is disabled.
    const ColorValue& s = lights[0].specular;
    out->specular[0] = s.r;
    out->specular[1] = s.g;
    out->specular[2] = s.b;
    out->specular[3] = s.a;
}

void SetLight(uint32_t index, const Light& light, bool enabled) {
    if (index >= kLightCount) return;
    lights[index] = light;
    enabledFlags[index] = enabled ? 1 : 0;
}

bool GetLight(uint32_t index, Light* light, bool* enabled) {
    if (index >= kLightCount) return false;
    if (light) *light = lights[index];
    if (enabled) *enabled = enabledFlags[index] != 0;
    return true;
}

}  // namespace VelaLight
