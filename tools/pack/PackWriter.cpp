/*
 * Builds a PACK archive in memory and writes it to disk. Add checks each member's name and size
 * and stores it with its key. Build sorts the members by key (then name), refuses two members with
 * equal keys, and lays out a header, one entry per member, then each member's data in entry order.
 * Write calls Build, writes the bytes to a temporary file beside the target, then renames that
 * file into place.
 */
#include "tools/pack/PackWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/VelaChar.h"
#include "engine/core/VelaFile.h"
#include "tools/pack/ArchiveName.h"

namespace pack {
namespace {

// Each entry is a 64-byte name field followed by four little-endian u32 words: key, a zero word,
// data offset and data size.
constexpr size_t kEntrySize = 80;
constexpr size_t kNameField = 64;

// Writes little-endian; `out` must already hold at least at + 4 bytes.
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

std::string Hex(uint32_t v) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%08X", v);
    return s;
}

}  // namespace

// The buffer leaves room for the name and its terminating NUL.
uint32_t PackWriter::KeyOf(const std::string& name) {
    std::vector<char> normalized(name.size() + 1);
    VelaChar::NormalizePackPath(normalized.data(), normalized.size(), name.c_str());
    return VelaFile::GetPackKey(normalized.data());
}

bool PackWriter::Add(const std::string& name, std::vector<uint8_t> data, std::string* error) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        *error = "invalid member name: \"" + ArchiveName::Printable(name) + "\"";
        return false;
    }
    if (name.size() > kMaxNameBytes) {
        *error = "name too long (" + std::to_string(name.size()) + " bytes, at most " +
                 std::to_string(kMaxNameBytes) + "): " + ArchiveName::Printable(name);
        return false;
    }
    if (data.size() > 0xFFFFFFFFu) {
        *error = "member too large: " + ArchiveName::Printable(name);
        return false;
    }
    // A name added twice is not refused here; both copies share a key, so Build reports them as a
    // key collision.
    members_.push_back(Member{name, KeyOf(name), std::move(data)});
    return true;
}

bool PackWriter::Build(std::vector<uint8_t>* bytes, std::string* error) const {
    std::vector<const Member*> order;
    for (const Member& m : members_) order.push_back(&m);
    // Ties on key are broken by name, so the collision message names the pair in a fixed order
    // whatever the Add order.
    std::sort(order.begin(), order.end(), [](const Member* a, const Member* b) {
        return a->key != b->key ? a->key < b->key : a->name < b->name;
    });
    // The engine cannot tell equal keys apart: one of the two would never be found.
    for (size_t i = 1; i < order.size(); ++i) {
        if (order[i]->key == order[i - 1]->key) {
            *error = "key collision: \"" + ArchiveName::Printable(order[i - 1]->name) + "\" and \"" +
                     ArchiveName::Printable(order[i]->name) + "\" both have key " + Hex(order[i]->key);
            return false;
        }
    }
    // For example, two members of 10 and 5 bytes give 8 + 160 + 15 = 183 bytes.
    uint64_t total = 8 + kEntrySize * order.size();
    for (const Member* m : order) total += m->data.size();
    if (total > 0xFFFFFFFFu) {
        *error = "archive would exceed 4 GiB";
        return false;
    }
    std::vector<uint8_t>& out = *bytes;
    out.assign(8 + kEntrySize * order.size(), 0);
    out[0] = 'P';
    out[1] = 'A';
    out[2] = 'C';
    out[3] = 'K';
    PutU32(out, 4, static_cast<uint32_t>(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        const Member& m = *order[i];
        const size_t at = 8 + kEntrySize * i;
        std::copy(m.name.begin(), m.name.end(), out.begin() + static_cast<long>(at));
        PutU32(out, at + kNameField, m.key);
        PutU32(out, at + kNameField + 4, 0);
        // Each member's data is appended right after its entry is filled, so the current size is
        // where that data will start. With two members, the first starts at 168.
        PutU32(out, at + kNameField + 8, static_cast<uint32_t>(out.size()));
        PutU32(out, at + kNameField + 12, static_cast<uint32_t>(m.data.size()));
        out.insert(out.end(), m.data.begin(), m.data.end());
    }
    return true;
}

bool PackWriter::Write(const std::string& path, std::string* error) const {
    std::vector<uint8_t> bytes;
    if (!Build(&bytes, error)) return false;
    // Writing to a temporary file first means a failed write leaves any archive already at `path`
    // as it was.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The file is closed before the stream is checked, so errors from the final flush are
        // caught too.
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            *error = "cannot write " + temp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace pack
