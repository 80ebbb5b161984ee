// LFD font data as the engine's font sprites read it: a 12-byte head, a fixed glyph map addressed by
// Shift-JIS character code, the sheet image names and one 12-byte record per glyph. All numbers are
// little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

inline constexpr std::size_t kLfdHeadSize = 12;
inline constexpr std::size_t kLfdMapEntries = 12844;
inline constexpr std::size_t kLfdMapOffset = kLfdHeadSize;
inline constexpr std::size_t kLfdNamesOffset = kLfdMapOffset + kLfdMapEntries * 2;  // 25,700
inline constexpr std::size_t kLfdNameSize = 32;
inline constexpr std::size_t kLfdGlyphSize = 12;
inline constexpr std::size_t kLfdMaxSheets = 32;
inline constexpr std::uint16_t kLfdNoGlyph = 0xFFFF;
inline constexpr std::uint8_t kLfdNoSheet = 0xFF;

struct LfdGlyph {
    std::uint8_t sheet = kLfdNoSheet;              // kLfdNoSheet: nothing to draw, the pen still advances
    std::uint8_t leftBearing = 0;                  // from the pen to the cell's left edge
    std::uint8_t cellWidth = 0;                    // x2 - x1; the proportional layout advances by it
    std::uint8_t rightBearing = 0;                 // from the cell's right edge to the next pen position
    std::uint16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // cell in the sheet, right and bottom exclusive
};

class LfdFile {
  public:
    // Map slot of a 16-bit character code (one byte, or lead * 256 + trail), or kLfdNoGlyph when the code
    // has none. The ranges pack the lead bytes 0x81-0x9F, 0xE0-0xEE and 0xFA-0xFC into one table; codes
    // that no Shift-JIS character has may share a slot with a real one.
    static std::uint16_t CodeToIndex(std::uint32_t code);

    std::uint8_t fontSize = 0;
    std::uint16_t sheetWidth = 0;
    std::uint16_t sheetHeight = 0;
    std::vector<std::string> sheetNames;  // without extension; at most 32 bytes each
    std::vector<std::uint16_t> map = std::vector<std::uint16_t>(kLfdMapEntries, kLfdNoGlyph);
    std::vector<LfdGlyph> glyphs;

    // Points `code` at glyph number `glyph`; false when the code has no map slot.
    bool MapCode(std::uint32_t code, std::uint16_t glyph);

    // The file image, or empty with `error` set when the contents break the format's limits.
    std::vector<std::uint8_t> Serialize(std::string* error) const;
};

}  // namespace fontgen
