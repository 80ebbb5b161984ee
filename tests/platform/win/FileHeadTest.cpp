// The head of a regular file read within a bound: a file past it is cut to its first bytes instead
// of refused, and whatever is no regular file is still refused before anything is read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "platform/win/WholeFile.h"
#include "tests/support/TempDir.h"

namespace {

using plat::win::ReadFileHead;
using plat::win::WholeFileResult;

constexpr size_t kHeadLimit = 4096;

struct HeadCase {
    const char* name;
    std::function<void(const std::string& path)> place;
    WholeFileResult result;
    std::string contents;
};

void PrintTo(const HeadCase& c, std::ostream* out) { *out << c.name; }

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// kHeadLimit bytes of a pattern that shows where a cut falls, then `more` bytes of another.
std::string Pattern(size_t more) {
    std::string bytes;
    for (size_t i = 0; i < kHeadLimit; ++i) bytes.push_back(static_cast<char>('a' + i % 26));
    return bytes + std::string(more, '#');
}

class FileHead : public testing::TestWithParam<HeadCase> {};

TEST_P(FileHead, KeepsTheFirstBytesOfALongRegularFileOnly) {
    const HeadCase& c = GetParam();
    testsupport::TempDir dir;
    const std::string path = dir / "file.dat";
    ASSERT_NO_FATAL_FAILURE(c.place(path));
    std::string contents = "left over";
    EXPECT_EQ(ReadFileHead(path, kHeadLimit, &contents), c.result);
    EXPECT_EQ(contents, c.contents);
}

INSTANTIATE_TEST_SUITE_P(
    Stands, FileHead,
    testing::Values(HeadCase{"SmallFile", [](const std::string& p) { WriteBytes(p, "1 2 3\n"); },
                             WholeFileResult::kRead, "1 2 3\n"},
                    HeadCase{"ExactlyTheLimit", [](const std::string& p) { WriteBytes(p, Pattern(0)); },
                             WholeFileResult::kRead, Pattern(0)},
                    HeadCase{"OneBytePastTheLimit", [](const std::string& p) { WriteBytes(p, Pattern(1)); },
                             WholeFileResult::kTooLong, Pattern(0)},
                    HeadCase{"FarPastTheLimit",
                             [](const std::string& p) { WriteBytes(p, Pattern(3 * kHeadLimit + 17)); },
                             WholeFileResult::kTooLong, Pattern(0)},
                    // Gigabytes that are not on the disk: only the head is read.
                    HeadCase{"SparseFileOfFourGigabytes",
                             [](const std::string& p) {
                                 WriteBytes(p, "7\n");
                                 std::filesystem::resize_file(p, 4ull << 30);
                             },
                             WholeFileResult::kTooLong, "7\n" + std::string(kHeadLimit - 2, '\0')},
                    HeadCase{"Nothing", [](const std::string&) {}, WholeFileResult::kMissing, ""},
                    HeadCase{"Folder", [](const std::string& p) { std::filesystem::create_directory(p); },
                             WholeFileResult::kFolder, ""},
                    HeadCase{"LinkToDevZero",
                             [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); },
                             WholeFileResult::kNotRegular, ""}),
    [](const testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

}  // namespace
