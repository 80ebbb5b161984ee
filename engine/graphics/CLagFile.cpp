/*
 * Pulls one named image out of a lag archive and keeps it as 32-bit pixels behind a DDS header.
 * FindEntry checks the archive's magic and walks the entries in order, each a fixed header
 * followed by its stored bytes; Load runs it once to learn the size and once to read,
 * LZSS-decoding packed entries. ConvertPixels then turns the entry's layout into four bytes per
 * pixel. CopyRect and Copy write the image into 32-bit or dithered 16-bit surfaces, and Free drops
 * it.
 */
#include "engine/graphics/CLagFile.h"

#include <cstring>
#include <string>

#include "engine/core/Vela.h"
#include "engine/core/VelaFile.h"
#include "engine/core/VelaLzss.h"
#include "platform/gpu/GpuTypes.h"
#include "platform/win/TextCodec.h"

namespace {

constexpr const char* kCannotLoad = "Can't Load LAG File";

// Converted to Shift-JIS once, on first use; the static string keeps the returned pointer valid
// for the rest of the program.
const char* OutOfMemoryText() {
    static const std::string text =
        plat::text::Utf8ToSjis("メモリ確保に失敗 空きメモリが不足している可能性があります");
    return text.c_str();
}

// 4×4 offset tables for ordered dithering, indexed by the low two bits of y and x in Dither16 and
// Dither8.
constexpr uint8_t kM16[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {2, 10, 0, 8}, {14, 6, 12, 4}};
constexpr uint8_t kM8[4][4] = {{0, 4, 1, 5}, {6, 2, 7, 3}, {1, 5, 0, 4}, {7, 3, 6, 2}};

// Little-endian reads and writes. The top byte is widened before its 24-bit shift so that it never
// lands in int's sign bit.
uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// Lower-cases only ASCII A-Z, so Shift-JIS bytes pass unchanged.
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The stored name is read within its 16 bytes, whether or not it carries its NUL.
bool SameEntryName(const uint8_t* stored, const char* wanted) {
    for (uint32_t i = 0; i < CLagFile::kNameSize; ++i) {
        const char s = static_cast<char>(stored[i]);
        const char w = wanted[i];
        if (Fold(s) != Fold(w)) return false;
        if (s == '\0') return true;
    }
    // Sixteen characters without a NUL: the name asked for must end there too.
    return wanted[CLagFile::kNameSize] == '\0';
}

// Bytes per pixel of formats 0-7, 0 above.
uint32_t PixelBytes(uint32_t format) {
    static constexpr uint32_t kBytes[4] = {2, 4, 8, 16};
    // Formats 4-7 reuse the sizes of 0-3 through the low two bits: four channels of 4, 8 or 16
    // bits, or four floats.
    return format <= 7 ? kBytes[format & 3] : 0;
}

// A channel's maximum for the integer layouts (0 for floats).
uint32_t ChannelMax(uint32_t layout) {
    static constexpr uint32_t kMax[4] = {15, 255, 65535, 0};
    return kMax[layout];
}

// One channel of a pixel as stored; `layout` is the format's low two bits.
uint32_t ReadInt(const uint8_t* pixel, uint32_t layout, uint32_t channel) {
    switch (layout) {
        case 0: {
            const uint32_t v = pixel[0] | pixel[1] << 8;
            // Channel 0 sits in the top nibble: for v = 0x1234, channel 1 gives (v >> 8) & 0xF =
            // 2.
            return (v >> (12 - 4 * channel)) & 0xF;
        }
        case 1:
            return pixel[channel];
        default:
            return pixel[2 * channel] | pixel[2 * channel + 1] << 8;
    }
}

float ReadFloat(const uint8_t* pixel, uint32_t channel) {
    float f;
    std::memcpy(&f, pixel + 4 * channel, 4);
    return f;
}

// A float channel as an integer of the maximum, truncated toward zero. Values outside 0.0-1.0 (and
// NaN) would overflow the integer: they are held to its range.
uint32_t FloatToInt(float f, uint32_t max) {
    // For max 255, 0.5 scales to 127.5 and truncates to 127; NaN fails the first test and gives 0.
    const float scaled = f * static_cast<float>(max);
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= static_cast<float>(max)) return max;
    return static_cast<uint32_t>(scaled);
}

// Closes the archive on every return from FindEntry, the early ones included.
struct FileCloser {
    FileRecord* record;
    ~FileCloser() { VelaFile::FileClose(record); }
};

}  // namespace

CLagFile::~CLagFile() { Free(); }

