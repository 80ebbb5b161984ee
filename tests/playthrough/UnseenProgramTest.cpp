// The real program run headless drawing every frame (NURIHA_DRAW_EVERY_FRAME) and as it runs by itself
// (a frame drawn only when something reads it): the same keys over the same data leave the same saves,
// the same play record and the same last frame in the screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadRunFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file under `folder`, by its path inside it, with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder, ec)) {
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ReadRunFile(e.path());
    }
    return files;
}

TEST(UnseenProgram, ARunDrawingEveryFrameAndAnUnseenRunWriteTheSameSavesAndLastFrame) {
    // The journey's keys: stage 1-1 to its goal (the slot is saved at the clear), the world map to 1-2.
    const fs::path segment = fs::path(NURIHA_SOURCE_DIR) / "tests/playthrough/route1/01-journey";
    const fs::path input = segment / "input.txt";
    ASSERT_TRUE(fs::is_regular_file(input)) << input;
    constexpr int kFrames = 1119;

    testsupport::TempDir temp;
    const fs::path dir = temp.path();
    ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir));
    ASSERT_TRUE(testsupport::PlaceProgram(dir.string())) << "the build has the program";

    auto run = [&](const std::string& home, const char* drawEveryFrame) {
        const std::map<std::string, std::string> env =
            testsupport::HeadlessEnv(dir.string(), home,
                                     {{"NURIHA_VIRTUAL_CLOCK", "1"},
                                      {"NURIHA_FRAMES", std::to_string(kFrames)},
                                      {"NURIHA_INPUT", input.string()},
                                      {"NURIHA_KIND_COUNTS", (dir / (home + ".record")).string()},
                                      {"NURIHA_SCREENSHOT", (dir / (home + ".png")).string()},
                                      {"NURIHA_DRAW_EVERY_FRAME", drawEveryFrame}});
        const auto r = testsupport::RunProgram((dir / "nuriha").string(), {}, env);
        const std::string& out = r.output;
        EXPECT_EQ(r.exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    };
    ASSERT_NO_FATAL_FAILURE(run("shown", "1"));
    ASSERT_NO_FATAL_FAILURE(run("unseen", "0"));
    ASSERT_TRUE(fs::exists(dir / "shown.png") && fs::exists(dir / "unseen.png"))
        << "both saved their last frame";
    EXPECT_EQ(ReadRunFile(dir / "unseen.png"), ReadRunFile(dir / "shown.png"))
        << "the last frame, drawn whole";

    const std::map<std::string, std::string> shown = FilesUnder(dir / "shown");
    const std::map<std::string, std::string> unseen = FilesUnder(dir / "unseen");
    ASSERT_GE(shown.size(), 2u) << "the global file and the slot the clear saved";
    EXPECT_EQ(unseen.size(), shown.size());
    for (const auto& [name, bytes] : shown) {
        const auto other = unseen.find(name);
        ASSERT_NE(other, unseen.end()) << name << " is missing from the unseen run";
        EXPECT_EQ(other->second, bytes) << name;
    }
    const std::string record = ReadRunFile(dir / "shown.record");
    EXPECT_FALSE(record.empty());
    EXPECT_EQ(ReadRunFile(dir / "unseen.record"), record) << "what the runs constructed, talked and opened";
}

}  // namespace
