// The demo data's families built once per build of a test program rather than once per case. Many
// cases start from the same families ("images" and "demoart", say), and building them (drawing the
// art, packing the archives) is most of such a case's time, several times more under the sanitizers.
// The first case of a program to ask builds them with mkdata as before and keeps the result in the
// build's tests/family-cache; the program's later cases read it back. What is kept belongs to the
// code that made it: an entry is found again only by a program whose own file and the build's
// libraries it started with are the ones that wrote it, so a rebuilt mkdata is never answered with its predecessor's art.
// Cases whose subject is the building itself (a family's failure, the families' registry) call mkdata
// directly. Its user links mkdatalib.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"

namespace testsupport {

// mkdata::BuildFamilies(tree, families): what it adds to an empty `tree` is kept and read back (the
// same files, the same stand-ins); a tree that holds files already is built on directly. False with
// mkdata's message when the families do not build (nothing is kept then).
bool BuildFamiliesOnce(mkdata::DataTree& tree, const std::vector<std::string>& families, std::string* error);

// What mkdata::MakeDataSet(folder, families) writes, with the named pictures (mkdata::BuildImages)
// added to the families first when `pictures` is not empty: the folder receives its own copy of
// "data", "data2" and their archives.
bool MakeDataSetOnce(const std::filesystem::path& folder, const std::vector<std::string>& families,
                     std::string* error, const std::vector<std::string>& pictures = {});

// The folder where this program's kept trees (".tree") and data sets (".set") are.
const std::filesystem::path& FamilyCacheFolder();

}  // namespace testsupport
