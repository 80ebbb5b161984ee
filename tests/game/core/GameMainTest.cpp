// The game's boot settings, and the real program run headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Vela.h"
#include "engine/runtime/VelaRun.h"
#include "game/app/GameMain.h"
#include "platform/win/SingleInstance.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

// Boots the game in this process and checks the settings it records: name, an 800x600 window, 60
// frames a second, input and sound.
TEST(GameBoot, RecordsTheGamesSettings) {
    // Boot makes the save folders; keep them out of the user's own data folder.
    testsupport::TempDir dir;
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    ASSERT_TRUE(GameBoot());
    EXPECT_STREQ(Vela::GetApplicationName(), "POKATEMA QUILMS ver1.01");
    int32_t w = 0, h = 0;
    bool windowed = false;
    Vela::GetScreenInfo(&w, &h, &windowed);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_TRUE(windowed);
    EXPECT_EQ(Vela::GetFrameRate(), 60u);
    EXPECT_EQ(Vela::GetUseOption(), Vela::kOptionInput | Vela::kOptionSound);
}

// Runs the child program headless: an offscreen video driver, a dummy audio driver and a virtual
// clock, with its runtime and data folders inside the temporary folder.
std::map<std::string, std::string> HeadlessEnv(const testsupport::TempDir& dir) {
    return {{"XDG_RUNTIME_DIR", dir.path()},
            {"XDG_DATA_HOME", dir / "data"},
            {"SDL_VIDEODRIVER", "offscreen"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"NURIHA_VIRTUAL_CLOCK", "1"}};
}

TEST(Program, RunsHeadlessForTheFramesAskedAndExitsZero) {
    testsupport::TempDir dir;
    auto env = HeadlessEnv(dir);
    env["NURIHA_FRAMES"] = "30";
    auto r = testsupport::RunProgram("nuriha", {}, env);
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The runtime folder is set here and passed to the child, so both processes use the same
// single-instance lock. The child must print its duplicate-start message and exit 0; since its
// frame count would run far too long, passing shows it stopped without starting.
TEST(Program, SecondInstanceShowsItsMessageAndExitsZero) {
    testsupport::TempDir dir;
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    plat::win::SingleInstance first;
    ASSERT_TRUE(first.Create("POKATEMA QUILMS ver1.01"));
    ASSERT_TRUE(first.TryAcquire());
    auto env = HeadlessEnv(dir);
    env["NURIHA_FRAMES"] = "1000000";  // would run for ever if it started
    auto r = testsupport::RunProgram("nuriha", {}, env);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("２重起動は許可されてません"), std::string::npos) << r.output;
}

}  // namespace
