#include "platform/gpu/DevicePresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/win/SdlOnDemand.h"
#include "platform/win/Window.h"
#include "platform/win/WindowGeometry.h"

namespace plat::gpu {

namespace {

void* PlatformWindow(void* handle) { return plat::win::GetNativeWindow(handle); }

DevicePresenter::WindowResolver& Resolver() {
    static DevicePresenter::WindowResolver resolver = PlatformWindow;
    return resolver;
}

DevicePresenter::SizeResolver& SizeQuery() {
    static DevicePresenter::SizeResolver resolver = plat::win::RealWindowSize;
    return resolver;
}

uint32_t SdlFormatOf(Format format) {
    switch (format) {
        case kFmtX8R8G8B8:
        case kFmtA8R8G8B8:  // the screen shows no alpha
            return SDL_PIXELFORMAT_RGB888;
        case kFmtR5G6B5:
            return SDL_PIXELFORMAT_RGB565;
        case kFmtX1R5G5B5:
        case kFmtA1R5G5B5:
            return SDL_PIXELFORMAT_RGB555;
        case kFmtX4R4G4B4:
        case kFmtA4R4G4B4:
            return SDL_PIXELFORMAT_RGB444;
        default:
            return SDL_PIXELFORMAT_UNKNOWN;
    }
}

}  // namespace

void DevicePresenter::SetWindowResolver(WindowResolver resolver) {
    Resolver() = resolver ? resolver : PlatformWindow;
}

void DevicePresenter::SetSizeResolver(SizeResolver resolver) {
    SizeQuery() = resolver ? resolver : plat::win::RealWindowSize;
}

Rect DevicePresenter::FitRect(int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH) {
    if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) return Rect{0, 0, 0, 0};
    int64_t w = dstW, h = dstH;
    // Compare the aspects in integers: the wider side gets the bars.
    if (int64_t{dstW} * srcH > int64_t{dstH} * srcW) {
        w = int64_t{dstH} * srcW / srcH;
    } else {
        h = int64_t{dstW} * srcH / srcW;
    }
    const int32_t x = static_cast<int32_t>((dstW - w) / 2);
    const int32_t y = static_cast<int32_t>((dstH - h) / 2);
    return Rect{x, y, x + static_cast<int32_t>(w), y + static_cast<int32_t>(h)};
}

bool DevicePresenter::Present(const RasterImage& image, void* windowHandle) {
    if (!windowHandle) return true;
    auto* window = static_cast<SDL_Window*>(Resolver()(windowHandle));
    if (!window) return true;
    const uint32_t sdlFormat = SdlFormatOf(image.format);
    if (!image.bits || sdlFormat == SDL_PIXELFORMAT_UNKNOWN) return false;
    // The picture is made in memory; a plain framebuffer takes it without loading a GL driver
    // (which headless machines do not have).
    // (Set on every call: shutting SDL down forgets its hints.)
    NURIHA_SDL(SDL_SetHint)(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* screen = NURIHA_SDL(SDL_GetWindowSurface)(window);
    if (!screen) return false;
    // The surface has the size SDL believes the window has. After full screen was asked of an X
    // server without a window manager that is the desktop's, while the window stayed as it was: a
    // picture made for the whole surface was shown enlarged with its right and bottom cut off. The
    // picture goes to the part of the surface the window really shows, from its top-left corner.
    // Only a surface of another size than the picture's can be one SDL took from the desktop, so the
    // display is asked only then: its round trip stays off every frame of the windowed game.
    int32_t areaW = screen->w, areaH = screen->h;
    int32_t realW = 0, realH = 0;
    const bool surfaceIsPicture = screen->w == image.width && screen->h == image.height;
    if (!surfaceIsPicture && SizeQuery()(window, &realW, &realH)) {
        areaW = std::min(areaW, realW);
        areaH = std::min(areaH, realH);
    }
    const SDL_Rect area{0, 0, areaW, areaH};
    if (areaW == image.width && areaH == image.height && screen->format->format == sdlFormat) {
        // The window takes the picture as it stands: its rows are copied, nothing is made for it.
        if (SDL_MUSTLOCK(screen) && NURIHA_SDL(SDL_LockSurface)(screen) != 0) return false;
        const size_t rowBytes = static_cast<size_t>(image.width) * SDL_BYTESPERPIXEL(sdlFormat);
        auto* to = static_cast<uint8_t*>(screen->pixels);
        if (screen->pitch == image.pitch && static_cast<size_t>(image.pitch) == rowBytes) {
            std::memcpy(to, image.bits, rowBytes * static_cast<size_t>(image.height));
        } else {
            for (int32_t y = 0; y < image.height; ++y)
                std::memcpy(to + static_cast<size_t>(y) * screen->pitch,
                            image.bits + static_cast<size_t>(y) * image.pitch, rowBytes);
        }
        if (SDL_MUSTLOCK(screen)) NURIHA_SDL(SDL_UnlockSurface)(screen);
        const bool shown = NURIHA_SDL(SDL_UpdateWindowSurfaceRects)(window, &area, 1) == 0;
        if (shown) ++frames_;
        return shown;
    }
    SDL_Surface* picture = NURIHA_SDL(SDL_CreateRGBSurfaceWithFormatFrom)(
        image.bits, image.width, image.height, SDL_BITSPERPIXEL(sdlFormat), image.pitch, sdlFormat);
    if (!picture) return false;
    NURIHA_SDL(SDL_SetSurfaceBlendMode)(picture, SDL_BLENDMODE_NONE);
    bool ok;
    if (areaW == image.width && areaH == image.height) {
        SDL_Rect dst{0, 0, image.width, image.height};
        ok = NURIHA_SDL(SDL_UpperBlit)(picture, nullptr, screen, &dst) == 0;
    } else {
        const Rect fit = FitRect(image.width, image.height, areaW, areaH);
        NURIHA_SDL(SDL_FillRect)(screen, &area, NURIHA_SDL(SDL_MapRGB)(screen->format, 0, 0, 0));
        SDL_Rect dst{fit.left, fit.top, fit.right - fit.left, fit.bottom - fit.top};
        ok = NURIHA_SDL(SDL_UpperBlitScaled)(picture, nullptr, screen, &dst) == 0;
    }
    NURIHA_SDL(SDL_FreeSurface)(picture);
    if (ok) ok = NURIHA_SDL(SDL_UpdateWindowSurfaceRects)(window, &area, 1) == 0;
    if (ok) ++frames_;
    return ok;
}

}  // namespace plat::gpu
