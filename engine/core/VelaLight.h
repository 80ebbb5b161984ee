// A fixed table of four lights in the device's light layout, exported to effects as one block.
// The game enables none, so the block it sees is all zeros.
#pragma once

#include <cstdint>

namespace VelaLight {

constexpr uint32_t kLightCount = 4;
constexpr uint32_t kLightDirectional = 3;

struct ColorValue {
    float r, g, b, a;
};

struct Vector {
    float x, y, z;
};

// The Direct3D 9 light record.
struct Light {
    uint32_t type;
    ColorValue diffuse;
    ColorValue specular;
    ColorValue ambient;
    Vector position;
    Vector direction;
    float range;
    float falloff;
    float attenuation0;
    float attenuation1;
    float attenuation2;
    float theta;
    float phi;
};

// The block handed to effects (272 bytes, 68 words).
struct ShaderLightData {
    uint32_t isUse[4];          // words 0-3: enabled flags
    uint32_t isDirectional[4];  // words 4-7: 1 for an enabled directional light
    float attenuation[4];       // words 8-11: second attenuation of each enabled light
    float position[4][4];       // words 12-27: x, y, z, 1
    float direction[4][4];      // words 28-43: x, y, z, 1
    float color[4][4];          // words 44-59: diffuse r, g, b, a
    float specular[4];          // words 60-63: specular colour of light 0
    float globalColor[4];       // words 64-67: a global colour nothing sets (always 0)
};
static_assert(sizeof(ShaderLightData) == 272);

// All lights disabled, zero except ambient colour (1, 1, 1, 0), range 100 and attenuations 0.1.
bool Initialize();
void GetShaderLightData(ShaderLightData* out);

// Nothing in the game changes a light; these serve tools and tests. Indices 4 and up are ignored
// (GetLight then returns false).
void SetLight(uint32_t index, const Light& light, bool enabled);
bool GetLight(uint32_t index, Light* light, bool* enabled);

}  // namespace VelaLight
