// GDI fonts on FreeType: a font made from a face name, a height, a weight and an italic flag (names
// resolved through fontconfig; an unknown name falls back to the default Japanese gothic; bold and
// italic are synthesized when the face has no such style), and what the engine asks of it: text
// metrics, ABC widths and glyph bitmaps in GDI's two formats. The drawing context that selects a font
// is GdiContext's. Codes are Shift-JIS (one byte, or lead x 256 + trail), turned into characters by
// the project's code-page converter.
#pragma once

#include <cstdint>
#include <string>

namespace plat::gdi {

// The glyph formats asked of GetGlyphOutline (GDI's values).
constexpr uint32_t kGgoBitmap = 1;       // 1 bit a pixel, most significant first, rows padded to 4 bytes
constexpr uint32_t kGgoGray8Bitmap = 6;  // one byte a pixel, levels 0-64, rows padded to 4 bytes
constexpr uint32_t kGdiError = 0xFFFFFFFFu;
constexpr int32_t kWeightBold = 700;
// The default Japanese gothic, found through fontconfig.
constexpr const char* kDefaultFace = "IPAGothic";

struct TextMetrics {
    int32_t height = 0;   // ascent + descent: the cell height asked for
    int32_t ascent = 0;   // from the cell top to the baseline
    int32_t descent = 0;
};

struct AbcWidths {
    int32_t a = 0;   // from the pen to the black box
    uint32_t b = 0;  // the black box's width
    int32_t c = 0;   // from the black box to the next pen
};

struct GlyphMetrics {
    uint32_t blackBoxX = 0;
    uint32_t blackBoxY = 0;
    int32_t originX = 0;  // the black box's left edge from the pen
    int32_t originY = 0;  // its top edge above the baseline
    int16_t cellIncX = 0;
    int16_t cellIncY = 0;
};

class Font {
  public:
    // Null when no font at all can be found or FreeType fails. `face` is Shift-JIS. `height` is the
    // cell height in pixels (ascent + descent), as GDI takes a positive height.
    static Font* Create(const char* face, int32_t height, int32_t weight, bool italic);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The family that was found (UTF-8).
    const std::string& Family() const { return family_; }
    TextMetrics Metrics() const { return metrics_; }
    // False for a code that cannot be rendered (it then counts as a blank of half or full height).
    bool GetCharAbcWidths(uint32_t code, AbcWidths* out);
    // The bitmap's size in bytes (0 for a blank glyph, which has a 1 x 1 black box); with a buffer of
    // at least that size the bitmap is written into it. kGdiError for an unknown format or a buffer
    // that is too small.
    uint32_t GetGlyphOutline(uint32_t code, uint32_t format, GlyphMetrics* metrics, uint32_t bufferSize,
                             void* buffer);

  private:
    Font() = default;
    // Loads and renders the code's glyph into the face's slot; false when it has none.
    bool Render(uint32_t code);

    void* library_ = nullptr;
    void* face_ = nullptr;
    std::string family_;
    TextMetrics metrics_;
    bool emboldenOutline_ = false;
    bool slantOutline_ = false;
};

// The Unicode character of a Shift-JIS code (0 when it has none).
char32_t SjisCodeToUnicode(uint32_t code);

}  // namespace plat::gdi
