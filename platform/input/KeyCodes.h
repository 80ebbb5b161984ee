// Keyboard key codes as DirectInput numbers them (the key map stores these numbers), and their
// translation from SDL's physical scancodes.
#pragma once

#include <cstdint>

namespace plat::input {

// The codes the engine and the game name; every other code keeps DirectInput's number too.
constexpr uint8_t kKeyEscape = 0x01;
constexpr uint8_t kKeyReturn = 0x1C;
constexpr uint8_t kKeyA = 0x1E;
constexpr uint8_t kKeyZ = 0x2C;
constexpr uint8_t kKeyX = 0x2D;
constexpr uint8_t kKeyC = 0x2E;
constexpr uint8_t kKeyV = 0x2F;
constexpr uint8_t kKeyB = 0x30;
constexpr uint8_t kKeySpace = 0x39;
constexpr uint8_t kKeyUp = 0xC8;
constexpr uint8_t kKeyLeft = 0xCB;
constexpr uint8_t kKeyRight = 0xCD;
constexpr uint8_t kKeyDown = 0xD0;

// The key code of an SDL scancode, 0 for a key DirectInput has no code for.
uint8_t KeyCodeFromScancode(int scancode);

}  // namespace plat::input
