#include "platform/win/TextCodec.h"

#include <errno.h>
#include <iconv.h>

#include <vector>

namespace plat::text {

namespace {

// Converts all of `in`. A character without a counterpart becomes '?' when `lossy`, and otherwise
// fails the whole conversion. False too when the converter cannot be opened.
bool Convert(const char* to, const char* from, std::string_view in, bool lossy, std::string* out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string result;
    std::vector<char> buf(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        result.append(buf.data(), static_cast<size_t>(dst - buf.data()));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            if (!lossy) {
                ok = false;
                break;
            }
            // EILSEQ or EINVAL: skip one byte and mark the loss.
            result.push_back('?');
            ++src;
            --srcLeft;
        }
    }
    iconv_close(cd);
    if (ok) *out = std::move(result);
    return ok;
}

bool IsAscii(std::string_view s) {
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Both encodings spell ASCII alike; most names are ASCII and need no converter.
bool Exact(const char* to, const char* from, std::string_view in, std::string* out) {
    if (IsAscii(in)) {
        *out = std::string(in);
        return true;
    }
    return Convert(to, from, in, false, out);
}

std::string Lossy(const char* to, const char* from, std::string_view in) {
    std::string out;
    if (!Convert(to, from, in, true, &out)) return std::string(in);
    return out;
}

}  // namespace

std::string Utf8ToSjis(std::string_view utf8) { return Lossy("CP932", "UTF-8", utf8); }
std::string SjisToUtf8(std::string_view sjis) { return Lossy("UTF-8", "CP932", sjis); }

bool TryUtf8ToSjis(std::string_view utf8, std::string* sjis) { return Exact("CP932", "UTF-8", utf8, sjis); }
bool TrySjisToUtf8(std::string_view sjis, std::string* utf8) { return Exact("UTF-8", "CP932", sjis, utf8); }

}  // namespace plat::text
