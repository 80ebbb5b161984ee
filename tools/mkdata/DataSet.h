// The demo data set on disk: what `mkdata FOLDER` writes, and what tests build their fixtures with.
// FOLDER receives the folders "data" and "data2" and the archives "data.bin" and "data2.bin", laid out
// as Placement.h describes, so that FOLDER is a place the game's pack slots can be pointed at (the
// program's own folder, when run).
#pragma once

#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"

namespace mkdata {

// Writes a staged tree into the folder (made when missing). Loose files and archives are replaced;
// other files already in the folder (data2's overrides, say) are left alone.
bool WriteDataSet(const DataTree& tree, const std::string& folder, std::string* error);

// Builds the named families (every family when `families` is empty) and writes them into the folder.
bool MakeDataSet(const std::string& folder, const std::vector<std::string>& families, std::string* error);

}  // namespace mkdata
