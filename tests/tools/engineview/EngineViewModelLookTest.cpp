// The engine viewer's model mode draws materials with their textures (the crate shows its board and
// frame, the bare cube stays white), and refuses an animation slot the model does not have.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/png/PngCodec.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"

namespace {

class EngineViewModelLook : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir.Path()));
        std::filesystem::create_directories(dir.Path() / "run");
    }
    testsupport::RunResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--frames", "2", "--png", "shot.png"});
        return testsupport::RunProgram(
            "engineview", args,
            {{"XDG_RUNTIME_DIR", dir / "run"}, {"XDG_DATA_HOME", dir / "share"}, {"NURIHA_VIRTUAL_CLOCK", "1"}},
            dir.Path().string());
    }
    // How many pixels of the cube's front face (the middle 120 x 120) are within 3 of `rgb` per channel.
    int FacePixelsNear(const std::string& model, uint32_t rgb) {
        const testsupport::RunResult r = Run({"model", model});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        plat::png::ArgbImage image;
        EXPECT_TRUE(plat::png::ReadPngFile((dir / "shot.png").c_str(), &image));
        std::filesystem::remove(dir / "shot.png");
        if (image.width != 800u) return -1;
        int n = 0;
        for (uint32_t y = 240; y < 360; ++y)
            for (uint32_t x = 340; x < 460; ++x) {
                const uint32_t c = image.At(x, y);
                bool near = true;
                for (int shift : {0, 8, 16})
                    near = near && std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) <= 3;
                n += near;
            }
        return n;
    }
    testsupport::TempFolder dir;
};

TEST_F(EngineViewModelLook, MaterialsDrawWithTheirTextures) {
    // The crate's picture: a light board (0xC89A5A) crossed and framed in dark wood (0x6B4420).
    EXPECT_GT(FacePixelsNear("model/crate.x", 0xC89A5A), 120 * 120 / 2) << "mostly board";
    EXPECT_GT(FacePixelsNear("model/crate.x", 0x6B4420), 120 * 4) << "the cross and the frame";
    EXPECT_EQ(FacePixelsNear("model/crate.x", 0xFFFFFF), 0) << "no untextured face";
    // A material without a texture keeps its lit colour.
    EXPECT_EQ(FacePixelsNear("model/cube.x", 0xFFFFFF), 120 * 120);
}

TEST_F(EngineViewModelLook, AnAnimationTheModelLacksIsRefused) {
    struct Case {
        const char* model;
        const char* anim;  // null: not given
        int exitCode;
    };
    const Case cases[] = {
        {"model/arm.x", "0", 0},
        {"model/arm.x", "1", 1},
        {"model/arm.x", "65535", 1},
        {"model/cube.x", nullptr, 0},
        {"model/cube.x", "0", 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"model", c.model};
        if (c.anim) args.insert(args.end(), {"--anim", c.anim});
        const testsupport::RunResult r = Run(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.model << " " << (c.anim ? c.anim : "-") << ": " << r.output;
        if (c.exitCode == 1) {
            EXPECT_NE(r.output.find("there is no animation " + std::string(c.anim)), std::string::npos) << r.output;
        }
    }
}

}  // namespace
