// The process's folders and its main thread's placement.
#pragma once

#include <string>

namespace plat::win {

// The folder that holds the program (no trailing separator).
std::string GetExecutableFolder();
bool SetCurrentDirectory(const std::string& path);
std::string GetCurrentDirectory();
// Pins the calling thread to the first processor it may run on; false where the system refuses.
// Threads started later widen their own affinity again (see Sync.h).
bool PinThreadToFirstProcessor();

}  // namespace plat::win
