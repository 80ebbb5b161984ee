// Whole files read within a bound: what stands at the path decides, before anything is read, and no
// path makes the read wait or fill the memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <tuple>

#include "platform/win/Profile.h"
#include "platform/win/WholeFile.h"
#include "tests/support/TempDir.h"

namespace {

using plat::win::ReadWholeFile;
using plat::win::WholeFileResult;

constexpr size_t kLimit = 4096;

struct Stand {
    const char* name;
    std::function<void(const std::string& path)> place;
    WholeFileResult result;
    std::string contents;  // for kRead
};

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void Link(const char* target, const std::string& path) { ASSERT_EQ(symlink(target, path.c_str()), 0); }

std::string PrintName(const testing::TestParamInfo<Stand>& info) { return info.param.name; }

class WholeFile : public testing::TestWithParam<Stand> {};

TEST_P(WholeFile, TakesOnlyARegularFileWithinTheLimit) {
    const Stand& stand = GetParam();
    testsupport::TempDir dir;
    const std::string path = dir / "file.dat";
    ASSERT_NO_FATAL_FAILURE(stand.place(path));

    // Run aside, so that a read that blocks fails the case instead of hanging the program.
    auto read = std::async(std::launch::async, [&] {
        std::string contents = "left over";
        int error = -1;
        const WholeFileResult result = ReadWholeFile(path, kLimit, &contents, &error);
        return std::make_tuple(result, contents, error);
    });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // A reader waiting in open() for a writer is let go by one.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        read.wait();
        FAIL() << "the read waited on " << stand.name;
    }
    const auto [result, contents, error] = read.get();
    EXPECT_EQ(result, stand.result);
    EXPECT_EQ(contents, stand.result == WholeFileResult::kRead ? stand.contents : std::string());
    if (result == WholeFileResult::kMissing) {
        EXPECT_EQ(error, ENOENT);
    }
    if (result == WholeFileResult::kError) {
        EXPECT_NE(error, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stands, WholeFile,
    testing::Values(
        Stand{"SmallFile", [](const std::string& p) { Write(p, "1 2 3\n"); }, WholeFileResult::kRead,
              "1 2 3\n"},
        Stand{"EmptyFile", [](const std::string& p) { Write(p, ""); }, WholeFileResult::kRead, ""},
        Stand{"ExactlyTheLimit", [](const std::string& p) { Write(p, std::string(kLimit, 'x')); },
              WholeFileResult::kRead, std::string(kLimit, 'x')},
        Stand{"OneBytePastTheLimit", [](const std::string& p) { Write(p, std::string(kLimit + 1, 'x')); },
              WholeFileResult::kTooLong, ""},
        // Gigabytes that are not on the disk: refused by its size, not by reading them.
        Stand{"SparseFileOfFourGigabytes",
              [](const std::string& p) {
                  Write(p, "");
                  std::filesystem::resize_file(p, 4ull << 30);
              },
              WholeFileResult::kTooLong, ""},
        Stand{"LinkToARegularFile",
              [](const std::string& p) {
                  Write(p + ".real", "real");
                  Link((p + ".real").c_str(), p);
              },
              WholeFileResult::kRead, "real"},
        Stand{"Nothing", [](const std::string&) {}, WholeFileResult::kMissing, ""},
        Stand{"DanglingLink", [](const std::string& p) { Link("nowhere", p); }, WholeFileResult::kMissing,
              ""},
        Stand{"Folder", [](const std::string& p) { std::filesystem::create_directory(p); },
              WholeFileResult::kFolder, ""},
        Stand{"LinkToItself", [](const std::string& p) { Link(p.c_str(), p); }, WholeFileResult::kError, ""},
        Stand{"FifoWithoutWriter", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
              WholeFileResult::kNotRegular, ""},
        // Devices that never end, or end at once.
        Stand{"LinkToDevZero", [](const std::string& p) { Link("/dev/zero", p); },
              WholeFileResult::kNotRegular, ""},
        Stand{"LinkToDevUrandom", [](const std::string& p) { Link("/dev/urandom", p); },
              WholeFileResult::kNotRegular, ""},
        Stand{"LinkToDevNull", [](const std::string& p) { Link("/dev/null", p); },
              WholeFileResult::kNotRegular, ""}),
    PrintName);

// A regular file whose size says nothing (the kernel's files say 0) is read to its end, within the limit.
TEST(WholeFileSize, IsReadToItsEndWhateverItsSizeSays) {
    std::string contents;
    ASSERT_EQ(ReadWholeFile("/proc/self/status", 1 << 20, &contents), WholeFileResult::kRead);
    EXPECT_NE(contents.find("Name:"), std::string::npos);
    ASSERT_EQ(ReadWholeFile("/proc/self/status", 16, &contents), WholeFileResult::kTooLong);
    EXPECT_TRUE(contents.empty());
}

TEST(WholeFileReasons, TellWhatStoodThere) {
    using plat::win::DescribeWholeFileResult;
    EXPECT_EQ(DescribeWholeFileResult(WholeFileResult::kFolder, 10, 0), "a folder stands in its place");
    EXPECT_EQ(DescribeWholeFileResult(WholeFileResult::kNotRegular, 10, 0), "not a regular file");
    EXPECT_EQ(DescribeWholeFileResult(WholeFileResult::kTooLong, 1048576, 0), "longer than 1048576 bytes");
    EXPECT_EQ(DescribeWholeFileResult(WholeFileResult::kError, 10, ELOOP), std::strerror(ELOOP));
}

// The key map's reader (the profile reader, bounded by its own limit) takes what is no regular file as
// a missing file, without waiting on a FIFO.
TEST(ProfileOfNoFile, GivesTheDefaultWithoutWaiting) {
    testsupport::TempDir dir;
    const std::string fifo = dir / "KeyMap.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir / "Zero.ini";
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    for (const std::string& path : {fifo, zero}) {
        auto read = std::async(std::launch::async, [&] {
            return plat::win::GetPrivateProfileInt("PLAYER1", "PADNO", -7, path.c_str());
        });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            read.wait();
            FAIL() << "the read waited on " << path;
        }
        EXPECT_EQ(read.get(), -7) << path;
    }
}

}  // namespace
