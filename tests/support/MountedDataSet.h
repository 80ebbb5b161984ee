// The demo data set of some families written to a fresh folder and used as the game uses it: the pack
// files mounted, the folder made the current one, the stage list loaded, stage play's services reset and
// the resource tables made. For tests that draw the game's frames on a device of their own. Its user
// links mkdatalib.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace testsupport {

class MountedDataSet {
  public:
    // Writes and mounts the families. A failure is fatal to the caller (wrap it in
    // ASSERT_NO_FATAL_FAILURE); Unmount undoes what was done either way.
    void Mount(const std::vector<std::string>& families);
    // Releases the sprites in the game's table and the stage list, goes back to the folder entered from
    // and closes the file system.
    void Unmount();
    // The folder the test ran in before Mount.
    const std::filesystem::path& Saved() const { return saved_; }

  private:
    TempDir dir_;
    std::filesystem::path saved_;
};

}  // namespace testsupport
