#include "tests/support/ImageBuilder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace testsupport {
namespace {

void Append(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void Flush(png_structp) {}

void Put16(std::vector<uint8_t>* v, size_t at, uint32_t x) {
    (*v)[at] = static_cast<uint8_t>(x);
    (*v)[at + 1] = static_cast<uint8_t>(x >> 8);
}
void Put32(std::vector<uint8_t>* v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) (*v)[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

bool Write(const PngSpec& s, std::vector<png_bytep>* rows, std::vector<uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, Append, Flush);
    png_set_IHDR(png, info, s.width, s.height, s.bitDepth, s.colorType,
                 s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (s.colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> pal(s.palette.size() / 3);
        for (size_t i = 0; i < pal.size(); ++i)
            pal[i] = {s.palette[3 * i], s.palette[3 * i + 1], s.palette[3 * i + 2]};
        png_set_PLTE(png, info, pal.data(), static_cast<int>(pal.size()));
        if (!s.trns.empty()) {
            png_set_tRNS(png, info, s.trns.data(), static_cast<int>(s.trns.size()), nullptr);
        }
    } else if (!s.trns.empty()) {
        png_color_16 c{};
        auto v = [&](size_t i) { return static_cast<png_uint_16>(s.trns[2 * i] << 8 | s.trns[2 * i + 1]); };
        if (s.colorType == PNG_COLOR_TYPE_GRAY) {
            c.gray = v(0);
        } else {
            c.red = v(0);
            c.green = v(1);
            c.blue = v(2);
        }
        png_set_tRNS(png, info, nullptr, 0, &c);
    }
    png_write_info(png, info);
    png_write_image(png, rows->data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<uint8_t> BuildPng(const PngSpec& spec) {
    int channels = 1;
    switch (spec.colorType) {
        case PNG_COLOR_TYPE_RGB:
            channels = 3;
            break;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            channels = 2;
            break;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            channels = 4;
            break;
        default:
            break;
    }
    const size_t rowBytes = (size_t{spec.width} * channels * spec.bitDepth + 7) / 8;
    if (spec.rows.size() < rowBytes * spec.height) return {};
    std::vector<uint8_t> copy = spec.rows;
    std::vector<png_bytep> rows(spec.height);
    for (uint32_t y = 0; y < spec.height; ++y) rows[y] = copy.data() + y * rowBytes;
    std::vector<uint8_t> out;
    if (!Write(spec, &rows, &out)) return {};
    return out;
}

std::vector<uint8_t> BuildPngArgb(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb) {
    PngSpec s;
    s.width = width;
    s.height = height;
    for (uint32_t p : argb) {
        s.rows.insert(s.rows.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                     static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
    }
    return BuildPng(s);
}

std::vector<uint8_t> BuildTga(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb,
                              const TgaSpec& spec) {
    std::vector<uint8_t> out(18, 0);
    out[2] = spec.rle ? 10 : 2;
    Put16(&out, 12, width);
    Put16(&out, 14, height);
    out[16] = spec.alpha ? 32 : 24;
    out[17] = static_cast<uint8_t>((spec.alpha ? 8 : 0) | (spec.topOrigin ? 0x20 : 0) |
                                   (spec.rightToLeft ? 0x10 : 0));
    // Pixels in file order.
    std::vector<uint32_t> order;
    for (uint32_t r = 0; r < height; ++r) {
        const uint32_t y = spec.topOrigin ? r : height - 1 - r;
        for (uint32_t c = 0; c < width; ++c) {
            const uint32_t x = spec.rightToLeft ? width - 1 - c : c;
            order.push_back(argb[size_t{y} * width + x]);
        }
    }
    const size_t bpp = spec.alpha ? 4 : 3;
    auto pixel = [&](uint32_t p) {
        for (size_t i = 0; i < bpp; ++i) out.push_back(static_cast<uint8_t>(p >> (8 * i)));
    };
    if (!spec.rle) {
        for (uint32_t p : order) pixel(p);
        return out;
    }
    // Runs of equal pixels as repeat packets, everything else as raw packets (at most 128 each).
    size_t i = 0;
    while (i < order.size()) {
        size_t run = 1;
        while (i + run < order.size() && run < 128 && order[i + run] == order[i]) ++run;
        if (run >= 2) {
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            pixel(order[i]);
            i += run;
            continue;
        }
        size_t raw = 1;
        while (i + raw < order.size() && raw < 128 &&
               !(i + raw + 1 < order.size() && order[i + raw] == order[i + raw + 1])) {
            ++raw;
        }
        out.push_back(static_cast<uint8_t>(raw - 1));
        for (size_t k = 0; k < raw; ++k) pixel(order[i + k]);
        i += raw;
    }
    return out;
}

std::vector<uint8_t> BuildDds(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb) {
    std::vector<uint8_t> out(128, 0);
    std::memcpy(out.data(), "DDS ", 4);
    Put32(&out, 4, 124);
    Put32(&out, 8, 0x1007);
    Put32(&out, 12, height & 0xFFFF);
    Put32(&out, 16, width & 0xFFFF);
    Put32(&out, 76, 32);
    Put32(&out, 80, 0x41);
    Put32(&out, 88, 32);
    Put32(&out, 92, 0x00FF0000);
    Put32(&out, 96, 0x0000FF00);
    Put32(&out, 100, 0x000000FF);
    Put32(&out, 104, 0xFF000000);
    for (uint32_t p : argb) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(p >> (8 * i)));
    }
    return out;
}

}  // namespace testsupport
