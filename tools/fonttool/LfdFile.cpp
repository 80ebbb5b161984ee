/*
 * Builds LFD font data in memory and writes it out. CodeToIndex folds a 16-bit character code into
 * a slot of the fixed glyph map, MapCode stores a glyph number there, and Serialize checks every
 * format limit before writing the head, the map, the zero-padded sheet names and the glyph
 * records, all little-endian.
 */
#include "tools/fonttool/LfdFile.h"

namespace fontgen {

namespace {

// Low byte first.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

// Examples: 0x41 → 65; 0x8141 - 0x8041 = 256; 0xFA40 - 0xCA23 = 12317. Any code outside the four
// ranges, or any result of 12844 or more, gets no slot.
std::uint16_t LfdFile::CodeToIndex(std::uint32_t code) {
    std::uint32_t index = kLfdNoGlyph;
    if (code <= 0x00FF) {
        index = code;
    } else if (code >= 0x8041 && code <= 0x9FFF) {
        index = code - 0x8041;
    } else if (code >= 0xC082 && code <= 0xEEFF) {
        index = code - 0xC082;
    } else if (code >= 0xEF00 && code <= 0xFC4F) {
        index = code - 0xCA23;
    }
    return index < kLfdMapEntries ? static_cast<std::uint16_t>(index) : kLfdNoGlyph;
}

// A later call for the same slot replaces the earlier glyph number.
bool LfdFile::MapCode(std::uint32_t code, std::uint16_t glyph) {
    std::uint16_t index = CodeToIndex(code);
    if (index == kLfdNoGlyph) return false;
    map[index] = glyph;
    return true;
}

std::vector<std::uint8_t> LfdFile::Serialize(std::string* error) const {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::vector<std::uint8_t>{};
    };
    // All checks run before any byte is written, so a failure never returns a partial image.
    if (sheetNames.size() > kLfdMaxSheets) return fail("more than 32 sheets");
    // 0xFFFF marks an empty map slot, so glyph numbers, and the count, must stay below it.
    if (glyphs.size() >= kLfdNoGlyph) return fail("too many glyphs");
    if (map.size() != kLfdMapEntries) return fail("glyph map of the wrong size");
    for (const std::string& name : sheetNames) {
        if (name.empty() || name.size() > kLfdNameSize)
            return fail("sheet name longer than 32 bytes: " + name);
    }
    for (std::uint16_t g : map) {
        if (g != kLfdNoGlyph && g >= glyphs.size()) return fail("glyph map points past the glyph records");
    }
    for (const LfdGlyph& g : glyphs) {
        if (g.sheet == kLfdNoSheet) continue;
        if (g.sheet >= sheetNames.size()) return fail("glyph on a sheet that does not exist");
        // x2 and y2 are exclusive, so they may equal the sheet size.
        if (g.x1 > g.x2 || g.y1 > g.y2 || g.x2 > sheetWidth || g.y2 > sheetHeight)
            return fail("glyph cell outside its sheet");
    }

    std::vector<std::uint8_t> out;
    out.reserve(kLfdNamesOffset + kLfdNameSize * sheetNames.size() + kLfdGlyphSize * glyphs.size());
    // Head: 4-byte tag, size, sheet count, width, height and glyph count make 12 bytes.
    out.insert(out.end(), {'L', 'F', 'D', 0});
    out.push_back(fontSize);
    out.push_back(static_cast<std::uint8_t>(sheetNames.size()));
    PutU16(out, sheetWidth);
    PutU16(out, sheetHeight);
    PutU16(out, static_cast<std::uint16_t>(glyphs.size()));
    for (std::uint16_t g : map) PutU16(out, g);
    for (const std::string& name : sheetNames) {
        out.insert(out.end(), name.begin(), name.end());
        // Names are zero-padded to 32 bytes; a name of exactly 32 bytes has no terminator.
        out.insert(out.end(), kLfdNameSize - name.size(), 0);
    }
    for (const LfdGlyph& g : glyphs) {
        out.insert(out.end(), {g.sheet, g.leftBearing, g.cellWidth, g.rightBearing});
        PutU16(out, g.x1);
        PutU16(out, g.y1);
        PutU16(out, g.x2);
        PutU16(out, g.y2);
    }
    return out;
}

}  // namespace fontgen
