/*
 * Keeps every shader effect made through the module in one list under one lock, so Release,
 * Uninitialize and the device-loss hooks can reach them; the list is made on the first Create. A
 * current effect, when set, replaces the effect argument in every drawing and parameter call.
 * Begin returns the pass count for a BeginPass/EndPass loop, which End closes, also unbinding the
 * device's shaders.
 */
#include "engine/graphics/VelaShaderFx.h"

#include "engine/core/CCriticalSection.h"
#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/graphics/CBaseList.h"
#include "platform/gpu/Device.h"
#include "platform/win/TextCodec.h"

namespace VelaShaderFx {

namespace {

// The module state lives in a function-local static and is built on first use.
struct Module {
    CBaseList* list = nullptr;
    CShaderFx* current = nullptr;
    CCriticalSection lock;

    CBaseList& List() {
        // Made on the first Create; Uninitialize empties it but keeps it.
        if (!list) list = new CBaseList();
        return *list;
    }
};

Module& M() {
    static Module m;
    return m;
}

// Example: with current set to A, Target(B) gives A; with none set, Target(B) gives B and
// Target(nullptr) gives null.
CShaderFx* Target(CShaderFx* effect) { return M().current ? M().current : effect; }

plat::d3dx::Effect* EffectOf(CShaderFx* effect) {
    CShaderFx* fx = Target(effect);
    return fx ? fx->GetEffect() : nullptr;
}

void LostHook() { OnLostDevice(); }
void ResetHook() { OnResetDevice(); }

}  // namespace

CShaderFx* Create(uint32_t flags, int32_t boneWeights, int32_t boneMatrices, uint32_t* usage) {
    Module& m = M();
    CCriticalSectionLock hold(m.lock);
    VelaLog::PrintTitle("VelaShaderFx::Create");
    auto* fx = new CShaderFx();
    // A failed build drops the only reference and logs the failure; nothing is listed.
    if (!fx->CreateFromFlags(flags, boneWeights, boneMatrices, usage)) {
        fx->Release();
        VelaLog::PrintRed("%s", plat::text::Utf8ToSjis("エフェクトの作成に失敗しました。").c_str());
        VelaLog::NewLine();
        return nullptr;
    }
    VelaLog::Print("[ 0x%08X ] : ", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fx)));
    VelaLog::PrintGreen("Complete");
    VelaLog::NewLine();
    // Listed only after a successful build; Release and Uninitialize take it off again.
    m.List().Insert(fx);
    // The device's reset sequence walks the effects through the module's hooks.
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kShaderFx, LostHook, ResetHook);
    return fx;
}

void Release(CShaderFx* effect) {
    if (!effect) return;
    Module& m = M();
    CCriticalSectionLock hold(m.lock);
    // Only the last reference unlists the effect and clears it as current, so neither keeps
    // pointing at it once it is destroyed.
    if (effect->GetReferenceCount() == 1) {
        VelaLog::PrintTitle("VelaShaderFx::Release");
        VelaLog::Print(" : [ 0x%08X ] [Reference %u]", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(effect)),
                       effect->GetReferenceCount());
        VelaLog::NewLine();
        if (m.list) m.list->Erase(effect);
        if (m.current == effect) m.current = nullptr;
    }
    effect->Release();
}

void Uninitialize() {
    Module& m = M();
    CCriticalSectionLock hold(m.lock);
    if (!m.list) return;
    // Erase comes before Release, so the effect is off the list before its reference goes; each
    // listed effect loses one reference.
    while (CBaseObject* o = m.list->Top()) {
        m.list->Erase(o);
        o->Release();
    }
    // The current effect is cleared together with the list.
    m.current = nullptr;
}

void OnLostDevice() {
    Module& m = M();
    CCriticalSectionLock hold(m.lock);
    if (!m.list) return;
    // Walks the list in its own order, under the same lock as Create and Release.
    for (CBaseObject* o = m.list->Top(); o; o = m.list->Next(o)) static_cast<CShaderFx*>(o)->OnLostDevice();
}

