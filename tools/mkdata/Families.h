// The registry of data families. A family is one module of this folder that writes one kind of data
// (stage list and roots, images, fonts, sounds, music, area files, ...) into the staging tree. It
// registers itself from its own .cpp with one namespace-scope object, so adding a family touches no
// other file (the object's name is the family's own: the library's files are compiled in batches,
// which share one anonymous namespace):
//
//     bool BuildImages(mkdata::DataTree& tree, std::string* error);   // in Images.h
//     namespace { const mkdata::FamilyRegistration kImagesFamily{"images", &BuildImages}; }  // in Images.cpp
//
// Families must not depend on one another's output: each one may be built alone (tests do).
#pragma once

#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"

namespace mkdata {

// Writes the family's files into the tree; false with a message on failure.
using FamilyBuilder = bool (*)(DataTree& tree, std::string* error);

struct Family {
    std::string name;
    FamilyBuilder build;
};

class FamilyRegistration {
  public:
    FamilyRegistration(const char* name, FamilyBuilder build);
};

// Every registered family, ordered by name.
std::vector<Family> Families();

// Builds the named families (every family when `names` is empty) into the tree. False with a
// message when a name is unknown or a family fails.
bool BuildFamilies(DataTree& tree, const std::vector<std::string>& names, std::string* error);

}  // namespace mkdata
