#include "platform/png/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace plat::png {
namespace {

// Deflate cannot expand data by more than about 1032 to 1; a header that promises more pixel data
// than that is refused before anything is reserved for it.
constexpr uint64_t kMaxInflateRatio = 1032;

// Everything the decoder changes after setjmp lives here, on the heap, so a longjmp out of libpng
// leaves nothing indeterminate behind.
struct PngState {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;

    ~PngState() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
    auto* s = static_cast<PngState*>(png_get_io_ptr(png));
    if (length > s->size - s->pos) png_error(png, "truncated");
    std::memcpy(out, s->data + s->pos, length);
    s->pos += length;
}

// libpng's own handlers print to the console; a bad file is reported by the result alone.
[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

bool Open(PngState* s, const uint8_t* data, size_t size) {
    s->data = data;
    s->size = size;
    s->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!s->png) return false;
    s->info = png_create_info_struct(s->png);
    return s->info != nullptr;
}

// Reads the chunks up to the image data and checks the header against the limits. Called under
// setjmp by both entry points.
bool ReadHeader(PngState* s) {
    png_set_read_fn(s->png, s, ReadFromMemory);
    png_set_user_limits(s->png, kMaxImageSide, kMaxImageSide);
    png_read_info(s->png, s->info);
    const uint32_t w = png_get_image_width(s->png, s->info);
    const uint32_t h = png_get_image_height(s->png, s->info);
    if (!ImageSizeAllowed(w, h)) return false;
    const uint64_t bitsPerPixel =
        uint64_t{png_get_channels(s->png, s->info)} * png_get_bit_depth(s->png, s->info);
    const uint64_t rawBytes = uint64_t{h} * (1 + (uint64_t{w} * bitsPerPixel + 7) / 8);
    return rawBytes <= (s->size + 1024) * kMaxInflateRatio;
}

void FillHeader(PngState* s, PngHeader* header) {
    const int colorType = png_get_color_type(s->png, s->info);
    header->width = png_get_image_width(s->png, s->info);
    header->height = png_get_image_height(s->png, s->info);
    header->alpha = (colorType & PNG_COLOR_MASK_ALPHA) || png_get_valid(s->png, s->info, PNG_INFO_tRNS);
}

bool ReadInfoUnderJump(PngState* s, PngHeader* header) {
    if (setjmp(png_jmpbuf(s->png))) return false;
    if (!ReadHeader(s)) return false;
    FillHeader(s, header);
    return true;
}

// Sets every expansion to 8-bit B, G, R, A and returns the number of interlace passes. Called under
// setjmp after ReadHeader.
int SetUpArgb(PngState* s) {
    png_structp png = s->png;
    png_infop info = s->info;
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (trns) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if (!(colorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !trns) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // B, G, R, A in memory: one little-endian 0xAARRGGBB word per pixel.
    png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

bool DecodeUnderJump(PngState* s, ArgbImage* image) {
    if (setjmp(png_jmpbuf(s->png))) return false;
    if (!ReadHeader(s)) return false;
    png_structp png = s->png;
    png_infop info = s->info;
    SetUpArgb(s);
    const uint32_t w = png_get_image_width(png, info);
    const uint32_t h = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t{w} * 4) return false;
    image->width = w;
    image->height = h;
    image->pixels.resize(size_t{w} * h);
    s->rows.resize(h);
    for (uint32_t y = 0; y < h; ++y) {
        s->rows[y] = reinterpret_cast<png_bytep>(image->pixels.data() + size_t{y} * w);
    }
    png_read_image(png, s->rows.data());
    static_assert(sizeof(uint32_t) == 4);
    // The words were written as bytes B, G, R, A; on a big-endian host they would need a swap.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);
    return true;
}

// Rows of a non-interlaced image straight into one row buffer. The buffer lives in `row` (outside the
// jump), so a longjmp leaves nothing to clean up here.
bool DecodeRowsUnderJump(PngState* s, std::vector<uint32_t>* row, bool* interlaced, ImageRowSink* sink) {
    if (setjmp(png_jmpbuf(s->png))) return false;
    if (!ReadHeader(s)) return false;
    if (png_get_interlace_type(s->png, s->info) != PNG_INTERLACE_NONE) {
        *interlaced = true;
        return false;
    }
    SetUpArgb(s);
    const uint32_t w = png_get_image_width(s->png, s->info);
    const uint32_t h = png_get_image_height(s->png, s->info);
    if (png_get_rowbytes(s->png, s->info) != size_t{w} * 4 || !sink->Begin(w, h)) return false;
    row->resize(w);
    for (uint32_t y = 0; y < h; ++y) {
        png_read_row(s->png, reinterpret_cast<png_bytep>(row->data()), nullptr);
        sink->Row(y, row->data());
    }
    return true;
}

}  // namespace

bool IsPngFile(const uint8_t* data, size_t size) { return data && size >= 8 && png_sig_cmp(data, 0, 8) == 0; }

bool ReadPngHeader(const uint8_t* data, size_t size, PngHeader* header) {
    if (!IsPngFile(data, size) || !header) return false;
    auto s = std::unique_ptr<PngState>(new (std::nothrow) PngState);
    if (!s || !Open(s.get(), data, size)) return false;
    PngHeader out;
    if (!ReadInfoUnderJump(s.get(), &out)) return false;
    *header = out;
    return true;
}

bool DecodePngRows(const uint8_t* data, size_t size, ImageRowSink* sink) {
    if (!sink || !IsPngFile(data, size)) return false;
    auto s = std::unique_ptr<PngState>(new (std::nothrow) PngState);
    if (!s || !Open(s.get(), data, size)) return false;
    std::vector<uint32_t> row;
    bool interlaced = false;
    try {
        if (DecodeRowsUnderJump(s.get(), &row, &interlaced, sink)) return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!interlaced) return false;
    // Seven passes over the image: it is decoded whole, then handed on row by row.
    ArgbImage image;
    if (!DecodePng(data, size, &image) || !sink->Begin(image.width, image.height)) return false;
    for (uint32_t y = 0; y < image.height; ++y) sink->Row(y, image.pixels.data() + size_t{y} * image.width);
    return true;
}

bool DecodePng(const uint8_t* data, size_t size, ArgbImage* image) {
    if (!image) return false;
    *image = ArgbImage{};
    if (!IsPngFile(data, size)) return false;
    auto s = std::unique_ptr<PngState>(new (std::nothrow) PngState);
    if (!s || !Open(s.get(), data, size)) return false;
    bool ok = false;
    try {
        ok = DecodeUnderJump(s.get(), image);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok) *image = ArgbImage{};
    return ok;
}

bool ReadPngFile(const char* path, ArgbImage* image) {
    if (!image) return false;
    *image = ArgbImage{};
    std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    const bool readAll = std::ferror(f) == 0;
    std::fclose(f);
    return readAll && DecodePng(bytes.data(), bytes.size(), image);
}

}  // namespace plat::png
