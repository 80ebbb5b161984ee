// The game's ten logical buttons: each frame the keyboard and one joypad are turned into masks of
// buttons pressed, held, released and idle; which key and pad button stands for each comes from
// "KeyMap.ini" in the save folder.
#pragma once

#include <cstdint>

// Logical buttons, as bits of the masks (bits 0x400 and above are never set).
constexpr uint16_t kButtonUp = 0x1;
constexpr uint16_t kButtonDown = 0x2;
constexpr uint16_t kButtonLeft = 0x4;
constexpr uint16_t kButtonRight = 0x8;
constexpr uint16_t kButtonMagic = 0x10;
constexpr uint16_t kButtonJump = 0x20;
constexpr uint16_t kButtonDash = 0x40;
constexpr uint16_t kButtonChangeF = 0x80;
constexpr uint16_t kButtonRemove = 0x100;
constexpr uint16_t kButtonMenu = 0x200;

constexpr int kLogicalButtons = 10;
// The pad-button number that stands for "no button".
constexpr uint8_t kPadButtonNone = 16;

// Bindings, in bit order (UP, DOWN, LEFT, RIGHT, MAGIC, JUMP, DASH, CHANGEF, REMOVE, MENU).
extern uint8_t keyCodes[kLogicalButtons];    // DirectInput key codes
extern uint8_t padButtons[kLogicalButtons];  // pad button numbers; MAGIC to MENU only
extern int8_t padNo;                         // the pad player 1 uses; -1 before the key map is read
extern uint8_t keyboardFlag;                 // 1: player 1 uses the keyboard only
extern uint8_t keyboardAndPad;               // 1: keyboard and pad are both read

extern uint16_t buttonsBefore;
extern uint16_t buttonsNow;
extern uint16_t pressedButtons;   // went down this frame (not yet held)
extern uint16_t heldButtons;      // down in this and the previous frame
extern uint16_t releasedButtons;  // went up this frame
extern uint16_t idleButtons;      // up in this and the previous frame

// The number of pads that answer, at most 2.
uint32_t CountJoypads();
int32_t GetPadNo(int32_t player);
int32_t GetKeyboardFlag(int32_t player);

// Reads "KeyMap.ini" (missing or unusable entries take their defaults). Once, at start-up.
void LoadKeyMap();
// Once a frame before the scene runs.
void PollInput();
// Writes "KeyMap.ini" from the bindings.
void SaveKeyMap();
