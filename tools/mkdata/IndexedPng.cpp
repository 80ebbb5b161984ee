#include "tools/mkdata/IndexedPng.h"

#include <png.h>
#include <zlib.h>

#include <unordered_map>

namespace mkdata {
namespace {

void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void Flush(png_structp) {}

// Only libpng state lives across its error jump here; everything else is built by the caller.
bool Write(uint32_t width, std::vector<png_bytep>& rows, const std::vector<png_color>& rgb,
           const png_byte* alpha, int alphaCount, std::vector<uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, &Append, &Flush);
    png_set_IHDR(png, info, width, static_cast<png_uint_32>(rows.size()), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, rgb.data(), static_cast<int>(rgb.size()));
    if (alphaCount > 0) png_set_tRNS(png, info, alpha, alphaCount, nullptr);
    // A row like the one above becomes zeros, and the checker's rows are long runs: run-length
    // matching finds nearly everything deflate could, at a fraction of the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<uint8_t> EncodeIndexedPng(const Picture& picture) {
    std::vector<uint8_t> out;
    // The palette in order of first use; pixels come in long runs, so the last colour is checked
    // before the map.
    std::vector<uint32_t> palette;
    std::unordered_map<uint32_t, uint8_t> index;
    std::vector<uint8_t> pixels(picture.argb.size());
    uint32_t last = 0;
    uint8_t lastIndex = 0;
    bool haveLast = false;
    for (size_t i = 0; i < picture.argb.size(); ++i) {
        const uint32_t c = picture.argb[i];
        if (!haveLast || c != last) {
            auto it = index.find(c);
            if (it == index.end()) {
                if (palette.size() == 256) return out;
                it = index.emplace(c, static_cast<uint8_t>(palette.size())).first;
                palette.push_back(c);
            }
            last = c;
            lastIndex = it->second;
            haveLast = true;
        }
        pixels[i] = lastIndex;
    }
    std::vector<png_color> rgb(palette.size());
    std::vector<png_byte> alpha(palette.size());
    size_t alphaCount = 0;  // up to the last colour that is not opaque
    for (size_t i = 0; i < palette.size(); ++i) {
        rgb[i] = {static_cast<png_byte>(palette[i] >> 16), static_cast<png_byte>(palette[i] >> 8),
                  static_cast<png_byte>(palette[i])};
        alpha[i] = static_cast<png_byte>(palette[i] >> 24);
        if (alpha[i] != 255) alphaCount = i + 1;
    }
    std::vector<png_bytep> rows(picture.height);
    for (uint32_t y = 0; y < picture.height; ++y) rows[y] = pixels.data() + size_t{y} * picture.width;
    if (!Write(picture.width, rows, rgb, alpha.data(), static_cast<int>(alphaCount), &out)) out.clear();
    return out;
}

bool AddCompactPng(DataTree& tree, const std::string& name, const Picture& picture, std::string* error) {
    std::vector<uint8_t> bytes = EncodeIndexedPng(picture);
    if (bytes.empty()) bytes = EncodePng(picture);
    if (bytes.empty()) {
        *error = "cannot encode " + name;
        return false;
    }
    return tree.Add(name, std::move(bytes), error);
}

}  // namespace mkdata
