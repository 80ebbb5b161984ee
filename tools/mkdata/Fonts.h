// The fonts family: the game's three fonts "font.lfd" (talks and general texts), "font_stage.lfd"
// (world-map captions) and "font_shop.lfd" (the shop's lists), made with the font tool's generator
// from a Japanese gothic over every Shift-JIS character. Each LFD file names its sheets without
// folder or extension ("font_0", ...); the engine opens them as "<name>.tga" through the pack file
// system, so the sheets lie beside the font data at the root of the data. Sheets are run-length
// encoded TGA to keep the data small, and fonts of the same size are made once: "font_shop.lfd" is
// the 24-pixel font data of "font.lfd" and names the same sheets, which the engine then shares.
#pragma once

#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"

namespace mkdata {

struct FontFile {
    const char* name;    // without ".lfd"
    int size;            // pixels: line height and full-width advance
    const char* sheets;  // the name its sheets are made under ("<sheets>_<n>.tga")
};

// In the order of the game's font table.
const std::vector<FontFile>& FontFiles();

bool BuildFonts(DataTree& tree, std::string* error);

}  // namespace mkdata
