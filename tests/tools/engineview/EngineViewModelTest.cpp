// The engine viewer's model mode on the demo models, headless: the cube face on and turned, the arm
// straight and bent by its animation, and the mode's command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/png/PngCodec.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"

namespace {

// Where a point of the z = 0 plane lands on the 800 x 600 screen, seen from (0, 0, -5) at 45 degrees.
int PixelX(float x) { return 400 + static_cast<int>(x * 300.0f / 0.41421356f / 5.0f); }
// Screen y grows downward, so world y is subtracted. In both helpers, half the screen (300 pixels)
// spans 5 × 0.41421356, the tangent of 22.5 degrees. For example, PixelX(0.3) = 400 + 43 = 443,
// PixelX(1.8) = 660 and PixelY(0.9) = 300 − 130 = 170.
int PixelY(float y) { return 300 - static_cast<int>(y * 300.0f / 0.41421356f / 5.0f); }

// Each test runs in a temporary folder with the shared demo data, a runtime folder and a data
// folder.
class EngineViewModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir.Path()));
        std::filesystem::create_directories(dir.Path() / "run");
    }
    plat::png::ArgbImage View(std::vector<std::string> args) {
        args.insert(args.begin(), {"--frames", "2", "--png", "shot.png"});
        const testsupport::RunResult r = testsupport::RunProgram(
            "engineview", args,
            {{"XDG_RUNTIME_DIR", dir / "run"}, {"XDG_DATA_HOME", dir / "share"}, {"NURIHA_VIRTUAL_CLOCK", "1"}},
            dir.Path().string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        plat::png::ArgbImage image;
        EXPECT_TRUE(plat::png::ReadPngFile((dir / "shot.png").c_str(), &image));
        std::filesystem::remove(dir / "shot.png");
        return image;
    }
    // Returns only the RGB of a pixel; callers pass coordinates inside the 800 × 600 image.
    static uint32_t At(const plat::png::ArgbImage& image, int x, int y) {
        return image.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) & 0xFFFFFFu;
    }
    testsupport::TempFolder dir;
};

TEST_F(EngineViewModelTest, CubeFaceOnAndTurned) {
    const plat::png::ArgbImage square = View({"model", "model/cube.x"});
    // The fixed coordinates below assume the 800 × 600 screen.
    ASSERT_EQ(square.width, 800u);
    // Edge 1, its front face 4.5 from the camera: about 80 pixels each side of the centre.
    EXPECT_EQ(At(square, 400, 300), 0xFFFFFFu) << "white, lit head-on";
    // The points 70 pixels from the centre lie inside the roughly 80-pixel half face, and the
    // points 100 pixels away lie outside it.
    for (const auto& p : {std::pair{330, 300}, {470, 300}, {400, 230}, {400, 370}})
        EXPECT_EQ(At(square, p.first, p.second), 0xFFFFFFu) << p.first << "," << p.second;
    for (const auto& p : {std::pair{300, 300}, {500, 300}, {400, 200}, {400, 400}})
        EXPECT_EQ(At(square, p.first, p.second), 0u) << p.first << "," << p.second;

    const plat::png::ArgbImage turned = View({"model", "model/cube.x", "--yaw", "35", "--pitch", "25"});
    std::set<uint32_t> colours;
    // Every second pixel in each direction is sampled, and only the distinct non-black colours are
    // kept.
    for (uint32_t y = 0; y < turned.height; y += 2)
        for (uint32_t x = 0; x < turned.width; x += 2)
            if ((turned.At(x, y) & 0xFFFFFFu) != 0) colours.insert(turned.At(x, y) & 0xFFFFFFu);
    EXPECT_GE(colours.size(), 3u) << "three faces, each its own brightness";
}

TEST_F(EngineViewModelTest, ArmStraightAtTimeZeroAndBentUpAtForty) {
    // (443, 300) and (660, 300) lie on the straight arm along the x axis; (560, 170), above its
    // middle, must be empty.
    const plat::png::ArgbImage straight = View({"model", "model/arm.x", "--anim", "0", "--time", "0"});
    EXPECT_NE(At(straight, PixelX(0.3f), PixelY(0)), 0u);
    EXPECT_NE(At(straight, PixelX(1.8f), PixelY(0)), 0u);
    EXPECT_EQ(At(straight, PixelX(1.0f), PixelY(0.9f)), 0u);
    // No --anim is given here. At time 40 the far end (660, 300) is empty and (560, 185) above the
    // middle is lit.
    const plat::png::ArgbImage bent = View({"model", "model/arm.x", "--time", "40"});
    EXPECT_NE(At(bent, PixelX(0.3f), PixelY(0)), 0u);
    EXPECT_EQ(At(bent, PixelX(1.8f), PixelY(0)), 0u);
    EXPECT_NE(At(bent, PixelX(1.0f), PixelY(0.8f)), 0u) << "the lower half points up";
    const plat::png::ArgbImage binary = View({"model", "model/arm_bin.x", "--time", "40"});
    // The whole pixel vectors are compared, so the binary file must render identically, not merely
    // close.
    EXPECT_TRUE(binary.pixels == bent.pixels) << "the binary file draws the same";
}

TEST_F(EngineViewModelTest, CommandLine) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit 1 means the model cannot be loaded; exit 2 covers a time that is not a number, a
    // negative animation, and --yaw outside model mode.
    const Case cases[] = {
        {{"--frames", "1", "model", "model/none.x"}, 1},
        {{"--frames", "1", "model", "model/cube.x", "--time", "x"}, 2},
        {{"--frames", "1", "model", "model/cube.x", "--anim", "-1"}, 2},
        {{"--frames", "1", "sheet", "x.png", "--yaw", "10"}, 2},
    };
    for (const Case& c : cases) {
        const testsupport::RunResult r = testsupport::RunProgram(
            "engineview", c.args,
            {{"XDG_RUNTIME_DIR", dir / "run"}, {"XDG_DATA_HOME", dir / "share"}, {"NURIHA_VIRTUAL_CLOCK", "1"}},
            dir.Path().string());
        // The last argument is printed to tell the cases apart.
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back();
    }
}

}  // namespace
