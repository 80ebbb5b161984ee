// Fixture helpers for file-system tests: a private temporary folder, and files and PACK archives
// written into it. Header-only; a test that builds archives links packlib.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/pack/LzssEncoder.h"
#include "tools/pack/PackWriter.h"

namespace testsupport {

inline std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// A fresh folder (a TempDir) with helpers to fill it.
class TempFolder {
  public:
    std::filesystem::path Path() const { return dir_.path(); }
    std::string operator/(const std::string& rel) const { return dir_ / rel; }

    // Writes a file (parents created) and returns its full path.
    std::string Write(const std::string& rel, const std::vector<uint8_t>& data) const {
        const std::filesystem::path p = Path() / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return p.string();
    }
    std::string Write(const std::string& rel, const std::string& text) const {
        return Write(rel, Bytes(text));
    }

  private:
    TempDir dir_;
};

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
