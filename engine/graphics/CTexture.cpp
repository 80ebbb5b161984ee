/*
 * Keeps a device texture and, for some kinds, a system-memory copy of it. A texture is made empty
 * in the managed pool, made as a render target in the default pool with a copy, copied from
 * another texture, or loaded from image bytes. A load may be put off: the bytes, or only the
 * header plus the file name, are kept and the sizes are read from the header. Realize, which the
 * accessors call first, runs BeginDecode, DecodeLevel and EndDecode; the manager can run these
 * steps in a batch. Lock, Fill and SaveToFile work on the system copy after DownloadRenderTarget,
 * and UpdateTexture pushes the copy back to the device.
 */
#include "engine/graphics/CTexture.h"

#include <cstdio>
#include <cstring>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"
#include "engine/core/VelaReport.h"
#include "engine/graphics/CLagFile.h"
#include "engine/graphics/CTextureManager.h"
#include "platform/d3dx/ImageFile.h"

using plat::gpu::Device;
using plat::gpu::DeviceSurface;
using plat::gpu::DeviceTexture;
using plat::gpu::Failed;
using plat::gpu::Result;

namespace {

// Nulls the pointer after releasing it, so calling it again, as the destructor does after
// ReleaseResources, does nothing.
template <class T>
void ReleaseResource(T** p) {
    if (*p) (*p)->Release();
    *p = nullptr;
}

// The file buffer of VelaFile::Load, freed on every path.
struct FileBuffer {
    void* data = nullptr;
    uint32_t size = 0;
    ~FileBuffer() {
        if (data) Vela::MemoryFree(data);
    }
};

// Puts a 16-bit pixel in both halves, so that one 32-bit store writes two pixels: 0xF800 becomes
// 0xF800F800.
uint32_t Repeat16(uint32_t v) { return v | v << 16; }

// The colour as written by Fill: one 32-bit word per pixel, or a 16-bit value twice; 0 for every
// format without a conversion.
uint32_t FillWord(uint32_t format, uint32_t c) {
    const uint32_t a = c >> 24, r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    switch (format) {
        case plat::gpu::kFmtA8R8G8B8:
        case plat::gpu::kFmtX8R8G8B8:
            return c;
        case plat::gpu::kFmtR5G6B5:
            // Opaque red 0xFFFF0000 gives r 255, which shifted right 3 is 31; placed at bit 11
            // that is 0xF800. Green and blue are 0, so the result is 0xF800F800.
            return Repeat16(r >> 3 << 11 | g >> 2 << 5 | b >> 3);
        case plat::gpu::kFmtX1R5G5B5:
        case plat::gpu::kFmtA1R5G5B5:
            // Alpha is cut to one bit: a value above 127 is opaque.
            return Repeat16((a > 127 ? 1u : 0u) << 15 | r >> 3 << 10 | g >> 3 << 5 | b >> 3);
        case plat::gpu::kFmtA4R4G4B4:
        case plat::gpu::kFmtX4R4G4B4:
            return Repeat16(a >> 4 << 12 | r >> 4 << 8 | g >> 4 << 4 | b >> 4);
        default:
            return 0;
    }
}

// What a waiting texture reads of its file at load: enough for the header of every image format the
// engine reads (a PNG's chunks before its pixels are small).
constexpr uint32_t kHeadBytes = 4096;

// caps starts zeroed, and TextureSize treats a limit of 0 as no limit.
uint32_t MaxTextureSide(bool width) {
    Vela3D::DeviceCaps caps{};
    Vela3D::GetDeviceCaps(&caps);
    return width ? caps.maxTextureWidth : caps.maxTextureHeight;
}

}  // namespace

// Rounds up to a power of two, then halves while the result is above a nonzero limit. For example,
// 300 with a limit of 256 goes to 512 and then to 256. A size of 0 gives 1, and the 0x80000000
// bound stops the shift from overflowing.
uint32_t CTexture::TextureSize(uint32_t size, uint32_t limit) {
    uint32_t p = 1;
    while (p < size && p < 0x80000000u) p <<= 1;
    while (limit && p > limit && p > 1) p >>= 1;
    return p;
}

