// The current folder changed for a scope and restored after it, for tests of code that reads its data
// folders relative to where the program runs.
#pragma once

#include <filesystem>

namespace testsupport {

class CurrentFolder {
  public:
    explicit CurrentFolder(const std::filesystem::path& folder) : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() {
        std::error_code ec;
        std::filesystem::current_path(saved_, ec);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    std::filesystem::path saved_;
};

}  // namespace testsupport
