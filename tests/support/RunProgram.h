// Runs the real program (or another built tool) as a child process, with its own runtime and data
// folders so that runs in parallel never share a single-instance lock or save files.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int exitCode = -1;   // -1 when the child did not exit normally
    std::string output;  // standard output and error, merged
};

// `program` is a file name in the build's bin folder; `env` adds to (or overrides) the environment;
// `workdir` is where the child starts (empty = the current folder).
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
