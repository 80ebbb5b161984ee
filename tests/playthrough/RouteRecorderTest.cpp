// The recorder's check and refresh on a route of two short segments in a scratch routes' folder: "a",
// the title's start and 1-1 from an empty save folder, and "b" from a's saves, the world map to 1-2.
// A check plays a segment again and tells a kept segment that the recorder still makes from one it no
// longer makes; a refresh replays a segment's kept keys from the saves the one before it now ends with
// and writes its saves only when its expectations hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"
#include "tools/gamehost/RouteRecorder.h"

namespace {

namespace fs = std::filesystem;
using gamehost::RouteSegment;

std::string ReadRecordedFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder's files by name with their bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        if (e.is_regular_file()) files[e.path().filename().string()] = ReadRecordedFile(e.path());
    }
    return files;
}

// 1-1 from the title (no list: the stage the title's start leads into is played to its goal), with or
// without its moon shard.
RouteSegment SegmentA(bool shards) { return {"fixture", "a", "", {}, 6000, shards}; }
// From a's saves: the world map to 1-2, played to its goal (its shard lies on her way).
RouteSegment SegmentB() { return {"fixture", "b", "a", {{1, 2}}, 12000, false}; }

class RouteRecorderTest : public ::testing::Test {
  protected:
    fs::path Routes() const { return dir_.Path() / "routes"; }
    fs::path Folder(const std::string& name) const { return Routes() / "fixture" / name; }
    gamehost::RouteRecorder Recorder(bool shards) const {
        return gamehost::RouteRecorder(testsupport::SharedDemoData(), Routes(), {SegmentA(shards), SegmentB()});
    }
    void WriteExpectations(const std::string& name, const std::string& lines) const {
        const std::string text = ReadRecordedFile(Folder(name) / "segment.txt");
        std::ofstream(Folder(name) / "segment.txt") << text << lines;
    }

    testsupport::TempFolder dir_;
};

TEST_F(RouteRecorderTest, CheckTellsAKeptSegmentTheRecorderStillMakesFromOneItNoLongerMakes) {
    ASSERT_TRUE(Recorder(true).Record(SegmentA(true)));
    ASSERT_TRUE(fs::exists(Folder("a") / "end" / "save00.dat"));
    const std::string keys = ReadRecordedFile(Folder("a") / "input.txt");
    const auto end = Files(Folder("a") / "end");

    const gamehost::SegmentCheck same = Recorder(true).Check(SegmentA(true));
    EXPECT_TRUE(same.Unchanged()) << same.Describe();
    EXPECT_TRUE(same.newPlay.empty());

    // The player changed after the recording: it leaves the moon shard now.
    const gamehost::SegmentCheck other = Recorder(false).Check(SegmentA(false));
    EXPECT_FALSE(other.Unchanged());
    EXPECT_TRUE(other.played) << "the walk still finishes: " << other.Describe();
    EXPECT_FALSE(other.keysSame);
    EXPECT_GE(other.firstOtherFrame, 0);
    EXPECT_EQ(other.otherSaves, std::vector<std::string>{"save00.dat"}) << "the shard's flag";
    EXPECT_NE(other.Describe().find("CHANGED"), std::string::npos) << other.Describe();
    EXPECT_TRUE(fs::exists(other.newPlay / "input.txt")) << "the re-record is left to look at";
    // A check writes nothing in the routes' folder.
    EXPECT_EQ(ReadRecordedFile(Folder("a") / "input.txt"), keys);
    EXPECT_EQ(Files(Folder("a") / "end"), end);

    // A segment without its expectations cannot be checked.
    fs::remove(Folder("a") / "segment.txt");
    EXPECT_FALSE(Recorder(true).Check(SegmentA(true)).error.empty());
    fs::remove_all(other.newPlay.parent_path());
}

TEST_F(RouteRecorderTest, RefreshKeepsTheKeysAndWritesTheSavesOnlyWhenTheExpectationsHold) {
    // Recorded before the change: a leaves 1-1's shard, b starts from a's saves.
    ASSERT_TRUE(Recorder(false).Record(SegmentA(false)));
    ASSERT_TRUE(Recorder(false).Record(SegmentB()));
    EXPECT_EQ(Files(Folder("b") / "start"), Files(Folder("a") / "end"));
    const std::string keys = ReadRecordedFile(Folder("b") / "input.txt");
    const auto start = Files(Folder("b") / "start");
    const auto end = Files(Folder("b") / "end");
    const std::string segmentText = ReadRecordedFile(Folder("b") / "segment.txt");

    // The change: a takes the shard now, and is recorded again. b's walk to 1-2 does not change.
    ASSERT_TRUE(Recorder(true).Record(SegmentA(true)));
    ASSERT_NE(Files(Folder("a") / "end"), start);

    // An expectation that held when b was recorded and that the new start breaks: nothing is written.
    WriteExpectations("b", "cleared 1-2 1\nshard-count 1\n");
    const gamehost::SegmentRefresh refused = Recorder(true).Refresh(SegmentB());
    EXPECT_FALSE(refused.held) << refused.Describe();
    EXPECT_TRUE(refused.error.empty()) << refused.error;
    ASSERT_EQ(refused.unmet.size(), 1u) << refused.Describe();
    EXPECT_EQ(refused.unmet[0].rfind("shard-count 1", 0), 0u) << refused.unmet[0];
    EXPECT_EQ(Files(Folder("b") / "start"), start);
    EXPECT_EQ(Files(Folder("b") / "end"), end);

    // Expectations that hold: the kept keys stay, the saves follow the new start.
    std::ofstream(Folder("b") / "segment.txt") << segmentText << "cleared 1-2 1\nshard 1-1 1\nshard-count 2\n";
    const gamehost::SegmentRefresh refreshed = Recorder(true).Refresh(SegmentB());
    EXPECT_TRUE(refreshed.held) << refreshed.Describe();
    EXPECT_TRUE(refreshed.endChanged);
    EXPECT_TRUE(refreshed.startsWritten.empty()) << "nothing starts from b";
    EXPECT_EQ(ReadRecordedFile(Folder("b") / "input.txt"), keys);
    EXPECT_EQ(Files(Folder("b") / "start"), Files(Folder("a") / "end"));
    EXPECT_NE(Files(Folder("b") / "end"), end);
    // The refreshed segment is what the recorder makes from its new start: no search was needed.
    const gamehost::SegmentCheck check = Recorder(true).Check(SegmentB());
    EXPECT_TRUE(check.Unchanged()) << check.Describe();

    // A refresh of a passes its end saves on to the segment that starts from them.
    fs::remove_all(Folder("b") / "start");
    const gamehost::SegmentRefresh refreshedA = Recorder(true).Refresh(SegmentA(true));
    EXPECT_TRUE(refreshedA.held) << refreshedA.Describe();
    EXPECT_FALSE(refreshedA.endChanged) << "a's keys replay to the saves its recording kept";
    EXPECT_EQ(refreshedA.startsWritten, std::vector<std::string>{"fixture/b"});
    EXPECT_EQ(Files(Folder("b") / "start"), Files(Folder("a") / "end"));
}

}  // namespace
