// The talk family: the talk window's sheet "img/talk/talksystem.png" and the portrait sheets
// "img/talk/st_*.png", replacing the images family's placeholders at the same sizes.
//
// The window (and the shop's message window below it) is a dark translucent panel with a light
// border, and the eleven name plates carry the characters' names. Every portrait cell the talk window
// draws holds the character's portrait with the face of its expression (PortraitArt), at the cell
// sizes of the talk window's layout; the "_l" sheets hold the same portraits in night light. What no
// talk draws keeps the images family's checker.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Picture.h"
#include "tools/mkdata/PictureText.h"

namespace mkdata {

bool BuildTalkImages(DataTree& tree, std::string* error);

// The plates' names, plate 1 first.
const std::vector<std::string>& TalkPlateNames();

// The pictures before encoding; the text objects are opened by the caller.
Picture TalkWindowSheet(const PictureText& label, const PictureText& small);
// The portrait sheet of the image table's file `name`, or a 1 x 1 picture for a name that is none.
Picture TalkPortraitSheet(const std::string& name, const PictureText& label, const PictureText& small);

}  // namespace mkdata
