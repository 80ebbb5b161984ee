// The images family: placeholder art for every image file the game loads, each at a size that holds
// every cell the game's code draws from it. A person can read them: each sheet has its own colour, a
// checker of cells with darker lines every 200 pixels, and its file name with the pixel position
// written across it. They are stand-ins (DataTree::AddPlaceholder): a family that draws its own art
// for a file replaces them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/PictureText.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {

enum class ImageStyle {
    kSheet,      // sprite sheet: opaque checker of 40-pixel cells
    kGlow,       // sheet drawn with additive or subtractive blending: the checker half transparent
    kPicture,    // full-screen picture: opaque checker of 100-pixel cells
    kBackLayer,  // background back layer: opaque checker of 128-pixel cells
    kOverLayer,  // middle or front layer: transparent but for a band along the bottom third
    kChips,      // map-chip sheet: 40-pixel cells, each labelled with its column and row
    kBlack,      // the black event picture
    kWhite,      // the white event picture
};

struct ImageSpec {
    const char* name;
    uint32_t width;
    uint32_t height;
    ImageStyle style;
};

// Every image file the game loads, in one table.
const std::vector<ImageSpec>& ImageFiles();

// The placeholder of the table entry `index` (its colour follows from the index).
Picture MakeImage(size_t index, const PictureText& label, const PictureText& small);

bool BuildImages(DataTree& tree, std::string* error);
// Only the named files of the table (tests that need a few pictures); false for a name not in it.
bool BuildImages(DataTree& tree, const std::vector<std::string>& names, std::string* error);

}  // namespace mkdata
