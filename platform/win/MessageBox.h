// Modal message boxes. Caption and text arrive in Shift-JIS, as the system keeps its text; they are
// shown in UTF-8 through SDL, or written to standard error when there is no display.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/win/Messages.h"

namespace plat::win {

constexpr uint32_t MB_OK = 0x00000000;
constexpr uint32_t MB_ICONERROR = 0x00000010;

void ShowMessageBox(WindowHandle owner, const char* captionSjis, const char* textSjis, uint32_t flags);

// Tests capture message boxes instead of showing them (caption and text in UTF-8).
using MessageBoxSink = std::function<void(const std::string& caption, const std::string& text)>;
void SetMessageBoxSink(MessageBoxSink sink);

}  // namespace plat::win
