// The device in the program's own window: presentation, Alt+Enter and the headless screenshot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/runtime/VelaRun.h"
#include "engine/core/Vela3D.h"
#include "platform/png/PngCodec.h"
#include "platform/win/Clock.h"
#include "platform/win/SdlOnDemand.h"
#include "platform/win/Window.h"
#include "tests/support/TempDir.h"

namespace {

using namespace plat::gpu;

// Each test starts from an 800x600 windowed device on SDL's offscreen driver, with the runtime
// directory in a temporary folder and a virtual clock, and TearDown undoes these steps in reverse
// order.
class Vela3DWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        // The variable is cleared here and again in TearDown, so only the test that sets it writes
        // a screenshot and nothing carries into later tests.
        unsetenv("NURIHA_SCREENSHOT");
        plat::win::SetClock(&clock);
        plat::win::ResetMessageQueue();
        Vela::ResetDefaults();
        Vela::SetApplicationName("device window test");
        Vela::SetScreenInfo(800, 600, true);
        ASSERT_TRUE(Vela3D::Initialize());
        ASSERT_TRUE(Vela::Initialize());
        ASSERT_TRUE(Vela::Start());
        // The tests expect MessageLoop to return true while the window lives, unlike the false it
        // returns after Vela::Exit in the screenshot test.
        ASSERT_TRUE(Vela::MessageLoop(false));  // the activation of the shown window
    }
    void TearDown() override {
        Vela::End();
        Vela3D::Uninitialize();
        plat::win::UnregisterClass(Vela::GetApplicationName());
        plat::win::SetClock(nullptr);
        unsetenv("NURIHA_SCREENSHOT");
    }
    // The colour on screen at (x, y), as 0xRRGGBB.
    static uint32_t Screen(int x, int y) {
        // The pixel is read straight from the window's SDL surface at byte offset y * pitch + x *
        // BytesPerPixel.
        auto* w = static_cast<SDL_Window*>(plat::win::GetNativeWindow(Vela::GetWindowHandle()));
        SDL_Surface* s = NURIHA_SDL(SDL_GetWindowSurface)(w);
        // v starts at zero because only BytesPerPixel bytes are copied, which can be fewer than
        // four; SDL_GetRGB then expands the channels to 8 bits.
        uint32_t v = 0;
        std::memcpy(&v, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                    s->format->BytesPerPixel);
        uint8_t r, g, b;
        NURIHA_SDL(SDL_GetRGB)(v, s->format, &r, &g, &b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }
    // Each of the three 8-bit channels is compared separately, with up to 8 of difference allowed:
    // 0xC08040 against 0xC48040 passes, but against 0xCA8040 it fails (10 apart).
    static bool Near(uint32_t a, uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8) return false;
        }
        return true;
    }
    static void Frame(uint32_t color) {
        // The colour is 0xAARRGGBB, while Screen returns only RGB, so 0xFF5A5A78 reads back as
        // 0x5A5A78.
        Vela3D::Clear(kClearTarget | kClearZBuffer, color, 1.0f, 0);
        Vela3D::Refresh();
    }

    testsupport::TempDir dir;
    plat::win::VirtualClock clock;
};

TEST_F(Vela3DWindowTest, FramesShowInTheWindowAndAltEnterSwitchesModes) {
    Frame(0xFF5A5A78);
    EXPECT_EQ(Screen(0, 0), 0x5A5A78u);
    EXPECT_EQ(Screen(799, 599), 0x5A5A78u);

    // Alt+Enter arrives as WM_SYSKEYDOWN with VK_RETURN, and the mode is checked right after
    // SendMessage, so the switch must be finished by the time it returns.
    plat::win::SendMessage(Vela::GetWindowHandle(), plat::win::WM_SYSKEYDOWN, plat::win::VK_RETURN, 0);
    ASSERT_FALSE(Vela::IsWindowed());
    const PresentParameters& full = Vela3D::GetDevice()->GetPresentParameters();
    EXPECT_FALSE(full.windowed);
    // Full screen uses a 16-bit back buffer, whose 5- and 6-bit channels round the colour, so the
    // frame below is checked with Near rather than an exact match.
    EXPECT_EQ(full.backBufferFormat, kFmtR5G6B5);
    EXPECT_EQ(full.backBufferWidth, 800u);
    EXPECT_FALSE(Vela3D::GetDevice()->IsLost());
    Frame(0xFFC08040);
    EXPECT_TRUE(Near(Screen(400, 300), 0xC08040)) << std::hex << Screen(400, 300);

    plat::win::SendMessage(Vela::GetWindowHandle(), plat::win::WM_SYSKEYDOWN, plat::win::VK_RETURN, 0);
    ASSERT_TRUE(Vela::IsWindowed());
    EXPECT_TRUE(Vela3D::GetDevice()->GetPresentParameters().windowed);
    // Going back to windowed restores the 32-bit format, so exact colour checks work again.
    EXPECT_EQ(Vela3D::GetDevice()->GetPresentParameters().backBufferFormat, kFmtX8R8G8B8);
    Frame(0xFF102030);
    EXPECT_EQ(Screen(0, 0), 0x102030u);
}

TEST_F(Vela3DWindowTest, ClosingTheWindowWritesTheLastFrameAsPng) {
    const std::string path = dir / "shot.png";
    setenv("NURIHA_SCREENSHOT", path.c_str(), 1);
    Frame(0xFF5A5A78);
    // After Exit the loop reports false, and the PNG written then holds the last presented frame,
    // read back as ARGB with alpha 0xFF.
    Vela::Exit();
    EXPECT_FALSE(Vela::MessageLoop(false));
    plat::png::ArgbImage img;
    ASSERT_TRUE(plat::png::ReadPngFile(path.c_str(), &img));
    EXPECT_EQ(img.width, 800u);
    EXPECT_EQ(img.height, 600u);
    EXPECT_EQ(img.At(0, 0), 0xFF5A5A78u);
    EXPECT_EQ(img.At(799, 599), 0xFF5A5A78u);
}

}  // namespace
