/*
 * Gives the same per-process scratch folder and file writer as the fuzz scratch helpers.
 * PackDirectoryNames reads entry names out of raw archive bytes, bounded by both the count those
 * bytes claim and the bytes present.
 */
#include "tests/support/FuzzSupport.h"

#include <cstdio>
#include <cstring>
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

std::vector<std::string> PackDirectoryNames(const uint8_t* data, size_t size, uint32_t most) {
    std::vector<std::string> names;
    if (size < 8) return names;
    // The entry count is read from bytes 4 to 7, least significant byte first.
    const uint32_t count = static_cast<uint32_t>(data[4]) | static_cast<uint32_t>(data[5]) << 8 |
                           static_cast<uint32_t>(data[6]) << 16 | static_cast<uint32_t>(data[7]) << 24;
    // An entry is read only when all 80 of its bytes are present: with 168 bytes, entries 0 and 1
    // fit (8 + 80 × 2 = 168) and a third does not.
    for (uint32_t i = 0; i < count && i < most && 8 + 80 * (size_t{i} + 1) <= size; ++i) {
        const char* field = reinterpret_cast<const char*>(data + 8 + 80 * size_t{i});
        // A name is at most 64 bytes and ends early at the first zero byte.
        std::string name(field, strnlen(field, 64));
        if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find("..") != std::string::npos)
            continue;
        names.push_back(name);
    }
    return names;
}

}  // namespace testsupport
