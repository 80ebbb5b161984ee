// How the program runs without a display or sound card, and the environment variables a test or a
// person uses to drive such a run.
#pragma once

#include <cstdint>
#include <string>

namespace plat::win {

// True when there is no display to open a window on (no X11 or Wayland display, or SDL's offscreen
// or dummy video driver chosen); SDL is then pointed at its offscreen video and dummy audio drivers.
bool IsHeadless();
// Sets SDL's driver hints for a headless run; called before SDL starts.
void PrepareVideoDrivers();

uint64_t EnvFrames();             // NURIHA_FRAMES, 0 when unset
bool EnvVirtualClock();           // NURIHA_VIRTUAL_CLOCK
std::string EnvInputScript();     // NURIHA_INPUT
std::string EnvScreenshotPath();  // NURIHA_SCREENSHOT
std::string EnvKindCountsPath();  // NURIHA_KIND_COUNTS: where the run's play record goes at exit

bool EnvDrawEveryFrame();         // NURIHA_DRAW_EVERY_FRAME: frames drawn even when unseen

// True when nobody will watch the run's frames: headless and NURIHA_DRAW_EVERY_FRAME not set. A
// screenshot at the end still gets the last frame drawn whole.
bool FramesUnseen();

}  // namespace plat::win
