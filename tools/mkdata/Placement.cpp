#include "tools/mkdata/Placement.h"

#include <fnmatch.h>

#include "tools/pack/PackTool.h"

namespace mkdata {
namespace {

// Read only as loose files under "./data/".
constexpr const char* kLoosePatterns[] = {
    "stage/*_*_*Enemy.dat",
    "stage/*_*_*Map.dat",
};

// Read whole through the pack file system, which unwraps LZSS.
constexpr const char* kWrappedPatterns[] = {
    "stage/stagelist.bin",
    "stage/*Root.bml",
    "*.lfd",  // font data and its sheets (the sheets shrink to about a third)
    "*.tga",
};

template <size_t N>
bool Matches(const char* const (&patterns)[N], const std::string& name) {
    for (const char* p : patterns) {
        if (fnmatch(p, name.c_str(), FNM_CASEFOLD | FNM_PATHNAME) == 0) return true;
    }
    return false;
}

}  // namespace

Placement PlacementOf(const std::string& name) {
    if (Matches(kLoosePatterns, name)) return Placement::kLoose;
    if (Matches(kWrappedPatterns, name) && pack::MayWrap(name)) return Placement::kArchiveLzss;
    return Placement::kArchive;
}

}  // namespace mkdata
