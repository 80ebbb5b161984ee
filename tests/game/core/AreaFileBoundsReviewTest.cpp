// An area's object or map file that is no file of ours: a FIFO (which blocked the stage's start until
// a signal came), a link to a device that never ends and a file far past any real one (both were read
// until the memory ran out: an abort as the stage started). The area loads without it, the other file
// of the area still counts, and one line on standard error names the file and the reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "game/app/InstallGame.h"
#include "game/core/AreaFiles.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "tests/support/TempDir.h"

// Its own namespace: the review programs compile their files as one unit.
namespace area_file_bounds_review {
namespace {

namespace fs = std::filesystem;

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct Hostile {
    const char* name;
    bool mapFile;  // else the object file
    std::function<void(const std::string& path)> place;
    const char* reason;
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

// Runs in a fresh folder as the current one, where "./data/stage/" is looked for; without a stage
// list, so that the map is read but places nothing (no size) and the objects come from the file alone.
class AreaFileBounds : public testing::TestWithParam<Hostile> {
  protected:
    void SetUp() override {
        saved_ = fs::current_path();
        fs::current_path(dir_.Path());
        InstallGame();
        ClearStageObjects();
        areaInfo = cAreaInfo{};
        gameCamera = cGameCamera{};
        player = cPlayer{};
        stagePlay = cStagePlay{};
    }
    void TearDown() override {
        ClearStageObjects();
        fs::current_path(saved_);
    }

    // Loads the area aside, so that a load that blocks fails the case instead of hanging the program.
    void LoadArea(int32_t area, const std::string& hostilePath) {
        areaInfo.world = 7;
        areaInfo.stage = 7;
        areaInfo.area = area;
        auto load = std::async(std::launch::async, [] { areaInfo.Load(); });
        if (load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            const int fd = ::open(hostilePath.c_str(), O_WRONLY | O_NONBLOCK);  // lets a waiting open go
            if (fd >= 0) ::close(fd);
            load.wait();
            FAIL() << "the area's load waited on " << hostilePath;
        }
    }

    testsupport::TempFolder dir_;
    fs::path saved_;
};

TEST_P(AreaFileBounds, TheAreaLoadsWithoutItAndOneLineTellsWhy) {
    const Hostile& h = GetParam();
    // A different area per case: the line is told once per file in a run.
    static int32_t area = 0;
    ++area;
    const std::string objects = AreaFiles::ObjectFileName(7, 7, area);
    const std::string map = AreaFiles::MapFileName(7, 7, area);
    fs::create_directories("data/stage");
    const std::string hostile = h.mapFile ? map : objects;
    ASSERT_NO_FATAL_FAILURE(h.place(hostile));
    // The area's other file, a good one: a coin, or a row of chips.
    dir_.Write((h.mapFile ? objects : map).substr(2), h.mapFile ? "2 2 100 0 0 0 0\n" : "1 1 1\n");

    testing::internal::CaptureStderr();
    ASSERT_NO_FATAL_FAILURE(LoadArea(area, hostile));
    ClearStageObjects();
    ASSERT_NO_FATAL_FAILURE(LoadArea(area, hostile));  // the same file again says nothing new
    const std::string err = testing::internal::GetCapturedStderr();

    // The object file, when it is the good one, still placed its coin.
    ASSERT_EQ(objectManager.objects.size(), h.mapFile ? 1u : 0u);
    if (h.mapFile) {
        EXPECT_EQ(objectManager.objects[0]->kind, 100);
    }
    EXPECT_EQ(Occurrences(err, "area file not read: " + hostile + ": " + h.reason +
                                   "; the area goes on without it\n"),
              1)
        << err;
    EXPECT_EQ(Occurrences(err, "area file not read"), 1) << "only the hostile file: " << err;
}

void Link(const char* target, const std::string& path) { ASSERT_EQ(symlink(target, path.c_str()), 0); }

void Fifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }

// A file one byte past the limit, all but its first line a hole on the disk.
void PastTheLimit(const std::string& path) {
    std::ofstream(path, std::ios::binary) << "1 1 100 0 0 0 0\n";
    fs::resize_file(path, AreaFiles::kAreaFileLimit + 1);
}

const std::string kTooLong = "longer than " + std::to_string(AreaFiles::kAreaFileLimit) + " bytes";

INSTANTIATE_TEST_SUITE_P(
    Files, AreaFileBounds,
    testing::Values(Hostile{"ObjectFileFifo", false, Fifo, "not a regular file"},
                    Hostile{"MapFileFifo", true, Fifo, "not a regular file"},
                    Hostile{"ObjectFileLinkedToDevZero", false,
                            [](const std::string& p) { Link("/dev/zero", p); }, "not a regular file"},
                    Hostile{"MapFileLinkedToDevZero", true,
                            [](const std::string& p) { Link("/dev/zero", p); }, "not a regular file"},
                    Hostile{"ObjectFilePastTheLimit", false, PastTheLimit, kTooLong.c_str()},
                    Hostile{"MapFilePastTheLimit", true, PastTheLimit, kTooLong.c_str()},
                    Hostile{"MapFileIsAFolder", true, [](const std::string& p) { fs::create_directory(p); },
                            "a folder stands in its place"}),
    [](const testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

// A missing file is no fault (an area may have no objects): it says nothing.
TEST(AreaFileMissing, SaysNothing) {
    std::vector<char> buffer{'x'};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AreaFiles::ReadFileToBuffer("./no/such/7_7_99Enemy.dat", &buffer));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(buffer.empty());
}

// Within the limit the whole file is read, with the NUL after it.
TEST(AreaFileWithinTheLimit, IsReadWhole) {
    testsupport::TempFolder dir;
    const std::string path = dir.Write("1_1_1Map.dat", std::string(AreaFiles::kAreaFileLimit, ' '));
    std::vector<char> buffer;
    ASSERT_TRUE(AreaFiles::ReadFileToBuffer(path, &buffer));
    EXPECT_EQ(buffer.size(), AreaFiles::kAreaFileLimit + 1);
    EXPECT_EQ(buffer.back(), '\0');
}

}  // namespace
}  // namespace area_file_bounds_review
