// Where each file of the demo data goes. The game registers two pack slots, searched in this order:
// slot 0 = the folder "data2" and the archive "data2.bin", slot 1 = "data" and "data.bin"; within a
// slot a loose file wins over the archive member. So:
//
// - data2/ and data2.bin are the override slot and stay empty (data2.bin an archive without members):
//   a file dropped into data2/ replaces the demo's own without rebuilding anything.
// - Loose in data/: only what the game reads as plain files and never through the pack slots, the
//   per-area object and map files "stage/<w>_<s>_<a>Enemy.dat" and "...Map.dat" (opened as
//   "./data/stage/...").
// - Everything else is a member of data.bin:
//   - LZSS-wrapped: files known to be read whole through the pack file system, which unwraps them
//     (the stage list and stage roots, the font data and its TGA sheets). A family whose files are
//     read that way adds its pattern to the wrapped list in Placement.cpp.
//   - Stored as it is: everything else, and always music (.ogg: the music library reads members
//     raw), sounds (.wav) and LAG archives (.lag), which are streamed raw and never unwrapped.
#pragma once

#include <string>

namespace mkdata {

enum class Placement {
    kLoose,        // data/<name>
    kArchive,      // member of data.bin, stored as it is
    kArchiveLzss,  // member of data.bin, LZSS-wrapped
};

Placement PlacementOf(const std::string& name);

}  // namespace mkdata
