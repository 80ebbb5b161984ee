// The music library's archive index and folder lookup on an arbitrary archive: every name its
// directory claims (and a few fixed ones) is looked up; a member found lies inside the archive, a
// loose file found is a file under the registered folder, and the any-case path search never
// answers with a path that does not exist.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "kantrel/FileLookup.h"
#include "tests/support/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

// A folder of loose music with names in several cases, made once.
const std::string& Root() {
    static const std::string root = [] {
        const std::string r = testsupport::FuzzFolder() + "/Data";
        for (const char* name : {"BGM/Upper.OGG", "bgm/lower.ogg", "bgm/Mixed/deep.ogg", "top.ogg"}) {
            const char byte = 'x';
            testsupport::WriteFuzzFile(std::string("Data/") + name, &byte, 1);
        }
        return r;
    }();
    return root;
}

void Look(const FileLookup& lookup, const std::string& name, uint64_t archiveSize) {
    PackIndexEntry e;
    if (!lookup.LocateFile(name.c_str(), &e)) return;
    std::error_code ec;
    if (e.size == 0) {
        // A loose file, found under the folder.
        if (e.path.rfind(Root(), 0) != 0 || !fs::is_regular_file(e.path, ec)) __builtin_trap();
    } else if (uint64_t{e.offset} + e.size > archiveSize) {
        __builtin_trap();
    }
    const std::string found = FindPathAnyCase(Root() + "/" + NormalizePath(name.c_str()));
    if (!found.empty() && !fs::exists(found, ec)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string archive = testsupport::WriteFuzzFile("music.bin", data, size);
    FileLookup lookup;
    lookup.RegisterRootPath(1, Root().c_str(), archive.c_str());
    // The same archive again under a lower number: its members must win without harm.
    lookup.RegisterRootPath(0, (Root() + "/none").c_str(), archive.c_str());
    std::vector<std::string> names = {"bgm/upper.ogg", "BGM\\LOWER.OGG", "bgm/mixed/DEEP.ogg", "top.ogg", ""};
    for (const std::string& name : testsupport::PackDirectoryNames(data, size, 16)) names.push_back(name);
    for (const std::string& name : names) Look(lookup, name, size);
    return 0;
}
