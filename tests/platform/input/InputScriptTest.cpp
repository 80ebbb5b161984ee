/*
 * Checks InputScript parsing. Each line is a frame followed by key codes, and those keys are held
 * from that frame until the next line. Blank lines, '#' comments, tabs and CRLF endings are
 * accepted. Malformed text is rejected with its line named in the error and leaves the script
 * empty, and Load reads a file or names the path it could not open.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"
#include "tests/support/TempDir.h"

namespace plat::input {
namespace {

// The result is in ascending key order whatever order the script lists the keys in.
std::vector<int> Held(const InputScript& s, uint64_t frame) {
    std::vector<int> out;
    auto keys = s.KeysAt(frame);
    for (int k = 0; k < 256; ++k)
        if (keys[k]) out.push_back(k);
    return out;
}

TEST(InputScript, KeysAreHeldFromTheirFrameUntilTheNextLine) {
    InputScript s;
    std::string error;
    // Traced: frames 0 to 9 hold nothing, frames 10 to 39 hold 205, and from 40 on both 205 and 45
    // are held with no end.
    ASSERT_TRUE(s.Parse("0\n10 205\n40 205 45\n", &error)) << error;
    EXPECT_EQ(Held(s, 0), std::vector<int>{});
    EXPECT_EQ(Held(s, 9), std::vector<int>{});
    EXPECT_EQ(Held(s, 10), std::vector<int>{205});
    EXPECT_EQ(Held(s, 39), std::vector<int>{205});
    EXPECT_EQ(Held(s, 40), (std::vector<int>{45, 205}));
    EXPECT_EQ(Held(s, 100000), (std::vector<int>{45, 205}));
}

TEST(InputScript, NothingIsHeldBeforeTheFirstLineAndCommentsAndLineEndsAreAccepted) {
    InputScript s;
    std::string error;
    // The final line "9" has no keys, so everything is released from frame 9. It also has no line
    // ending and is still accepted.
    ASSERT_TRUE(s.Parse("# walk right, then jump\r\n\r\n  5\t203  \r\n7 203 45\r\n9", &error)) << error;
    EXPECT_EQ(Held(s, 4), std::vector<int>{});
    EXPECT_EQ(Held(s, 5), std::vector<int>{203});
    EXPECT_EQ(Held(s, 8), (std::vector<int>{45, 203}));
    EXPECT_EQ(Held(s, 9), std::vector<int>{});
}

TEST(InputScript, MalformedScriptsAreRejectedWithTheirLine) {
    // A repeated frame is rejected like a decreasing one. A frame too large for 64 bits is
    // rejected too, and blank lines still count toward the reported line.
    const std::pair<const char*, const char*> cases[] = {
        {"0\n10 205\n10 45\n", "line 3"},  // frames must increase
        {"5\n3\n", "line 2"},
        {"0 0\n", "line 1"},  // key code 0 is no key
        {"0 256\n", "line 1"},
        {"0 -5\n", "line 1"},
        {"x 200\n", "line 1"},
        {"-1 200\n", "line 1"},
        {"0 20a\n", "line 1"},
        {"1\n\n\n99999999999999999999999 1\n", "line 4"},
    };
    for (auto [text, line] : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(text, &error)) << text;
        EXPECT_NE(error.find(line), std::string::npos) << text << " -> " << error;
        // A failed Parse leaves no steps behind.
        EXPECT_TRUE(s.Empty());
    }
}

TEST(InputScript, LoadsFromAFileAndReportsAMissingOne) {
    const testsupport::TempDir dir;
    const std::string path = dir / "script.txt";
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("3 57\n", f);
    std::fclose(f);
    InputScript s;
    std::string error;
    EXPECT_TRUE(s.Load(path.c_str(), &error)) << error;
    EXPECT_EQ(Held(s, 3), std::vector<int>{57});
    std::remove(path.c_str());
    // Once the file is removed, Load fails and the error names the path.
    EXPECT_FALSE(s.Load(path.c_str(), &error));
    EXPECT_NE(error.find(path), std::string::npos);
}

}  // namespace
}  // namespace plat::input
