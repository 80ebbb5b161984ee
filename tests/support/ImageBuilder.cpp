/*
 * Builds image files in memory for decoder tests. PNGs are handed to the platform's PNG encoder,
 * while TGA and DDS files are put together here byte by byte from 0xAARRGGBB pixels given top to
 * bottom. Header fields are written little-endian by Put16 and Put32 into a vector already sized
 * to hold them.
 */
#include "tests/support/ImageBuilder.h"

#include <cstring>

namespace testsupport {
namespace {

// Writes the low byte first; bits above 0xFFFF are lost, and `at + 1` must already be inside the
// vector.
void Put16(std::vector<uint8_t>* v, size_t at, uint32_t x) {
    (*v)[at] = static_cast<uint8_t>(x);
    (*v)[at + 1] = static_cast<uint8_t>(x >> 8);
}
void Put32(std::vector<uint8_t>* v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) (*v)[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

}  // namespace

std::vector<uint8_t> BuildPng(const PngSpec& spec) { return plat::png::EncodePng(spec, spec.rows); }

std::vector<uint8_t> BuildPngArgb(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb) {
    return plat::png::EncodeRgbaPng(width, height, argb);
}

std::vector<uint8_t> BuildTga(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb,
                              const TgaSpec& spec) {
    std::vector<uint8_t> out(18, 0);
    // The image type is 10 for run-length data and 2 for plain data.
    out[2] = spec.rle ? 10 : 2;
    // Width and height keep only their low 16 bits.
    Put16(&out, 12, width);
    Put16(&out, 14, height);
    out[16] = spec.alpha ? 32 : 24;
    // The descriptor byte carries 8 alpha bits only for 32-bit pixels, 0x20 for a top origin and
    // 0x10 for right-to-left rows.
    out[17] = static_cast<uint8_t>((spec.alpha ? 8 : 0) | (spec.topOrigin ? 0x20 : 0) |
                                   (spec.rightToLeft ? 0x10 : 0));
    // Pixels in file order.
    std::vector<uint32_t> order;
    for (uint32_t r = 0; r < height; ++r) {
        // With a bottom origin the file's first row is the picture's last; with height 4, r = 0
        // reads y = 3.
        const uint32_t y = spec.topOrigin ? r : height - 1 - r;
        for (uint32_t c = 0; c < width; ++c) {
            const uint32_t x = spec.rightToLeft ? width - 1 - c : c;
            // `argb` must hold at least width * height pixels.
            order.push_back(argb[size_t{y} * width + x]);
        }
    }
    const size_t bpp = spec.alpha ? 4 : 3;
    auto pixel = [&](uint32_t p) {
        // Low byte first gives blue, green, red and then alpha; with 3 bytes per pixel the alpha
        // byte is left out.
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
            // The high bit marks a repeat packet and the low bits hold the count less one, so 128
            // equal pixels give 0xFF.
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            pixel(order[i]);
            i += run;
            continue;
        }
        size_t raw = 1;
        // A raw packet stops before two equal neighbours so that they start the next repeat
        // packet. For A B C C the output is a raw packet 0x01 with A and B, then a repeat packet
        // 0x81 with C.
        while (i + raw < order.size() && raw < 128 &&
               !(i + raw + 1 < order.size() && order[i + raw] == order[i + raw + 1])) {
            ++raw;
        }
        // A clear high bit marks the raw packet, and the byte holds its count less one.
        out.push_back(static_cast<uint8_t>(raw - 1));
        for (size_t k = 0; k < raw; ++k) pixel(order[i + k]);
        i += raw;
    }
    return out;
}

std::vector<uint8_t> BuildDds(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb) {
    // The 128-byte header starts zero-filled, and only the fields written below are set. The
    // pixels follow as 4 bytes each, low byte first, with no padding between rows.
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
