/*
 * Forwards the texture module's calls to one file-local ManagerModule of the texture manager. The
 * create calls run a lambda on the manager through the module. The queries return 0 or do nothing
 * when there is no manager or texture. The decode batch calls take the module's lock themselves.
 */
#include "engine/graphics/VelaTexture.h"

#include "engine/core/Vela3D.h"
#include "engine/graphics/CTextureManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaTexture {
namespace {
ManagerModule<CTextureManager> module;
}

bool Initialize() {
    // A new manager starts without the filter's half-texel offset, whatever an earlier one had.
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kTexture, OnLostDevice, OnResetDevice);
    // This is read before Initialize so that a call on a live manager is told apart and keeps that
    // manager's offset.
    const bool fresh = module.Get() == nullptr;
    const bool ok = module.Initialize();
    if (ok && fresh) Vela3D::SetTexelOffset(0.0f);
    return ok;
}
void Uninitialize() { module.Uninitialize(); }
void OnLostDevice() { module.OnLostDevice(); }
void OnResetDevice() { module.OnResetDevice(); }

CTexture* Create(uint32_t width, uint32_t height, uint32_t kind) {
    return module.Create([&](CTextureManager& m) { return m.Create(width, height, kind); });
}

CTexture* CreateFromFile(const char* fileName, uint32_t kind, uint32_t colorKey, CTextureManager::Decode decode) {
    return module.Create([&](CTextureManager& m) { return m.CreateFromFile(fileName, kind, colorKey, decode); });
}

CTexture* CreateFromLAG(const char* archive, const char* entry, uint32_t kind, CTextureManager::Decode decode) {
    return module.Create([&](CTextureManager& m) { return m.CreateFromLAG(archive, entry, kind, decode); });
}

void Release(CTexture* texture) { module.Release(texture); }

void AddRef(CTexture* texture) {
    // Takes no lock, unlike Release; the reference is added on the texture itself.
    if (texture) texture->AddRef();
}

void SetTexelOffset(float offset) {
    if (CTextureManager* m = module.Get()) m->SetTexelOffset(offset);
}

float GetTexelOffset() {
    const CTextureManager* m = module.Get();
    return m ? m->GetTexelOffset() : 0.0f;
}

float PixelToTexelU(CTexture* texture, float pixels) {
    return texture ? texture->PixelToTexelU(pixels) : 0.0f;
}
float PixelToTexelV(CTexture* texture, float pixels) {
    return texture ? texture->PixelToTexelV(pixels) : 0.0f;
}

void OpenDecodeBatch() {
    // The lock is taken here because these calls do not go through module.Create or Release, which
    // do their own locking; it is held over both the test and the call.
    CCriticalSectionLock hold(module.Lock());
    if (CTextureManager* m = module.Get()) m->OpenDecodeBatch();
}

void CloseDecodeBatch() {
    CCriticalSectionLock hold(module.Lock());
    if (CTextureManager* m = module.Get()) m->CloseDecodeBatch();
}

CTextureManager* GetManager() { return module.Get(); }

}  // namespace VelaTexture
