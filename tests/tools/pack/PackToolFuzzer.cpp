// packtool's list and extract on an arbitrary archive: each ends with status 0 or 1 (never a crash
// or a bad-command-line answer), a listing is one tab-separated line of five fields per member, and
// extraction writes nothing outside its target folder, unwrapped or raw.
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/FuzzSupport.h"
#include "tools/pack/PackTool.h"

namespace fs = std::filesystem;

namespace {

void CheckListing(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        size_t tabs = 0;
        for (char c : line) tabs += c == '\t';
        if (tabs != 4) __builtin_trap();
    }
}

// Only the archive and the target folder may exist beside each other.
void CheckNothingEscaped(const std::string& archive, const std::string& target) {
    for (const fs::directory_entry& e : fs::directory_iterator(testsupport::FuzzFolder())) {
        if (e.path() != fs::path(archive) && e.path() != fs::path(target)) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string archive = testsupport::WriteFuzzFile("archive.bin", data, size);
    const std::string target = testsupport::FuzzFolder() + "/out";
    std::ostringstream out, err;
    const int listed = pack::RunPackTool({"list", archive}, out, err);
    if (listed != 0 && listed != 1) __builtin_trap();
    CheckListing(out.str());
    for (bool raw : {false, true}) {
        std::error_code ec;
        fs::remove_all(target, ec);
        std::ostringstream quiet;
        const int rc = raw ? pack::RunPackTool({"extract", archive, target, "--raw"}, quiet, quiet)
                           : pack::RunPackTool({"extract", archive, target}, quiet, quiet);
        if (rc != 0 && rc != 1) __builtin_trap();
        CheckNothingEscaped(archive, target);
    }
    return 0;
}
