// The music library's own lookup of names: root folders by priority and an index of the members of
// PACK archives. Archives win over folders; among archives the lower priority number wins.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

// A located file: an archive member (offset, size inside `path`) or a loose file (offset 0, size 0 =
// the whole file).
struct PackIndexEntry {
    std::string name;
    uint32_t offset = 0;
    uint32_t size = 0;
    std::string path;
    unsigned priority = 0;
};

// A-Z lowered, then every "\" turned into "/".
std::string NormalizePath(const char* path);

// The path on disk that `path` names when each of its components may differ in letter case (the
// names the library is given are lowered, the files on disk may not be); empty when none exists.
// An exact match is preferred over a case-insensitive one.
std::string FindPathAnyCase(const std::string& path);

class FileLookup {
  public:
    // Registers `folder` under `priority` when it is a folder, and indexes `archive`. True when the
    // archive could be opened, otherwise whether the folder was registered.
    bool RegisterRootPath(unsigned priority, const char* folder, const char* archive);
    // False when the name is in no archive and no folder.
    bool LocateFile(const char* name, PackIndexEntry* out) const;
    void Clear();

  private:
    std::map<unsigned, std::string> rootDirMap_;
    std::unordered_map<std::string, PackIndexEntry> packIndex_;
};
