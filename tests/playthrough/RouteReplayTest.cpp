// Replays one segment of a route with the real program and checks where it ends, or (after every
// segment) checks what all the replays met together. The segment's keys go to `nuriha` as its
// NURIHA_INPUT, on the virtual clock, headless, in a folder of its own that links the shared demo data
// and holds the segment's starting saves; nothing else reaches the game. Afterwards the saves the
// program wrote are read with the game's own reader and held against the segment's expectations, and
// the program's play record (kinds constructed, talks shown, shops opened) is left in the records
// folder with the last frame and the saves the run ended with, from which the next segment may start.
//
//   route_replay_tests --gtest_filter=Segment.* --segment=FOLDER --name=NAME --records=FOLDER
//   route_replay_tests --gtest_filter=Coverage.* --records=FOLDER --segments=NAME,NAME,...
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/AchievementStates.h"
#include "game/core/AreaFiles.h"
#include "game/core/SaveFolder.h"
#include "game/core/cGameData.h"
#include "tools/gamehost/RouteFiles.h"
#include "tools/gamehost/PlayCoverage.h"
#include "tests/support/RunProgram.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace playthrough;
using gamehost::DescribeMissing;
using gamehost::PlacesOfKinds;

struct Options {
    fs::path segment;
    std::string name;
    fs::path records;
    std::vector<std::string> segments;
};
Options options;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Tail(const std::string& s, size_t n) { return s.size() > n ? s.substr(s.size() - n) : s; }

// The regular files of a folder (none when it does not exist).
std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    return files;
}

// One run of the program in `dir` from the segment's starting saves (the save folder `saves` made
// afresh), for `frames` frames on the virtual or the real clock; its play record and last frame go to
// the files named. A failure is fatal to the caller.
void RunSegment(const fs::path& dir, const fs::path& saves, const fs::path& input, uint64_t frames,
                bool virtualClock, const fs::path& record, const fs::path& lastFrame) {
    fs::remove_all(saves);
    fs::create_directories(saves);
    for (const fs::path& f : FilesOf(options.segment / "start")) fs::copy_file(f, saves / f.filename());
    const auto run =
        testsupport::RunProgram((dir / "nuriha").string(), {},
                                testsupport::HeadlessEnv(dir.string(), "home",
                                                         {{"NURIHA_VIRTUAL_CLOCK", virtualClock ? "1" : "0"},
                                                          {"NURIHA_FRAMES", std::to_string(frames)},
                                                          {"NURIHA_INPUT", input.string()},
                                                          {"NURIHA_KIND_COUNTS", record.string()},
                                                          {"NURIHA_SCREENSHOT", lastFrame.string()}}));
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output, 4000);
    ASSERT_TRUE(fs::exists(lastFrame)) << "the program ran its frames to the end";
    ASSERT_TRUE(fs::exists(record)) << "the program writes its play record at exit";
}

// The save folder's files by name, with their bytes.
std::map<std::string, std::string> SavesOf(const fs::path& saves) {
    std::map<std::string, std::string> files;
    for (const fs::path& f : FilesOf(saves)) files[f.filename().string()] = ReadFile(f);
    return files;
}

