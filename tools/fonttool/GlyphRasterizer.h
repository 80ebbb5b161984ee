// Renders single characters of a font file with FreeType into 8-bit coverage, placed in a line box of
// the pixel size: the line top is y 0, the pen x 0, and the em box fills the line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

struct RenderedGlyph {
    int advance = 0;  // pen advance in pixels
    // The ink's bounding box: left from the pen, top from the line top (rows above the line are cut
    // off), and the coverage bytes row by row. Zero width or height: nothing to draw.
    int inkLeft = 0;
    int inkTop = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class GlyphRasterizer {
  public:
    GlyphRasterizer();
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    bool Open(const std::string& file, int faceIndex, int pixelSize, std::string* error);

    // False when the font has no glyph for the character (or FreeType cannot render it).
    bool Render(char32_t unicode, RenderedGlyph* out);

    int baseline() const { return baseline_; }

  private:
    void Close();

    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    int size_ = 0;
    int baseline_ = 0;
};

}  // namespace fontgen
