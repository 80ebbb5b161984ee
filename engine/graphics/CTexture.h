// The engine's device texture (one level): made empty, as a render target, from an image file or an
// image in memory, or as a copy of another texture. Images are stretched over a power-of-two texture
// and addressed in texel coordinates relative to the image's own size. Default-pool textures keep a
// system-memory copy from which they come back after device loss. Made only by CTextureManager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/CBaseImage.h"
#include "platform/gdi/GdiContext.h"
#include "platform/gpu/DeviceSurface.h"
#include "platform/gpu/DeviceTexture.h"

class CTexture : public CBaseImage {
  public:
    // How the device texture is made again after device loss.
    static constexpr uint32_t kKindRenderTarget = 0;
    static constexpr uint32_t kKindPlain = 2;

    using CBaseImage::CBaseImage;

    // Level 0 as render target 0; whether the device accepted it.
    bool SetRenderTarget() override;
    bool SetDepthStencil() override { return false; }

    // Managed texture in the format of the kind, power-of-two sized; the image size is the size asked.
    virtual bool Create(uint32_t width, uint32_t height, uint32_t kind);
    // Exactly as asked (sizes not rounded); a render target when `usage` has the render-target bit.
    virtual bool CreateEx(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, uint32_t format,
                          uint32_t pool);
    // Default-pool render target with a system-memory copy for reading it back.
    virtual bool CreateRenderTarget(uint32_t width, uint32_t height, uint32_t kind);
    // A default-pool copy of a render-target texture, with a system-memory copy that restores it after
    // device loss.
    virtual bool CreateFromTexture(CTexture* source);
    // The image file found through the pack file system (or in memory), with the colour key
    // (0xAARRGGBB, 0 = none): a managed texture in the format of the kind (kind 0 keeps the image's).
    virtual bool CreateFromFile(const char* fileName, uint32_t kind, uint32_t colorKey);
    virtual bool CreateFromMemory(const void* data, uint32_t size, uint32_t kind, uint32_t colorKey);
    // The named entry of a LAG image archive (found through the pack file system), colour key 0.
    virtual bool CreateFromLAG(const char* archive, const char* entry, uint32_t kind);
    virtual bool LoadFromFile(const char* fileName, uint32_t kind, uint32_t colorKey);
    virtual bool LoadFromMemory(const void* data, uint32_t size, uint32_t kind, uint32_t colorKey);
    virtual bool CreateFromImageInMemory(const void* data, uint32_t size, uint32_t kind, uint32_t colorKey);
    // From the next load on, an image is only checked until the device texture is first asked for:
    // drawn, locked, blitted or read. Sizes and format are known at once. A file is then read only as
    // far as its header (and read whole at the first use); an image in memory is kept. For pictures of
    // which a run uses few (a font's glyph sheets, the sheets of menus).
    void DecodeOnFirstUse() { decodeOnFirstUse_ = true; }
    // Whether the image still waits to be decoded.
    bool IsDecodePending() const { return !pendingImage_.empty(); }
    // Decodes a waiting image now, as its first use would (a bad body is logged and leaves no device
    // texture); nothing when none waits.
    void DecodeNow() { Realize(); }
    // As DecodeNow, but while the manager has a decode batch open the image is decoded with the
    // batch's when it closes (CTextureManager::OpenDecodeBatch).
    void DecodeSoon();

