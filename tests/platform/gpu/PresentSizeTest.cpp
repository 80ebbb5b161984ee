// The picture goes to the size the display really gave the window, not to the size SDL reports. On
// an X server without a window manager Alt+Enter leaves the window at 800 x 600 while SDL takes the
// desktop's 1024 x 768 for it: the picture made for the reported size was shown enlarged and cut off.
// Here SDL's dummy driver makes a window of the reported size (its surface has that size too) and the
// display's answer is handed in.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gpu/DevicePresenter.h"
#include "platform/win/SdlOnDemand.h"
#include "platform/win/WindowGeometry.h"

namespace plat::gpu::test {
namespace {

// The display's answer for the window under test; 0 x 0 = it cannot tell.
int32_t realWidth = 0, realHeight = 0;

bool RealSize(void*, int32_t* w, int32_t* h) {
    if (realWidth <= 0 || realHeight <= 0) return false;
    *w = realWidth;
    *h = realHeight;
    return true;
}

// An 800 x 600 picture: a dark ground in a white frame 4 pixels wide, a red marker of 16 pixels at the
// centre, and in the top-left and bottom-right corners blocks of 8 pixels, green and blue, so that each
// still shows when the picture is scaled.
struct Picture {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(800 * 600, 0xFF203040u);
    RasterImage image;
    void Fill(int x0, int y0, int w, int h, uint32_t c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) pixels[y * 800 + x] = c;
    }
    Picture() {
        Fill(0, 0, 800, 4, 0xFFFFFFFFu);
        Fill(0, 596, 800, 4, 0xFFFFFFFFu);
        Fill(0, 0, 4, 600, 0xFFFFFFFFu);
        Fill(796, 0, 4, 600, 0xFFFFFFFFu);
        Fill(392, 292, 16, 16, 0xFFFF0000u);
        Fill(0, 0, 8, 8, 0xFF00FF00u);
        Fill(792, 592, 8, 8, 0xFF0000FFu);
        image.format = kFmtX8R8G8B8;
        image.width = 800;
        image.height = 600;
        image.pitch = 800 * 4;
        image.bits = reinterpret_cast<uint8_t*>(pixels.data());
    }
};

class PresentSize : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(NURIHA_SDL(SDL_InitSubSystem)(SDL_INIT_VIDEO), 0) << NURIHA_SDL(SDL_GetError)();
        DevicePresenter::SetWindowResolver([](void* handle) { return handle; });
        DevicePresenter::SetSizeResolver(RealSize);
    }
    void TearDown() override {
        DevicePresenter::SetSizeResolver(nullptr);
        DevicePresenter::SetWindowResolver(nullptr);
        realWidth = realHeight = 0;
        NURIHA_SDL(SDL_QuitSubSystem)(SDL_INIT_VIDEO);
    }
    static uint32_t ScreenPixel(SDL_Window* w, int x, int y) {
        SDL_Surface* s = NURIHA_SDL(SDL_GetWindowSurface)(w);
        uint32_t v = 0;
        std::memcpy(&v, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                    s->format->BytesPerPixel);
        uint8_t r, g, b;
        NURIHA_SDL(SDL_GetRGB)(v, s->format, &r, &g, &b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }
};

