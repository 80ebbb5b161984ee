// What a player pressed, written as the input script the program reads from NURIHA_INPUT: a line for
// each frame whose buttons differ from the frame before, the frame's number and then the keys the
// game's key map binds to the held buttons. The players' recordings are kept and replayed by the real
// program, so the form is fixed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gamehost {

// One line of the script: `frame` and the keys of `buttons` (logical button bits), newline-ended.
std::string ScriptLine(uint64_t frame, uint16_t buttons);

// The script of `pressed`, one entry a frame, its first frame numbered `firstFrame`.
std::string PressedScript(const std::vector<uint16_t>& pressed, uint64_t firstFrame = 0);

}  // namespace gamehost
