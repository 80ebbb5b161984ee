// The program run inside another process (a test, a benchmark): its environment pointed at a folder
// holding a written data set, the engine's window, device and frame loop on a virtual clock, and the
// game's resources and key map loaded as at start-up, without the single-instance guard. Keys come
// from an input script.
#pragma once

#include <filesystem>
#include <string>

#include "platform/win/Clock.h"

namespace gamehost {

class ProgramHost {
  public:
    ProgramHost() = default;
    ProgramHost(const ProgramHost&) = delete;
    ProgramHost& operator=(const ProgramHost&) = delete;
    ~ProgramHost() { Stop(); }

    // Enters `folder` and starts the program there with `inputScript` as its NURIHA_INPUT. False with
    // the step that failed in `error`; Stop undoes what was done either way.
    bool Start(const std::filesystem::path& folder, const std::string& inputScript, std::string* error);
    // One frame of the program's loop: the message pump, then the game's frame. False when the loop
    // would end (the window closed).
    bool Step();
    // For a caller that never reads the program's pixels: frames are drawn only when something in the
    // program reads them (Vela3D::SetUnseenFramesSkipped); until Stop.
    void SkipUnseenFrames();
    // Releases what the program holds, ends the engine and goes back to the folder entered from.
    void Stop();
    // The folder the caller ran in before Start.
    const std::filesystem::path& Saved() const { return saved_; }

  private:
    std::filesystem::path saved_;
    plat::win::VirtualClock clock_;
    bool entered_ = false;
    bool started_ = false;
};

}  // namespace gamehost