CTexture::~CTexture() {
    // Unlock comes first, so a held lock is released before the texture that holds it.
    Unlock();
    ReleaseResources();
}

void CTexture::ReleaseResources() {
    Unlock();
    ReleaseResource(&texture_);
    ReleaseResource(&systemCopy_);
    // shrink_to_fit frees the memory of the kept image, not just its length.
    pendingImage_.clear();
    pendingImage_.shrink_to_fit();
    pendingFile_.clear();
    // After a release, no decode waits for the manager's batch.
    batched_ = false;
}

// Does nothing when no image is waiting, because BeginDecode returns false. Otherwise it decodes
// every level in the caller's thread, using the same three steps that a batch runs.
void CTexture::Realize() {
    Decoding d;
    if (!BeginDecode(&d)) return;
    for (size_t level = 0; level < d.levels.size(); ++level) DecodeLevel(&d, level);
    EndDecode(&d);
}

// While the manager has a batch open, decoding is left to the batch, and batched_ records whether
// a decode is still waiting.
void CTexture::DecodeSoon() {
    auto* manager = static_cast<CTextureManager*>(GetManager());
    if (manager && manager->DecodeBatchOpen()) {
        batched_ = IsDecodePending();
        return;
    }
    Realize();
}

bool CTexture::BeginDecode(Decoding* d) {
    batched_ = false;
    if (pendingImage_.empty()) return false;
    // Taken out first: a failed decode is not tried again on every draw.
    d->image = std::move(pendingImage_);
    pendingImage_.clear();
    // A non-empty file name means only the header was kept at load; the whole file is read now and
    // replaces those head bytes.
    const std::string file = std::move(pendingFile_);
    pendingFile_.clear();
    if (!file.empty()) {
        FileBuffer whole;
        if (!VelaFile::Load(file.c_str(), &whole.data, &whole.size)) {
            VelaLog::PrintRed("テクスチャの生成に失敗 [ %s ]", GetName());
            VelaLog::NewLine();
            return false;
        }
        const auto* p = static_cast<const uint8_t*>(whole.data);
        d->image.assign(p, p + whole.size);
    }
    // Any old texture is dropped, and the size and format are worked out again from the header
    // info taken at load time.
    ReleaseResource(&texture_);
    DescribeFromImage(pendingKind_);
    if (!MakeLevels(&d->levels)) {
        VelaLog::PrintRed("テクスチャの生成に失敗 [ %s ]", GetName());
        VelaLog::NewLine();
        return false;
    }
    // Every result starts as kOk, so a level whose DecodeLevel never ran counts as a success in
    // EndDecode.
    d->results.assign(d->levels.size(), plat::gpu::kOk);
    return true;
}

// Each level writes only its own slot in results, from the same whole image.
void CTexture::DecodeLevel(Decoding* d, size_t level) {
    d->results[level] = DecodeInto(d->levels[level], d->image.data(), static_cast<uint32_t>(d->image.size()),
                                   pendingColorKey_);
}

void CTexture::EndDecode(Decoding* d) {
    // Only the first failure is kept. Every level surface is released whether or not its decode
    // failed.
    Result failure = plat::gpu::kOk;
    for (size_t level = 0; level < d->levels.size(); ++level) {
        d->levels[level]->Release();
        if (Failed(d->results[level]) && !Failed(failure)) failure = d->results[level];
    }
    d->levels.clear();
    if (Failed(failure)) {
        VelaLog::PrintRed("画像の読み込みに失敗しました [ %s ]", GetErrorText(failure));
        VelaLog::NewLine();
        ReleaseResource(&texture_);
        VelaLog::PrintRed("テクスチャの生成に失敗 [ %s ]", GetName());
        VelaLog::NewLine();
        // Only invalid image data is reported as a damaged file; other failures are only logged.
        if (failure == plat::gpu::kErrXInvalidData)
            VelaReport::DamagedFile(GetName(), "its picture data cannot be decoded (damaged)");
        return;
    }
    // UpdateTexture returns false when there is no system copy, as for managed textures; its
    // answer is ignored here.
    UpdateTexture();
}

