// The engine's switch for runs whose frames nobody sees: it reaches the device, stays with the
// devices later starts make, ends with the engine, and NURIHA_DRAW_EVERY_FRAME keeps it off.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/runtime/VelaRun.h"
#include "platform/gpu/Device.h"
#include "platform/win/Clock.h"
#include "platform/win/Window.h"
#include "tests/support/TempDir.h"

namespace {

class Vela3DUnseen : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
        unsetenv("NURIHA_DRAW_EVERY_FRAME");
        plat::win::SetClock(&clock_);
        plat::win::ResetMessageQueue();
        Vela::ResetDefaults();
        Vela::SetApplicationName("unseen frames test");
        Vela::SetScreenInfo(320, 240, true);
        ASSERT_TRUE(Vela3D::Initialize());
        ASSERT_TRUE(Vela::Initialize());
        ASSERT_TRUE(Vela::Start());
    }
    void TearDown() override {
        Vela::End();
        Vela3D::Uninitialize();
        plat::win::UnregisterClass(Vela::GetApplicationName());
        plat::win::SetClock(nullptr);
        unsetenv("NURIHA_DRAW_EVERY_FRAME");
    }
    static bool Skipping() { return Vela3D::GetDevice() && Vela3D::GetDevice()->UnseenFramesSkipped(); }

    testsupport::TempDir dir_;
    plat::win::VirtualClock clock_;
};

TEST_F(Vela3DUnseen, TheSwitchReachesEveryDeviceUntilTheEngineEnds) {
    EXPECT_FALSE(Skipping()) << "every frame is drawn unless a run asks otherwise";
    Vela3D::SetUnseenFramesSkipped(true);
    EXPECT_TRUE(Skipping());
    // A new device for the same window (as a change of screen mode makes) keeps it.
    ASSERT_TRUE(Vela3D::Start(Vela::GetWindowHandle(), true));
    EXPECT_TRUE(Skipping());
    Vela3D::SetUnseenFramesSkipped(false);
    EXPECT_FALSE(Skipping());
    Vela3D::SetUnseenFramesSkipped(true);
    // The engine ended and started again: a run that did not ask draws every frame.
    Vela::End();
    Vela3D::Uninitialize();
    plat::win::UnregisterClass(Vela::GetApplicationName());
    ASSERT_TRUE(Vela3D::Initialize());
    ASSERT_TRUE(Vela::Initialize());
    ASSERT_TRUE(Vela::Start());
    EXPECT_FALSE(Skipping());
}

TEST_F(Vela3DUnseen, DrawEveryFrameKeepsItOff) {
    setenv("NURIHA_DRAW_EVERY_FRAME", "1", 1);
    Vela3D::SetUnseenFramesSkipped(true);
    EXPECT_FALSE(Skipping());
    ASSERT_TRUE(Vela3D::Start(Vela::GetWindowHandle(), true));
    EXPECT_FALSE(Skipping());
}

}  // namespace
