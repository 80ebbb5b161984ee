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

    // Adds a stand-in that a file added under the same name by Add replaces, whichever comes first:
    // the images family writes placeholder art for every picture the game loads, and a family that
    // draws its own art for some of them wins without either knowing the other. A name already taken
    // is left as it is (true); a malformed name fails as in Add.
    bool AddPlaceholder(const std::string& name, std::vector<uint8_t> data, std::string* error);

    // Whether the file under that exact name is still a stand-in.
    bool IsPlaceholder(const std::string& name) const;

    // The file under that exact name, or null.
    const std::vector<uint8_t>* Find(const std::string& name) const;

    // Every file, ordered by name.
    const std::map<std::string, std::vector<uint8_t>>& Files() const { return files_; }

  private:
    std::map<std::string, std::vector<uint8_t>> files_;
    std::map<std::string, std::string> folded_;  // each name in upper case -> the name as added
    std::set<std::string> placeholders_;         // upper-case names of the stand-ins
};

}  // namespace mkdata
