// Whole-file writes that either replace the old file completely or leave it untouched: the new
// contents go to a temporary file in the same folder, which is flushed to the disk and then renamed
// over the old one. A crash or a failed write at any point leaves the previous file as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat::win {

// True when `path` now holds exactly `contents`. On false the file at `path` is unchanged and no
// temporary file is left behind; `why` (optional) then tells the step that failed and the reason.
bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* why = nullptr);

// Tests simulate a failing disk: the next WriteFileAtomic writes at most `bytes` bytes of its
// temporary file and then fails as a full disk would. A negative value (the default) switches the
// fault off; the next write uses the fault up, whether or not its contents were long enough to meet it.
void SetWriteFaultForTesting(int64_t bytes);

}  // namespace plat::win
