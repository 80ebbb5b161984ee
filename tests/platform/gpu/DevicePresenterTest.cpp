/*
 * Tests how the device shows and saves its back buffer. FitRect's letterbox arithmetic is checked
 * on its own. Present is checked on SDL dummy-driver windows by reading the window surface back,
 * both at one-to-one size and scaled between black bars. The PresentToWindow fixture starts SDL
 * video and installs a pass-through window resolver before the device fixture's setup, then undoes
 * both after teardown. The last test writes the back buffer as PNG and reads it back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gpu/DevicePresenter.h"
#include "platform/png/PngCodec.h"
#include "platform/win/SdlOnDemand.h"
#include "tests/platform/gpu/DeviceTestFixture.h"
#include "tests/support/TempDir.h"

namespace plat::gpu::test {
namespace {

TEST(DevicePresenter, FitRectKeepsTheAspectAndCentres) {
    struct Case {
        int sw, sh, dw, dh;
        Rect expected;
    };
    // For 1920×1080 the scale is 1080/600 = 1.8, so the width is 1440 and the bars are
    // (1920-1440)/2 = 240 wide. For 1280×1024 the scale is 1.6, so the height is 960 and the top
    // bar is 32. A zero-width target gives an empty rectangle.
    const Case cases[] = {
        {800, 600, 800, 600, {0, 0, 800, 600}},        // a window of the picture's size
        {800, 600, 1920, 1080, {240, 0, 1680, 1080}},  // wide desktop: bars left and right
        {800, 600, 1280, 1024, {0, 32, 1280, 992}},    // tall desktop: bars above and below
        {800, 600, 1600, 1200, {0, 0, 1600, 1200}},    // exactly twice
        {800, 600, 0, 600, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rect r = DevicePresenter::FitRect(c.sw, c.sh, c.dw, c.dh);
        EXPECT_EQ(r.left, c.expected.left) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.top, c.expected.top) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.right, c.expected.right) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.dw << "x" << c.dh;
    }
}

class PresentToWindow : public DeviceFixture {
  protected:
    void SetUp() override {
        // The dummy driver lets windows and their surfaces exist without a display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(NURIHA_SDL(SDL_InitSubSystem)(SDL_INIT_VIDEO), 0) << NURIHA_SDL(SDL_GetError)();
        // The handle given to Present is taken to be the SDL_Window itself.
        DevicePresenter::SetWindowResolver([](void* handle) { return handle; });
        DeviceFixture::SetUp();
    }
    void TearDown() override {
        DeviceFixture::TearDown();
        DevicePresenter::SetWindowResolver(nullptr);
        NURIHA_SDL(SDL_QuitSubSystem)(SDL_INIT_VIDEO);
    }
    // Reads the window surface at (x,y) and returns it as 0xRRGGBB, whatever the surface's own
    // pixel format.
    static uint32_t ScreenPixel(SDL_Window* w, int x, int y) {
        SDL_Surface* s = NURIHA_SDL(SDL_GetWindowSurface)(w);
        uint32_t v;
        std::memcpy(&v, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, 4);
        uint8_t r, g, b;
        NURIHA_SDL(SDL_GetRGB)(v, s->format, &r, &g, &b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }
};

TEST_F(PresentToWindow, WindowOfThePictureSizeShowsItOneToOne) {
    SDL_Window* w = NURIHA_SDL(SDL_CreateWindow)("t", 0, 0, 64, 48, 0);
    ASSERT_NE(w, nullptr) << NURIHA_SDL(SDL_GetError)();
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget, 0xFF5A5A78, 1.0f, 0), kOk);
    // Right and bottom are exclusive, so this rectangle covers only pixel (10,10); (11,10) keeps
    // the background.
    const Rect r{10, 10, 11, 11};
    ASSERT_EQ(device_->Clear(1, &r, kClearTarget, 0xFFFFFFFF, 1.0f, 0), kOk);
    ASSERT_EQ(device_->Present(nullptr, nullptr, w, nullptr), kOk);
    EXPECT_EQ(device_->Presenter().PresentedFrames(), 1u);
    EXPECT_EQ(ScreenPixel(w, 0, 0), 0x5A5A78u);
    EXPECT_EQ(ScreenPixel(w, 10, 10), 0xFFFFFFu);
    EXPECT_EQ(ScreenPixel(w, 11, 10), 0x5A5A78u);
    NURIHA_SDL(SDL_DestroyWindow)(w);
}

TEST_F(PresentToWindow, LargerWindowGetsTheScaledPictureBetweenBlackBars) {
    // A 16-bit full-screen back buffer on a wide desktop.
    PresentParameters p = WindowParams(800, 600);
    p.windowed = false;
    p.backBufferFormat = kFmtR5G6B5;
    ASSERT_EQ(device_->Reset(&p), kOk);
    SDL_Window* w = NURIHA_SDL(SDL_CreateWindow)("t", 0, 0, 1920, 1080, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget, 0xFFFF0000, 1.0f, 0), kOk);
    ASSERT_EQ(device_->Present(nullptr, nullptr, w, nullptr), kOk);
    // By FitRect, the 800×600 picture covers x from 240 to 1679 on this 1920×1080 window. Columns
    // 239 and 1680 are the black bars. Full red survives the 16-bit back buffer exactly.
    EXPECT_EQ(ScreenPixel(w, 239, 540), 0u);
    EXPECT_EQ(ScreenPixel(w, 240, 0), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(w, 1679, 1079), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(w, 1680, 540), 0u);
    NURIHA_SDL(SDL_DestroyWindow)(w);
}

TEST_F(DeviceFixture, BackBufferWritesAsPng) {
    ASSERT_EQ(device_->Clear(0, nullptr, kClearTarget, 0xFF5A5A78, 1.0f, 0), kOk);
    // Covers only the last pixel, (63,47), of the 64×48 back buffer.
    const Rect r{63, 47, 64, 48};
    ASSERT_EQ(device_->Clear(1, &r, kClearTarget, 0xFF010203, 1.0f, 0), kOk);
    const testsupport::TempDir dir;
    const std::string path = dir / "backbuffer.png";
    ASSERT_TRUE(device_->SaveBackBufferPng(path.c_str()));
    png::ArgbImage img;
    ASSERT_TRUE(png::ReadPngFile(path.c_str(), &img));
    EXPECT_EQ(img.width, 64u);
    EXPECT_EQ(img.height, 48u);
    EXPECT_EQ(img.At(0, 0), 0xFF5A5A78u);
    EXPECT_EQ(img.At(63, 47), 0xFF010203u);
    // Saving into a folder that does not exist reports failure rather than succeeding.
    EXPECT_FALSE(device_->SaveBackBufferPng("/nonexistent-folder/x.png"));
}

}  // namespace
}  // namespace plat::gpu::test
