// Makes and lists the engine's textures, shares textures of image files by the name they were found
// under, and keeps the texel offset that the sprite drawers read (0.5 while filtering is on).
#pragma once

#include <cstdint>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CDeviceObjectManager.h"
#include "engine/graphics/CTexture.h"

class CTextureManager : public CDeviceObjectManager {
  public:
    using CDeviceObjectManager::CDeviceObjectManager;

    // Each returns a texture with one reference for the caller, or null; a texture that failed to be
    // made leaves nothing behind in the list.
    // "OFFSCREEN [WxH] FORMAT".
    virtual CTexture* Create(uint32_t width, uint32_t height, uint32_t kind);
    // "OFFSCREEN_EX [WxH] FORMAT".
    virtual CTexture* CreateEx(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                               uint32_t format, uint32_t pool);
    // "RENDER_TARGET [WxH] FORMAT".
    virtual CTexture* CreateRenderTarget(uint32_t width, uint32_t height, uint32_t kind);
    // "RENDER_TARGET [WxH] FORMAT" with the source's texture size and format.
    virtual CTexture* CreateFromTexture(CTexture* source);
    // Null when the file cannot be found. A texture already loaded under the same resolved path
    // (compared without regard to case) is returned with a reference added, whatever kind and colour
    // key were asked; otherwise the image is loaded and named by that path.
    // With kOnFirstUse a newly loaded image is decoded when the texture is first drawn or locked
    // (CTexture::DecodeOnFirstUse). Eager wins: kAtOnce on a shared texture whose image still waits
    // decodes it now.
    enum class Decode { kAtOnce, kOnFirstUse };
    virtual CTexture* CreateFromFile(const char* fileName, uint32_t kind, uint32_t colorKey,
                                     Decode decode = Decode::kAtOnce);
    // Null when the archive cannot be found. Shared like file textures under the key
    // "<resolved archive path>[<entry>]".
    virtual CTexture* CreateFromLAG(const char* archive, const char* entry, uint32_t kind,
                                    Decode decode = Decode::kAtOnce);
    // Never shared; no name.
    virtual CTexture* CreateFromMemory(const void* data, uint32_t size, uint32_t kind, uint32_t colorKey);

    // A scene's pictures decoded together: while a batch is open, files and archive entries loaded
    // with kAtOnce (and shared textures still waiting that are asked for at once, and DecodeSoon)
    // keep their images, checked as far as their headers; when the outermost batch closes they are
    // all decoded, spread over the threads the device draws with, largest first. A texture drawn,
    // locked or read before that decodes then, as a waiting one does. Batches nest; a bad body is
    // logged when the batch closes and leaves no device texture.
    void OpenDecodeBatch() { ++batchDepth_; }
    void CloseDecodeBatch();
    bool DecodeBatchOpen() const { return batchDepth_ > 0; }

    // The first listed texture of that name (without regard to case), no reference added.
    CTexture* Find(const char* name) const;

    // The offset itself is the device module's, which the filter switch sets.
    void SetTexelOffset(float offset) { Vela3D::SetTexelOffset(offset); }
    float GetTexelOffset() const { return Vela3D::GetTexelOffset(); }

  private:
    int batchDepth_ = 0;
};
