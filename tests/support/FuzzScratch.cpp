/*
 * Keeps one temporary folder per process in a function-local static and writes each fuzz input
 * under it, creating parent folders; the path is returned even when the file could not be opened.
 */
#include "tests/support/FuzzScratch.h"

#include <cstdio>
#include <filesystem>

#include "tests/support/TempDir.h"

namespace testsupport {

const std::string& FuzzFolder() {
    static const TempDir folder;
    return folder.path();
}

std::string WriteFuzzFile(const std::string& rel, const void* data, size_t size) {
    const std::filesystem::path path = std::filesystem::path(FuzzFolder()) / rel;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path.string();
}

}  // namespace testsupport