uint32_t CLagFile::Dither8(uint32_t value, uint32_t x, uint32_t y) const {
    // The value is scaled down before the offset is added, so the sum stays within 8 bits: 255
    // gives (255 * 249) >> 8 = 248, and adding the largest offset, 7, gives 255.
    return kM8[y & 3][x & 3] + ((value * 249) >> 8);
}

uint32_t CLagFile::Dither16(uint32_t value, uint32_t x, uint32_t y) const {
    // As Dither8, with the larger table: 255 gives (255 * 242) >> 8 = 241, and adding the largest
    // offset, 14, gives 255.
    return kM16[y & 3][x & 3] + ((value * 242) >> 8);
}

uint32_t CLagFile::GetImageSize(uint32_t width, uint32_t height, uint32_t format) const {
    // Computed in 64 bits. 65535 × 65535 × 16 bytes exceeds 32 bits and gives 0, as does a format
    // above 7.
    const uint64_t size = uint64_t{width} * height * PixelBytes(format);
    return size > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(size);
}

void CLagFile::ConvertPixels(uint32_t width, uint32_t height, uint32_t sourceFormat, const void* source,
                             uint32_t targetFormat, void* target) const {
    if (sourceFormat > 7 || targetFormat > 7 || !source || !target) return;
    const uint64_t count = uint64_t{width} * height;
    const uint32_t from = sourceFormat & 3, to = targetFormat & 3;
    const uint32_t fromBytes = PixelBytes(from), toBytes = PixelBytes(to);
    const auto* in = static_cast<const uint8_t*>(source);
    auto* out = static_cast<uint8_t*>(target);
    // Formats that differ only above the low two bits share a layout, so their bytes are copied as
    // they are.
    if (from == to) {
        std::memcpy(out, in, count * fromBytes);
        return;
    }
    static constexpr float kInverse[3] = {1.0f / 15.0f, 1.0f / 255.0f, 1.0f / 65535.0f};
    for (uint64_t i = 0; i < count; ++i, in += fromBytes, out += toBytes) {
        uint32_t packed16 = 0;
        for (uint32_t c = 0; c < 4; ++c) {
            if (to == 3) {
                // To float, an integer channel is divided by its maximum, so 255 in 8 bits becomes
                // 1.0.
                const float f = from == 3 ? ReadFloat(in, c) : static_cast<float>(ReadInt(in, from, c)) * kInverse[from];
                std::memcpy(out + 4 * c, &f, 4);
                continue;
            }
            const uint32_t max = ChannelMax(to);
            const uint32_t v = from == 3 ? FloatToInt(ReadFloat(in, c), max)
                                         : static_cast<uint32_t>(uint64_t{ReadInt(in, from, c)} * max / ChannelMax(from));
            if (to == 0) {
                // Packs the way ReadInt reads: channel 0 in bits 12-15 and channel 3 in bits 0-3.
                packed16 |= v << (12 - 4 * c);
            } else if (to == 1) {
                out[c] = static_cast<uint8_t>(v);
            } else {
                Put16(out + 2 * c, v);
            }
        }
        if (to == 0) Put16(out, packed16);
    }
}

bool CLagFile::LzssDecode(const void* packed, uint32_t packedSize, void* out, uint32_t imageSize) const {
    const uint32_t written =
        VelaLzss::DecodeStream(static_cast<const uint8_t*>(packed), packedSize, static_cast<uint8_t*>(out), imageSize);
    // A stream that yields too few bytes has its tail zero-filled, so the output is always a full
    // image and the call always returns true.
    if (written < imageSize) std::memset(static_cast<uint8_t*>(out) + written, 0, imageSize - written);
    return true;
}

