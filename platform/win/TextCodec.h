// The one place where text changes encoding: the system keeps Shift-JIS (code page 932) inside; our
// sources, the desktop and the terminal speak UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace plat::text {

// Invalid or unmappable input is replaced by '?' so that a message is never lost entirely.
std::string Utf8ToSjis(std::string_view utf8);
std::string SjisToUtf8(std::string_view sjis);

// The exact forms, for names that must round-trip (file and archive member names): false, and `out`
// untouched, when any character has no counterpart.
bool TryUtf8ToSjis(std::string_view utf8, std::string* sjis);
bool TrySjisToUtf8(std::string_view sjis, std::string* utf8);

}  // namespace plat::text
