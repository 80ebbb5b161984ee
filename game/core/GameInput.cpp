#include "game/core/GameInput.h"

#include <cstdio>
#include <string>

#include "engine/core/VelaInput.h"
#include "game/core/SaveFolder.h"
#include "platform/win/Profile.h"

namespace {

constexpr uint8_t kDefaultKeys[kLogicalButtons] = {200, 208, 203, 205, 44, 45, 46, 30, 47, 57};
constexpr uint8_t kDefaultPadButtons[kLogicalButtons] = {0, 0, 0, 0, 0, 1, 2, 6, 3, 9};
// Indices into the binding tables.
enum : int { kUp, kDown, kLeft, kRight, kMagic, kJump, kDash, kChangeF, kRemove, kMenu };
// The pad has 48 buttons; a binding past them is not a button.
constexpr uint8_t kPadButtonCount = 48;
// The key table holds codes 0-255.
constexpr int32_t kLastKeyCode = 255;
// A third of the stick's travel.
constexpr int32_t kStickThreshold = 21845;

// The key map's path, composed in a buffer of 1024 characters; false when it does not fit.
bool KeyMapPath(char (&path)[1024]) {
    int n = std::snprintf(path, sizeof path, "%sKeyMap.ini", GetSaveFolder().c_str());
    return n > 0 && static_cast<size_t>(n) < sizeof path;
}

int32_t ReadInt(const char* section, const char* key, int32_t def, const char* path) {
    return plat::win::GetPrivateProfileInt(section, key, def, path);
}

}  // namespace

uint8_t keyCodes[kLogicalButtons] = {200, 208, 203, 205, 44, 45, 46, 30, 47, 57};
uint8_t padButtons[kLogicalButtons] = {0, 0, 0, 0, 0, 1, 2, 6, 3, 9};
int8_t padNo = -1;
uint8_t keyboardFlag = 0;
uint8_t keyboardAndPad = 0;

uint16_t buttonsBefore = 0;
uint16_t buttonsNow = 0;
uint16_t pressedButtons = 0;
uint16_t heldButtons = 0;
uint16_t releasedButtons = 0;
uint16_t idleButtons = 0;

uint32_t CountJoypads() {
    VelaInput::JoystickState state;
    uint32_t n = 0;
    while (n < 2 && VelaInput::GetJoystickData(n, &state)) ++n;
    return n;
}

int32_t GetPadNo(int32_t player) { return player == 0 ? padNo : -1; }

int32_t GetKeyboardFlag(int32_t player) { return player == 0 ? keyboardFlag : -1; }

void LoadKeyMap() {
    keyboardFlag = 0;
    padNo = -1;
    char path[1024];
    // A path that does not fit reads as a missing file: every value takes its default.
    if (!KeyMapPath(path)) path[0] = '\0';
    keyboardAndPad = ReadInt("SYSTEM", "KEYBOARD", 1, path) == 1 ? 1 : 0;
    char section[32];
    std::snprintf(section, sizeof section, "PLAYER%d", 1);
    padNo = static_cast<int8_t>(ReadInt(section, "PADNO", 0, path) & 0xFF);
    keyboardFlag = static_cast<uint8_t>(ReadInt(section, "KEYBOARD", 0, path) & 0xFF);
    // The flag must say keyboard or pad: with any other value and the system switch off, neither
    // device would be read and the game could not be steered at all.
    if (keyboardFlag > 1) keyboardFlag = 0;
    // A negative pad number is no pad either.
    uint32_t pads = CountJoypads();
    if (padNo < 0 || static_cast<uint32_t>(padNo) >= pads) keyboardFlag = 1;

    struct Entry {
        const char* key;
        int index;
        bool pad;
    };
    static constexpr Entry kEntries[] = {
        {"MAGIC", kMagic, true},    {"JUMP", kJump, true},          {"DASH", kDash, true},
        {"REMOVE", kRemove, true},  {"CHANGEF", kChangeF, true},    {"MENU", kMenu, true},
        {"KEY_UP", kUp, false},     {"KEY_DOWN", kDown, false},     {"KEY_RIGHT", kRight, false},
        {"KEY_LEFT", kLeft, false}, {"KEY_MAGIC", kMagic, false},   {"KEY_JUMP", kJump, false},
        {"KEY_DASH", kDash, false}, {"KEY_REMOVE", kRemove, false}, {"KEY_CHANGEF", kChangeF, false},
        {"KEY_MENU", kMenu, false},
    };
    for (const Entry& e : kEntries) {
        if (e.pad) {
            uint8_t def = kDefaultPadButtons[e.index];
            uint8_t v = static_cast<uint8_t>(ReadInt(section, e.key, def, path) & 0xFF);
            // A button number past the pad's buttons would be read out of bounds: take the default.
            padButtons[e.index] = v < kPadButtonCount ? v : def;
        } else {
            // A value outside the key codes takes the key's default, as a damaged pad button does:
            // cut to its low byte, -1 would become 255, a key nobody can press.
            const uint8_t def = kDefaultKeys[e.index];
            const int32_t v = ReadInt(section, e.key, def, path);
            keyCodes[e.index] = v >= 0 && v <= kLastKeyCode ? static_cast<uint8_t>(v) : def;
        }
    }
}

