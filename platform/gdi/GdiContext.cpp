/*
 * Answers the font questions through the selected font, giving false or kGdiError when none is
 * selected. FillRect clips the rectangle to the bitmap's edges, packs the colour into the pixel
 * word of the bitmap's layout, and hands it to a shared template that writes it row by row.
 */
#include "platform/gdi/GdiContext.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace plat::gdi {

namespace {

// Copies the word with memcpy, so pixels are written correctly even when the pitch leaves a row
// unaligned for Word. The caller must clip the rectangle first.
template <class Word>
void FillWords(const Bitmap& bitmap, int32_t left, int32_t top, int32_t right, int32_t bottom, Word word) {
    for (int32_t y = top; y < bottom; ++y) {
        uint8_t* row = bitmap.bits + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int32_t x = left; x < right; ++x)
            std::memcpy(row + static_cast<size_t>(x) * sizeof word, &word, sizeof word);
    }
}

}  // namespace

bool Context::GetTextMetrics(TextMetrics* out) const {
    if (!font_ || !out) return false;
    *out = font_->Metrics();
    return true;
}

bool Context::GetCharAbcWidths(uint32_t code, AbcWidths* out) const {
    return font_ && font_->GetCharAbcWidths(code, out);
}

uint32_t Context::GetGlyphOutline(uint32_t code, uint32_t format, GlyphMetrics* metrics, uint32_t bufferSize,
                                  void* buffer) const {
    return font_ ? font_->GetGlyphOutline(code, format, metrics, bufferSize, buffer) : kGdiError;
}

bool Context::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color) {
    if (!HasPixels()) return false;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, bitmap_.width);
    bottom = std::min(bottom, bitmap_.height);
    // An empty or fully clipped rectangle draws nothing but still counts as success.
    if (left >= right || top >= bottom) return true;
    const uint32_t r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    switch (bitmap_.layout) {
        case Bitmap::Layout::kXrgb8888:
            FillWords<uint32_t>(bitmap_, left, top, right, bottom, 0xFF000000u | r << 16 | g << 8 | b);
            break;
        case Bitmap::Layout::kRgb565:
            // Keeps the top bits of each channel. For example, 0x808080 packs to 0x8410, and white
            // packs to 0xFFFF.
            FillWords<uint16_t>(bitmap_, left, top, right, bottom,
                                static_cast<uint16_t>(r >> 3 << 11 | g >> 2 << 5 | b >> 3));
            break;
        case Bitmap::Layout::kXrgb1555:
            FillWords<uint16_t>(bitmap_, left, top, right, bottom,
                                static_cast<uint16_t>(0x8000u | r >> 3 << 10 | g >> 3 << 5 | b >> 3));
            break;
    }
    return true;
}

}  // namespace plat::gdi
