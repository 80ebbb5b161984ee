// Private-profile ("ini") files: the integer reader the key map is read with, and replacing such a
// file whole when it is written.
#pragma once

#include <cstdint>
#include <string_view>

namespace plat::win {

// The integer value of key in [section] of the file at path; defaultValue when the file, the
// section or the key is missing. Section and key names match without regard to case; the first
// match counts. The value is a decimal number with an optional sign (negative values are kept);
// reading stops at the first character that is not a digit, a value without digits reads 0, and
// values beyond the 32-bit range are held at its ends. Lines starting with ';' are comments; LF,
// CR LF and CR line ends all read.
int32_t GetPrivateProfileInt(const char* section, const char* key, int32_t defaultValue, const char* path);

// The same lookup over a file's bytes already in memory.
int32_t GetProfileIntFromText(std::string_view text, const char* section, const char* key,
                              int32_t defaultValue);

// Replaces the file at path with text, whole or not at all (see WriteFileAtomic). False when it
// cannot be written; nothing is changed then.
bool WriteProfileFile(const char* path, std::string_view text);

}  // namespace plat::win
