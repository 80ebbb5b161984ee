/*
 * Maps lowered music names either to a file on disk or to a member window inside a PACK archive.
 * RegisterRootPath fills two shared tables: root folders keyed by priority, and an index of
 * archive members keyed by normalized name. LocateFile checks the member index first. Only then
 * does it walk the folders in ascending priority order, matching each path component
 * case-insensitively through FindPathAnyCase. NormalizePath is applied to both registered and
 * looked-up names so the keys agree, and Clear empties both tables.
 */
#include "kantrel/FileLookup.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The archive layout read below is an 8-byte header whose member count sits at bytes 4 to 7,
// followed by fixed 80-byte entries whose name occupies the first 64 bytes.
constexpr size_t kHeadBytes = 8;
constexpr size_t kEntryBytes = 80;
constexpr size_t kNameBytes = 64;

// Little-endian regardless of host byte order: bytes 01 02 00 00 give 0x0201, which is 513.
uint32_t ReadU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Only ASCII A-Z are folded; other bytes pass through unchanged, so non-ASCII names must match
// byte for byte.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// An empty path and any filesystem error both count as not a folder; neither throws.
bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

}  // namespace

// A null path gives an empty string, and "BGM\Title.OGG" becomes "bgm/title.ogg".
std::string NormalizePath(const char* path) {
    std::string out = path ? path : "";
    for (char& c : out) c = LowerAscii(c);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

namespace {

// Resolves parts[i...] below `resolved`, trying the exact name first and then every entry that
// differs only in case (a folder may hold both "bgm" and "BGM").
std::string ResolveFrom(const std::string& resolved, const std::vector<std::string>& parts, size_t i) {
    if (i == parts.size()) return resolved;
    const std::string& part = parts[i];
    // Avoids a doubled separator when resolved is the root "/", and keeps a relative path relative
    // when resolved is empty.
    auto join = [&](const std::string& name) {
        if (resolved.empty()) return name;
        return resolved.back() == '/' ? resolved + name : resolved + "/" + name;
    };
    std::error_code ec;
    const std::string exact = join(part);
    // An exact component that exists but leads to no match deeper down falls through to the
    // case-insensitive scan, so the search backtracks one component at a time.
    if (fs::exists(exact, ec)) {
        std::string found = ResolveFrom(exact, parts, i + 1);
        if (!found.empty()) return found;
    }
    // Dot components have no other spelling to scan for, so once the exact form fails there is
    // nothing else to try.
    if (part == "." || part == "..") return {};
    const std::string folder = resolved.empty() ? "." : resolved;
    // An unreadable folder sets ec and ends the scan quietly, which yields an empty result.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // The exact spelling was already tried above, so it is skipped here.
        if (entry != part && EqualsNoCase(entry, part)) {
            std::string found = ResolveFrom(join(entry), parts, i + 1);
            if (!found.empty()) return found;
        }
    }
    return {};
}

}  // namespace

std::string FindPathAnyCase(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    // A path that exists exactly as given is returned untouched, with no directory scans.
    if (fs::exists(path, ec)) return path;
    std::vector<std::string> parts;
    size_t pos = 0;
    // Splits on '/' and drops empty components: "/a//b/" yields {"a","b"}, and the leading "/" is
    // kept as the starting point.
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        if (next > pos) parts.push_back(path.substr(pos, next - pos));
        pos = next + 1;
    }
    return ResolveFrom(path[0] == '/' ? "/" : "", parts, 0);
}

void FileLookup::Clear() {
    rootDirMap_.clear();
    packIndex_.clear();
}

