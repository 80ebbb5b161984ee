// The demo data's loose area files under "data/" of a fresh folder, that folder made the current one
// and the demo stage list loaded, all undone when it goes. For tests that start the demo world's
// stages as the title and the world map start them. Its user links mkdatalib.
#pragma once

#include <filesystem>

#include "tests/support/TempDir.h"

namespace testsupport {

class DemoStageFiles {
  public:
    DemoStageFiles() = default;
    ~DemoStageFiles();
    DemoStageFiles(const DemoStageFiles&) = delete;
    DemoStageFiles& operator=(const DemoStageFiles&) = delete;

    // Builds the "stage" and "area" families, writes the areas' files, loads the stage list and enters
    // the folder. A failure is fatal to the caller (wrap it in ASSERT_NO_FATAL_FAILURE).
    void Make();
    std::filesystem::path Path() const { return dir_.path(); }

  private:
    TempDir dir_;
    std::filesystem::path saved_;  // the folder to go back to; empty until entered
    bool listLoaded_ = false;
};

}  // namespace testsupport
