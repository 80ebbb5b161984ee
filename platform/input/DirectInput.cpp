/*
 * Creates the input object by starting SDL's game-controller subsystem, or the events subsystem
 * alone when that fails, and remembers which one started so that Release stops exactly that one.
 * Pads are listed and opened through ListPads and OpenPad, and the devices come from Device's
 * factories.
 */
#include "platform/input/DirectInput.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "platform/input/Input.h"
#include "platform/input/PadSource.h"
#include "platform/win/SdlOnDemand.h"

namespace plat::input {

int32_t DirectInput::Create(uint32_t version, DirectInput** out) {
    if (!out) return kErrInvalidParam;
    *out = nullptr;
    // An older version is refused before anything is allocated or started.
    if (version < kDirectInputVersion) return kErrNotInitialized;
    auto* di = new DirectInput();
    if (NURIHA_SDL(SDL_InitSubSystem)(SDL_INIT_GAMECONTROLLER) == 0) {
        di->sdlSubsystems_ = SDL_INIT_GAMECONTROLLER;
    } else {
        std::fprintf(stderr, "input: no joypad support (%s)\n", NURIHA_SDL(SDL_GetError)());
        // The events subsystem is still worth having without pads, because the hub watches key
        // events only once SDL_INIT_EVENTS is up. If that fails too, sdlSubsystems_ stays 0 and
        // Release quits nothing.
        if (NURIHA_SDL(SDL_InitSubSystem)(SDL_INIT_EVENTS) == 0) di->sdlSubsystems_ = SDL_INIT_EVENTS;
    }
    LoadScriptFromEnvironment();
    *out = di;
    return kOk;
}

void DirectInput::Release() {
    if (sdlSubsystems_) NURIHA_SDL(SDL_QuitSubSystem)(sdlSubsystems_);
    delete this;
}

int32_t DirectInput::CreateKeyboard(Device** out) {
    if (!out) return kErrInvalidParam;
    *out = Device::CreateKeyboard();
    return kOk;
}

int32_t DirectInput::EnumGameControllers(const std::function<bool(const DeviceInstance&)>& callback) {
    for (const DeviceInstance& d : ListPads())
        if (!callback(d)) break;
    return kOk;
}

int32_t DirectInput::CreateDevice(const DeviceInstance& instance, Device** out) {
    if (!out) return kErrInvalidParam;
    *out = nullptr;
    std::unique_ptr<PadSource> source = OpenPad(instance);
    if (!source) return kErrGeneric;
    *out = Device::CreateJoypad(instance, std::move(source));
    return *out ? kOk : kErrGeneric;
}

}  // namespace plat::input
