/*
 * Helpers for the in-memory Picture: clipped rectangle fills, PNG encoding through the platform's
 * PNG module, and adding a picture to a DataTree in the smallest encoding that works.
 */
#include "tools/mkdata/Picture.h"

#include <algorithm>

#include "platform/png/PngWriter.h"

namespace mkdata {

// Clips the rectangle before looping. The 64-bit sums keep x + w from overflowing: x = -3, w = 10
// on a width of 5 gives columns 0 to 4. A zero or negative size leaves x1 <= x0, so nothing is
// filled.
void Picture::Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    const int32_t x0 = std::max(x, 0);
    const int32_t y0 = std::max(y, 0);
    const int32_t x1 = std::min<int64_t>(int64_t{x} + w, width);
    const int32_t y1 = std::min<int64_t>(int64_t{y} + h, height);
    for (int32_t py = y0; py < y1; ++py) {
        for (int32_t px = x0; px < x1; ++px)
            At(static_cast<uint32_t>(px), static_cast<uint32_t>(py)) = colour;
    }
}

std::vector<uint8_t> EncodePng(const Picture& picture) {
    return plat::png::EncodeRgbaPng(picture.width, picture.height, picture.argb);
}

std::vector<uint8_t> EncodeIndexedPng(const Picture& picture) {
    return plat::png::EncodeIndexedPng(picture.width, picture.height, picture.argb);
}

// The indexed encoding is tried first. RGBA is the fallback when indexed gives nothing, either
// from too many colours or a failure. `error` is set only when both encodings fail.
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
