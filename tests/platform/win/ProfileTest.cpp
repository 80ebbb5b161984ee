#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/win/Profile.h"
#include "tests/support/TempDir.h"

namespace plat::win {
namespace {

struct Case {
    std::string_view text;
    const char* section;
    const char* key;
    int32_t want;
};

TEST(Profile, ReadsIntegersAsTheProfileReaderDoes) {
    const Case cases[] = {
        {"[PLAYER1]\nPADNO=3\n", "PLAYER1", "PADNO", 3},
        {"[PLAYER1]\nPADNO=-1\n", "PLAYER1", "PADNO", -1},  // negative values are kept
        {"[PLAYER1]\nPADNO=+7\n", "PLAYER1", "PADNO", 7},
        {"[player1]\r\n  padno  =  12  \r\n", "PLAYER1", "PADNO", 12},  // case, blanks, CR LF
        {"[A]\rK=5\r", "A", "K", 5},                                    // CR alone
        {"\xEF\xBB\xBF[A]\nK=6\n", "A", "K", 6},                        // byte-order mark
        {"[A]\nK=\"8\"\n", "A", "K", 8},
        {"[A]\nK=12abc\n", "A", "K", 12},  // stops at the first non-digit
        {"[A]\nK=abc\n", "A", "K", 0},     // present without digits: 0
        {"[A]\nK=\n", "A", "K", 0},
        {"[A]\nK=99999999999\n", "A", "K", INT32_MAX},
        {"[A]\nK=-99999999999\n", "A", "K", INT32_MIN},
        {"[A]\nK=-2147483648\n", "A", "K", INT32_MIN},
        {"[A]\nK=1\nK=2\n", "A", "K", 1},       // the first counts
        {"[B]\nK=1\n[A]\nK=2\n", "A", "K", 2},  // the right section
        {"K=1\n[A]\nJ=2\n", "A", "K", -9},      // a key before any section is in none
        {"[A]\n;K=1\n", "A", "K", -9},          // comment
        {"[A]\nK 1\n", "A", "K", -9},           // no '='
        {"[A\nK=4\n", "A", "K", 4},             // unclosed section name
        {"[A]\nKK=4\n", "A", "K", -9},
        {"", "A", "K", -9},
        {"[A]\nK=4", "A", "K", 4},  // no final line end
        {std::string_view("[A]\nK=\0\n", 8), "A", "K", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetProfileIntFromText(c.text, c.section, c.key, -9), c.want) << c.text;
}

class ProfileFileTest : public ::testing::Test {
  protected:
    testsupport::TempDir temp_;
    const std::string& dir_ = temp_.path();
};

TEST_F(ProfileFileTest, WritesAWholeFileAndReadsItBack) {
    std::string path = dir_ + "/KeyMap.ini";
    EXPECT_EQ(GetPrivateProfileInt("SYSTEM", "KEYBOARD", 1, path.c_str()), 1);  // missing file
    ASSERT_TRUE(WriteProfileFile(path.c_str(), "[SYSTEM]\nKEYBOARD=0\n[PLAYER1]\nPADNO=-1\nLONG=1\n"));
    EXPECT_EQ(GetPrivateProfileInt("SYSTEM", "KEYBOARD", 1, path.c_str()), 0);
    EXPECT_EQ(GetPrivateProfileInt("PLAYER1", "PADNO", 0, path.c_str()), -1);
    // A shorter text replaces the longer one entirely.
    ASSERT_TRUE(WriteProfileFile(path.c_str(), "[PLAYER1]\nPADNO=2\n"));
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), "[PLAYER1]\nPADNO=2\n");
    EXPECT_EQ(GetPrivateProfileInt("SYSTEM", "KEYBOARD", 1, path.c_str()), 1);
}

TEST_F(ProfileFileTest, AFileThatCannotBeWrittenChangesNothing) {
    std::string path = dir_ + "/missing/KeyMap.ini";
    EXPECT_FALSE(WriteProfileFile(path.c_str(), "[A]\nK=1\n"));
    // A folder in the file's place: the old contents stay, no temporary is left.
    std::string folder = dir_ + "/folder.ini";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    EXPECT_FALSE(WriteProfileFile(folder.c_str(), "[A]\nK=1\n"));
    EXPECT_EQ(GetPrivateProfileInt("A", "K", 5, folder.c_str()), 5);
    // Nothing but the folder is left behind.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) entries += e.path() != folder;
    EXPECT_EQ(entries, 0);
}

}  // namespace
}  // namespace plat::win
