// The music library's archive index and folder lookup on an arbitrary archive: every name its
// directory claims (and a few fixed ones) is looked up; a member found lies inside the archive, a
// loose file found is a file under the registered folder, and the any-case path search never
// answers with a path that does not exist. The library lowers the paths it is given: the lookups run
// from inside the fuzz folder on lower-case relative paths, so its any-case search walks only that
// folder's own small tree.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "kantrel/FileLookup.h"
#include "tests/support/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRoot = "data";

// A folder of loose music with names in several cases, made once.
void MakeRoot() {
    static const bool made = [] {
        for (const char* name : {"BGM/Upper.OGG", "bgm/lower.ogg", "bgm/Mixed/deep.ogg", "top.ogg"}) {
            const char byte = 'x';
            testsupport::WriteFuzzFile(std::string(kRoot) + "/" + name, &byte, 1);
        }
        return true;
    }();
    (void)made;
}

void Look(const FileLookup& lookup, const std::string& name, uint64_t archiveSize) {
    PackIndexEntry e;
    if (!lookup.LocateFile(name.c_str(), &e)) return;
    std::error_code ec;
    if (e.size == 0) {
        // A loose file, found under the folder.
        if (e.path.rfind(kRoot, 0) != 0 || !fs::is_regular_file(e.path, ec)) __builtin_trap();
    } else if (uint64_t{e.offset} + e.size > archiveSize) {
        __builtin_trap();
    }
    const std::string found = FindPathAnyCase(std::string(kRoot) + "/" + NormalizePath(name.c_str()));
    if (!found.empty() && !fs::exists(found, ec)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MakeRoot();
    testsupport::WriteFuzzFile("music.bin", data, size);
    // libFuzzer reads its corpus relative to the folder it was started in: back there afterwards.
    char started[4096];
    if (!getcwd(started, sizeof started) || chdir(testsupport::FuzzFolder().c_str()) != 0) return 0;
    FileLookup lookup;
    lookup.RegisterRootPath(1, kRoot, "music.bin");
    // The same archive again under a lower number: its members must win without harm.
    lookup.RegisterRootPath(0, "none", "music.bin");
    std::vector<std::string> names = {"bgm/upper.ogg", "BGM\\LOWER.OGG", "bgm/mixed/DEEP.ogg", "top.ogg", ""};
    for (const std::string& name : testsupport::PackDirectoryNames(data, size, 16)) names.push_back(name);
    for (const std::string& name : names) Look(lookup, name, size);
    if (chdir(started) != 0) __builtin_trap();
    return 0;
}
