// Runs the real program (or another built tool) as a child process, with its own runtime and data
// folders so that runs in parallel never share a single-instance lock or save files, and a processor
// of its own (ProcessorClaim.h) so that runs in parallel do not share one either.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ProcessorClaim.h"

namespace testsupport {

struct RunResult {
    int exitCode = -1;   // -1 when the child did not exit normally
    std::string output;  // standard output and error, merged
};

// A program started and left running. It runs on the processors given, as `taskset` would start it,
// or with none given on a processor claimed for it for as long as it runs.
class StartedProgram {
  public:
    // `program` is a file name in the build's bin folder or a path; `env` adds to (or overrides) the
    // environment; `workdir` is where the child starts (empty = the current folder).
    StartedProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& env, const std::string& workdir = "",
                   const std::vector<int>& processors = {});
    // Kills a program still running.
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // The child's process id; -1 when it could not be started.
    pid_t Pid() const { return pid_; }
    // Waits for the program to end and returns its exit code and output.
    RunResult Wait();
    // Ends the program at once and waits for it.
    void Kill();

  private:
    std::unique_ptr<ProcessorClaim> claim_;
    pid_t pid_ = -1;
    int output_ = -1;  // an unnamed file the child writes to, read once it has ended
    bool ended_ = false;
    int status_ = 0;
};

// Runs the program to its end: StartedProgram's arguments.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env, const std::string& workdir = "");

std::string BinDir();

// Makes `dir` a folder the real program runs from as a player's copy would: the program and its music
// library side by side (it loads the library from its own folder) and a private runtime folder (its
// single-instance lock lives there). The data is the caller's to put beside them. False when the build
// has no program to copy.
bool PlaceProgram(const std::string& dir);

// The environment of a headless run from a folder `PlaceProgram` made: its runtime folder, the saves
// under `dir/home`, no window and no sound device; `extra` adds the run's own settings (NURIHA_*).
std::map<std::string, std::string> HeadlessEnv(const std::string& dir, const std::string& home,
                                               const std::map<std::string, std::string>& extra = {});

}  // namespace testsupport