void PollInput() {
    buttonsBefore = buttonsNow;
    uint16_t now = 0;
    VelaInput::JoystickState js;
    if ((keyboardFlag == 0 || keyboardAndPad == 1) && padNo >= 0 &&
        VelaInput::GetJoystickData(static_cast<uint32_t>(padNo), &js)) {
        const int32_t hat = js.pov[0];
        if (js.y < -kStickThreshold || hat == 0 || hat == 45 || hat == 315) now |= kButtonUp;
        if (js.y > kStickThreshold || hat == 135 || hat == 180 || hat == 225) now |= kButtonDown;
        if (js.x < -kStickThreshold || hat == 225 || hat == 270 || hat == 315) now |= kButtonLeft;
        if (js.x > kStickThreshold || hat == 45 || hat == 90 || hat == 135) now |= kButtonRight;
        for (int i : {kMagic, kJump, kDash, kRemove, kChangeF, kMenu}) {
            uint8_t b = padButtons[i];
            if (b < kPadButtonCount && js.buttons[b] == 1) now |= static_cast<uint16_t>(1u << i);
        }
    }
    if (keyboardFlag == 1 || keyboardAndPad == 1) {
        for (int i = 0; i < kLogicalButtons; ++i)
            if (VelaInput::GetKeyData(keyCodes[i])) now |= static_cast<uint16_t>(1u << i);
    }
    buttonsNow = now;
    pressedButtons = buttonsNow & ~buttonsBefore;
    idleButtons = ~buttonsNow & ~buttonsBefore & 0x3FF;
    heldButtons = buttonsBefore & buttonsNow;
    releasedButtons = buttonsBefore & ~buttonsNow;
}

void SaveKeyMap() {
    char path[1024];
    if (!KeyMapPath(path)) return;
    char text[1024];
    int n = std::snprintf(text, sizeof text,
                          "[SYSTEM]\n"
                          "KEYBOARD=%d\n"
                          "[PLAYER%d]\n"
                          "PADNO=%d\n"
                          "KEYBOARD=%d\n"
                          "MAGIC=%u\nJUMP=%u\nDASH=%u\nREMOVE=%u\nCHANGEF=%u\nMENU=%u\n"
                          "KEY_UP=%u\nKEY_DOWN=%u\nKEY_RIGHT=%u\nKEY_LEFT=%u\nKEY_MAGIC=%u\nKEY_JUMP=%u\n"
                          "KEY_DASH=%u\nKEY_CHANGEF=%u\nKEY_REMOVE=%u\nKEY_MENU=%u\n",
                          keyboardAndPad, 1, padNo, keyboardFlag, padButtons[kMagic], padButtons[kJump],
                          padButtons[kDash], padButtons[kRemove], padButtons[kChangeF], padButtons[kMenu],
                          keyCodes[kUp], keyCodes[kDown], keyCodes[kRight], keyCodes[kLeft], keyCodes[kMagic],
                          keyCodes[kJump], keyCodes[kDash], keyCodes[kChangeF], keyCodes[kRemove],
                          keyCodes[kMenu]);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof text) return;
    // Nothing is reported when the file cannot be written; the bindings stay in force for this run.
    plat::win::WriteProfileFile(path, std::string_view(text, static_cast<size_t>(n)));
}
