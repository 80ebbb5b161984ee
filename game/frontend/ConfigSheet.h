// The panels of the options and key-configuration screens in sprite slot 2
// ("img/system/config.png"). Each screen has a panel of its own: the options' carries its item names,
// the key configuration's its action names beside the key column and its menu words. A single panel
// shared by both laid the options' volume digits over the action labels and the key configuration's
// highlight bar over the option names, so the key configuration's panel lies below the options' one
// in the same sheet, which is therefore 1024 pixels tall. The smaller cells (digits, bars, marks, the
// back arrow and the reset question's panels) lie right of the options' panel, as before.
#pragma once

#include <cstdint>

namespace ConfigSheet {

struct Cell {
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};

inline constexpr Cell kOptionsPanel{0, 0, 603, 485};
inline constexpr Cell kKeyConfigPanel{0, 512, 603, 485};
// Both panels are drawn with their top-left corner here on the screen.
inline constexpr int32_t kPanelLeft = 70;
inline constexpr int32_t kPanelTop = 11;
inline constexpr int32_t kSheetHeight = 1024;

}  // namespace ConfigSheet
