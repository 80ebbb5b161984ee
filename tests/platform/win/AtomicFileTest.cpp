// Whole-file replacement: the new contents or the old file, never a mix, never a stray temporary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/win/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts what is in the folder; after a write, one entry means no temporary was left beside the
// file.
size_t EntryCount(const std::string& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

class AtomicFile : public ::testing::Test {
  protected:
    // Disarms a fault that a failed test may have left armed, so it cannot cut a write in the next
    // test.
    void TearDown() override { plat::win::SetWriteFaultForTesting(-1); }
    testsupport::TempDir dir_;
};

TEST_F(AtomicFile, CreatesAndReplaces) {
    std::string path = dir_ / "f.dat";
    ASSERT_TRUE(plat::win::WriteFileAtomic(path, "first, and longer\n"));
    EXPECT_EQ(ReadFile(path), "first, and longer\n");
    ASSERT_TRUE(plat::win::WriteFileAtomic(path, "2\n"));
    EXPECT_EQ(ReadFile(path), "2\n");
    // Empty contents are written as an empty file, not treated as a failure.
    ASSERT_TRUE(plat::win::WriteFileAtomic(path, ""));
    EXPECT_EQ(ReadFile(path), "");
    // Three replacements leave only f.dat in the folder.
    EXPECT_EQ(EntryCount(dir_.path()), 1u);
}

TEST_F(AtomicFile, AFailureHalfWayKeepsTheOldFile) {
    std::string path = dir_ / "f.dat";
    ASSERT_TRUE(plat::win::WriteFileAtomic(path, "old contents\n"));
    // Each cut arms a fault for the next write alone, at 0, 1 or 7; the old contents and the entry
    // count hold for each one.
    for (int64_t cut : {0, 1, 7}) {
        plat::win::SetWriteFaultForTesting(cut);
        EXPECT_FALSE(plat::win::WriteFileAtomic(path, "new contents that never land\n")) << cut;
        EXPECT_EQ(ReadFile(path), "old contents\n");
        EXPECT_EQ(EntryCount(dir_.path()), 1u);
    }
    // The fault is used up: the next write goes through.
    EXPECT_TRUE(plat::win::WriteFileAtomic(path, "new\n"));
    EXPECT_EQ(ReadFile(path), "new\n");
}

TEST_F(AtomicFile, FailsIntoAMissingFolderOrOverAFolder) {
    EXPECT_FALSE(plat::win::WriteFileAtomic(dir_ / "missing/f.dat", "x"));
    fs::create_directory(dir_ / "sub");
    fs::create_directory(dir_ / "sub/inner");
    std::ofstream(dir_ / "sub/inner/keep") << "k";
    // The target is a folder that has contents; the write fails, the folder's file keeps its text,
    // and no temporary appears in sub.
    EXPECT_FALSE(plat::win::WriteFileAtomic(dir_ / "sub/inner", "x"));
    EXPECT_EQ(ReadFile(dir_ / "sub/inner/keep"), "k");
    EXPECT_EQ(EntryCount(dir_ / "sub"), 1u);
}

}  // namespace
