// The talk family: the talk window's sheet "img/talk/talksystem.png" and the portrait sheets
// "img/talk/st_*.png", replacing the images family's placeholders at the same sizes.
//
// Placeholder art a person can read: the window (and the shop's message window below it) is a dark
// translucent panel with a light border, the
// eleven name plates carry the characters' names, and every portrait cell the talk window draws is
// a coloured figure card labelled with the character and the expression number, at the cell sizes of
// the talk window's layout. What no talk draws keeps the images family's checker.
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
