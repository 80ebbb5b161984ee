// The program run inside a test process: its environment pointed at a folder holding a written data
// set, the engine's window, device and frame loop on a virtual clock, and the game's resources and key
// map loaded as at start-up, without the single-instance guard. Keys come from an input script.
#pragma once

#include <filesystem>
#include <string>

#include "platform/win/Clock.h"

namespace testsupport {

class InProcessProgram {
  public:
    // Enters `folder` and starts the program there with `inputScript` as its NURIHA_INPUT. A failure is
    // fatal to the caller (wrap it in ASSERT_NO_FATAL_FAILURE); Stop undoes what was done either way.
    void Start(const std::filesystem::path& folder, const std::string& inputScript);
    // Releases what the program holds, ends the engine and goes back to the folder entered from.
    void Stop();
    // The folder the test ran in before Start.
    const std::filesystem::path& Saved() const { return saved_; }

  private:
    std::filesystem::path saved_;
    plat::win::VirtualClock clock_;
    bool started_ = false;
};

}  // namespace testsupport
