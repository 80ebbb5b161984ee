// The "models" family: demo X files for the engine's model code and its viewer, written as text from
// these generators (the tests read the same texts).
#pragma once

#include <string>

#include "tools/mkdata/DataTree.h"

namespace mkdata {

// A cube of edge 1 centred on the origin, four corners and one normal a face, one white material;
// with `textured`, texture coordinates and the material names "C:\art\crate.png".
std::string CubeModelText(bool textured);
// Frames Root -> Upper -> Lower (two bones of length 1 along +x from the origin) and a 0.4-thick box
// strip from x = 0 to 2 skinned to them, blended half and half at the elbow; animation set 0 turns
// Lower from straight at time 0 to pointing along +y at time 40.
std::string ArmModelText();

// The binary form of one of the texts above (32-bit floats); empty for a text outside what they hold.
std::string ModelTextToBinary(const std::string& text);

bool BuildModels(DataTree& tree, std::string* error);

}  // namespace mkdata