bool CTexture::MakeLevels(std::vector<DeviceSurface*>* levels) {
    levels->clear();
    // The texture is made from the current width_, height_, levels_ and format_. The loop then
    // collects every level the device made, each with a reference that the caller must release.
    if (!ReportCreate(MakeDeviceTexture(0, pool_, &texture_), "テクスチャの生成に失敗しました")) return false;
    for (uint32_t level = 0; level < texture_->GetLevelCount(); ++level) {
        DeviceSurface* surface = nullptr;
        const Result r = texture_->GetSurfaceLevel(level, &surface);
        if (Failed(r)) {
            VelaLog::PrintRed("サーフェイスの取得に失敗しました [ %s ]", GetErrorText(r));
            VelaLog::NewLine();
            // On failure, the surfaces taken so far are released and the texture is dropped, so
            // the caller has nothing to release.
            for (DeviceSurface* got : *levels) got->Release();
            levels->clear();
            ReleaseResource(&texture_);
            return false;
        }
        levels->push_back(surface);
    }
    return true;
}

Result CTexture::DecodeInto(DeviceSurface* level, const void* data, uint32_t size, uint32_t colorKey) {
    plat::gpu::SurfaceDesc desc;
    level->GetDesc(&desc);
    // DecodeInto stretches the image to the level's own size, taken from its description.
    return LoadSurfaceFromImageInMemory(level, data, size, desc.width, desc.height, colorKey);
}

// Records the requested size before rounding, so that PixelToTexelU and PixelToTexelV divide by
// it.
void CTexture::SetImage(uint32_t width, uint32_t height, uint32_t format) {
    imageInfo_ = plat::d3dx::ImageInfo{};
    imageInfo_.width = width;
    imageInfo_.height = height;
    imageInfo_.depth = 1;
    imageInfo_.mipLevels = 1;
    imageInfo_.format = static_cast<plat::gpu::Format>(format);
}

Result CTexture::MakeDeviceTexture(uint32_t usage, uint32_t pool, DeviceTexture** out) {
    Device* device = GetDevicePointer();
    // With no device, kErrInvalidCall is returned, so callers log it like any other failure.
    if (!device) return plat::gpu::kErrInvalidCall;
    return device->CreateTexture(width_, height_, levels_, usage, static_cast<plat::gpu::Format>(format_),
                                 static_cast<plat::gpu::Pool>(pool), out);
}

bool CTexture::ReportCreate(Result r, const char* what) {
    if (!Failed(r)) return true;
    VelaLog::PrintRed("%s [ %u x %u ] [ %s ]", what, width_, height_, GetErrorText(r));
    VelaLog::NewLine();
    return false;
}

bool CTexture::Create(uint32_t width, uint32_t height, uint32_t kind) {
    ReleaseResources();
    format_ = Vela3D::GetFormat(kind, 0);
    // Rounded to a power of two within the device's limits: 300 becomes 512, or 256 where the
    // limit is 256.
    width_ = TextureSize(width, MaxTextureSide(true));
    height_ = TextureSize(height, MaxTextureSide(false));
    levels_ = 1;
    usage_ = 0;
    pool_ = plat::gpu::kPoolManaged;
    deviceKind_ = kKindPlain;
    SetImage(width, height, format_);
    return ReportCreate(MakeDeviceTexture(0, pool_, &texture_), "テクスチャの生成に失敗しました");
}

