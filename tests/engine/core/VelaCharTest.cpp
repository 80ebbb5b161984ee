#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/VelaChar.h"

namespace {

struct NormalizeCase {
    std::string in;
    std::string out;
};

TEST(VelaChar, NormalizePackPathUppersAndTurnsSlashesOutsidePairs) {
    const NormalizeCase cases[] = {
        {"img/bg/1_1_b.png", "IMG\\BG\\1_1_B.PNG"},
        {"IMG\\BG\\1_1_B.PNG", "IMG\\BG\\1_1_B.PNG"},
        {"", ""},
        // Trail byte 0x5C ("\\" in a pair) and a trail byte that is a lower-case letter stay as they are.
        {"\x95\x5C/a", "\x95\x5C\\A"},
        {"x/\x83\x61z", "X\\\x83\x61Z"},
        // Half-width katakana (0xA0-0xDF) are single bytes: the byte after them is normalised.
        {"\xB1/a", "\xB1\\A"},
        // A lone lead byte before the NUL is copied alone and the text ends there.
        {"ab\x95", "AB\x95"},
    };
    for (const auto& c : cases) {
        char dst[64];
        std::memset(dst, 'Z', sizeof dst);
        ASSERT_TRUE(VelaChar::NormalizePackPath(dst, sizeof dst, c.in.c_str())) << c.in;
        EXPECT_EQ(std::string(dst), c.out) << c.in;
    }
}

TEST(VelaChar, ReplaceCharKeepsPairs) {
    char dst[32];
    ASSERT_TRUE(VelaChar::ReplaceChar(dst, sizeof dst, "a/b\x95/c", '\\', '/'));
    // "\x95/" is one character: its "/" trail byte is not a separator.
    EXPECT_EQ(std::string(dst), "a\\b\x95/c");
}

TEST(VelaChar, RefusesWhatDoesNotFitAndAlwaysTerminates) {
    char dst[8];
    std::memset(dst, 'Z', sizeof dst);
    EXPECT_TRUE(VelaChar::NormalizePackPath(dst, sizeof dst, "1234567"));
    EXPECT_STREQ(dst, "1234567");
    std::memset(dst, 'Z', sizeof dst);
    EXPECT_FALSE(VelaChar::NormalizePackPath(dst, sizeof dst, "12345678"));
    EXPECT_STREQ(dst, "");
    // A pair that would straddle the end is not split.
    std::memset(dst, 'Z', sizeof dst);
    EXPECT_FALSE(VelaChar::ReplaceChar(dst, sizeof dst, "123456\x95\x5C", '\\', '/'));
    EXPECT_STREQ(dst, "");
}

TEST(VelaChar, CodesAndLengths) {
    struct Case {
        const char* text;
        uint32_t code;
        uint32_t length;
    } cases[] = {
        {"A", 'A', 1},           {"\x80", 0x80, 1},       {"\xB1", 0xB1, 1},
        {"\xFF", 0xFF, 1},       {"\x81\x40", 0x8140, 2}, {"\x95\x5C", 0x955C, 2},
        {"\xE0\x40", 0xE040, 2}, {"\x95", 0x95, 1},  // lone lead byte before the NUL
    };
    for (const auto& c : cases) {
        uint16_t code = 0;
        EXPECT_EQ(VelaChar::GetCode(c.text), c.code) << c.text;
        EXPECT_EQ(VelaChar::Read(c.text, &code), c.length) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
    }
    EXPECT_TRUE(VelaChar::IsLeadByte(0x81));
    EXPECT_TRUE(VelaChar::IsLeadByte(0x9F));
    EXPECT_TRUE(VelaChar::IsLeadByte(0xE0));
    EXPECT_TRUE(VelaChar::IsLeadByte(0xFE));
    EXPECT_FALSE(VelaChar::IsLeadByte(0x80));
    EXPECT_FALSE(VelaChar::IsLeadByte(0xA0));
    EXPECT_FALSE(VelaChar::IsLeadByte(0xDF));
    EXPECT_FALSE(VelaChar::IsLeadByte(0xFF));
}

}  // namespace
