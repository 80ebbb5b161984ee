// The engine viewer's font modes as a person runs them: text drawn by a font into a texture, into the
// back buffer, and through a font sprite rendered from the font.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/png/PngCodec.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"

namespace {

// Each test runs in a temporary folder linked to the shared demo data, with a "run" folder used as
// XDG_RUNTIME_DIR.
class EngineViewFontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir.Path()));
        std::filesystem::create_directories(dir.Path() / "run");
    }
    // The picture of a run, after checking its exit.
    plat::png::ArgbImage Show(std::vector<std::string> args) {
        // The options go before the mode and its arguments: two frames are run and the last one is
        // saved to shot.png.
        args.insert(args.begin(), {"--frames", "2", "--png", "shot.png"});
        const testsupport::RunResult r = testsupport::RunProgram(
            "engineview", args, {{"XDG_RUNTIME_DIR", dir / "run"}, {"NURIHA_VIRTUAL_CLOCK", "1"}},
            dir.Path().string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        plat::png::ArgbImage image;
        EXPECT_TRUE(plat::png::ReadPngFile((dir / "shot.png").c_str(), &image));
        // The shot is removed so that a later run in the same test cannot pass by reading a stale
        // picture; if that run writes none, ReadPngFile fails.
        std::filesystem::remove(dir / "shot.png");
        return image;
    }
    // Counts of non-black pixels by kind, plus the largest x and y of any non-black pixel; on an
    // all-black image right and bottom stay 0.
    struct Ink {
        int white = 0, grey = 0, other = 0, right = 0, bottom = 0;
    };
    static Ink Count(const plat::png::ArgbImage& image) {
        Ink ink;
        for (uint32_t y = 0; y < image.height; ++y) {
            for (uint32_t x = 0; x < image.width; ++x) {
                // Alpha is dropped, and pure black is treated as background and skipped.
                const uint32_t p = image.At(x, y) & 0xFFFFFF;
                const uint32_t r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
                if (p == 0) continue;
                if (p == 0xFFFFFF) {
                    ++ink.white;
                } else if (r == g && g == b) {
                    ++ink.grey;
                } else {
                    ++ink.other;
                }
                ink.right = std::max(ink.right, static_cast<int>(x));
                ink.bottom = std::max(ink.bottom, static_cast<int>(y));
            }
        }
        return ink;
    }
    testsupport::TempFolder dir;
};

TEST_F(EngineViewFontTest, TextIsPureWhiteAndGreyEdgedWhenAntialiased) {
    const Ink plain = Count(Show({"font", "IPAGothic", "32", "ABC あいう"}));
    EXPECT_GT(plain.white, 500);
    EXPECT_EQ(plain.grey, 0);
    EXPECT_EQ(plain.other, 0);
    // Three half-width and three full-width characters of 32: about 144 pixels wide, one line high.
    EXPECT_GT(plain.right, 120);
    EXPECT_LT(plain.right, 200);
    EXPECT_LT(plain.bottom, 40);

    const Ink smooth = Count(Show({"font", "IPAGothic", "32", "ABC あいう", "--antialias"}));
    EXPECT_GT(smooth.grey, 100);
    EXPECT_EQ(smooth.other, 0);

    // Drawing into the back buffer must light exactly as many white pixels as the texture path
    // does.
    const Ink back = Count(Show({"font", "IPAGothic", "32", "ABC あいう", "--backbuffer"}));
    EXPECT_EQ(back.white, plain.white);
    EXPECT_EQ(back.grey, 0);
}

TEST_F(EngineViewFontTest, FontSpriteShowsTheTextThroughItsSheets) {
    const Ink sprite = Count(Show({"fontsprite", "IPAGothic", "32", "ABC あいう"}));
    EXPECT_GT(sprite.white, 500);
    EXPECT_GT(sprite.right, 120);
    EXPECT_LT(sprite.bottom, 40);
}

// Each case must exit with 2: size zero, a size that is not a number, fontsprite without its text,
// and --antialias given to the sheet mode.
TEST_F(EngineViewFontTest, BadFontArgumentsAreRefused) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"font", "IPAGothic", "0", "x"}, {"font", "IPAGothic", "big", "x"}, {"fontsprite", "IPAGothic", "32"},
             {"sheet", "x.png", "--antialias"}}) {
        const testsupport::RunResult r = testsupport::RunProgram("engineview", args, {}, dir.Path().string());
        EXPECT_EQ(r.exitCode, 2) << args[0] << " " << r.output;
    }
}

}  // namespace
