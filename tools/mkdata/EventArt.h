// The event-art family: the story's full-screen pictures "img/event/*.png" (800 x 600), replacing the
// images family's labelled placeholders. The white and black pictures stay the images family's.
//
// Every picture is one composition: a painted ground (dusk, night with a big moon, the dark moon, the
// moonlit lake, the castle hall, a clear day, dawn), a few props over it (stars, clouds, hills, the
// moon tower, moon shards, a tea table, flowers) and up to three portrait busts (PortraitArt) standing
// on the lower edge. What each shows follows the talk that shows it:
//
//   asuka01 the heroine meets Asuka at dusk        tubaki01 she meets Tubaki under the night moon
//   hina01 Hina, cheerful, before her fight        asuka02 Asuka, beaten and sulking, at sunset
//   tubaki02 Tubaki smiling after her fight        hina02 Hina in the dark moon's light
//   nurihina the heroine and Hina together         normalend01 the heroine, Hina and Falilina, the
//   normalend02 the friends' tea party by day        night sky washed clear
//   falilu Falilina and Lusha over the lake        tou the moon tower alone under the moon
//   lusha01 Lusha arriving in the castle hall      hina03 Hina before Lusha, moonlit
//   lusha03 Lusha in the hall, her light fading    falilu02 Falilina and Lusha reconciled
//   exend the heroine, Hina and Lusha at dawn      omake01-04 the gallery's bonus pictures (the
//                                                    sheep butler, Asuka and Tubaki, Falilina, the
//                                                    heroine)
//
// Flat colours only (gradients in bands), so each picture stays within the compact PNG's palette.
#pragma once

#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {

bool BuildEventArt(DataTree& tree, std::string* error);

// The files this family draws.
const std::vector<std::string>& EventPictureFiles();

// The picture of `file` (one of EventPictureFiles()), or a 1 x 1 picture for a name that is none.
Picture EventPicture(const std::string& file);

}  // namespace mkdata
