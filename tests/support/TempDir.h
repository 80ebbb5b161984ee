// A fresh folder for one test under the temporary folder, removed afterwards; every test that needs a
// folder of its own takes it from here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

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

}  // namespace testsupport
