/*
 * Feeds arbitrary bytes as profile text to the integer reader for four keys in two sections,
 * discarding results so only crashes count.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/win/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"KEYBOARD", "PADNO", "KEY_UP", "MAGIC"}) {
        plat::win::GetProfileIntFromText(text, "PLAYER1", key, 0);
        plat::win::GetProfileIntFromText(text, "SYSTEM", key, 1);
    }
    return 0;
}
