// Runs the real program (or another built tool) as a child process, with its own runtime and data
// folders so that runs in parallel never share a single-instance lock or save files.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int exitCode = -1;  // -1 when the child did not exit normally
    std::string output;  // standard output and error, merged
};

// `program` is a file name in the build's bin folder; `env` adds to (or overrides) the environment;
// `workdir` is where the child starts (empty = the current folder).
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env, const std::string& workdir = "");

std::string BinDir();

}  // namespace testsupport
