// The size a window really has on the display, which may differ from what SDL reports: on an X
// server without a window manager a request for full screen is never carried out, yet SDL takes the
// desktop's size for the window's.
#pragma once

#include <cstdint>

namespace plat::win {

// The client area's size in pixels as the display server has it, for an SDL_Window*. False when the
// display cannot tell (no X11 window, as under the offscreen driver); the caller then goes by SDL's
// own size.
bool RealWindowSize(void* sdlWindow, int32_t* width, int32_t* height);

}  // namespace plat::win
