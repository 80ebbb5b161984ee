/*
 * Decides from the environment whether the run has a display and reads the NURIHA_* settings; an
 * empty variable counts as unset throughout. PrepareVideoDrivers has to run before SDL starts for
 * its hints to take effect.
 */
#include "platform/win/Headless.h"

#include <cstdlib>
#include <cstring>

namespace plat::win {

namespace {
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? v : nullptr;
}
}  // namespace

bool IsHeadless() {
    if (const char* drv = Env("SDL_VIDEODRIVER")) {
        // An explicit SDL_VIDEODRIVER decides on its own even when a display is set; any other
        // driver name means not headless.
        return std::strcmp(drv, "offscreen") == 0 || std::strcmp(drv, "dummy") == 0;
    }
    return !Env("DISPLAY") && !Env("WAYLAND_DISPLAY");
}

void PrepareVideoDrivers() {
    if (!IsHeadless()) return;
    // Overwrite flag 0 keeps any driver the user already chose.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

uint64_t EnvFrames() {
    const char* v = Env("NURIHA_FRAMES");
    if (!v) return 0;
    char* end = nullptr;
    unsigned long long n = std::strtoull(v, &end, 10);
    // Anything but a whole decimal number gives 0: "600" gives 600, while "600x" gives 0.
    return (end && *end == '\0') ? n : 0;
}

bool EnvVirtualClock() {
    const char* v = Env("NURIHA_VIRTUAL_CLOCK");
    // Any value other than "0" turns it on.
    return v && std::strcmp(v, "0") != 0;
}

std::string EnvInputScript() {
    const char* v = Env("NURIHA_INPUT");
    return v ? v : "";
}

std::string EnvScreenshotPath() {
    const char* v = Env("NURIHA_SCREENSHOT");
    return v ? v : "";
}

bool EnvDrawEveryFrame() {
    const char* v = Env("NURIHA_DRAW_EVERY_FRAME");
    return v && std::strcmp(v, "0") != 0;
}

// A screenshot reads only the last frame, and the device draws what is queued before anything reads it.
bool FramesUnseen() { return IsHeadless() && !EnvDrawEveryFrame(); }

std::string EnvKindCountsPath() {
    const char* v = Env("NURIHA_KIND_COUNTS");
    return v ? v : "";
}

}  // namespace plat::win
