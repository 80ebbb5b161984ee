// The program run inside a test process (gamehost::ProgramHost), with a failure to start fatal to the
// test. Its users link gamehost before the game libraries.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/gamehost/ProgramHost.h"

namespace testsupport {

class InProcessProgram {
  public:
    // Enters `folder` and starts the program there with `inputScript` as its NURIHA_INPUT. A failure is
    // fatal to the caller (wrap it in ASSERT_NO_FATAL_FAILURE); Stop undoes what was done either way.
    void Start(const std::filesystem::path& folder, const std::string& inputScript) {
        std::string error;
        ASSERT_TRUE(host_.Start(folder, inputScript, &error)) << error;
    }
    // The test reads no pixels: the program's frames are drawn only when the program reads them.
    void SkipUnseenFrames() { host_.SkipUnseenFrames(); }
    // Releases what the program holds, ends the engine and goes back to the folder entered from.
    void Stop() { host_.Stop(); }
    // The folder the test ran in before Start.
    const std::filesystem::path& Saved() const { return host_.Saved(); }

  private:
    gamehost::ProgramHost host_;
};

}  // namespace testsupport