void OnResetDevice() {
    Module& m = M();
    CCriticalSectionLock hold(m.lock);
    if (!m.list) return;
    for (CBaseObject* o = m.list->Top(); o; o = m.list->Next(o)) static_cast<CShaderFx*>(o)->OnResetDevice();
}

uint32_t GetCount() { return M().list ? M().list->GetCount() : 0; }

bool IsListed(const CShaderFx* effect) { return M().list && M().list->Contains(effect); }

void SetCurrent(CShaderFx* effect) { M().current = effect; }
CShaderFx* GetCurrent() { return M().current; }

uint32_t Begin(CShaderFx* effect) {
    CShaderFx* fx = Target(effect);
    uint32_t passes = 0;
    // No shader state is saved: the shaders are unbound at End.
    if (!fx || !fx->Begin(&passes, 0)) return 0;
    // The result is 0 for no effect or a failed Begin, so a pass loop over it runs zero times.
    return passes;
}

void End(CShaderFx* effect) {
    if (CShaderFx* fx = Target(effect)) fx->End();
    // The shaders are unbound even when there is no effect to end.
    if (plat::gpu::Device* d = Vela3D::GetDevice()) {
        d->SetVertexShader(nullptr);
        d->SetPixelShader(nullptr);
    }
}

void BeginPass(CShaderFx* effect, uint32_t pass) {
    if (CShaderFx* fx = Target(effect)) fx->BeginPass(pass);
}
void EndPass(CShaderFx* effect) {
    if (CShaderFx* fx = Target(effect)) fx->EndPass();
}
void CommitChanges(CShaderFx* effect) {
    if (CShaderFx* fx = Target(effect)) fx->CommitChanges();
}

namespace {
template <typename F>
void ByName(CShaderFx* effect, const char* name, F&& set) {
    plat::d3dx::Effect* e = EffectOf(effect);
    if (!e) return;
    const auto h = e->GetParameterByName(name);
    // A handle of 0 means the effect has no parameter by that name, and the value is dropped.
    if (h != 0) set(*e, h);
}
}  // namespace

void SetFloat(CShaderFx* effect, const char* name, float v) {
    ByName(effect, name, [&](plat::d3dx::Effect& e, auto h) { e.SetFloat(h, v); });
}
void SetFloatArray(CShaderFx* effect, const char* name, const float* v, uint32_t count) {
    ByName(effect, name, [&](plat::d3dx::Effect& e, auto h) { e.SetFloatArray(h, v, count); });
}
void SetInt(CShaderFx* effect, const char* name, int32_t v) {
    ByName(effect, name, [&](plat::d3dx::Effect& e, auto h) { e.SetInt(h, v); });
}
void SetBoolArray(CShaderFx* effect, const char* name, const bool* v, uint32_t count) {
    ByName(effect, name, [&](plat::d3dx::Effect& e, auto h) { e.SetBoolArray(h, v, count); });
}
void SetMatrix(CShaderFx* effect, const char* name, const plat::d3dx::Matrix* m) {
    ByName(effect, name, [&](plat::d3dx::Effect& e, auto h) { e.SetMatrix(h, m); });
}
void SetMatrixArray(CShaderFx* effect, const char* name, const plat::d3dx::Matrix* m, uint32_t count) {
    ByName(effect, name, [&](plat::d3dx::Effect& e, auto h) { e.SetMatrixArray(h, m, count); });
}
void SetVector(CShaderFx* effect, const char* name, const plat::d3dx::Vector4* v) {
    ByName(effect, name, [&](plat::d3dx::Effect& e, auto h) { e.SetVector(h, v); });
}
void SetVectorArray(CShaderFx* effect, const char* name, const plat::d3dx::Vector4* v, uint32_t count) {
    ByName(effect, name, [&](plat::d3dx::Effect& e, auto h) { e.SetVectorArray(h, v, count); });
}
void SetTexture(CShaderFx* effect, const char* name, CTexture* texture) {
    CShaderFx* fx = Target(effect);
    if (!fx) return;
    // The lookup goes through CShaderFx itself rather than the effect underneath, so the texture
    // is set through the wrapper.
    const auto h = fx->GetParameterByName(name);
    if (h != 0) fx->SetTexture(h, texture);
}

}  // namespace VelaShaderFx
