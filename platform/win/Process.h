// The process's folders and the processors its threads run on.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat::win {

// The folder that holds the program (no trailing separator).
std::string GetExecutableFolder();
bool SetCurrentDirectory(const std::string& path);
std::string GetCurrentDirectory();

// The processors the process was started with (`taskset`, a cpuset, a test's own processor), in
// ascending order: read as the program loads, before anything pins a thread, so a pinned main thread
// does not narrow them. Empty where the system does not tell.
const std::vector<int>& StartingProcessors();
// Pins the calling thread to the first processor the process started with, after making the
// processors it started with the ones every thread started from then on runs on (the process's
// default thread attributes, which the music library's threads read too: see Sync.h). False where
// the system refuses.
bool PinThreadToFirstProcessor();
// Restricts the calling thread to `count` processors (which a child process inherits); false where
// the system refuses. Allocates nothing, so a child may call it between fork and exec.
bool SetThreadProcessors(const int* cpus, size_t count);
// The processors a thread of this or another process may run on (a thread id as /proc/<pid>/task
// lists it; 0 = the calling thread), in ascending order; empty where the system does not tell.
std::vector<int> ThreadProcessors(int tid);

}  // namespace plat::win
