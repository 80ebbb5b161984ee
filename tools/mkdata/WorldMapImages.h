// The world-map family: the world map's sheet "img/stageselect/stageselect.png" and the eight world
// pictures "img/stageselect/world01.png" to "world08.png", replacing the images family's generic
// placeholders at the same sizes.
//
// Placeholder art that a person can read: on the sheet every cell the map draws holds a picture of
// what it stands for (stage nodes grey, cleared green, with the moon shard gold; junction, path, pin
// cursor, digits, stage label and digits, moon icon, menu panel with its items and bar, clear banner,
// shop, world select, world exits, tower, hint bar), labelled in ASCII. The world pictures are a
// field per world with a light plot under every node of the world's table and a trail under every
// path cell, so the nodes sit where the grid puts them; world 7's right half is the violet overlay.
#pragma once

#include <cstdint>
#include <string>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/PictureText.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {

bool BuildWorldMapImages(DataTree& tree, std::string* error);

// "img/stageselect/worldNN.png".
std::string WorldPictureName(int32_t world);

// The pictures before encoding; the text objects are opened by the caller.
Picture WorldMapSheet(const PictureText& label, const PictureText& digits);
Picture WorldPicture(int32_t world, const PictureText& label);

}  // namespace mkdata
