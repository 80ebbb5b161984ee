// The one text codec: the lossy forms keep a message readable, the exact forms refuse what does not
// round-trip, and both spell ASCII alike.
#include <gtest/gtest.h>

#include <string>

#include "platform/win/TextCodec.h"

namespace plat::text {
namespace {

TEST(TextCodec, ExactAndLossyForms) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string sjis;  // empty: no Shift-JIS form
    } const cases[] = {
        {"ASCII", "data/img.png", "data/img.png"},
        {"kanji with a 0x5C trail byte", "\xE8\xA1\xA8", "\x95\x5C"},
        {"half-width kana", "\xEF\xBD\xB1", "\xB1"},
        {"mixed", "\xE3\x81\xAC" "a", "\x82\xCA" "a"},
        {"an emoji has no form", "a\xF0\x9F\x98\x80", ""},
    };
    for (const Case& c : cases) {
        std::string sjis = "untouched";
        if (c.sjis.empty()) {
            EXPECT_FALSE(TryUtf8ToSjis(c.utf8, &sjis)) << c.what;
            EXPECT_EQ(sjis, "untouched") << c.what;
            EXPECT_EQ(Utf8ToSjis(c.utf8).substr(0, 2), "a?") << c.what;
            continue;
        }
        ASSERT_TRUE(TryUtf8ToSjis(c.utf8, &sjis)) << c.what;
        EXPECT_EQ(sjis, c.sjis) << c.what;
        EXPECT_EQ(Utf8ToSjis(c.utf8), c.sjis) << c.what;
        std::string back;
        ASSERT_TRUE(TrySjisToUtf8(sjis, &back)) << c.what;
        EXPECT_EQ(back, c.utf8) << c.what;
        EXPECT_EQ(SjisToUtf8(sjis), c.utf8) << c.what;
    }
    // A lead byte without its trail byte is no character.
    std::string utf8 = "untouched";
    EXPECT_FALSE(TrySjisToUtf8("ab\x82", &utf8));
    EXPECT_EQ(utf8, "untouched");
    EXPECT_EQ(SjisToUtf8("ab\x82"), "ab?");
}

}  // namespace
}  // namespace plat::text
