// The engine's window refuses the screen saver and the monitor's power-off while it is the active
// window, and only then: focus gained, lost and gained again through the message pump.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/runtime/VelaRun.h"
#include "platform/win/Clock.h"
#include "platform/win/SdlOnDemand.h"
#include "platform/win/Window.h"
#include "tests/support/TempDir.h"

namespace {

bool SaverOn() { return NURIHA_SDL(SDL_IsScreenSaverEnabled)() == SDL_TRUE; }

void PushWindowFocus(bool gained) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    e.window.windowID = NURIHA_SDL(SDL_GetWindowID)(
        static_cast<SDL_Window*>(plat::win::GetNativeWindow(Vela::GetWindowHandle())));
    NURIHA_SDL(SDL_PushEvent)(&e);
}

class VelaScreenSaverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        plat::win::SetClock(&clock);
        plat::win::ResetMessageQueue();
        plat::win::Hooks() = plat::win::TestHooks{};
        // The focus comes and goes as on a desktop.
        plat::win::Hooks().focusAsOnDisplay = true;
        Vela::ResetDefaults();
        Vela::SetApplicationName("screen saver test");
        Vela::SetScreenInfo(320, 240, true);
        Vela::SetFrameRate(60);
        ASSERT_TRUE(Vela3D::Initialize());
        ASSERT_TRUE(Vela::Initialize());
        ASSERT_TRUE(Vela::Start());
        // Take the activation that showing the window posted.
        ASSERT_TRUE(Vela::MessageLoop(false));
        ASSERT_TRUE(Vela::IsActive());
    }
    void TearDown() override {
        if (Vela::GetWindowHandle())
            plat::win::SendMessage(Vela::GetWindowHandle(), plat::win::WM_CLOSE, 0, 0);
        Vela::End();
        Vela3D::Uninitialize();
        plat::win::UnregisterClass(Vela::GetApplicationName());
        plat::win::Hooks() = plat::win::TestHooks{};
        plat::win::ResetMessageQueue();
        plat::win::SetClock(nullptr);
    }

    testsupport::TempDir dir;
    plat::win::VirtualClock clock;
};

TEST_F(VelaScreenSaverTest, HeldOffWhileTheWindowIsActiveAndLetRunWhileItIsNot) {
    // Showing the window made it active: the engine refused at once.
    EXPECT_FALSE(SaverOn());
    const struct {
        const char* what;
        bool gained;
    } steps[] = {{"gained", true}, {"lost", false}, {"gained again", true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        PushWindowFocus(s.gained);
        // One pass of the pump turns the event into the activation and takes it; forced, as an
        // inactive program would otherwise wait for its reactivation.
        ASSERT_TRUE(Vela::MessageLoop(true));
        EXPECT_EQ(Vela::IsActive(), s.gained);
        EXPECT_EQ(SaverOn(), !s.gained);
    }
    EXPECT_EQ(plat::win::Hooks().screenSaverHolds, (std::vector<bool>{true, false, true}));
    // Closing the program lets it run again.
    plat::win::SendMessage(Vela::GetWindowHandle(), plat::win::WM_CLOSE, 0, 0);
    EXPECT_TRUE(SaverOn());
}

}  // namespace
