// The engine viewer as a person runs it, headless in a folder holding the demo data set: the
// panorama sheet and every entry of the demo LAG archive shown pixel for pixel, and its exit status.
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <cstdlib>

#include "platform/png/PngCodec.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"
#include "tools/mkdata/LagImages.h"

namespace {

class EngineViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir.Path()));
        std::filesystem::create_directories(dir.Path() / "run");
    }
    // Runs engineview in the temporary folder with its own runtime and data folders.
    testsupport::RunResult View(const std::vector<std::string>& args) {
        return testsupport::RunProgram("engineview", args,
                                       {{"XDG_RUNTIME_DIR", dir / "run"},
                                        {"XDG_DATA_HOME", dir / "share"},
                                        {"NURIHA_VIRTUAL_CLOCK", "1"}},
                                       dir.Path().string());
    }
    // If the PNG cannot be read, the expectation fails and an empty image comes back; callers then
    // stop on the size assertions.
    plat::png::ArgbImage Shot(const std::string& name) {
        plat::png::ArgbImage image;
        EXPECT_TRUE(plat::png::ReadPngFile((dir / name).c_str(), &image)) << name;
        return image;
    }
    testsupport::TempFolder dir;
};

TEST_F(EngineViewTest, PanoramaSheetShowsItsOnScreenPartWithoutSeams) {
    const testsupport::RunResult r = View({"--frames", "2", "--png", "out.png", "sheet", "sheet/panorama.png"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const plat::png::ArgbImage shot = Shot("out.png");
    ASSERT_EQ(shot.width, 800u);
    ASSERT_EQ(shot.height, 600u);
    // Each of the 800 × 600 screen pixels is compared, ignoring alpha, with the same position in
    // the reference picture, indexed by the picture's own width.
    const mkdata::Picture panorama = mkdata::PanoramaPicture();
    size_t wrong = 0;
    for (uint32_t y = 0; y < 600; ++y) {
        for (uint32_t x = 0; x < 800; ++x) {
            const uint32_t got = shot.pixels[size_t{y} * 800 + x] & 0xFFFFFF;
            const uint32_t want = panorama.argb[size_t{y} * panorama.width + x] & 0xFFFFFF;
            // Only the first five mismatches are reported, but `wrong` still counts them all for
            // the final check.
            if (got != want && wrong++ < 5) ADD_FAILURE() << x << "," << y << std::hex << " got " << got << " want " << want;
        }
    }
    EXPECT_EQ(wrong, 0u);
}

// Each entry drawn over black: its opaque rows as stored, formats 0 and 4 through their 4-bit
// channels, the float formats within one step of truncation; black beside and below it.
TEST_F(EngineViewTest, EveryDemoLagEntryIsShown) {
    // All eight formats are checked, each through its own named entry of the demo archive and its
    // own PNG.
    for (uint32_t format = 0; format < 8; ++format) {
        const std::string png = "lag" + std::to_string(format) + ".png";
        const testsupport::RunResult r =
            View({"--frames", "1", "--png", png, "lag", "lag/demo.lag", mkdata::DemoLagEntryName(format)});
        ASSERT_EQ(r.exitCode, 0) << format << r.output;
        const plat::png::ArgbImage shot = Shot(png);
        ASSERT_EQ(shot.width, 800u);
        ASSERT_EQ(shot.height, 600u);
        const mkdata::Picture picture = mkdata::DemoLagPicture(format);
        int worst = 0;
        // The last 32 rows of the reference picture are not compared.
        for (uint32_t y = 0; y < picture.height - 32; ++y) {
            for (uint32_t x = 0; x < picture.width; ++x) {
                const uint32_t got = shot.pixels[size_t{y} * shot.width + x];
                const uint32_t want = picture.argb[size_t{y} * picture.width + x];
                for (int shift = 0; shift < 24; shift += 8) {
                    int w = static_cast<int>((want >> shift) & 0xFF);
                    // Formats 0 and 4 are compared through 4-bit channels: a wanted 200 becomes
                    // 200 × 15 / 255 = 11, then 11 × 255 / 15 = 187.
                    if ((format & 3) == 0) w = w * 15 / 255 * 255 / 15;
                    worst = std::max(worst, std::abs(static_cast<int>((got >> shift) & 0xFF) - w));
                }
            }
        }
        // Formats 3 and 7 may be one step off per channel; every other format must match exactly.
        EXPECT_LE(worst, (format & 3) == 3 ? 1 : 0) << "format " << format;
        EXPECT_EQ(shot.pixels[size_t{100} * shot.width + 300] & 0xFFFFFF, 0u) << format;
        EXPECT_EQ(shot.pixels[size_t{300} * shot.width + 100] & 0xFFFFFF, 0u) << format;
    }
}

TEST_F(EngineViewTest, ExitStatusTellsBadCommandLinesFromObjectsThatCannotBeMade) {
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* says;
    };
    // Mistakes in the command line exit with 2, and a sheet, archive or entry that cannot be made
    // exits with 1; each case also names the text its output must contain.
    const Case cases[] = {
        {{}, 2, "no mode"},
        {{"picture", "x"}, 2, "unknown mode"},
        {{"sheet"}, 2, "takes 1"},
        {{"lag", "lag/demo.lag"}, 2, "takes 2"},
        {{"--frames", "0", "sheet", "x.png"}, 2, "--frames"},
        {{"--frames"}, 2, "needs a value"},
        {{"--zoom", "sheet", "x.png"}, 2, "unknown option"},
        {{"--frames", "1", "sheet", "sheet/none.png"}, 1, "sheet/none.png"},
        {{"--frames", "1", "lag", "lag/demo.lag", "nothing"}, 1, "nothing"},
        {{"--frames", "1", "lag", "lag/none.lag", "Title"}, 1, "lag/none.lag"},
    };
    for (const Case& c : cases) {
        const testsupport::RunResult r = View(c.args);
        EXPECT_EQ(r.exitCode, c.exit) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    // A failed run writes no picture.
    EXPECT_EQ(View({"--frames", "1", "--png", "none.png", "sheet", "missing.png"}).exitCode, 1);
    // The run above failed with exit 1, so no screenshot file may exist.
    EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));
}

}  // namespace
