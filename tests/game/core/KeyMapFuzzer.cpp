// The key map's values from an arbitrary "KeyMap.ini": whatever the file holds, every binding is a
// usable key code or pad button (the file's own value when it is one, the default otherwise), the
// device switches are 0 or 1, polling stays in bounds, and what is written back reads back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "game/core/GameInput.h"
#include "game/core/SaveFolder.h"
#include "platform/win/Profile.h"
#include "tests/support/FuzzSupport.h"

namespace {

constexpr uint8_t kDefaultKeys[kLogicalButtons] = {200, 208, 203, 205, 44, 45, 46, 30, 47, 57};
const char* const kKeyNames[kLogicalButtons] = {"KEY_UP",   "KEY_DOWN",    "KEY_LEFT",   "KEY_RIGHT",
                                                "KEY_MAGIC", "KEY_JUMP",   "KEY_DASH",   "KEY_CHANGEF",
                                                "KEY_REMOVE", "KEY_MENU"};

const std::string& SaveFolder() {
    static const std::string folder = [] {
        setenv("XDG_DATA_HOME", testsupport::FuzzFolder().c_str(), 1);
        CreateSaveFolders();
        return GetSaveFolder();
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = SaveFolder() + "KeyMap.ini";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    LoadKeyMap();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int i = 0; i < kLogicalButtons; ++i) {
        const int32_t v = plat::win::GetProfileIntFromText(text, "PLAYER1", kKeyNames[i], kDefaultKeys[i]);
        const int32_t want = v >= 0 && v <= 255 ? v : kDefaultKeys[i];
        if (keyCodes[i] != want) __builtin_trap();
    }
    for (int i = 4; i < kLogicalButtons; ++i) {
        if (padButtons[i] >= 48) __builtin_trap();
    }
    if (keyboardFlag > 1 || keyboardAndPad > 1) __builtin_trap();
    PollInput();
    PollInput();
    if ((buttonsNow | pressedButtons | heldButtons | releasedButtons | idleButtons) & ~0x3FF) __builtin_trap();

    uint8_t keys[kLogicalButtons], pads[kLogicalButtons];
    std::memcpy(keys, keyCodes, sizeof keys);
    std::memcpy(pads, padButtons, sizeof pads);
    const uint8_t both = keyboardAndPad;
    SaveKeyMap();
    LoadKeyMap();
    if (std::memcmp(keys, keyCodes, sizeof keys) != 0 || std::memcmp(pads + 4, padButtons + 4, 6) != 0 ||
        both != keyboardAndPad) {
        __builtin_trap();
    }
    return 0;
}
