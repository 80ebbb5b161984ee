// Shows the device's back buffer in an SDL window: 1:1 when the window has the picture's size, and
// otherwise scaled to fit with its aspect kept and black bars around it (full screen on a desktop of
// another size). The size that counts is the one the display really gave the window, which SDL's
// may not be (full screen asked of an X server without a window manager).
#pragma once

#include <cstdint>

#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

class DevicePresenter {
  public:
    // Maps a window handle to its SDL_Window* (null when it has none). The platform's windows by
    // default; tests hand in SDL windows of their own.
    using WindowResolver = void* (*)(void* windowHandle);
    static void SetWindowResolver(WindowResolver resolver);
    // Tells the size the display really gave an SDL_Window* (false: it cannot tell, SDL's size
    // holds). The platform's query by default; tests hand in their own.
    using SizeResolver = bool (*)(void* sdlWindow, int32_t* width, int32_t* height);
    static void SetSizeResolver(SizeResolver resolver);

    // Shows `image` in the window. A handle without a window shows nothing and is not an error;
    // false when the window cannot take the picture.
    bool Present(const RasterImage& image, void* windowHandle);
    uint32_t PresentedFrames() const { return frames_; }

    // Where a picture of srcW x srcH goes in a window of dstW x dstH: centred, as large as fits
    // with its aspect kept.
    static Rect FitRect(int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH);

  private:
    uint32_t frames_ = 0;
};

}  // namespace plat::gpu
