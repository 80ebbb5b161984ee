// The engine's effect object: one platform effect compiled from a file, from memory, or from HLSL
// that the object writes itself from feature flags (vertex kind, lights, texture-coordinate mode).
// Every operation does nothing (0 or false) while the object holds no effect.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/CBaseObject.h"
#include "platform/d3dx/Effect.h"

class CTexture;

// Feature flags of CShaderFx::CreateFromFlags.
namespace ShaderFlag {
constexpr uint32_t kStatic = 0x1;
constexpr uint32_t kMorph = 0x2;
constexpr uint32_t kSkinned = 0x4;
constexpr uint32_t kUnlit = 0x8;
constexpr uint32_t kLight1 = 0x10;
constexpr uint32_t kLight2 = 0x20;
constexpr uint32_t kLight3 = 0x40;
constexpr uint32_t kLight4 = 0x80;
constexpr uint32_t kPlain = 0x200;
constexpr uint32_t kToon = 0x400;
constexpr uint32_t kReflection = 0x800;
constexpr uint32_t kEnvironment = 0x1000;
}  // namespace ShaderFlag

// Parameter bits of the usage a generated effect reports: which parameters its source declares.
namespace ShaderUsage {
constexpr uint32_t kTransform = 0x1;
constexpr uint32_t kWorld = 0x2;
constexpr uint32_t kWorldView = 0x4;
constexpr uint32_t kBonePalette = 0x8;
constexpr uint32_t kLights = 0x10;
constexpr uint32_t kMaterial = 0x20;
constexpr uint32_t kSlide = 0x40;
constexpr uint32_t kExtrusion = 0x80;
constexpr uint32_t kMorphWeight = 0x100;
constexpr uint32_t kCameraPosition = 0x200;
constexpr uint32_t kTextureStages = 0x400;
constexpr uint32_t kFog = 0x800;
}  // namespace ShaderUsage

// The largest generated source and bone palette.
constexpr size_t kShaderSourceLimit = 32768;
constexpr int32_t kShaderMaxBones = 32;

// What the flags come to after normalisation, and the source they give (empty when refused).
struct ShaderSource {
    plat::d3dx::ProgramFeatures features;
    int32_t boneMatrices = 0;
    uint32_t usage = 0;
    std::string text;
};
// Normalises the flags and writes the effect's HLSL. False for a bone-weight count above 4, a
// bone-matrix count above 32, or a source beyond the limit.
bool GenerateShaderSource(uint32_t flags, int32_t boneWeights, int32_t boneMatrices, ShaderSource* out);

class CShaderFx : public CBaseObject {
  public:
    using Handle = plat::d3dx::Effect::Handle;

    CShaderFx() = default;

    virtual void OnLostDevice();
    virtual void OnResetDevice();
    virtual bool CreateFromFlags(uint32_t flags, int32_t boneWeights, int32_t boneMatrices, uint32_t* usage);
    virtual bool CreateFromFile(const char* name);
    virtual bool CreateFromMemory(const void* source, uint32_t length);
    virtual bool Begin(uint32_t* passes, uint32_t flags);
    virtual void End();
    virtual void BeginPass(uint32_t pass);
    virtual void EndPass();
    virtual void CommitChanges();
    virtual Handle GetParameterByName(const char* name);
    virtual Handle GetParameterBySemantic(const char* semantic);
    virtual void SetBool(Handle h, bool v);
    virtual void SetBoolArray(Handle h, const bool* v, uint32_t count);
    virtual void SetFloat(Handle h, float v);
    virtual void SetFloatArray(Handle h, const float* v, uint32_t count);
    virtual void SetInt(Handle h, int32_t v);
    virtual void SetIntArray(Handle h, const int32_t* v, uint32_t count);
    virtual void SetMatrix(Handle h, const plat::d3dx::Matrix* m);
    virtual void SetMatrixArray(Handle h, const plat::d3dx::Matrix* m, uint32_t count);
    virtual void SetMatrixTranspose(Handle h, const plat::d3dx::Matrix* m);
    virtual void SetMatrixTransposeArray(Handle h, const plat::d3dx::Matrix* m, uint32_t count);
    virtual void SetString(Handle h, const char* s);
    virtual void SetTexture(Handle h, CTexture* texture);
    virtual void SetVector(Handle h, const plat::d3dx::Vector4* v);
    virtual void SetVectorArray(Handle h, const plat::d3dx::Vector4* v, uint32_t count);

    plat::d3dx::Effect* GetEffect() const { return effect_.get(); }

  protected:
    ~CShaderFx() override;

  private:
    std::unique_ptr<plat::d3dx::Effect> effect_;
};
