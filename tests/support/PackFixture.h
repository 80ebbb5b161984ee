// Fixture helpers for file-system tests: PACK archives to write into a TempFolder. Header-only; a test
// that builds archives links packlib.
#pragma once

#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/pack/LzssEncoder.h"
#include "tools/pack/PackWriter.h"

namespace testsupport {

struct PackMember {
    std::string name;  // as stored (Shift-JIS bytes), "/"-separated
    std::vector<uint8_t> data;
    bool wrap = false;  // LZSS-wrap the data
};

inline std::vector<uint8_t> LzssWrap(const std::vector<uint8_t>& data) {
    return pack::LzssEncoder::Wrap(data.data(), data.size());
}

// The bytes of a PACK archive holding the members (empty when the writer refuses them).
inline std::vector<uint8_t> BuildPack(const std::vector<PackMember>& members) {
    pack::PackWriter writer;
    std::string error;
    for (const PackMember& m : members) {
        if (!writer.Add(m.name, m.wrap ? LzssWrap(m.data) : m.data, &error)) return {};
    }
    std::vector<uint8_t> bytes;
    if (!writer.Build(&bytes, &error)) return {};
    return bytes;
}

}  // namespace testsupport