// The sizes and level count are used as given, without rounding; the render-target usage bit alone
// decides the kind.
bool CTexture::CreateEx(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, uint32_t format,
                        uint32_t pool) {
    ReleaseResources();
    format_ = format;
    width_ = width;
    height_ = height;
    levels_ = levels;
    usage_ = usage;
    pool_ = pool;
    deviceKind_ = (usage & plat::gpu::kUsageRenderTarget) ? kKindRenderTarget : kKindPlain;
    SetImage(width, height, format);
    return ReportCreate(MakeDeviceTexture(usage, pool, &texture_), "テクスチャの生成に失敗しました");
}

bool CTexture::CreateRenderTarget(uint32_t width, uint32_t height, uint32_t kind) {
    ReleaseResources();
    format_ = Vela3D::GetFormat(kind, 0);
    width_ = TextureSize(width, MaxTextureSide(true));
    height_ = TextureSize(height, MaxTextureSide(false));
    levels_ = 1;
    usage_ = plat::gpu::kUsageRenderTarget;
    pool_ = plat::gpu::kPoolDefault;
    deviceKind_ = kKindRenderTarget;
    SetImage(width, height, format_);
    // The system copy is made first, so that Lock and SaveToFile have somewhere to download to. If
    // the second step fails, the copy stays until the next ReleaseResources.
    if (!ReportCreate(MakeDeviceTexture(0, plat::gpu::kPoolSystemMem, &systemCopy_),
                      "ベーステクスチャの生成に失敗しました")) {
        return false;
    }
    return ReportCreate(MakeDeviceTexture(usage_, pool_, &texture_), "テクスチャの生成に失敗しました");
}

