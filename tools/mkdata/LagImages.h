// The `lag` family: a LAG image archive with one entry per pixel format, and a picture larger than one
// texture for the sheets. The game reads neither; the engine viewer shows them.
#pragma once

#include <cstdint>
#include <string>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {

constexpr const char* kDemoLagName = "lag/demo.lag";
constexpr const char* kPanoramaName = "sheet/panorama.png";
constexpr uint32_t kPanoramaWidth = 1000;
constexpr uint32_t kPanoramaHeight = 700;
constexpr uint32_t kDemoLagEntryWidth = 240;
constexpr uint32_t kDemoLagEntryHeight = 160;

// The name of the demo archive's entry of format 0-7 (mixed case; formats 4-7 are packed).
const char* DemoLagEntryName(uint32_t format);

// The picture stored in the entry of that format, and the panorama, as drawn before encoding.
Picture DemoLagPicture(uint32_t format);
Picture PanoramaPicture();

bool BuildLagImages(DataTree& tree, std::string* error);

}  // namespace mkdata
