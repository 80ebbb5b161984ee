// Compact PNG files for pictures of few colours, such as the placeholder art: an 8-bit palette (with
// a transparency chunk when a colour is not opaque), each row stored as the difference to the row
// above and deflated for runs. A checker of flat colours so costs a fraction of an RGBA file to make
// and to store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/PngEncoder.h"

namespace mkdata {

// Empty when the picture has more than 256 colours or libpng fails.
std::vector<uint8_t> EncodeIndexedPng(const Picture& picture);

// Adds the picture to the tree under `name`: indexed when its colours allow, full RGBA otherwise.
bool AddCompactPng(DataTree& tree, const std::string& name, const Picture& picture, std::string* error);

}  // namespace mkdata
