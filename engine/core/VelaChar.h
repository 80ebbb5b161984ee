// Shift-JIS character helpers: path handling of the file system and character codes for the fonts.
// A lead byte (0x81-0x9F, 0xE0-0xFE) and the byte after it form one character; the trail byte may be
// 0x5C ("\\") or a letter, and is never touched as if it stood alone.
#pragma once

#include <cstddef>
#include <cstdint>

namespace VelaChar {

bool IsLeadByte(uint8_t c);

// The character at p: one byte below 0x81, 0xA0-0xDF or 0xFF as itself, otherwise lead x 256 + trail.
// A lead byte followed by the terminating NUL counts as a single byte, so no caller steps past it.
uint32_t GetCode(const char* p);

// The character at p into *code (as GetCode); returns its length in bytes, 1 or 2.
uint32_t Read(const char* p, uint16_t* code);

// Copies src into dst (dstSize bytes), replacing every single-byte `from` by `to` and keeping
// double-byte characters intact. Always terminates dst; false (dst empty) when src does not fit.
bool ReplaceChar(char* dst, size_t dstSize, const char* src, char to, char from);

// Pack-key normalisation: a-z to A-Z and "/" to "\\" outside double-byte characters, which are copied
// untouched. Always terminates dst; false (dst empty) when src does not fit.
bool NormalizePackPath(char* dst, size_t dstSize, const char* src);

}  // namespace VelaChar