uint32_t CLagFile::FindEntry(const char* archive, const char* entry, uint32_t* width, uint32_t* height,
                             void* data, uint32_t* format) const {
    // Gives the entry's image size in its stored format, or 0 when the archive, its magic or the
    // entry cannot be read. With data null, only the size and description come back.
    if (!archive || !entry) return 0;
    FileCloser file{VelaFile::FileOpen(archive, true)};
    if (!file.record) return 0;
    uint8_t head[kHeadSize];
    if (VelaFile::FileRead(file.record, kHeadSize, head) != kHeadSize) return 0;
    if (Fold(static_cast<char>(head[0])) != 'l' || Fold(static_cast<char>(head[1])) != 'a' ||
        Fold(static_cast<char>(head[2])) != 'g' || head[3] != 0) {
        return 0;
    }
    const uint64_t fileSize = VelaFile::FileGetSize(file.record);
    uint64_t offset = kHeadSize;
    uint8_t header[kEntryHeaderSize];
    while (VelaFile::FileRead(file.record, kEntryHeaderSize, header) == kEntryHeaderSize) {
        offset += kEntryHeaderSize;
        // An entry header holds the name first, then the width, height and format at bytes 16, 20
        // and 24, and the stored byte count at 28.
        const uint32_t stored = U32(header + 28);
        if (!SameEntryName(header, entry)) {
            // An entry whose data runs past the end ends the search: there is no next header.
            offset += stored;
            if (offset > fileSize || !VelaFile::FileSeek(file.record, static_cast<int32_t>(stored), VelaFile::kSeekCurrent))
                return 0;
            continue;
        }
        const uint32_t w = U32(header + 16), h = U32(header + 20), f = U32(header + 24);
        // Sides beyond the DDS header's 16 bits and sizes beyond 32 bits cannot be described, and
        // data that is not all in the file cannot be read: the entry is unreadable.
        if (w > kMaxSide || h > kMaxSide) return 0;
        const uint32_t size = GetImageSize(w, h, f);
        // The 32-bit check covers the DDS block Load will allocate, so Load's uint32 sum cannot
        // wrap.
        if (size == 0 || uint64_t{w} * h * 4 + kDdsHeaderSize > 0xFFFFFFFFu) return 0;
        if (offset + stored > fileSize) return 0;
        if (IsCompressed(f)) {
            // A stream that runs out early leaves the rest of the image zero; only an image no
            // real archive holds is refused, so that a few bytes cannot claim gigabytes.
            if (size > kMaxPackedImageBytes) return 0;
        } else if (stored < size) {
            // Reading the image size would run into the next entries.
            return 0;
        }
        if (width) *width = w;
        if (height) *height = h;
        if (format) *format = f;
        // The sizing pass stops here, with the entry's bytes left unread.
        if (!data) return size;
        if (!IsCompressed(f)) return VelaFile::FileRead(file.record, size, data) == size ? size : 0;
        void* packed = Vela::MemoryAlloc(stored);
        if (!packed) return 0;
        const bool read = VelaFile::FileRead(file.record, stored, packed) == stored;
        // The packed bytes are read whole into a temporary buffer and decoded straight into data.
        if (read) LzssDecode(packed, stored, data, size);
        Vela::MemoryFree(packed);
        return read ? size : 0;
    }
    return 0;
}

const char* CLagFile::Load(const char* archive, const char* entry) {
    // A second load would otherwise leave the first image behind.
    Free();
    char name[kNameSize + 1] = {};
    if (entry) {
        for (uint32_t i = 0; i < kNameSize && entry[i]; ++i) name[i] = Fold(entry[i]);
        // A longer name can match no entry.
        if (std::strlen(entry) > kNameSize) return kCannotLoad;
    }
    uint32_t w = 0, h = 0, f = 0;
    // A null entry reaches FindEntry as null, which gives 0 and so the cannot-load text. This
    // first pass only sizes the image; the second pass reads it and must agree.
    const uint32_t size = FindEntry(archive, entry ? name : nullptr, &w, &h, nullptr, &f);
    if (size == 0) return kCannotLoad;
    void* raw = Vela::MemoryAlloc(size);
    if (!raw) return OutOfMemoryText();
    if (FindEntry(archive, name, &w, &h, raw, &f) != size) {
        Vela::MemoryFree(raw);
        return kCannotLoad;
    }
    const uint32_t bytes = w * h * 4 + kDdsHeaderSize;
    auto* dds = static_cast<uint8_t*>(Vela::MemoryAlloc(bytes));
    if (!dds) {
        Vela::MemoryFree(raw);
        return OutOfMemoryText();
    }
    // The header gives the height and width in 16 bits each, and a 32-bit pixel whose masks put
    // blue in byte 0, green in 1, red in 2 and alpha in 3, the order CopyRect reads.
    std::memcpy(dds, "DDS ", 4);
    Put32(dds + 4, 124);
    Put32(dds + 8, 0x1007);
    Put32(dds + 12, h & 0xFFFF);
    Put32(dds + 16, w & 0xFFFF);
    Put32(dds + 76, 32);
    Put32(dds + 80, 0x41);
    Put32(dds + 88, 32);
    Put32(dds + 92, 0x00FF0000);
    Put32(dds + 96, 0x0000FF00);
    Put32(dds + 100, 0x000000FF);
    Put32(dds + 104, 0xFF000000);
    // Target layout 1 is four bytes per pixel; the channels keep their stored order.
    ConvertPixels(w, h, f, raw, 1, dds + kDdsHeaderSize);
    Vela::MemoryFree(raw);
    // image_ points at the header, so GetDataAndPitch hands out the whole DDS block, while Pixels
    // skips to the first pixel.
    image_ = dds;
    width_ = w;
    height_ = h;
    pitch_ = w * 4;
    return nullptr;
}

