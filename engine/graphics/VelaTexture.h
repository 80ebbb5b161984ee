// The texture module: plain functions over the one texture manager. Create and release functions and
// the device-loss hooks take the module lock; the others take none and ignore a null texture.
#pragma once

#include <cstdint>

#include "engine/graphics/CTextureManager.h"

namespace VelaTexture {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager; nothing when it is absent.
void Uninitialize();
void OnLostDevice();
void OnResetDevice();
// An empty managed texture, or null (also without a manager).
CTexture* Create(uint32_t width, uint32_t height, uint32_t kind);
// The texture of an image file, shared by the path it is found under; null when it cannot be made.
// With `decode` kOnFirstUse a new texture keeps the file and decodes it when first drawn or locked.
CTexture* CreateFromFile(const char* fileName, uint32_t kind, uint32_t colorKey,
                         CTextureManager::Decode decode = CTextureManager::Decode::kAtOnce);
// The texture of a LAG archive's entry, shared by "<resolved archive path>[<entry>]"; null when it
// cannot be made.
CTexture* CreateFromLAG(const char* archive, const char* entry, uint32_t kind,
                        CTextureManager::Decode decode = CTextureManager::Decode::kAtOnce);
// Drops one reference under the lock; null is ignored.
void Release(CTexture* texture);
// Adds a reference; null is ignored.
void AddRef(CTexture* texture);
// The manager's texel offset (0 without a manager).
void SetTexelOffset(float offset);
float GetTexelOffset();
// Image pixels to texel coordinates; 0 for a null texture.
float PixelToTexelU(CTexture* texture, float pixels);
float PixelToTexelV(CTexture* texture, float pixels);
// The manager's decode batch (CTextureManager::OpenDecodeBatch), under the lock; nothing without a
// manager. DecodeBatch opens one for its scope: a scene's loader holds one while it loads, so its
// pictures are decoded together on several threads before its first frame is drawn.
void OpenDecodeBatch();
void CloseDecodeBatch();
class DecodeBatch {
  public:
    DecodeBatch() { OpenDecodeBatch(); }
    ~DecodeBatch() { CloseDecodeBatch(); }
    DecodeBatch(const DecodeBatch&) = delete;
    DecodeBatch& operator=(const DecodeBatch&) = delete;
};
// The manager (null while absent); other modules create through it under Lock.
CTextureManager* GetManager();

}  // namespace VelaTexture