bool CTexture::CreateFromTexture(CTexture* source) {
    if (!source || source == this) return false;
    // The source is decoded first, because its device texture must exist for the copy below.
    source->Realize();
    ReleaseResources();
    format_ = source->format_;
    width_ = source->width_;
    height_ = source->height_;
    imageInfo_ = source->imageInfo_;
    levels_ = 1;
    usage_ = 0;
    pool_ = plat::gpu::kPoolDefault;
    // Made with no usage, so after device loss it comes back as a plain texture from its copy.
    deviceKind_ = kKindPlain;
    if (!ReportCreate(MakeDeviceTexture(0, plat::gpu::kPoolSystemMem, &systemCopy_),
                      "ベーステクスチャの生成に失敗しました") ||
        !ReportCreate(MakeDeviceTexture(0, pool_, &texture_), "テクスチャの生成に失敗しました")) {
        return false;
    }
    Device* device = GetDevicePointer();
    DeviceSurface* from = nullptr;
    DeviceSurface* to = nullptr;
    Result r = plat::gpu::kErrInvalidCall;
    // r keeps kErrInvalidCall if the source has no texture or either surface cannot be taken.
    // GetRenderTargetData copies the source's level 0 into the new system copy.
    if (source->texture_ && !Failed(source->texture_->GetSurfaceLevel(0, &from)) &&
        !Failed(systemCopy_->GetSurfaceLevel(0, &to))) {
        r = device->GetRenderTargetData(from, to);
    }
    ReleaseResource(&from);
    ReleaseResource(&to);
    if (Failed(r)) {
        VelaLog::PrintRed("テクスチャのコピーに失敗しました [ %s ]", GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    // The copied pixels are then uploaded from the system copy into the new default-pool texture.
    return UpdateTexture();
}

bool CTexture::CreateFromFile(const char* fileName, uint32_t kind, uint32_t colorKey) {
    return LoadFromFile(fileName, kind, colorKey);
}

bool CTexture::CreateFromMemory(const void* data, uint32_t size, uint32_t kind, uint32_t colorKey) {
    return LoadFromMemory(data, size, kind, colorKey);
}

bool CTexture::CreateFromLAG(const char* archive, const char* entry, uint32_t kind) {
    ReleaseResources();
    CLagFile lag;
    // Load returns error text on failure and null on success.
    if (const char* error = lag.Load(archive, entry)) {
        VelaLog::PrintRed("ファイルの読み込みに失敗しました [ %s ]", error);
        VelaLog::NewLine();
        return false;
    }
    // Archive entries are always loaded with colour key 0.
    return LoadFromMemory(lag.GetData(), lag.GetDataSize(), kind, 0);
}

bool CTexture::LoadFromFile(const char* fileName, uint32_t kind, uint32_t colorKey) {
    ReleaseResources();
    if (decodeOnFirstUse_ && fileName) {
        // The header is enough until the first use; reading and unpacking the whole file is most of
        // what a waiting texture would cost. A file whose head does not tell its sizes (or that is no
        // longer than its head) is read whole below, as without waiting.
        std::vector<uint8_t> head(kHeadBytes);
        uint32_t got = 0;
        bool all = false;
        plat::d3dx::ImageInfo info;
        if (VelaFile::LoadHead(fileName, head.data(), kHeadBytes, &got, &all) && !all &&
            !plat::gpu::Failed(plat::d3dx::GetImageInfoFromFileInMemory(head.data(), got, &info))) {
            imageInfo_ = info;
            // The head bytes are kept with the file name, and BeginDecode reads the whole file
            // when the texture is first used.
            KeepForFirstUse(head.data(), got, kind, colorKey, fileName);
            return true;
        }
    }
    FileBuffer file;
    if (!fileName || !VelaFile::Load(fileName, &file.data, &file.size)) {
        VelaLog::PrintRed("ファイルがみつかりません");
        VelaLog::NewLine();
        return false;
    }
    plat::d3dx::ImageInfo info;
    // The header is probed only so the report can tell damaged picture data apart from a file that
    // is not a picture.
    const bool readable = !Failed(plat::d3dx::GetImageInfoFromFileInMemory(file.data, file.size, &info));
    const bool made = LoadFromMemory(file.data, file.size, kind, colorKey);
    if (!made) {
        VelaReport::DamagedFile(fileName, readable ? "its picture data cannot be decoded (damaged)"
                                                   : "not a picture this program reads, or its header is damaged");
    }
    return made;
}

bool CTexture::LoadFromMemory(const void* data, uint32_t size, uint32_t kind, uint32_t colorKey) {
    ReleaseResources();
    if (!GetImageInfoFromMemory(data, size)) {
        VelaLog::PrintRed("画像データの展開に失敗");
        VelaLog::NewLine();
        return false;
    }
    // Either flag keeps the bytes instead of decoding them. batched_ is set only for batch
    // decoding without first-use decoding. decodeInBatch_ holds for one load and is cleared after
    // it.
    if (decodeOnFirstUse_ || decodeInBatch_) {
        KeepForFirstUse(data, size, kind, colorKey, nullptr);
        batched_ = decodeInBatch_ && !decodeOnFirstUse_;
        decodeInBatch_ = false;
        return true;
    }
    if (!CreateFromImageInMemory(data, size, kind, colorKey)) {
        VelaLog::PrintRed("テクスチャの生成に失敗");
        VelaLog::NewLine();
        return false;
    }
    // A texture loaded this way is in the managed pool and has no system copy, so UpdateTexture
    // does nothing here and its answer is ignored.
    UpdateTexture();
    return true;
}

void CTexture::DescribeFromImage(uint32_t kind) {
    // The format comes from the kind together with the image's own format, and both sizes are
    // rounded as in Create.
    format_ = Vela3D::GetFormat(kind, imageInfo_.format);
    width_ = TextureSize(imageInfo_.width, MaxTextureSide(true));
    height_ = TextureSize(imageInfo_.height, MaxTextureSide(false));
    levels_ = 1;
    usage_ = 0;
    pool_ = plat::gpu::kPoolManaged;
    deviceKind_ = kKindPlain;
}

void CTexture::KeepForFirstUse(const void* bytes, uint32_t size, uint32_t kind, uint32_t colorKey,
                               const char* file) {
    // What CreateFromImageInMemory would make, without making it yet.
    DescribeFromImage(kind);
    const auto* p = static_cast<const uint8_t*>(bytes);
    // The bytes are copied, so the caller may free its buffer, such as a FileBuffer or the archive
    // data, as soon as this returns.
    pendingImage_.assign(p, p + size);
    pendingFile_ = file ? file : "";
    pendingKind_ = kind;
    pendingColorKey_ = colorKey;
}

bool CTexture::CreateFromImageInMemory(const void* data, uint32_t size, uint32_t kind, uint32_t colorKey) {
    ReleaseResource(&texture_);
    DescribeFromImage(kind);
    std::vector<DeviceSurface*> levels;
    if (!MakeLevels(&levels)) return false;
    Result failure = plat::gpu::kOk;
    for (DeviceSurface* level : levels) {
        if (!Failed(failure)) failure = DecodeInto(level, data, size, colorKey);
        level->Release();
    }
    if (Failed(failure)) {
        VelaLog::PrintRed("画像の読み込みに失敗しました [ %s ]", GetErrorText(failure));
        VelaLog::NewLine();
        ReleaseResource(&texture_);
        return false;
    }
    return true;
}

bool CTexture::Lock(const plat::gpu::Rect* rect, void** bits, uint32_t* pitch, uint32_t* width,
                    uint32_t* height, uint32_t* format) {
    // Decodes a waiting texture before locking it.
    Realize();
    // Without a device texture there is nothing to lock; the answer is whether a lock is still held
    // (a default-pool texture locked on its system copy when the device was lost).
    if (!texture_) return locked_ != 0;
    if (locked_) {
        VelaLog::PrintRed("テクスチャは既にロックされています");
        VelaLog::NewLine();
        return false;
    }
    // For render targets, this copies the current device contents into systemCopy_ first, so the
    // lock sees the latest pixels.
    DownloadRenderTarget();
    // Default-pool textures are locked through their system copy; managed textures lock texture_
    // itself.
    DeviceTexture* target = pool_ == plat::gpu::kPoolDefault ? systemCopy_ : texture_;
    plat::gpu::LockedRect locked;
    const Result r = target ? target->LockRect(0, &locked, rect, 0) : plat::gpu::kErrInvalidCall;
    if (Failed(r)) {
        VelaLog::PrintRed("テクスチャのロックに失敗しました [ %s ]", GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    locked_ = 1;
    lockedTexture_ = target;
    if (bits) *bits = locked.bits;
    if (pitch) *pitch = static_cast<uint32_t>(locked.pitch);
    // The size reported is that of rect, or of the whole texture after rounding, not of the image.
    if (width) *width = rect ? static_cast<uint32_t>(rect->right - rect->left) : width_;
    if (height) *height = rect ? static_cast<uint32_t>(rect->bottom - rect->top) : height_;
    if (format) *format = format_;
    return true;
}

void CTexture::Unlock() {
    if (!locked_) return;
    // lockedTexture_ may be the system copy, which stays after a lost device has dropped texture_.
    if (lockedTexture_) lockedTexture_->UnlockRect(0);
    lockedTexture_ = nullptr;
    locked_ = 0;
}

bool CTexture::Blit(const plat::gpu::Rect* destRect, CTexture* source, const plat::gpu::Rect* sourceRect,
                    bool inImagePixels) {
    // All three arguments are required; a null rectangle is refused rather than meaning the whole
    // texture.
    if (!destRect || !source || !sourceRect) return false;
    plat::gpu::Rect dest = *destRect, from = *sourceRect;
    if (inImagePixels) {
        // Coordinate x texture size / image size, each rectangle by its own texture.
        auto scale = [](plat::gpu::Rect* r, const CTexture* t) {
            const uint32_t iw = t->imageInfo_.width, ih = t->imageInfo_.height;
            if (iw == 0 || ih == 0) return false;
            // The product is taken in 64 bits so it cannot overflow. For an image 300 wide in a
            // texture 512 wide, x 150 gives 76800 / 300 = 256.
            auto sx = [&](int32_t v) { return static_cast<int32_t>(int64_t{v} * t->width_ / iw); };
            auto sy = [&](int32_t v) { return static_cast<int32_t>(int64_t{v} * t->height_ / ih); };
            *r = plat::gpu::Rect{sx(r->left), sy(r->top), sx(r->right), sy(r->bottom)};
            return true;
        };
        if (!scale(&dest, this) || !scale(&from, source)) return false;
    }
    Realize();
    source->Realize();
    Device* device = GetDevicePointer();
    if (!device || !texture_ || !source->texture_) return false;
    DeviceSurface* to = nullptr;
    DeviceSurface* src = nullptr;
    bool ok = false;
    if (!Failed(texture_->GetSurfaceLevel(0, &to)) && !Failed(source->texture_->GetSurfaceLevel(0, &src))) {
        // The filters are tried in this order, and the first that StretchRect accepts is used.
        for (plat::gpu::TextureFilter f :
             {plat::gpu::kTexfLinear, plat::gpu::kTexfPoint, plat::gpu::kTexfNone}) {
            if (!Failed(device->StretchRect(src, &from, to, &dest, f))) {
                ok = true;
                break;
            }
        }
    }
    ReleaseResource(&to);
    ReleaseResource(&src);
    return ok;
}

bool CTexture::DownloadRenderTarget() {
    // Only render-target textures that have both a device texture and a system copy are
    // downloaded.
    if (deviceKind_ != kKindRenderTarget || !texture_ || !systemCopy_) return false;
    Device* device = GetDevicePointer();
    DeviceSurface* from = nullptr;
    DeviceSurface* to = nullptr;
    Result r = texture_->GetSurfaceLevel(0, &from);
    if (!Failed(r)) r = systemCopy_->GetSurfaceLevel(0, &to);
    if (Failed(r)) {
        VelaLog::PrintRed("サーフェイスの取得に失敗 [%s]", GetErrorText(r));
    } else if (Failed(r = device->GetRenderTargetData(from, to))) {
        VelaLog::PrintRed("テクスチャのコピー処理に失敗 [%s]", GetErrorText(r));
    }
    ReleaseResource(&from);
    ReleaseResource(&to);
    return !Failed(r);
}

void CTexture::Fill(uint32_t color) {
    void* bits = nullptr;
    uint32_t pitch = 0, height = 0;
    if (!Lock(nullptr, &bits, &pitch, nullptr, &height, nullptr)) return;
    // Formats with no conversion are filled with zeros.
    const uint32_t word = FillWord(format_, color);
    auto* p = static_cast<uint8_t*>(bits);
    for (uint32_t y = 0; y < height; ++y, p += pitch) {
        // Each row is written as pitch / 4 words, so any row padding is written too; in 16-bit
        // formats each word covers two pixels.
        for (uint32_t x = 0; x < pitch / 4; ++x) std::memcpy(p + x * 4, &word, 4);
    }
    Unlock();
    // Pushes the filled copy to the device. For managed textures UpdateTexture returns false, and
    // the lock has already written texture_ directly.
    UpdateTexture();
}

bool CTexture::GetDC(plat::gdi::Context** dc) {
    if (!dc) return false;
    *dc = nullptr;
    DeviceSurface* base = nullptr;
    // The context is taken on the base surface, which is the system copy or a managed texture,
    // never a default-pool texture without a copy.
    GetBaseSurface(&base);
    if (!base) return false;
    const Result r = base->GetDC(dc);
    base->Release();
    return !Failed(r);
}

void CTexture::ReleaseDC(plat::gdi::Context* dc) {
    if (!dc) return;
    DeviceSurface* base = nullptr;
    GetBaseSurface(&base);
    if (!base) return;
    // The base surface is looked up again, and it must be the same one that GetDC used.
    base->ReleaseDC(dc);
    base->Release();
}

bool CTexture::UpdateTexture() {
    if (!texture_ || !systemCopy_) return false;
    Device* device = GetDevicePointer();
    // The whole of both textures is marked dirty, so UpdateTexture copies every pixel.
    systemCopy_->AddDirtyRect(nullptr);
    texture_->AddDirtyRect(nullptr);
    const Result r = device ? device->UpdateTexture(systemCopy_, texture_) : plat::gpu::kErrInvalidCall;
    if (Failed(r)) {
        VelaLog::PrintRed("UpdateTexture() に失敗しました [ %s ]", GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    return true;
}

void CTexture::GetTexture(DeviceTexture** texture) {
    if (!texture) return;
    Realize();
    *texture = texture_;
    if (texture_) texture_->AddRef();
}

void CTexture::GetBaseTexture(DeviceTexture** texture) {
    if (!texture) return;
    Realize();
    *texture = systemCopy_ ? systemCopy_ : pool_ == plat::gpu::kPoolManaged ? texture_ : nullptr;
    if (*texture) (*texture)->AddRef();
}

void CTexture::GetSurface(DeviceSurface** surface) {
    if (!surface) return;
    *surface = nullptr;
    Realize();
    // GetSurfaceLevel adds the reference that the caller receives.
    if (texture_) texture_->GetSurfaceLevel(0, surface);
}

void CTexture::GetBaseSurface(DeviceSurface** surface) {
    if (!surface) return;
    *surface = nullptr;
    DeviceTexture* base = nullptr;
    GetBaseTexture(&base);
    if (base) {
        base->GetSurfaceLevel(0, surface);
        base->Release();
    }
}

float CTexture::PixelToTexelU(float x) {
    if (imageInfo_.width == 0) return 0.0f;
    // Divides by the image width, not the texture width: for an image 300 wide, x 150 gives 0.5.
    return static_cast<float>(static_cast<double>(x) / imageInfo_.width);
}

float CTexture::PixelToTexelV(float y) {
    if (imageInfo_.height == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(y) / imageInfo_.height);
}

bool CTexture::SaveToFile(const char* fileName, uint32_t fileFormat) {
    Realize();
    if (!texture_) return false;
    // Render-target contents are downloaded first, and the file is written from systemCopy_.
    DownloadRenderTarget();
    const Result r = plat::d3dx::SaveTextureToFile(
        fileName, static_cast<plat::d3dx::ImageFileFormat>(fileFormat), systemCopy_, nullptr);
    if (Failed(r)) {
        VelaLog::PrintRed("テクスチャの保存に失敗しました [ %s ] [ %s ]", fileName ? fileName : "",
                          GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    return true;
}

bool CTexture::SetRenderTarget() {
    Device* device = GetDevicePointer();
    DeviceSurface* surface = nullptr;
    GetSurface(&surface);
    if (!device || !surface) return false;
    // The surface is bound to render target slot 0, and the local reference is dropped afterwards.
    const Result r = device->SetRenderTarget(0, surface);
    surface->Release();
    return !Failed(r);
}

void CTexture::OnLostDevice() {
    // Managed and system-memory textures outlive device loss, so only default-pool ones are
    // dropped.
    if (pool_ != plat::gpu::kPoolDefault) return;
    // A lock of the device texture itself cannot outlive it.
    if (locked_ && lockedTexture_ == texture_) Unlock();
    ReleaseResource(&texture_);
}

void CTexture::OnResetDevice() {
    // Nothing for managed and system-memory textures, a texture never made, or one already rebuilt.
    if (pool_ != plat::gpu::kPoolDefault || texture_ || width_ == 0 || height_ == 0) return;
    const uint32_t usage =
        deviceKind_ == kKindRenderTarget ? (usage_ | plat::gpu::kUsageRenderTarget) : usage_;
    const Result r = MakeDeviceTexture(usage, pool_, &texture_);
    if (Failed(r)) {
        VelaLog::PrintRed("テクスチャの生成に失敗しました [ %s ]", GetErrorText(r));
        VelaLog::NewLine();
        return;
    }
    // Only plain textures with a copy, such as those from CreateFromTexture, are refilled from it;
    // render targets come back with no contents restored.
    if (deviceKind_ == kKindPlain && systemCopy_) UpdateTexture();
}
