// Builds a PACK archive: "PACK", the entry count, 80-byte entries sorted by key (the CRC-32 of the
// name normalised as the engine does), then the member data in entry order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

class PackWriter {
  public:
    // Longest name an entry holds: its 64-byte field keeps the terminating NUL.
    static constexpr size_t kMaxNameBytes = 63;

    // The engine's key of a name as stored (Shift-JIS bytes).
    static uint32_t KeyOf(const std::string& name);

    // Adds a member under `name` (stored bytes, "/"-separated). False with a message when the name is
    // empty, too long or holds a NUL.
    bool Add(const std::string& name, std::vector<uint8_t> data, std::string* error);

    // Writes the archive (to a temporary file renamed into place). False with a message when two
    // names share a key or the archive would pass 4 GiB.
    bool Write(const std::string& path, std::string* error) const;

    // The archive's bytes, as Write would store them.
    bool Build(std::vector<uint8_t>* bytes, std::string* error) const;

  private:
    struct Member {
        std::string name;
        uint32_t key;
        std::vector<uint8_t> data;
    };
    std::vector<Member> members_;
};

}  // namespace pack