TEST(Segment, ReplaysWithTheRealProgramToTheSavesItExpects) {
    ASSERT_FALSE(options.segment.empty()) << "--segment=FOLDER names the segment";
    ASSERT_FALSE(options.name.empty() || options.records.empty()) << "--name and --records";
    Segment segment;
    std::string error;
    ASSERT_TRUE(ReadSegment(ReadFile(options.segment / "segment.txt"), &segment, &error))
        << options.segment / "segment.txt"
        << ": " << error;
#if defined(NURIHA_ADDRESS_SANITIZER)
    if (segment.plainBuildOnly) GTEST_SKIP() << "a long segment: the plain build replays it";
#endif
    const fs::path input = fs::absolute(options.segment / "input.txt");
    ASSERT_TRUE(fs::is_regular_file(input)) << input;

    // The run's own folder: the program beside the shared data, its lock and its saves.
    testsupport::TempDir temp;
    const fs::path dir = temp.path();
    ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir));
    ASSERT_TRUE(testsupport::PlaceProgram(dir.string())) << "the build has the program";
    // The save folder as the program composes it from XDG_DATA_HOME; this process reads it the same way.
    setenv("XDG_DATA_HOME", (dir / "home").c_str(), 1);
    const fs::path saves = GetSaveFolder();

    fs::create_directories(options.records);
    const fs::path record = dir / "record.txt";
    const fs::path lastFrame = options.records / (options.name + ".png");
    fs::remove(lastFrame);
    // A record left by an earlier run must not count for this one should it fail before writing its own.
    fs::remove(options.records / (options.name + ".txt"));
    ASSERT_NO_FATAL_FAILURE(RunSegment(dir, saves, input, segment.frames, true, record, lastFrame));

    // What the run met, kept for the coverage over all segments and shown in the test's output.
    const std::string recordText = ReadFile(record);
    std::ofstream(options.records / (options.name + ".txt"), std::ios::binary) << recordText;
    std::printf("%s: %llu frames; what it met:\n%s", options.name.c_str(),
                static_cast<unsigned long long>(segment.frames), recordText.c_str());
    RouteRecord met;
    ASSERT_TRUE(AddRecord(recordText, &met, &error)) << error;

    // The saves it ended with, for the next segment to start from.
    const fs::path ended = options.records / (options.name + "-saves");
    fs::remove_all(ended);
    fs::create_directories(ended);
    for (const fs::path& f : FilesOf(saves)) fs::copy_file(f, ended / f.filename());

    // The saves as the next start reads them.
    gameData = cGameData{};
    for (int32_t& a : achievementStates) a = 0;
    gameData.LoadSlot();
    gameData.LoadGlobal();
    // The recorder's refresh holds a replay against the same list before it keeps its saves.
    for (const std::string& unmet : Unmet(segment, gameData, achievementStates, met, testsupport::SharedDemoData()))
        ADD_FAILURE() << unmet;
    if (!segment.endSaves.empty()) {
        const std::vector<fs::path> expected = FilesOf(options.segment / segment.endSaves);
        EXPECT_FALSE(expected.empty()) << options.segment / segment.endSaves;
        for (const fs::path& f : expected) {
            const fs::path written = saves / f.filename();
            ASSERT_TRUE(fs::exists(written)) << written;
            EXPECT_EQ(ReadFile(written), ReadFile(f))
                << f.filename() << " differs from " << f << "; the run's saves are left in " << ended;
        }
    }
    // The first frames again on the virtual clock and on the real one, which paces them as a person
    // watching sees them: the same keys on the same frames end the same way.
    if (segment.realClockFrames > 0 && !HasFailure()) {
        const uint64_t frames = segment.realClockFrames;
        ASSERT_NO_FATAL_FAILURE(
            RunSegment(dir, saves, input, frames, true, dir / "virtual.txt", dir / "virtual.png"));
        const auto virtualSaves = SavesOf(saves);
        ASSERT_NO_FATAL_FAILURE(
            RunSegment(dir, saves, input, frames, false, dir / "real.txt", dir / "real.png"));
        EXPECT_EQ(ReadFile(dir / "real.txt"), ReadFile(dir / "virtual.txt"))
            << "the play records of " << frames << " frames";
        EXPECT_TRUE(ReadFile(dir / "real.png") == ReadFile(dir / "virtual.png")) << "the last frames differ";
        EXPECT_EQ(SavesOf(saves), virtualSaves);
    }
    unsetenv("XDG_DATA_HOME");
}

template <typename T>
std::string List(const std::vector<T>& items) {
    std::ostringstream out;
    for (const T& i : items) out << " " << i;
    return out.str();
}

TEST(Coverage, TheRoutesConstructEveryKindShowEveryTalkAndOpenEveryShop) {
    ASSERT_FALSE(options.segments.empty()) << "--segments=NAME,... names the segments' records";
    RouteRecord all;
    for (const std::string& name : options.segments) {
        const fs::path file = options.records / (name + ".txt");
#if defined(NURIHA_ADDRESS_SANITIZER)
        // The long segments are replayed by the plain build only: without their records the whole game
        // cannot be met here.
        if (!fs::exists(file)) GTEST_SKIP() << file << " is not written in this build; the plain build checks";
#endif
        ASSERT_TRUE(fs::exists(file)) << file << ": the segment's replay writes it";
        std::string error;
        ASSERT_TRUE(AddRecord(ReadFile(file), &all, &error)) << file << ": " << error;
    }
    const std::vector<int32_t> kinds = KindsOfTheRows();
    const std::vector<std::string> talks = TalkScripts();
    const std::set<int32_t> shops = ShopsOfTheGame(testsupport::SharedDemoData());
    ASSERT_FALSE(kinds.empty());
    ASSERT_FALSE(talks.empty());
    ASSERT_FALSE(shops.empty());
    const Missing missing = MissingFrom(all, kinds, talks, shops);
    std::printf(
        "%zu segments: %zu of %zu kinds constructed, %zu of %zu talks shown, %zu of %zu shops opened\n",
        options.segments.size(), kinds.size() - missing.kinds.size(), kinds.size(),
        talks.size() - missing.talks.size(), talks.size(), shops.size() - missing.shops.size(), shops.size());
    // Where the data places each kind missed tells which room or stage the routes leave out.
    if (!missing.Empty()) {
        std::printf("%s", DescribeMissing(missing, PlacesOfKinds(testsupport::SharedDemoData())).c_str());
    }
    EXPECT_TRUE(missing.kinds.empty()) << "kinds never constructed:" << List(missing.kinds);
    EXPECT_TRUE(missing.talks.empty()) << "talks never shown:" << List(missing.talks);
    EXPECT_TRUE(missing.shops.empty()) << "shops never opened:" << List(missing.shops);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* key) -> const char* {
            const size_t n = std::char_traits<char>::length(key);
            return arg.compare(0, n, key) == 0 ? argv[i] + n : nullptr;
        };
        if (const char* v = value("--segment=")) {
            options.segment = v;
        } else if (const char* v = value("--name=")) {
            options.name = v;
        } else if (const char* v = value("--records=")) {
            options.records = v;
        } else if (const char* v = value("--segments=")) {
            std::istringstream in(v);
            for (std::string s; std::getline(in, s, ',');) {
                if (!s.empty()) options.segments.push_back(s);
            }
        } else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
