/*
 * Classifies Shift-JIS lead bytes, reads one- or two-byte character codes, and copies strings
 * while mapping single bytes only. ReplaceChar and NormalizePackPath both go through CopyMapped,
 * which steps over src one character at a time, so a trail byte is never mapped.
 */
#include "engine/core/VelaChar.h"

namespace VelaChar {
namespace {

uint8_t Byte(const char* p) { return static_cast<uint8_t>(*p); }

// Copies src to dst a character at a time, mapping single bytes through `map`; a lead byte right
// before the NUL is copied alone.
template <typename Map>
bool CopyMapped(char* dst, size_t dstSize, const char* src, Map map) {
    if (!dst || dstSize == 0) return false;
    size_t n = 0;
    for (const char* p = src; p && *p != '\0';) {
        const bool pair = IsLeadByte(Byte(p)) && p[1] != '\0';
        const size_t len = pair ? 2 : 1;
        // The check keeps a byte back for the NUL. With dstSize 4 and n = 2, a two-byte pair fails
        // because 2 + 2 >= 4.
        if (n + len >= dstSize) {
            dst[0] = '\0';
            return false;
        }
        if (pair) {
            dst[n++] = p[0];
            dst[n++] = p[1];
        } else {
            dst[n++] = map(p[0]);
        }
        p += len;
    }
    dst[n] = '\0';
    return true;
}

}  // namespace

bool IsLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFE); }

uint32_t GetCode(const char* p) {
    const uint8_t c = Byte(p);
    if (!IsLeadByte(c) || p[1] == '\0') return c;
    return static_cast<uint32_t>(c) * 256 + Byte(p + 1);
}

uint32_t Read(const char* p, uint16_t* code) {
    const uint32_t c = GetCode(p);
    if (code) *code = static_cast<uint16_t>(c);
    // Any code above 0xFF came from a lead and a trail byte, so its length is two. For example,
    // 0x82 0xA0 gives 0x82A0 and length 2.
    return c > 0xFF ? 2 : 1;
}

bool ReplaceChar(char* dst, size_t dstSize, const char* src, char to, char from) {
    return CopyMapped(dst, dstSize, src, [&](char c) { return c == from ? to : c; });
}

bool NormalizePackPath(char* dst, size_t dstSize, const char* src) {
    return CopyMapped(dst, dstSize, src, [](char c) {
        if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
        return c == '/' ? '\\' : c;
    });
}

}  // namespace VelaChar
