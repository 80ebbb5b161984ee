// The CPU vertex programs that stand in for the vertex shaders of the engine's generated effects. An
// effect's pass binds one by the name of its vertex-shader function, which spells the features:
// "VS_<kind>_<lighting>_<coordinates>" with kind Static, Morph or Skin1-Skin4 (blend weights),
// lighting Unlit or Light1-Light4, coordinates Plain, Toon, Reflection or Environment.
//
// What every program computes, in the space the effect's parameters are given in (model space for
// static and morphing meshes, world space for skinned ones, whose palette holds the world transforms):
// - position: morphing blends the two position and normal sets by MorphWeight; skinning blends the
//   palette matrices mBoneMatrixArray[index] by the weights, the last weight being 1 minus the others;
//   the position moves along the normal by VertexExtrusion; clip position = position x mTransform;
// - colour: unlit gives MaterialDiffuse; lit gives LightAmbient x MaterialAmbient plus, for each of
//   the first n lights in use, LightColor x MaterialDiffuse x max(0, N.L) (directional: L = the
//   negated LightParameter direction; point: L toward LightParameter, divided by
//   1 + LightAttenuation x distance), clamped to 0-1; alpha is MaterialDiffuse's;
// - texture coordinates: set 0 = the vertex's own plus (SlideTextureU, SlideTextureV); set 1 = the
//   vertex's own (Plain), (0.5 + 0.5 N.L0, 0.5) toward light 0 (Toon, colour unlit), the sphere map of
//   the eye vector reflected in the camera-space normal (Reflection), or the camera-space normal's
//   (0.5 + 0.5 x, 0.5 - 0.5 y) (Environment); camera space is mWorldView's;
// - fog: clamp(dot((position, 1), FogTransform) x FogParameter[0] + FogParameter[1], 0, 1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gpu/VertexProgram.h"

namespace plat::d3dx {

enum class ProgramKind : uint8_t { Static, Morph, Skinned };
enum class ProgramCoords : uint8_t { Plain, Toon, Reflection, Environment };

struct ProgramFeatures {
    ProgramKind kind = ProgramKind::Static;
    int weights = 0;  // 1-4 for a skinned program
    int lights = 0;   // 0 (unlit) to 4
    ProgramCoords coords = ProgramCoords::Plain;
};

std::string VertexProgramName(const ProgramFeatures& f);
// False for a name that is no program.
bool ParseVertexProgramName(const std::string& name, ProgramFeatures* f);

enum class ParamType : uint8_t { Float, Float2, Float3, Float4, Float4x4, Int, Bool, Texture, String };
// Floats a value of the type holds (1 for Int and Bool).
int ParamComponents(ParamType t);

struct ProgramParameter {
    const char* name;
    ParamType type;
    uint32_t elements;  // 1 for a single value; for the bone palette, the least accepted
};
// The parameters a program reads; an effect binding it must declare each with this type and at
// least this many elements.
std::vector<ProgramParameter> VertexProgramParameters(const ProgramFeatures& f);

// The values a program reads: pointers at the effect's storage of each parameter (floats; int32 for
// the Int and Bool ones). Null where the program does not read the parameter.
struct ProgramValues {
    const float* transform = nullptr;
    const float* worldView = nullptr;
    const float* bones = nullptr;
    uint32_t boneCount = 0;
    const float* morphWeight = nullptr;
    const float* lightAmbient = nullptr;
    const int32_t* lightIsUse = nullptr;
    const int32_t* lightIsDirectional = nullptr;
    const float* lightAttenuation = nullptr;
    const float* lightColor = nullptr;
    const float* lightParameter = nullptr;
    const float* materialDiffuse = nullptr;
    const float* materialAmbient = nullptr;
    const float* slideU = nullptr;
    const float* slideV = nullptr;
    const float* extrusion = nullptr;
    const float* fogParameter = nullptr;
    const float* fogTransform = nullptr;
};

// Points the value of the parameter called `name` at `storage`; false for a name no program reads.
bool BindProgramValue(const std::string& name, const void* storage, uint32_t elements, ProgramValues* v);

// Every pointer the features need must be set (VertexProgramParameters lists them).
void RunVertexProgram(const ProgramFeatures& f, const ProgramValues& v, const gpu::VertexInput& in,
                      gpu::VertexOutput* out);

}  // namespace plat::d3dx
