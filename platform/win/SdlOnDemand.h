// SDL 2 loaded at its first use rather than at the program's start. Most starts of this code never
// open a window, a controller or an audio device (the tests, the tools that draw off screen), and the
// system's SDL brings some forty libraries of its own, whose loading and mapping cost a start more
// than the rest of it. The game loads it as soon as it makes its window.
#pragma once

#include <SDL.h>

namespace plat::win {

// The address of SDL's function `name` in the system's SDL 2 ("libSDL2-2.0.so.0"), which is loaded at
// the first call. A program without that library, or a library without the function, stops there with
// a message that names it: nothing of SDL can work without it.
void* SdlFunction(const char* name);

}  // namespace plat::win

// NURIHA_SDL(SDL_Name)(arguments...) calls SDL_Name through the library loaded on demand, with the
// type its header declares; each call site looks the address up once.
#define NURIHA_SDL(function)                                                                                \
    ([]() -> decltype(&function) {                                                                         \
        static const auto address = reinterpret_cast<decltype(&function)>(::plat::win::SdlFunction(#function)); \
        return address;                                                                                    \
    }())