TEST_F(PresentSize, ThePictureFillsTheWindowsRealSizeNotTheReportedOne) {
    struct Case {
        const char* what;
        int reportedW, reportedH, realW, realH;
        // Where the picture must land on the surface (its fitted rectangle).
        int left, top, right, bottom;
    };
    const Case cases[] = {
        // Alt+Enter without a window manager: shown 1:1 in the corner the window shows.
        {"full screen refused", 1024, 768, 800, 600, 0, 0, 800, 600},
        // A smaller real window takes the picture scaled down to it.
        {"real half size", 1024, 768, 400, 300, 0, 0, 400, 300},
        // A wider real window: bars left and right within it.
        {"real wide", 1280, 1024, 1000, 600, 100, 0, 900, 600},
        // The display cannot tell (offscreen, Wayland): SDL's size holds.
        {"no answer", 1024, 768, 0, 0, 0, 0, 1024, 768},
        // A real size beyond the surface is cut to it.
        {"real beyond the surface", 800, 600, 1024, 768, 0, 0, 800, 600},
    };
    Picture picture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        realWidth = c.realW;
        realHeight = c.realH;
        SDL_Window* w = NURIHA_SDL(SDL_CreateWindow)("t", 0, 0, c.reportedW, c.reportedH, 0);
        ASSERT_NE(w, nullptr) << NURIHA_SDL(SDL_GetError)();
        DevicePresenter presenter;
        ASSERT_TRUE(presenter.Present(picture.image, w));
        EXPECT_EQ(presenter.PresentedFrames(), 1u);
        const int width = c.right - c.left, height = c.bottom - c.top;
        // The corners' own colours at the fitted rectangle's corners.
        EXPECT_EQ(ScreenPixel(w, c.left, c.top), 0x00FF00u);
        EXPECT_EQ(ScreenPixel(w, c.right - 1, c.bottom - 1), 0x0000FFu);
        // The frame runs along the rectangle's edges and the marker sits at its centre.
        EXPECT_EQ(ScreenPixel(w, c.left + width / 2, c.top), 0xFFFFFFu);
        EXPECT_EQ(ScreenPixel(w, c.right - 1, c.top + height / 2), 0xFFFFFFu);
        EXPECT_EQ(ScreenPixel(w, c.left + width / 2, c.top + height / 2), 0xFF0000u);
        EXPECT_EQ(ScreenPixel(w, c.left + width / 4, c.top + height / 4), 0x203040u);
        // Beside the picture within the window: black bars.
        if (c.left > 0) {
            EXPECT_EQ(ScreenPixel(w, c.left - 1, height / 2), 0u);
        }
        if (c.right < c.realW && c.right < c.reportedW) {
            EXPECT_EQ(ScreenPixel(w, c.right, height / 2), 0u);
        }
        NURIHA_SDL(SDL_DestroyWindow)(w);
    }
}

TEST_F(PresentSize, TheDisplaysAnswerIsTakenAgainForEveryFrame) {
    // The window manager may carry out full screen some frames after it was asked: the next frame
    // already fills what the window has then.
    Picture picture;
    SDL_Window* w = NURIHA_SDL(SDL_CreateWindow)("t", 0, 0, 1600, 1200, 0);
    ASSERT_NE(w, nullptr) << NURIHA_SDL(SDL_GetError)();
    DevicePresenter presenter;
    realWidth = 800;
    realHeight = 600;
    ASSERT_TRUE(presenter.Present(picture.image, w));
    EXPECT_EQ(ScreenPixel(w, 400, 300), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(w, 799, 599), 0x0000FFu);
    realWidth = 1600;
    realHeight = 1200;
    ASSERT_TRUE(presenter.Present(picture.image, w));
    EXPECT_EQ(ScreenPixel(w, 800, 600), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(w, 1599, 1199), 0x0000FFu);
    EXPECT_EQ(ScreenPixel(w, 400, 300), 0x203040u);
    NURIHA_SDL(SDL_DestroyWindow)(w);
}

TEST_F(PresentSize, TheDisplayQueryAnswersOnlyForAWindowItKnows) {
    // SDL's dummy driver has no display server behind it: the query says it cannot tell, and the
    // presenter goes by SDL's size (the case "no answer" above).
    SDL_Window* w = NURIHA_SDL(SDL_CreateWindow)("t", 0, 0, 320, 240, 0);
    ASSERT_NE(w, nullptr) << NURIHA_SDL(SDL_GetError)();
    int32_t width = -1, height = -1;
    EXPECT_FALSE(plat::win::RealWindowSize(w, &width, &height));
    EXPECT_FALSE(plat::win::RealWindowSize(nullptr, &width, &height));
    NURIHA_SDL(SDL_DestroyWindow)(w);
}

}  // namespace
}  // namespace plat::gpu::test
