// The input stand-in's process-wide state: the application's focus (which foreground devices need),
// the keyboard as SDL reports it or as a script or test sets it, and the mouse.
//
// The window layer need not call anything: the hub watches SDL's key and focus events itself once
// a keyboard device exists. OnFocusLost/OnFocusGained may also be called directly (by the window
// layer on activation messages, or by tests).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/input/InputScript.h"

namespace plat::input {

class Device;

// Focus: while lost, every device set to the foreground is unacquired and cannot be acquired again.
void OnFocusLost();
void OnFocusGained();
bool HasFocus();

// Scripted keyboard: once set, the keyboard reads this table (1 = down, by key code) instead of
// SDL's keyboard, and each change is delivered to the keyboards' event buffers as a real key would.
void SetScriptedKeys(const std::array<uint8_t, 256>& keys);
void SetScriptedKey(uint8_t code, bool down);
// Back to the real keyboard.
void EndScriptedKeys();
bool IsKeyboardScripted();

// A whole script, applied frame by frame by OnFrame. Setting one switches the keyboard to it.
void SetScript(const InputScript& script);
void ClearScript();
// Loads the script named by NURIHA_INPUT, if set; a script that cannot be read or parsed is
// reported on standard error and the keyboard stays real. Returns whether a script is in force.
bool LoadScriptFromEnvironment();
// Called by the frame loop once a frame, before the input devices are read, with the number of the
// frame about to run (0 for the first): sets the keyboard to the script's keys for that frame.
void OnFrame(uint64_t frame);

// The mouse: buttons (bit 0 left, 1 right, 2 middle) and the cursor in the focused window's client
// coordinates.
uint32_t GetMouseState(int32_t* x, int32_t* y);

namespace detail {
void RegisterDevice(Device* device);
void UnregisterDevice(Device* device);
// The keyboard table as the keyboard device reads it (1 = down).
void ReadKeyboard(uint8_t keys[256]);
}  // namespace detail

}  // namespace plat::input
