// The effect of the D3DX layer: created from HLSL source, it reads the source's parameter
// declarations (type, name, array size, semantic) and its first technique. There is no shader
// compiler here: a pass compiles only when its vertex shader names one of the platform's CPU vertex
// programs (VertexPrograms.h) defined as a function in the source, declares every parameter that
// program reads, and binds no pixel shader. Parameters are set by handle (GetParameterByName /
// GetParameterBySemantic); the bound program reads their current values whenever the device draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/d3dx/D3dxMath.h"
#include "platform/d3dx/VertexPrograms.h"
#include "platform/gpu/GpuTypes.h"
#include "platform/gpu/VertexProgram.h"

namespace plat::gpu {
class Device;
class DeviceTexture;
}  // namespace plat::gpu

namespace plat::d3dx {

struct Vector4 {
    float x, y, z, w;
};

// Largest source an effect is made from.
constexpr size_t kMaxEffectSource = 1u << 20;

class Effect {
  public:
    using Handle = uint32_t;  // 0: no parameter

    struct Parameter {
        std::string name;
        std::string semantic;
        ParamType type;
        uint32_t elements;  // 1 unless declared as an array
        std::vector<float> floats;
        std::vector<int32_t> ints;
        std::string text;
        gpu::DeviceTexture* texture = nullptr;
    };

    // Reads `source`. On failure `errors` (may be null) receives the reason and `out` stays empty.
    static gpu::Result Create(gpu::Device* device, const void* source, size_t length, std::unique_ptr<Effect>* out,
                              std::string* errors);
    ~Effect();

    Handle GetParameterByName(const char* name) const;
    Handle GetParameterBySemantic(const char* semantic) const;
    const Parameter* GetParameter(Handle h) const;
    size_t ParameterCount() const { return params_.size(); }

    // Setters: a null handle, a wrong type (a matrix into a scalar, a texture into numbers) or a
    // string into anything but a string fail with kErrInvalidCall; numbers convert between float, int
    // and bool; arrays write at most the parameter's size.
    gpu::Result SetBool(Handle h, bool v);
    gpu::Result SetBoolArray(Handle h, const bool* v, uint32_t count);
    gpu::Result SetFloat(Handle h, float v);
    gpu::Result SetFloatArray(Handle h, const float* v, uint32_t count);
    gpu::Result SetInt(Handle h, int32_t v);
    gpu::Result SetIntArray(Handle h, const int32_t* v, uint32_t count);
    gpu::Result SetMatrix(Handle h, const Matrix* m);
    gpu::Result SetMatrixArray(Handle h, const Matrix* m, uint32_t count);
    gpu::Result SetMatrixTranspose(Handle h, const Matrix* m);
    gpu::Result SetMatrixTransposeArray(Handle h, const Matrix* m, uint32_t count);
    gpu::Result SetString(Handle h, const char* s);
    gpu::Result SetTexture(Handle h, gpu::DeviceTexture* texture);
    gpu::Result SetVector(Handle h, const Vector4* v);
    gpu::Result SetVectorArray(Handle h, const Vector4* v, uint32_t count);

    // One pass per pass of the technique. BeginPass binds the pass's program on the device (and no
    // pixel shader); End unbinds it. `flags` are accepted and not used (no state is saved).
    gpu::Result Begin(uint32_t* passes, uint32_t flags);
    gpu::Result BeginPass(uint32_t pass);
    gpu::Result EndPass();
    gpu::Result End();
    gpu::Result CommitChanges();
    gpu::Result OnLostDevice();
    gpu::Result OnResetDevice();

    const std::string& TechniqueName() const { return technique_; }
    const ProgramFeatures& PassFeatures(uint32_t pass) const { return passes_[pass]->features; }
    uint32_t PassCount() const { return static_cast<uint32_t>(passes_.size()); }
    bool InBegin() const { return begun_; }
    bool InPass() const { return inPass_; }
    uint32_t LostCount() const { return lost_; }
    uint32_t ResetCount() const { return reset_; }

  private:
    class Program : public gpu::VertexProgram {
      public:
        void Run(const gpu::VertexInput& in, gpu::VertexOutput* out) const override {
            RunVertexProgram(features, values, in, out);
        }
        ProgramFeatures features;
        ProgramValues values;
    };

    Effect() = default;
    Parameter* Writable(Handle h, bool numeric);

    gpu::Device* device_ = nullptr;
    std::vector<Parameter> params_;
    std::string technique_;
    std::vector<std::unique_ptr<Program>> passes_;
    bool begun_ = false;
    bool inPass_ = false;
    uint32_t lost_ = 0;
    uint32_t reset_ = 0;
};

}  // namespace plat::d3dx
