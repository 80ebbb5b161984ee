/*
 * Reads a PACK archive: an 8-byte header of "PACK" and a little-endian entry count, then that many
 * 80-byte directory entries. Open loads the whole directory into entries_ and remembers the path
 * and file size; ReadHead and ReadMember then reopen the file for each call and read a member by
 * its offset.
 */
#include "tools/pack/PackReader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tools/pack/ArchiveName.h"

namespace pack {
namespace {

// An entry is a 64-byte name field followed by four u32 fields: key, unused, offset and size.
constexpr size_t kEntrySize = 80;
constexpr size_t kNameField = 64;

uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

bool PackReader::Open(const std::string& path, std::string* error) {
    path_ = path;
    entries_.clear();
    std::error_code ec;
    // The error_code form reports a missing file through ec instead of throwing.
    fileSize_ = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        *error = "cannot open " + path;
        return false;
    }
    uint8_t head[8];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "PACK", 4) != 0) {
        *error = path + ": not a PACK archive";
        return false;
    }
    const uint32_t count = U32(head + 4);
    // Computed in 64 bits so a large count cannot wrap; a count of 0xFFFFFFFF would need about 343
    // GB and is rejected before the directory is allocated.
    if (8 + static_cast<uint64_t>(count) * kEntrySize > fileSize_) {
        *error = path + ": directory of " + std::to_string(count) + " entries does not fit the file";
        return false;
    }
    std::vector<uint8_t> dir(static_cast<size_t>(count) * kEntrySize);
    if (!in.read(reinterpret_cast<char*>(dir.data()), static_cast<std::streamsize>(dir.size()))) {
        *error = path + ": short read in the directory";
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* p = dir.data() + static_cast<size_t>(i) * kEntrySize;
        // A name field with no NUL keeps all 64 bytes and is marked unterminated, which List
        // reports as damaged and Extract refuses.
        const auto* nameEnd = static_cast<const uint8_t*>(std::memchr(p, 0, kNameField));
        Entry e;
        e.terminated = nameEnd != nullptr;
        e.name.assign(reinterpret_cast<const char*>(p),
                      nameEnd ? static_cast<size_t>(nameEnd - p) : kNameField);
        e.key = U32(p + kNameField);
        e.unused = U32(p + kNameField + 4);
        e.offset = U32(p + kNameField + 8);
        e.size = U32(p + kNameField + 12);
        entries_.push_back(std::move(e));
    }
    return true;
}

bool PackReader::ReadHead(const Entry& e, size_t count, std::vector<uint8_t>* data,
                          std::string* error) const {
    if (!InRange(e)) {
        *error = "member \"" + ArchiveName::Printable(e.name) + "\" lies beyond the end of the archive";
        return false;
    }
    std::ifstream in(path_, std::ios::binary);
    // Reads fewer bytes when the member is shorter, e.g. a count of 4 on a 2-byte member reads 2.
    data->assign(std::min<size_t>(count, e.size), 0);
    // The InRange check above keeps offset plus size within the file, so a short read here means
    // the file changed or failed to read.
    if (!in.seekg(e.offset) ||
        !in.read(reinterpret_cast<char*>(data->data()), static_cast<std::streamsize>(data->size()))) {
        *error = "short read in member \"" + ArchiveName::Printable(e.name) + "\"";
        return false;
    }
    return true;
}

bool PackReader::ReadMember(const Entry& e, std::vector<uint8_t>* data, std::string* error) const {
    return ReadHead(e, e.size, data, error);
}

}  // namespace pack
