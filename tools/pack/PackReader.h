// Reads a PACK archive for listing and extraction, trusting nothing in it: the directory must fit
// the file, and each member is checked against the file's end before it is read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

class PackReader {
  public:
    struct Entry {
        std::string name;  // the stored bytes up to the NUL
        bool terminated;   // whether the 64-byte field held a NUL
        uint32_t key;
        uint32_t unused;
        uint32_t offset;
        uint32_t size;
    };

    bool Open(const std::string& path, std::string* error);
    const std::vector<Entry>& Entries() const { return entries_; }
    uint64_t FileSize() const { return fileSize_; }
    // Whether the member lies inside the file.
    bool InRange(const Entry& e) const { return static_cast<uint64_t>(e.offset) + e.size <= fileSize_; }
    bool ReadMember(const Entry& e, std::vector<uint8_t>* data, std::string* error) const;
    // The first bytes of a member (fewer when it is shorter), for telling wrapped members.
    bool ReadHead(const Entry& e, size_t count, std::vector<uint8_t>* data, std::string* error) const;

  private:
    std::string path_;
    uint64_t fileSize_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace pack
