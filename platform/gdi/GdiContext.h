// The GDI drawing context: the font selected into it (for the font questions the engine asks), and,
// for a context over pixels (a device surface hands one out), drawing into those pixels. A context
// without pixels stands for a window's, into which nothing is drawn.
#pragma once

#include <cstdint>

#include "platform/gdi/GdiFont.h"

namespace plat::gdi {

// The pixels a context draws into: rows top to bottom, `pitch` bytes apart, in one of the layouts of
// GDI's device-independent bitmaps.
struct Bitmap {
    enum class Layout {
        kXrgb8888,  // 32-bit words 0xXXRRGGBB
        kRgb565,    // 16-bit words, 5-6-5
        kXrgb1555,  // 16-bit words, 1-5-5-5
    };
    uint8_t* bits = nullptr;
    int32_t pitch = 0;
    int32_t width = 0;
    int32_t height = 0;
    Layout layout = Layout::kXrgb8888;
};

class Context {
  public:
    // A context without pixels.
    Context() = default;
    // A context drawing into `bitmap`, which must outlive it.
    explicit Context(const Bitmap& bitmap) : bitmap_(bitmap) {}

    // Selects the font and returns the one selected before (null at first).
    Font* Select(Font* font) {
        Font* previous = font_;
        font_ = font;
        return previous;
    }
    Font* Selected() const { return font_; }
    // As the selected font's; false without one.
    bool GetTextMetrics(TextMetrics* out) const;
    bool GetCharAbcWidths(uint32_t code, AbcWidths* out) const;
    uint32_t GetGlyphOutline(uint32_t code, uint32_t format, GlyphMetrics* metrics, uint32_t bufferSize,
                             void* buffer) const;

    bool HasPixels() const { return bitmap_.bits != nullptr; }
    // Fills the rectangle (right and bottom exclusive, cut at the bitmap's edges) with the colour
    // 0x??RRGGBB, as GDI's FillRect with a solid brush. The unused bits of a pixel (the top byte of a
    // 32-bit word, the top bit of a 1-5-5-5 word) are set, so that a surface whose format reads them
    // as alpha shows what was drawn as opaque. False for a context without pixels.
    bool FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color);

  private:
    Font* font_ = nullptr;
    Bitmap bitmap_;
};

}  // namespace plat::gdi
