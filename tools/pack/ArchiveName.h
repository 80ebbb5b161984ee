// Member names: archives store them in Shift-JIS (CP932), as the engine computes their keys; the disk
// and the terminal speak UTF-8.
#pragma once

#include <string>

namespace pack {

class ArchiveName {
  public:
    // False when the text has no Shift-JIS form.
    static bool FromUtf8(const std::string& utf8, std::string* sjis);
    static bool ToUtf8(const std::string& sjis, std::string* utf8);
    // The text for a message or a listing: UTF-8 when it converts, otherwise with every high byte as
    // \xNN; control characters are always shown as \xNN.
    static std::string Printable(const std::string& sjis);
};

}  // namespace pack
