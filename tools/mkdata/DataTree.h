// The staging tree of the demo data: every file the game reads, under the name the game asks for,
// before the packer decides where it goes (loose folder or archive). Families only add files.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mkdata {

class DataTree {
  public:
    // Adds a file under its name relative to the data root (UTF-8, "/"-separated, e.g.
    // "stage/1_1Root.bml"). False with a message when the name is empty, absolute, holds "\\", "."
    // or ".." parts, or is already taken; names that differ only in ASCII case are the same name to
    // the engine and count as taken.
    bool Add(const std::string& name, std::vector<uint8_t> data, std::string* error);

    // The file under that exact name, or null.
    const std::vector<uint8_t>* Find(const std::string& name) const;

    // Every file, ordered by name.
    const std::map<std::string, std::vector<uint8_t>>& Files() const { return files_; }

  private:
    std::map<std::string, std::vector<uint8_t>> files_;
    std::set<std::string> folded_;  // the names in upper case
};

}  // namespace mkdata
