/*
 * Keeps one process-wide hub holding the live devices, the focus flag, the scripted key table and
 * any loaded script, and hands each key change to every registered device. Real key presses arrive
 * through an SDL event watch that is installed only while a keyboard device is registered. A
 * scripted table replaces them, and it is compared with the previous table so that each difference
 * becomes one delivered event. Devices register and unregister themselves, and each time the hub
 * re-decides whether the watch is needed.
 */
#include "platform/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/input/InputDevice.h"
#include "platform/input/KeyCodes.h"
#include "platform/win/Headless.h"
#include "platform/win/SdlOnDemand.h"

namespace plat::input {
namespace {

struct Hub {
    std::vector<Device*> devices;
    bool focus = true;
    bool scripted = false;
    std::array<uint8_t, 256> scriptedKeys{};
    InputScript script;
    bool haveScript = false;
    bool watching = false;
    uint32_t sequence = 0;
};

Hub& H() {
    static Hub hub;
    return hub;
}

void DeliverKey(uint8_t code, bool down, uint32_t time) {
    Hub& h = H();
    // One sequence value per change, shared by every device that receives it, so events buffered
    // by different keyboards keep one ordering.
    ++h.sequence;
    for (Device* d : h.devices) d->OnKeyEvent(code, down, time, h.sequence);
}

int SDLCALL WatchEvents(void*, SDL_Event* e) {
    switch (e->type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped so that a held key gives one down event. While scripted, real
            // keys are ignored entirely.
            if (e->key.repeat || H().scripted) break;
            uint8_t code = KeyCodeFromScancode(e->key.keysym.scancode);
            if (code) DeliverKey(code, e->type == SDL_KEYDOWN, e->key.timestamp);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e->window.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocusLost();
            if (e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED) OnFocusGained();
            break;
        default:
            break;
    }
    return 1;
}

void UpdateWatch() {
    Hub& h = H();
    // The watch is wanted only while a keyboard device exists and SDL's events subsystem is
    // initialised. h.watching keeps the watch from being added or deleted twice.
    bool want = std::any_of(h.devices.begin(), h.devices.end(),
                            [](Device* d) { return d->GetKind() == Device::Kind::Keyboard; }) &&
                NURIHA_SDL(SDL_WasInit)(SDL_INIT_EVENTS);
    if (want && !h.watching) NURIHA_SDL(SDL_AddEventWatch)(WatchEvents, nullptr);
    if (!want && h.watching) NURIHA_SDL(SDL_DelEventWatch)(WatchEvents, nullptr);
    h.watching = want;
}

}  // namespace

void OnFocusLost() {
    Hub& h = H();
    h.focus = false;
    for (Device* d : h.devices) d->OnFocusLost();
}

void OnFocusGained() { H().focus = true; }

bool HasFocus() { return H().focus; }

void SetScriptedKeys(const std::array<uint8_t, 256>& keys) {
    Hub& h = H();
    // When the keyboard was real, the comparison starts from all keys up, so switching to a script
    // delivers a down event for each key the script holds.
    std::array<uint8_t, 256> before = h.scripted ? h.scriptedKeys : std::array<uint8_t, 256>{};
    h.scripted = true;
    h.scriptedKeys = keys;
    uint32_t now = NURIHA_SDL(SDL_GetTicks)();
    // Index 0 is skipped because code 0 names no key: unmapped scancodes give 0.
    for (uint32_t k = 1; k < 256; ++k) {
        bool was = before[k] != 0, is = keys[k] != 0;
        if (was != is) DeliverKey(static_cast<uint8_t>(k), is, now);
    }
}

void SetScriptedKey(uint8_t code, bool down) {
    std::array<uint8_t, 256> keys = H().scripted ? H().scriptedKeys : std::array<uint8_t, 256>{};
    keys[code] = down ? 1 : 0;
    SetScriptedKeys(keys);
}

void EndScriptedKeys() {
    Hub& h = H();
    h.scripted = false;
    // Unlike SetScriptedKeys, nothing is delivered here: keys held by the script send no up event,
    // and reads go back to SDL's state.
    h.scriptedKeys = {};
}

bool IsKeyboardScripted() { return H().scripted; }

void SetScript(const InputScript& script) {
    Hub& h = H();
    h.script = script;
    h.haveScript = true;
    // Frame 0's keys take effect at once, before OnFrame first runs.
    SetScriptedKeys(script.KeysAt(0));
}

void ClearScript() {
    Hub& h = H();
    h.script = InputScript();
    h.haveScript = false;
    EndScriptedKeys();
}

bool LoadScriptFromEnvironment() {
    const std::string path = plat::win::EnvInputScript();
    // With the variable unset or the file unreadable, an earlier script stays in force and is
    // reported as such.
    if (path.empty()) return H().haveScript;
    InputScript script;
    std::string error;
    if (!script.Load(path.c_str(), &error)) {
        std::fprintf(stderr, "NURIHA_INPUT: %s\n", error.c_str());
        return H().haveScript;
    }
    SetScript(script);
    return true;
}

void OnFrame(uint64_t frame) {
    Hub& h = H();
    if (h.haveScript) SetScriptedKeys(h.script.KeysAt(frame));
}

uint32_t GetMouseState(int32_t* x, int32_t* y) {
    int mx = 0, my = 0;
    uint32_t sdl = NURIHA_SDL(SDL_WasInit)(SDL_INIT_VIDEO) ? NURIHA_SDL(SDL_GetMouseState)(&mx, &my) : 0;
    if (x) *x = mx;
    if (y) *y = my;
    uint32_t buttons = 0;
    // SDL's mask is repacked into bits 0, 1 and 2. Without SDL video, the buttons read 0 and the
    // cursor reads 0, 0.
    if (sdl & SDL_BUTTON_LMASK) buttons |= 1;
    if (sdl & SDL_BUTTON_RMASK) buttons |= 2;
    if (sdl & SDL_BUTTON_MMASK) buttons |= 4;
    return buttons;
}

namespace detail {

void RegisterDevice(Device* device) {
    H().devices.push_back(device);
    UpdateWatch();
}

void UnregisterDevice(Device* device) {
    auto& v = H().devices;
    // Erase-remove drops every copy of the pointer, so a device registered twice is removed
    // completely.
    v.erase(std::remove(v.begin(), v.end(), device), v.end());
    UpdateWatch();
}

void ReadKeyboard(uint8_t keys[256]) {
    Hub& h = H();
    if (h.scripted) {
        std::copy(h.scriptedKeys.begin(), h.scriptedKeys.end(), keys);
        return;
    }
    std::fill(keys, keys + 256, 0);
    int count = 0;
    const uint8_t* sdl = NURIHA_SDL(SDL_GetKeyboardState)(&count);
    for (int s = 0; s < count; ++s)
        if (sdl[s]) {
            uint8_t code = KeyCodeFromScancode(s);
            if (code) keys[code] = 1;
        }
}

}  // namespace detail

}  // namespace plat::input
