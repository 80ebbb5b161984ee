// Makes one font for the engine's font sprites: renders a character set at a pixel size, packs the
// glyph cells onto sheets and writes "<name>.lfd" with its sheets "<name>_<n>.tga" into a folder.
// The sheet names stored in the font data carry no extension: the engine adds ".tga" and opens them
// through its pack file system, so the sheets lie beside the font data at the root of a data folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

struct FontOptions {
    int size = 24;                     // pixel size: the line height and the full-width advance
    std::string outDir;                // created when missing
    std::string name;                  // file name without ".lfd"; at most 29 characters of [A-Za-z0-9_.-]
    std::string fontFile;              // empty: find `family` through fontconfig
    int faceIndex = 0;                 // with fontFile: the face inside a collection
    std::string family = "IPAGothic";  // fixed pitch: half-width characters are exactly half an em
    std::string charset = "all";       // see CharSet::Parse
    int sheetSize = 1024;              // sheet width and height in pixels
    bool rle = false;                  // run-length encoded TGA sheets
};

struct FontReport {
    std::string fontFile;
    int codes = 0;   // character codes given a glyph
    int glyphs = 0;  // glyph records (codes of the same character share one)
    int sheets = 0;
    std::vector<std::uint16_t> missing;  // codes of the set whose character the font does not have
};

class FontGenerator {
  public:
    static bool Generate(const FontOptions& options, FontReport* report, std::string* error);
};

}  // namespace fontgen
