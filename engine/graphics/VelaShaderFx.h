// The effect module: the list of live effects, a current effect that takes the place of the one a
// caller names, and the calls the model code makes by effect and parameter name.
#pragma once

#include <cstdint>

#include "engine/graphics/CShaderFx.h"

namespace VelaShaderFx {

// A generated effect with one reference, listed; null (nothing listed) when it cannot be made.
CShaderFx* Create(uint32_t flags, int32_t boneWeights, int32_t boneMatrices, uint32_t* usage);
// Drops one reference; at the last one the effect leaves the list first. Null is ignored.
void Release(CShaderFx* effect);
// Releases every listed effect (the engine's end).
void Uninitialize();
void OnLostDevice();
void OnResetDevice();
uint32_t GetCount();
bool IsListed(const CShaderFx* effect);

// The effect the Begin ... End calls act on in place of the given one (null: the given one).
void SetCurrent(CShaderFx* effect);
CShaderFx* GetCurrent();

// Begins without saving shader state; the pass count, or 0 when it does not begin.
uint32_t Begin(CShaderFx* effect);
// Ends and unbinds the device's vertex and pixel shaders.
void End(CShaderFx* effect);
void BeginPass(CShaderFx* effect, uint32_t pass);
void EndPass(CShaderFx* effect);
void CommitChanges(CShaderFx* effect);

// Setters by parameter name; a parameter the effect lacks is left alone.
void SetFloat(CShaderFx* effect, const char* name, float v);
void SetFloatArray(CShaderFx* effect, const char* name, const float* v, uint32_t count);
void SetInt(CShaderFx* effect, const char* name, int32_t v);
void SetBoolArray(CShaderFx* effect, const char* name, const bool* v, uint32_t count);
void SetMatrix(CShaderFx* effect, const char* name, const plat::d3dx::Matrix* m);
void SetMatrixArray(CShaderFx* effect, const char* name, const plat::d3dx::Matrix* m, uint32_t count);
void SetVector(CShaderFx* effect, const char* name, const plat::d3dx::Vector4* v);
void SetVectorArray(CShaderFx* effect, const char* name, const plat::d3dx::Vector4* v, uint32_t count);
void SetTexture(CShaderFx* effect, const char* name, CTexture* texture);

}  // namespace VelaShaderFx
