// Writes glyph sheets as 32-bit TGA images: white everywhere, the glyph coverage in the alpha channel,
// so that filtering never darkens glyph edges. Uncompressed true-colour (image type 2) or its run-length
// form (type 10); pixels stored bottom row first (the format's default origin, image descriptor 0x08).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

class TgaWriter {
  public:
    // `alpha` holds width * height bytes, top row first.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& alpha,
                                            bool rle);
};

}  // namespace fontgen
