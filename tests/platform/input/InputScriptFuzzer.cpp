/*
 * Feeds arbitrary bytes to InputScript::Parse, and whenever they are accepted, traps unless step
 * frames never decrease and every key a step lists is held at that step's frame.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::input::InputScript s;
    std::string error;
    if (s.Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error)) {
        uint64_t last = 0;
        for (const auto& step : s.Steps()) {
            if (step.frame < last) __builtin_trap();
            last = step.frame;
            auto keys = s.KeysAt(step.frame);
            for (uint8_t k : step.keys)
                if (!keys[k]) __builtin_trap();
        }
    }
    return 0;
}