void CLagFile::Free() {
    // Leaves the object empty, so a repeated call does nothing more.
    if (image_) Vela::MemoryFree(image_);
    image_ = nullptr;
    width_ = height_ = pitch_ = 0;
}

void CLagFile::GetDataAndPitch(const void** data, uint32_t* pitch) const {
    if (data) *data = image_;
    if (pitch) *pitch = pitch_;
}

void CLagFile::GetSize(uint32_t* width, uint32_t* height) const {
    if (width) *width = width_;
    if (height) *height = height_;
}

// The same byte count Load allocated; 0 when no image is held.
uint32_t CLagFile::GetDataSize() const { return image_ ? width_ * height_ * 4 + kDdsHeaderSize : 0; }

const uint8_t* CLagFile::Pixels() const { return image_ ? image_ + kDdsHeaderSize : nullptr; }

bool CLagFile::CopyRect(uint32_t destX, uint32_t destY, uint32_t sourceX, uint32_t sourceY, uint32_t width,
                        uint32_t height, void* dest, uint32_t destPitch, uint32_t format) const {
    using namespace plat::gpu;
    uint32_t bytes = 0;
    switch (format) {
        case kFmtA8R8G8B8:
        case kFmtX8R8G8B8:
            bytes = 4;
            break;
        case kFmtR5G6B5:
        case kFmtX1R5G5B5:
        case kFmtA1R5G5B5:
        case kFmtA4R4G4B4:
        case kFmtX4R4G4B4:
            bytes = 2;
            break;
        default:
            return false;
    }
    // The block must lie in the decoded image: the surface's extent is the caller's to respect.
    if (!image_ || !dest || uint64_t{sourceX} + width > width_ || uint64_t{sourceY} + height > height_)
        return false;
    // destPitch is in bytes. Dividing it by the pixel size gives a row length in pixels, so a
    // pitch that is not a multiple of the pixel size is rounded down.
    const uint32_t rowPixels = destPitch / bytes;
    auto* out = static_cast<uint8_t*>(dest);
    const uint8_t* pixels = Pixels();
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* src = pixels + (size_t{sourceY} + y) * pitch_ + size_t{sourceX} * 4;
        uint8_t* row = out + ((size_t{destY} + y) * rowPixels + destX) * bytes;
        for (uint32_t x = 0; x < width; ++x, src += 4, row += bytes) {
            // Dithering uses the block's own x and y, so the pattern starts at the block's corner,
            // not the surface's.
            const uint32_t b = src[0], g = src[1], r = src[2], a = src[3];
            switch (format) {
                case kFmtA8R8G8B8:
                case kFmtX8R8G8B8:
                    std::memcpy(row, src, 4);
                    break;
                case kFmtR5G6B5:
                    // Red 200 at (0, 0) dithers to 0 + (200 × 249 >> 8) = 194, and 194 >> 3 = 24
                    // fills bits 11-15.
                    Put16(row, (Dither8(r, x, y) >> 3) << 11 | (Dither8(g, x, y) >> 2) << 5 | Dither8(b, x, y) >> 3);
                    break;
                case kFmtX1R5G5B5:
                case kFmtA1R5G5B5:
                    // Alpha becomes one bit, set when it is above 127.
                    Put16(row, (a > 127 ? 1u : 0u) << 15 | (Dither8(r, x, y) >> 3) << 10 |
                                   (Dither8(g, x, y) >> 3) << 5 | Dither8(b, x, y) >> 3);
                    break;
                default:
                    // A4R4G4B4 and X4R4G4B4 both land here, with the larger table and four bits
                    // per channel.
                    Put16(row, (Dither16(a, x, y) >> 4) << 12 | (Dither16(r, x, y) >> 4) << 8 |
                                   (Dither16(g, x, y) >> 4) << 4 | Dither16(b, x, y) >> 4);
                    break;
            }
        }
    }
    return true;
}

bool CLagFile::Copy(void* dest, uint32_t destPitch, uint32_t format) const {
    // The whole image, placed at dest's corner.
    return CopyRect(0, 0, 0, 0, width_, height_, dest, destPitch, format);
}
