#include "tools/gamehost/PressedScript.h"

#include "game/core/GameInput.h"

namespace gamehost {

std::string ScriptLine(uint64_t frame, uint16_t buttons) {
    std::string out = std::to_string(frame);
    // The keys of the game's key map, as the script's replay holds them.
    for (int k = 0; k < kLogicalButtons; ++k) {
        if ((buttons & (1u << k)) != 0) out += " " + std::to_string(keyCodes[k]);
    }
    out += "\n";
    return out;
}

std::string PressedScript(const std::vector<uint16_t>& pressed, uint64_t firstFrame) {
    std::string out;
    // No frame holds every bit, so the first frame always starts a line.
    uint16_t held = 0xffff;
    for (size_t i = 0; i < pressed.size(); ++i) {
        if (pressed[i] == held) continue;
        held = pressed[i];
        out += ScriptLine(firstFrame + i, held);
    }
    return out;
}

}  // namespace gamehost
