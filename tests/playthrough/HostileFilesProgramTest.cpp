// The real program, headless, over the journey's keys (the title, stage 1-1 to its goal, where the
// slot is saved, and the world map) with files no player's copy holds:
// - the save files and the key map are a FIFO and links to a device that never ends, and stage 1-1's
//   second area has a FIFO for its object file and a link to /dev/zero for its map file: the program
//   plays to its last frame, each file told once on standard error (before, the FIFO blocked it ahead
//   of its first frame and the device filled its memory until it aborted);
// - the save files hold 2147483647 in every counter: the coins, the clear's save and the close's save
//   give the counters' most, and the sanitised build finds no overflow on the way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kJourneyFrames = 1119;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\n";
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string Tail(const std::string& out) { return out.substr(out.size() > 4000 ? out.size() - 4000 : 0); }

// The program in a folder of its own with the shared demo data, its stage folder a folder of links
// (so that single area files can be put in place of the set's).
class HostileFiles : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = temp_.path();
        const fs::path from = testsupport::SharedDemoData();
        ASSERT_TRUE(fs::exists(from / "data.bin")) << "the demo_data fixture makes the set";
        ASSERT_TRUE(testsupport::PlaceProgram(dir_.string())) << "the build has the program";
        fs::create_directories(dir_ / "data2");
        fs::copy_file(from / "data2.bin", dir_ / "data2.bin");
        fs::create_symlink(from / "data.bin", dir_ / "data.bin");
        for (const fs::directory_entry& e : fs::directory_iterator(from / "data")) {
            if (e.path().filename() != "stage")
                fs::create_symlink(e.path(), dir_ / "data" / e.path().filename());
        }
        fs::create_directories(dir_ / "data/stage");
        for (const fs::directory_entry& e : fs::directory_iterator(from / "data/stage")) {
            fs::create_symlink(e.path(), dir_ / "data/stage" / e.path().filename());
        }
        saves_ = dir_ / "home/mokutari/pokatema";
        fs::create_directories(saves_);
    }

    testsupport::RunResult Run() {
        const fs::path input = fs::path(NURIHA_SOURCE_DIR) / "tests/playthrough/route1/01-journey/input.txt";
        const auto env = testsupport::HeadlessEnv(dir_.string(), "home",
                                                  {{"NURIHA_VIRTUAL_CLOCK", "1"},
                                                   {"NURIHA_FRAMES", std::to_string(kJourneyFrames)},
                                                   {"NURIHA_INPUT", input.string()},
                                                   {"NURIHA_KIND_COUNTS", (dir_ / "record.txt").string()}});
        return testsupport::RunProgram((dir_ / "nuriha").string(), {}, env);
    }

    testsupport::TempDir temp_;
    fs::path dir_;
    fs::path saves_;
};

TEST_F(HostileFiles, FifosAndEndlessDevicesLeaveTheProgramPlayingWithOneLineEach) {
    ASSERT_EQ(mkfifo((saves_ / "globalsave.dat").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", saves_ / "save00.dat");
    ASSERT_EQ(mkfifo((saves_ / "KeyMap.ini").c_str(), 0600), 0);
    fs::remove(dir_ / "data/stage/1_1_2Enemy.dat");
    fs::remove(dir_ / "data/stage/1_1_2Map.dat");
    ASSERT_EQ(mkfifo((dir_ / "data/stage/1_1_2Enemy.dat").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir_ / "data/stage/1_1_2Map.dat");

    const testsupport::RunResult r = Run();
    ASSERT_EQ(r.exitCode, 0) << Tail(r.output);
    const std::string& out = r.output;
    EXPECT_EQ(Occurrences(out, "save file not read: " + (saves_ / "globalsave.dat").string() +
                                   ": not a regular file; the defaults are used"),
              1)
        << Tail(out);
    EXPECT_EQ(Occurrences(out, "save file not read: " + (saves_ / "save00.dat").string() +
                                   ": not a regular file; the defaults are used"),
              1)
        << Tail(out);
    EXPECT_EQ(
        Occurrences(out,
                    "area file not read: ./data/stage/1_1_2Enemy.dat: not a regular file; the area goes on"),
        1)
        << Tail(out);
    EXPECT_EQ(Occurrences(
                  out, "area file not read: ./data/stage/1_1_2Map.dat: not a regular file; the area goes on"),
              1)
        << "the second area was entered and loaded without its map: " << Tail(out);
    // What the run met in the first area, whose files are the set's.
    EXPECT_NE(ReadFile(dir_ / "record.txt").find("kind 100 "), std::string::npos) << "coins were placed";
    // The close wrote the global file in place of the FIFO.
    EXPECT_TRUE(fs::is_regular_file(saves_ / "globalsave.dat"));
}

TEST_F(HostileFiles, CountersAtTheirLargestStayThereThroughCoinsAndSaves) {
    const std::string kMax = "2147483647";
    // A slot that never left its start, every counter at the int range's end.
    std::vector<std::string> slot = {"1", "0 0", "999", kMax, kMax, kMax};
    for (int i = 0; i < 90; ++i) slot.push_back("0 0 0");
    for (int i = 0; i < 90; ++i) slot.push_back("0");
    for (int i = 0; i < 3; ++i) slot.push_back(kMax);  // money spent, retries, game overs
    for (int i = 0; i < 7; ++i) slot.push_back("0");
    WriteLines(saves_ / "save00.dat", slot);
    std::vector<std::string> global = {"60 60 60", kMax, kMax, "1", kMax};
    for (int i = 0; i < 70; ++i) global.push_back("0");
    for (int i = 0; i < 30; ++i) global.push_back(kMax);  // pick-ups
    global.push_back(kMax);                               // snacks
    global.push_back("0");
    for (int i = 0; i < 10; ++i) global.push_back("0");
    WriteLines(saves_ / "globalsave.dat", global);

    const testsupport::RunResult r = Run();
    ASSERT_EQ(r.exitCode, 0) << Tail(r.output);

    // The clear of 1-1 saved the slot: the coins she took stopped at the most she can hold.
    const std::vector<std::string> saved = Lines(ReadFile(saves_ / "save00.dat"));
    ASSERT_EQ(saved.size(), 196u);
    EXPECT_EQ(saved[0], "1");
    EXPECT_EQ(saved[7], "1 0 1") << "1-1 cleared with its moon shard";
    EXPECT_EQ(saved[3], "9999") << "money";
    EXPECT_EQ(saved[4], kMax) << "misses";
    EXPECT_EQ(saved[5], "3599999") << "play time";
    EXPECT_EQ(saved[186], kMax) << "money spent";
    EXPECT_EQ(saved[187], kMax) << "retries";
    EXPECT_EQ(saved[188], kMax) << "game overs";
    const std::vector<std::string> closed = Lines(ReadFile(saves_ / "globalsave.dat"));
    ASSERT_EQ(closed.size(), 117u);
    EXPECT_EQ(closed[1], "3599999") << "total play time";
    EXPECT_EQ(closed[2], kMax) << "all game overs";
    EXPECT_EQ(closed[4], kMax) << "all misses";
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(closed[75 + static_cast<size_t>(i)], "1000") << "pick-ups of magic " << i;
    EXPECT_EQ(closed[105], "5001") << "snacks";
}

}  // namespace
