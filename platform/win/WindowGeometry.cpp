#include "platform/win/WindowGeometry.h"

#include <SDL.h>
// Last: under X11 this brings Xlib and its macros (None, Bool, Status, ...), so the file is compiled
// alone (cmake/UnityAlone.cmake).
#include <SDL_syswm.h>

#include "platform/win/SdlOnDemand.h"

namespace plat::win {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
using GetGeometryFn = Status (*)(Display*, Drawable, ::Window*, int*, int*, unsigned int*, unsigned int*,
                                 unsigned int*, unsigned int*);

// libX11's geometry query, looked up in the library SDL's X11 driver has loaded: the program does not
// link libX11, so it still starts where only Wayland or no display is found.
GetGeometryFn GetGeometry() {
    static const GetGeometryFn fn = []() -> GetGeometryFn {
        void* lib = NURIHA_SDL(SDL_LoadObject)("libX11.so.6");
        if (lib == nullptr) return nullptr;
        // The library stays loaded for the program's life; SDL holds it as well.
        return reinterpret_cast<GetGeometryFn>(NURIHA_SDL(SDL_LoadFunction)(lib, "XGetGeometry"));
    }();
    return fn;
}
#endif

}  // namespace

bool RealWindowSize(void* sdlWindow, int32_t* width, int32_t* height) {
    if (sdlWindow == nullptr || width == nullptr || height == nullptr) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!NURIHA_SDL(SDL_GetWindowWMInfo)(static_cast<SDL_Window*>(sdlWindow), &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    const GetGeometryFn getGeometry = GetGeometry();
    if (getGeometry == nullptr) return false;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned int w = 0, h = 0, border = 0, depth = 0;
    if (getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth) == 0)
        return false;
    *width = static_cast<int32_t>(w);
    *height = static_cast<int32_t>(h);
    return w > 0 && h > 0;
#else
    return false;
#endif
}

}  // namespace plat::win
