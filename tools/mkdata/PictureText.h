// Writes short ASCII labels (file names, coordinates) onto the demo data's placeholder pictures. The
// glyphs come from the same Japanese gothic the font family uses, rendered once with FreeType; after
// construction the object is read-only, so one instance serves every encoding thread. Glyphs have
// hard edges, so a label adds only its two colours to a picture.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/fonttool/GlyphRasterizer.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {

class PictureText {
  public:
    // Renders the printable ASCII characters at `pixelSize`; false with a message when no font is
    // found or FreeType fails.
    bool Open(int pixelSize, std::string* error);

    int LineHeight() const { return pixelSize_; }
    // Width in pixels of the text on one line.
    int Measure(std::string_view text) const;
    // Draws the text with its line top at (x, y), cut to the picture: each glyph in `ink`, ringed by
    // one pixel of `halo` so that it reads on any background. Characters outside ASCII print as '?'.
    void Draw(Picture& picture, int x, int y, std::string_view text, uint32_t ink, uint32_t halo) const;

  private:
    const fontgen::RenderedGlyph& Glyph(char c) const;

    int pixelSize_ = 0;
    std::array<fontgen::RenderedGlyph, 95> glyphs_{};  // ' ' to '~'
};

}  // namespace mkdata
