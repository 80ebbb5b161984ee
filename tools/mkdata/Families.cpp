/*
 * Holds the families that registered themselves during static initialization and builds them into
 * the staging tree. Families() returns a copy sorted by name, so builds run alphabetically
 * whatever order the registrations ran in.
 */
#include "tools/mkdata/Families.h"

#include <algorithm>

namespace mkdata {
namespace {

// Filled by the families' static registrations, before main; a function-local object so that it
// exists whichever registration runs first.
std::vector<Family>& Registry() {
    static std::vector<Family> families;
    return families;
}

}  // namespace

FamilyRegistration::FamilyRegistration(const char* name, FamilyBuilder build) {
    Registry().push_back({name, build});
}

std::vector<Family> Families() {
    std::vector<Family> sorted = Registry();
    std::sort(sorted.begin(), sorted.end(), [](const Family& a, const Family& b) { return a.name < b.name; });
    return sorted;
}

bool BuildFamilies(DataTree& tree, const std::vector<std::string>& names, std::string* error) {
    const std::vector<Family> all = Families();
    // Every requested name is checked before any family runs, so an unknown name leaves the tree
    // untouched.
    for (const std::string& name : names) {
        if (std::none_of(all.begin(), all.end(), [&](const Family& f) { return f.name == name; })) {
            *error = "no data family \"" + name + "\"";
            return false;
        }
    }
    for (const Family& family : all) {
        // The loop runs over families, not names, so a name listed twice still builds once.
        if (!names.empty() && std::find(names.begin(), names.end(), family.name) == names.end()) continue;
        std::string why;
        // The first failure stops the run; files from families already built stay in the tree.
        if (!family.build(tree, &why)) {
            *error = family.name + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace mkdata
