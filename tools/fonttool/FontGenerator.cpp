/*
 * Turns FontOptions into an LFD font file plus TGA sheets. It checks the limits, collects the
 * character set, locates and opens the face, then renders each character, packs its cell onto
 * one-byte-per-pixel coverage sheets, and records the glyph's metrics and code mapping. Codes that
 * decode to the same Unicode character share one glyph record. The font data is serialised before
 * anything is written, and the sheets are written before it.
 */
#include "tools/fonttool/FontGenerator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <vector>

#include "tools/fonttool/CharSet.h"
#include "tools/fonttool/FontLocator.h"
#include "tools/fonttool/GlyphRasterizer.h"
#include "tools/fonttool/LfdFile.h"
#include "tools/fonttool/SheetPacker.h"
#include "tools/fonttool/TgaWriter.h"

namespace fontgen {

namespace {

constexpr int kMinSize = 6;
constexpr int kMaxSize = 200;  // keeps every cell width within its byte
constexpr int kMinSheet = 64;
constexpr int kMaxSheet = 8192;
constexpr std::size_t kMaxName = kLfdNameSize - 3;  // room for "_31"

bool ValidName(const std::string& name) {
    // Also rejects "." and "..", which the character rule alone would allow, since the name
    // becomes a file stem in outDir.
    if (name.empty() || name.size() > kMaxName || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& data, std::string* error) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    // Each step runs only while the stream is good, so a failure to open, write or close leads to
    // the one error below.
    if (f) f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (f) f.close();
    if (!f) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Squeezes a metric into a byte: -3 gives 0 and 300 gives 255.
std::uint8_t ClampByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

bool FontGenerator::Generate(const FontOptions& o, FontReport* report, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (o.size < kMinSize || o.size > kMaxSize)
        return fail("size must be " + std::to_string(kMinSize) + " to " + std::to_string(kMaxSize));
    if (o.sheetSize < kMinSheet || o.sheetSize > kMaxSheet)
        return fail("sheet size must be " + std::to_string(kMinSheet) + " to " + std::to_string(kMaxSheet));
    if (!ValidName(o.name)) return fail("name must be 1 to 29 characters of A-Z a-z 0-9 _ - .");
    if (o.outDir.empty()) return fail("no output folder");

    CharSet chars;
    if (!chars.Parse(o.charset, error)) return false;

    // A given font file is used as it is, with its face index; otherwise Find fills the location
    // from the family.
    FontLocation where{o.fontFile, o.faceIndex, o.family};
    if (o.fontFile.empty() && !FontLocator::Find(o.family, &where, error)) return false;
    GlyphRasterizer raster;
    if (!raster.Open(where.file, where.index, o.size, error)) return false;

    LfdFile lfd;
    lfd.fontSize = static_cast<std::uint8_t>(o.size);
    lfd.sheetWidth = static_cast<std::uint16_t>(o.sheetSize);
    lfd.sheetHeight = static_cast<std::uint16_t>(o.sheetSize);
    SheetPacker packer(o.sheetSize, o.sheetSize);
    const std::size_t sheetPixels =
        static_cast<std::size_t>(o.sheetSize) * static_cast<std::size_t>(o.sheetSize);
    std::vector<std::vector<std::uint8_t>> sheets;
    std::unordered_map<char32_t, std::uint16_t> byChar;  // code-page duplicates share one glyph
    FontReport rep;
    rep.fontFile = where.file;

    RenderedGlyph g;
    for (const CharEntry& ch : chars.entries()) {
        auto known = byChar.find(ch.unicode);
        // A Unicode character already drawn under another code only maps the new code to that
        // glyph, counting as a code but not as a new glyph.
        if (known != byChar.end()) {
            lfd.MapCode(ch.code, known->second);
            ++rep.codes;
            continue;
        }
        // Characters the face cannot render are listed by code in the report and get no mapping.
        if (!raster.Render(ch.unicode, &g)) {
            rep.missing.push_back(ch.code);
            continue;
        }
        LfdGlyph rec;
        if (g.width == 0) {
            // Blank (the spaces): no cell; the layout advances by the font size without drawing.
            rec.cellWidth = ClampByte(g.advance);
        } else {
            // The cell spans from the line top (the quad is placed at the pen's y) to one pixel below the
            // ink, with one clear column on either side; the left bearing puts the ink where the font
            // designs it, and the proportional layout advances by the cell width.
            const int cellW = g.width + 2;
            // For example, a glyph 10 wide and 12 high whose ink starts 5 rows below the line top
            // gets a 12 x 18 cell.
            const int cellH = g.inkTop + g.height + 1;
            if (cellW > 255) return fail("glyph too wide for its cell width byte; choose a smaller size");
            CellPlace at;
            if (!packer.Place(cellW, cellH, &at))
                return fail("glyph larger than a sheet; choose a larger sheet");
            if (at.sheet >= static_cast<int>(kLfdMaxSheets))
                return fail("more than 32 sheets needed; choose a larger sheet or a smaller set");
            // A sheet is created zero-filled (no coverage) when the packer first places a cell on
            // it.
            if (at.sheet >= static_cast<int>(sheets.size())) sheets.emplace_back(sheetPixels, 0);
            std::vector<std::uint8_t>& px = sheets[static_cast<std::size_t>(at.sheet)];
            // The ink starts one column in, after the clear left column, and inkTop rows below the
            // cell's top.
            const int inkX = at.x + 1;
            const int inkY = at.y + g.inkTop;
            for (int y = 0; y < g.height; ++y) {
                std::copy_n(g.coverage.begin() + static_cast<std::ptrdiff_t>(y) * g.width, g.width,
                            px.begin() + static_cast<std::ptrdiff_t>(inkY + y) * o.sheetSize + inkX);
            }
            // Example: inkLeft 3, cellW 12 and advance 14 give a left bearing of 2 and a right
            // bearing of 14 − 2 − 12 = 0, so bearings plus cell equal the advance unless clamped.
            const int left = std::max(0, g.inkLeft - 1);
            rec.sheet = static_cast<std::uint8_t>(at.sheet);
            rec.leftBearing = ClampByte(left);
            rec.cellWidth = static_cast<std::uint8_t>(cellW);
            rec.rightBearing = ClampByte(g.advance - left - cellW);
            rec.x1 = static_cast<std::uint16_t>(at.x);
            rec.y1 = static_cast<std::uint16_t>(at.y);
            rec.x2 = static_cast<std::uint16_t>(at.x + cellW);
            rec.y2 = static_cast<std::uint16_t>(at.y + cellH);
        }
        // Checked before the push, so each glyph number stays within the map's entry count.
        if (lfd.glyphs.size() >= kLfdMapEntries) return fail("too many glyphs");
        const auto number = static_cast<std::uint16_t>(lfd.glyphs.size());
        lfd.glyphs.push_back(rec);
        byChar.emplace(ch.unicode, number);
        lfd.MapCode(ch.code, number);
        ++rep.codes;
    }
    if (lfd.glyphs.empty()) return fail("the font has none of the characters asked for");

    // Sheet i is named <name>_<i>, which is also its TGA file stem.
    for (std::size_t i = 0; i < sheets.size(); ++i)
        lfd.sheetNames.push_back(o.name + "_" + std::to_string(i));
    std::vector<std::uint8_t> data = lfd.Serialize(error);
    // An empty result means serialisation failed, with the reason already in error.
    if (data.empty()) return false;

    std::error_code ec;
    const std::filesystem::path dir(o.outDir);
    // Errors from create_directories are ignored; the is_directory test below decides.
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) return fail("cannot create folder " + o.outDir);
    // Font data from an earlier run goes first, so that a failed write never leaves it beside new sheets.
    std::filesystem::remove(dir / (o.name + ".lfd"), ec);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (!WriteFile(dir / (lfd.sheetNames[i] + ".tga"),
                       TgaWriter::Encode(o.sheetSize, o.sheetSize, sheets[i], o.rle), error))
            return false;
    }
    // The font data last: a reader never finds it before its sheets.
    if (!WriteFile(dir / (o.name + ".lfd"), data, error)) return false;

    // The caller's report is filled only on success.
    rep.glyphs = static_cast<int>(lfd.glyphs.size());
    rep.sheets = static_cast<int>(sheets.size());
    if (report) *report = rep;
    return true;
}

}  // namespace fontgen
