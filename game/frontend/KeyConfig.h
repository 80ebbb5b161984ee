// The key-configuration screen, a sub-screen of the title opened from the options: binds the ten
// logical buttons to keyboard keys (one press per action, UP first; a key another action holds is
// swapped) or to a pad's buttons (the pad's first press chooses it; the directions come from its
// stick), restores the defaults, and shows the bindings in force. Every finished assignment and every
// reset writes "KeyMap.ini".
#pragma once

#include <cstdint>

struct KeyConfig {
    struct RowPos {
        int32_t rowX;
        int32_t rowY;
    };
    RowPos rowPos[10] = {};
    uint8_t prevPadDown[2] = {};  // pads 0 and 1 had input in the previous frame
    uint8_t ignoreKey = 0;        // the next key press is dropped
    int32_t listAlpha = 255;
    int32_t menuRow = 0;  // 0 assign, 1 restore defaults, 2 back
    int32_t step = 0;     // the action being bound; in the reset question 0 yes, 1 no
    uint8_t assigning = 0;
    int32_t mode = 0;  // 0 menu (or assignment), 1 reset question, 2 reset done
};

extern KeyConfig keyConfig;

// Back to the menu with inputs held now ignored until released; at start-up and on every exit.
void ResetKeyConfigLayout();
// One frame while the title's key-configuration flag is set; true in the frame the screen is left.
bool UpdateKeyConfig();
// Queues the screen into the title's frame.
void DrawKeyConfig();
// The default bindings, written to "KeyMap.ini" and in force from this frame.
void ResetKeyMap();
// The name of a DirectInput key code ("ESCAPE", "A", "NUMPAD0", ...), "unknown" for any other code.
const char* GetKeyName(int32_t code);
