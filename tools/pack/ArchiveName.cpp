#include "tools/pack/ArchiveName.h"

#include <cstdio>

#include "platform/win/TextCodec.h"

namespace pack {

bool ArchiveName::FromUtf8(const std::string& utf8, std::string* sjis) {
    return plat::text::TryUtf8ToSjis(utf8, sjis);
}

bool ArchiveName::ToUtf8(const std::string& sjis, std::string* utf8) {
    return plat::text::TrySjisToUtf8(sjis, utf8);
}

std::string ArchiveName::Printable(const std::string& sjis) {
    // A name that is not Shift-JIS shows its high bytes in hex; control characters always do, so a
    // hostile name cannot break the one-line, tab-separated listing.
    std::string utf8;
    const bool converted = ToUtf8(sjis, &utf8);
    std::string s;
    for (const char c : converted ? utf8 : sjis) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || (!converted && b >= 0x80)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            s += hex;
        } else {
            s += c;
        }
    }
    return s;
}

}  // namespace pack