    // Locks level 0 (of the system-memory copy for default-pool textures, after reading a render
    // target back) over `rect` (null = whole). Every output is optional. False when the device
    // refuses and when the texture is already locked: a second lock never reports success with its
    // outputs left unfilled. Without a device texture nothing is locked and the answer is whether a
    // lock is still held.
    virtual bool Lock(const plat::gpu::Rect* rect, void** bits, uint32_t* pitch, uint32_t* width,
                      uint32_t* height, uint32_t* format);
    // Does not upload: a caller that changed a default-pool texture calls UpdateTexture.
    virtual void Unlock();
    // Stretches `sourceRect` of `source` onto `destRect` of this texture (both required; with
    // `inImagePixels` given in image pixels and scaled to each texture's own size first), with linear
    // filtering, then point, then none.
    virtual bool Blit(const plat::gpu::Rect* destRect, CTexture* source, const plat::gpu::Rect* sourceRect,
                      bool inImagePixels);
    // Reads a render target back into its system-memory copy; false for every other texture.
    virtual bool DownloadRenderTarget();
    // Fills the whole texture with the colour (A8R8G8B8) converted to its format, then uploads.
    virtual void Fill(uint32_t color);
    // A GDI drawing context over the base surface (see GetBaseSurface), holding it until ReleaseDC;
    // false (and null) when there is no base surface or the device refuses the context. Drawing into
    // a default-pool texture's system-memory copy reaches the device texture at UpdateTexture.
    virtual bool GetDC(plat::gdi::Context** dc);
    // Gives the context back to the base surface; what was drawn is then in it. Null is ignored.
    virtual void ReleaseDC(plat::gdi::Context* dc);
    // Copies the system-memory copy into the device texture; false when there is nothing to copy or
    // the device refuses.
    virtual bool UpdateTexture();
    // Each with a reference added; null when absent. The base texture is the system-memory copy, or the
    // device texture of a texture that has none.
    virtual void GetSurface(plat::gpu::DeviceSurface** surface);
    virtual void GetBaseSurface(plat::gpu::DeviceSurface** surface);
    virtual void GetTexture(plat::gpu::DeviceTexture** texture);
    virtual void GetBaseTexture(plat::gpu::DeviceTexture** texture);
    // Image pixels to texel coordinates: x / image width, y / image height (0 for an image of size 0).
    virtual float PixelToTexelU(float x);
    virtual float PixelToTexelV(float y);
    // Writes the system-memory copy, after reading a render target back into it, to the file in the
    // image file format (plat::d3dx::ImageFileFormat; PNG is the one written). False without a device
    // texture (a default-pool texture while the device is lost); false and logged when there is no
    // system-memory copy (only render targets and copies of textures have one) or the file cannot be
    // written in that format.
    virtual bool SaveToFile(const char* fileName, uint32_t fileFormat);

    void OnLostDevice() override;
    void OnResetDevice() override;

    uint32_t GetDeviceKind() const { return deviceKind_; }
    uint32_t GetPool() const { return pool_; }

    // The power-of-two size for an image side, halved while above the device's limit.
    static uint32_t TextureSize(uint32_t size, uint32_t limit);

  protected:
    ~CTexture() override;

  private:
    friend class CTextureManager;
    // A waiting image's decoding in three steps, so that a batch runs the middle one for many textures
    // at once on several threads: BeginDecode on the loading thread (the file read whole, the device
    // texture and its levels made), DecodeLevel on any thread (one level's pixels; touches nothing
    // but that level and the kept image), EndDecode on the loading thread again.
    struct Decoding {
        std::vector<uint8_t> image;
        std::vector<plat::gpu::DeviceSurface*> levels;  // one reference each until EndDecode
        std::vector<plat::gpu::Result> results;
    };
    bool BeginDecode(Decoding* d);
    void DecodeLevel(Decoding* d, size_t level);
    void EndDecode(Decoding* d);
    // The device texture for the described image and one reference to each of its levels; false
    // (logged, no device texture) when either cannot be made.
    bool MakeLevels(std::vector<plat::gpu::DeviceSurface*>* levels);
    plat::gpu::Result DecodeInto(plat::gpu::DeviceSurface* level, const void* data, uint32_t size,
                                 uint32_t colorKey);

    plat::gpu::Result MakeDeviceTexture(uint32_t usage, uint32_t pool, plat::gpu::DeviceTexture** out);
    bool ReportCreate(plat::gpu::Result r, const char* what);
    void SetImage(uint32_t width, uint32_t height, uint32_t format);
    void ReleaseResources();
    // Decodes a kept image into its device texture; a failure is logged once and leaves no texture.
    void Realize();

    uint32_t deviceKind_ = kKindPlain;
    plat::gpu::DeviceTexture* texture_ = nullptr;     // null while a default-pool texture is lost
    plat::gpu::DeviceTexture* systemCopy_ = nullptr;  // default-pool textures that can be restored
    uint32_t pool_ = plat::gpu::kPoolManaged;
    uint32_t levels_ = 1;
    uint32_t usage_ = 0;
    plat::gpu::DeviceTexture* lockedTexture_ = nullptr;
    bool decodeOnFirstUse_ = false;
    bool decodeInBatch_ = false;  // the next load keeps its image for the manager's open batch
    bool batched_ = false;        // the open batch decodes the waiting image
    // The format, sizes and kind of a plain texture made from the image `imageInfo_` describes.
    void DescribeFromImage(uint32_t kind);
    // Sets the sizes and format the decode will give and keeps `bytes` (the image, or the head of
    // `file` when that is read again at the first use).
    void KeepForFirstUse(const void* bytes, uint32_t size, uint32_t kind, uint32_t colorKey, const char* file);

    std::vector<uint8_t> pendingImage_;  // the image (or the head of pendingFile_), while its decoding waits
    std::string pendingFile_;            // the file to read whole at the first use; empty when kept whole
    uint32_t pendingKind_ = 0;
    uint32_t pendingColorKey_ = 0;
};