bool FileLookup::RegisterRootPath(unsigned priority, const char* folder, const char* archive) {
    const std::string archiveName = NormalizePath(archive);
    const std::string folderName = NormalizePath(folder);

    bool folderRegistered = false;
    // If the folder is not found, any folder already registered under this priority stays; if it
    // is found, it replaces that folder.
    const std::string folderOnDisk = FindPathAnyCase(folderName);
    if (IsDirectory(folderOnDisk)) {
        rootDirMap_[priority] = folderOnDisk;
        folderRegistered = true;
    }

    const std::string archiveOnDisk = FindPathAnyCase(archiveName);
    // An archive that cannot be found or opened leaves the index unchanged.
    FILE* f = archiveOnDisk.empty() ? nullptr : std::fopen(archiveOnDisk.c_str(), "rb");
    if (f == nullptr) return folderRegistered;

    // Entries are checked against the archive's size, so a damaged directory cannot send the decoder
    // outside the file.
    uint64_t archiveSize = 0;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long end = std::ftell(f);
        // When the size cannot be determined, archiveSize stays 0 and the bounds check below then
        // rejects every entry.
        if (end > 0) archiveSize = static_cast<uint64_t>(end);
    }
    std::fseek(f, 0, SEEK_SET);

    unsigned char head[kHeadBytes];
    // A short header leaves nothing indexed, yet the call still reports success.
    if (std::fread(head, 1, kHeadBytes, f) == kHeadBytes) {
        const uint32_t count = ReadU32(head + 4);
        unsigned char raw[kEntryBytes];
        for (uint32_t i = 0; i < count; ++i) {
            // The header's count is followed only as far as full entries can be read.
            if (std::fread(raw, 1, kEntryBytes, f) != kEntryBytes) break;
            // The name field is 64 bytes; a name without its NUL ends there instead of running on
            // into the key and offsets.
            const char* nameField = reinterpret_cast<const char*>(raw);
            const std::string rawName(nameField, strnlen(nameField, kNameBytes));
            PackIndexEntry entry;
            entry.name = NormalizePath(rawName.c_str());
            // Offset and size are little-endian words at bytes 72 and 76. The check below sums
            // them in 64 bits, so 0xFFFFFF00 + 0x200 cannot wrap to 0x100 and pass.
            entry.offset = ReadU32(raw + 72);
            entry.size = ReadU32(raw + 76);
            entry.path = archiveOnDisk;
            entry.priority = priority;
            // A member of size 0 would be read as "to the end of the file" (the rest of the archive),
            // and one that reaches past the end is damaged: neither is a playable member.
            if (entry.name.empty() || entry.size == 0 ||
                static_cast<uint64_t>(entry.offset) + entry.size > archiveSize) {
                continue;
            }
            auto it = packIndex_.find(entry.name);
            if (it == packIndex_.end()) {
                packIndex_.emplace(entry.name, entry);
            } else if (it->second.priority >= priority) {
                // A lower number wins, and an equal priority lets the later entry win, including a
                // duplicate name later in the same archive. For example, an entry held at 2 is
                // replaced by one at 1 or 2 but kept against one at 3.
                it->second = entry;
            }
        }
    }
    std::fclose(f);
    return true;
}

bool FileLookup::LocateFile(const char* name, PackIndexEntry* out) const {
    // The key is normalized the same way as the index keys, so the caller's letter case and
    // backslashes do not matter.
    const std::string key = NormalizePath(name);
    if (key.empty() || out == nullptr) return false;
    auto it = packIndex_.find(key);
    if (it != packIndex_.end()) {
        *out = it->second;
        return true;
    }
    // std::map iterates keys in ascending order, so the folder with the lowest priority number
    // that holds the file wins.
    for (const auto& [priority, folder] : rootDirMap_) {
        const std::string onDisk = FindPathAnyCase(folder + "/" + key);
        std::error_code ec;
        if (!onDisk.empty() && fs::is_regular_file(onDisk, ec)) {
            // Offset 0 and size 0 make a loose file a window over the whole file.
            out->name = key;
            out->offset = 0;
            out->size = 0;
            out->path = onDisk;
            out->priority = priority;
            return true;
        }
    }
    return false;
}
