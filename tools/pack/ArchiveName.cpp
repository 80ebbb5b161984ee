#include "tools/pack/ArchiveName.h"

#include <iconv.h>

#include <cstdio>

namespace pack {
namespace {

bool Convert(const char* to, const char* from, const std::string& in, std::string* out) {
    bool ascii = true;
    for (const char c : in) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        *out = in;
        return true;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string result(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = result.data();
    size_t dstLeft = result.size();
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || srcLeft != 0) return false;
    result.resize(result.size() - dstLeft);
    *out = std::move(result);
    return true;
}

}  // namespace

bool ArchiveName::FromUtf8(const std::string& utf8, std::string* sjis) {
    return Convert("CP932", "UTF-8", utf8, sjis);
}

bool ArchiveName::ToUtf8(const std::string& sjis, std::string* utf8) {
    return Convert("UTF-8", "CP932", sjis, utf8);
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
