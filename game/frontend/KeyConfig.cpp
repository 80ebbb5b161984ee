/*
 * Runs the key-configuration sub-screen, whose progress lives in the global keyConfig and whose
 * bindings are the shared keyCodes, padButtons, padNo and keyboardFlag. UpdateKeyConfig reads both
 * pads and one keyboard event itself each frame, then acts by mode: the reset question, the reset
 * notice, the menu, or an assignment, which walks step through the actions and saves once step
 * passes the last. prevPadDown and ignoreKey carry press detection from frame to frame, and each
 * return path of UpdateKeyConfig records the pads first so the next frame can tell new presses.
 * DrawKeyConfig draws the rows at the places ResetKeyConfigLayout sets, so that reset must run
 * before the screen is first drawn.
 */
#include "game/frontend/KeyConfig.h"

#include <cstdio>
#include <cstring>

#include "engine/core/VelaInput.h"
#include "engine/graphics/VelaFontSprite.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/frontend/ConfigSheet.h"
#include "game/frontend/cTitle.h"

KeyConfig keyConfig;

namespace {

constexpr int32_t kActions = kLogicalButtons;
constexpr int32_t kFirstButtonAction = 4;  // MAGIC; the directions before it come from the stick
// This key code is never bound: during an assignment its press is skipped.
constexpr uint32_t kEscape = 1;
constexpr int32_t kStickPress = 21845;
// Names are drawn in one font and their width is measured in another.
constexpr int32_t kTextFont = 0;
constexpr int32_t kMeasureFont = 1;

// The default binding of each action by index, restored by ResetKeyMap; the actions before
// kFirstButtonAction get no pad button.
constexpr uint8_t kResetKeys[kActions] = {200, 208, 203, 205, 44, 45, 46, 48, 47, 1};
constexpr uint8_t kResetPadButtons[kActions] = {
    kPadButtonNone, kPadButtonNone, kPadButtonNone, kPadButtonNone, 0, 1, 2, 4, 3, 5};

// Pairs a key code with its name; GetKeyName searches these in order.
struct KeyName {
    uint8_t code;
    const char* name;
};
// DirectInput's keyboard codes and their names.
constexpr KeyName kKeyNames[] = {
    {0x01, "ESCAPE"},
    {0x02, "1"},
    {0x03, "2"},
    {0x04, "3"},
    {0x05, "4"},
    {0x06, "5"},
    {0x07, "6"},
    {0x08, "7"},
    {0x09, "8"},
    {0x0A, "9"},
    {0x0B, "0"},
    {0x0C, "MINUS"},
    {0x0D, "EQUALS"},
    {0x0E, "BACK"},
    {0x0F, "TAB"},
    {0x10, "Q"},
    {0x11, "W"},
    {0x12, "E"},
    {0x13, "R"},
    {0x14, "T"},
    {0x15, "Y"},
    {0x16, "U"},
    {0x17, "I"},
    {0x18, "O"},
    {0x19, "P"},
    {0x1A, "LBRACKET"},
    {0x1B, "RBRACKET"},
    {0x1C, "RETURN"},
    {0x1D, "LCONTROL"},
    {0x1E, "A"},
    {0x1F, "S"},
    {0x20, "D"},
    {0x21, "F"},
    {0x22, "G"},
    {0x23, "H"},
    {0x24, "J"},
    {0x25, "K"},
    {0x26, "L"},
    {0x27, "SEMICOLON"},
    {0x28, "APOSTROPHE"},
    {0x29, "GRAVE"},
    {0x2A, "LSHIFT"},
    {0x2B, "BACKSLASH"},
    {0x2C, "Z"},
    {0x2D, "X"},
    {0x2E, "C"},
    {0x2F, "V"},
    {0x30, "B"},
    {0x31, "N"},
    {0x32, "M"},
    {0x33, "COMMA"},
    {0x34, "PERIOD"},
    {0x35, "SLASH"},
    {0x36, "RSHIFT"},
    {0x37, "MULTIPLY"},
    {0x38, "LMENU"},
    {0x39, "SPACE"},
    {0x3A, "CAPITAL"},
    {0x3B, "F1"},
    {0x3C, "F2"},
    {0x3D, "F3"},
    {0x3E, "F4"},
    {0x3F, "F5"},
    {0x40, "F6"},
    {0x41, "F7"},
    {0x42, "F8"},
    {0x43, "F9"},
    {0x44, "F10"},
    {0x45, "NUMLOCK"},
    {0x46, "SCROLL"},
    {0x47, "NUMPAD7"},
    {0x48, "NUMPAD8"},
    {0x49, "NUMPAD9"},
    {0x4A, "SUBTRACT"},
    {0x4B, "NUMPAD4"},
    {0x4C, "NUMPAD5"},
    {0x4D, "NUMPAD6"},
    {0x4E, "ADD"},
    {0x4F, "NUMPAD1"},
    {0x50, "NUMPAD2"},
    {0x51, "NUMPAD3"},
    {0x52, "NUMPAD0"},
    {0x53, "DECIMAL"},
    {0x56, "OEM_102"},
    {0x57, "F11"},
    {0x58, "F12"},
    {0x64, "F13"},
    {0x65, "F14"},
    {0x66, "F15"},
    {0x70, "KANA"},
    {0x73, "ABNT_C1"},
    {0x79, "CONVERT"},
    {0x7B, "NOCONVERT"},
    {0x7D, "YEN"},
    {0x7E, "ABNT_C2"},
    {0x8D, "NUMPADEQUALS"},
    {0x90, "PREVTRACK"},
    {0x91, "AT"},
    {0x92, "COLON"},
    {0x93, "UNDERLINE"},
    {0x94, "KANJI"},
    {0x95, "STOP"},
    {0x96, "AX"},
    {0x97, "UNLABELED"},
    {0x99, "NEXTTRACK"},
    {0x9C, "NUMPADENTER"},
    {0x9D, "RCONTROL"},
    {0xA0, "MUTE"},
    {0xA1, "CALCULATOR"},
    {0xA2, "PLAYPAUSE"},
    {0xA4, "MEDIASTOP"},
    {0xAE, "VOLUMEDOWN"},
    {0xB0, "VOLUMEUP"},
    {0xB2, "WEBHOME"},
    {0xB3, "NUMPADCOMMA"},
    {0xB5, "DIVIDE"},
    {0xB7, "SYSRQ"},
    {0xB8, "RMENU"},
    {0xC5, "PAUSE"},
    {0xC7, "HOME"},
    {0xC8, "UP"},
    {0xC9, "PRIOR"},
    {0xCB, "LEFT"},
    {0xCD, "RIGHT"},
    {0xCF, "END"},
    {0xD0, "DOWN"},
    {0xD1, "NEXT"},
    {0xD2, "INSERT"},
    {0xD3, "DELETE"},
    {0xDB, "LWIN"},
    {0xDC, "RWIN"},
    {0xDD, "APPS"},
    {0xDE, "POWER"},
    {0xDF, "SLEEP"},
    {0xE3, "WAKE"},
    {0xE5, "WEBSEARCH"},
    {0xE6, "WEBFAVORITES"},
    {0xE7, "WEBREFRESH"},
    {0xE8, "WEBSTOP"},
    {0xE9, "WEBFORWARD"},
    {0xEA, "WEBBACK"},
    {0xEB, "MYCOMPUTER"},
    {0xEC, "MAIL"},
    {0xED, "MEDIASELECT"},
};

void Se(const char* file) { stageServices.playSe(file); }

// Pad `pad` has any input: its hat off centre, a stick beyond a third of its travel, or a button.
bool PadDown(uint32_t pad, VelaInput::JoystickState* state) {
    // Any non-centred hat, any stick axis past kStickPress either way, or any of buttons 0-15
    // counts; a pad that gives no data counts as no input.
    if (!VelaInput::GetJoystickData(pad, state)) return false;
    if (state->pov[0] != -1) return true;
    if (state->x > kStickPress || state->x < -kStickPress || state->y > kStickPress ||
        state->y < -kStickPress)
        return true;
    for (int32_t b = 0; b < 16; ++b) {
        if (state->buttons[b]) return true;
    }
    return false;
}

// Resetting the layout here makes the next visit start on the menu with held inputs ignored.
void Leave() {
    ResetKeyConfigLayout();
    titleScreen.frameCounter = 0;
    titleScreen.keyConfigOpen = 0;
}

// Binds `key` to the action `step`; an action that had the key takes the step's old key.
void BindKey(uint8_t key) {
    KeyConfig& k = keyConfig;
    for (int32_t i = 0; i < kActions; ++i) {
        if (i != k.step && keyCodes[i] == key) keyCodes[i] = keyCodes[k.step];
    }
    keyCodes[k.step] = key;
    Se("SE/submenuopen.wav");
    ++k.step;
    // The next key event is dropped, so a key event arriving in the very next frame cannot bind
    // the following action too.
    k.ignoreKey = 1;
}

}  // namespace

const char* GetKeyName(int32_t code) {
    for (const KeyName& k : kKeyNames) {
        if (k.code == code) return k.name;
    }
    return "unknown";
}

// Marking both pads as already down means a pad held when the screen opens counts only after
// release; rows are 37 apart from y 110 at x 510, so row 9 is at y 443.
void ResetKeyConfigLayout() {
    KeyConfig& k = keyConfig;
    k.menuRow = k.step = k.mode = 0;
    k.assigning = 0;
    k.prevPadDown[0] = k.prevPadDown[1] = 1;
    k.ignoreKey = 1;
    for (int32_t row = 0; row < kActions; ++row) k.rowPos[row] = {510, 110 + 37 * row};
}

void ResetKeyMap() {
    padNo = 0;
    VelaInput::JoystickState state;
    // Pad 0 is chosen, with keyboard mode only when pad 0 gives no data.
    keyboardFlag = VelaInput::GetJoystickData(0, &state) ? 0 : 1;
    for (int32_t i = 0; i < kActions; ++i) {
        keyCodes[i] = kResetKeys[i];
        padButtons[i] = kResetPadButtons[i];
    }
    // Saving and polling at once puts the defaults in force in this very frame.
    SaveKeyMap();
    PollInput();
}

bool UpdateKeyConfig() {
    KeyConfig& k = keyConfig;
    // The pads: which has input now, and which of them is a new press.
    VelaInput::JoystickState pads[2] = {};
    bool padNow[2] = {};
    bool padPressed[2] = {};
    for (uint32_t p = 0; p < 2; ++p) {
        padNow[p] = PadDown(p, &pads[p]);
        padPressed[p] = padNow[p] && !k.prevPadDown[p];
    }
    // The keyboard: one event a frame; a press right after an accepted one is dropped.
    uint32_t key = 0;
    // A frame with no key event clears ignoreKey as well, so only an event in the frame straight
    // after the flag is set is dropped.
    bool keyPressed = VelaInput::GetKeyBuffer(&key);
    if (!keyPressed) {
        k.ignoreKey = 0;
    } else if (k.ignoreKey) {
        k.ignoreKey = 0;
        keyPressed = false;
    }
    // Records which pads have input for the next frame's press detection; each return path below
    // calls it.
    auto endFrame = [&] {
        for (uint32_t p = 0; p < 2; ++p) k.prevPadDown[p] = padNow[p] ? 1 : 0;
    };

    // step is reused as the yes (0) / no (1) choice and set back to 0 either way, so a later
    // assignment starts at the first action.
    if (k.mode == 1) {
        if (pressedButtons & (kButtonLeft | kButtonRight)) {
            Se("SE/submenuopen.wav");
            k.step = k.step == 0 ? 1 : 0;
        }
        if (pressedButtons & kButtonMagic) {
            Se("SE/titledecide.wav");
            const bool yes = k.step == 0;
            k.step = 0;
            if (yes) {
                k.mode = 2;
                ResetKeyMap();
            } else {
                k.mode = 0;
            }
        }
        endFrame();
        return false;
    }
    if (k.mode == 2) {
        // Only the press that ends the notice sounds.
        if (padPressed[0] || padPressed[1] || keyPressed) {
            Se("SE/titledecide.wav");
            k.mode = 0;
            k.ignoreKey = 1;
        }
        endFrame();
        return false;
    }
    if (!k.assigning) {
        bool leave = false;
        // The menu acts on the mapped buttons (pressedButtons), not on the raw pad and key reads
        // above.
        if (pressedButtons & kButtonMagic) {
            if (k.menuRow == 2) leave = true;
            if (k.menuRow == 1) k.mode = 1;
            if (k.menuRow == 0) k.assigning = 1;
        } else if ((pressedButtons & kButtonRight) && k.menuRow == 0) {
            k.assigning = 1;
        } else if (pressedButtons & kButtonJump) {
            leave = true;
        }
        if (leave) {
            endFrame();
            Leave();
            return true;
        }
        // The menu rows stop at 0 and 2 and do not wrap.
        if ((pressedButtons & kButtonDown) && k.menuRow < 2) {
            Se("SE/submenuopen.wav");
            ++k.menuRow;
        }
        if ((pressedButtons & kButtonUp) && k.menuRow > 0) {
            Se("SE/submenuopen.wav");
            --k.menuRow;
        }
        // The press that starts an assignment was taken by this frame: the first binding comes from
        // the next press.
        endFrame();
        return false;
    }

    if (k.step == 0) {
        // The first press chooses the device: a new press on a pad (pad 0 first if both) clears
        // its button bindings and skips to the first button action, while a key binds action 0 and
        // sets keyboard mode.
        int32_t chosen = padPressed[0] ? 0 : (padPressed[1] ? 1 : -1);
        if (chosen >= 0) {
            padNo = static_cast<int8_t>(chosen);
            keyboardFlag = 0;
            for (int32_t i = kFirstButtonAction; i < kActions; ++i) padButtons[i] = kPadButtonNone;
            Se("SE/submenuopen.wav");
            k.step = kFirstButtonAction;
        } else if (keyPressed && key != kEscape) {
            BindKey(static_cast<uint8_t>(key));
            keyboardFlag = 1;
        }
    } else if (keyboardFlag == 1) {
        if (keyPressed && key != kEscape) BindKey(static_cast<uint8_t>(key));
    } else if (padNo >= 0 && padNo < 2 && padPressed[padNo]) {
        const VelaInput::JoystickState& js = pads[padNo];
        for (int32_t b = 0; b < 16; ++b) {
            if (!js.buttons[b]) continue;
            bool taken = false;
            for (int32_t i = kFirstButtonAction; i < k.step; ++i) taken = taken || padButtons[i] == b;
            if (taken) continue;
            padButtons[k.step] = static_cast<uint8_t>(b);
            Se("SE/submenuopen.wav");
            ++k.step;
            break;
        }
    }
    // Past the last action, the assignment ends and the bindings are saved.
    if (k.step >= kActions) {
        k.step = 0;
        k.assigning = 0;
        SaveKeyMap();
    }
    endFrame();
    return false;
}

void DrawKeyConfig() {
    KeyConfig& k = keyConfig;
    // Its own panel: the options' one carries the option names, not the action labels.
    constexpr ConfigSheet::Cell panel = ConfigSheet::kKeyConfigPanel;
    Quad(SpriteSlots::kConfig, panel.x, panel.y, panel.w, panel.h, ConfigSheet::kPanelLeft,
         ConfigSheet::kPanelTop, panel.w, panel.h);
    if (titleScreen.subScreenSlide < 20.0f) titleScreen.subScreenSlide += 2.0f;
    Quad(SpriteSlots::kConfig, 842, 0, 29, 57, static_cast<int32_t>(titleScreen.subScreenSlide), 69, 29, 57);
    // The list dims to alpha 20 behind the reset question.
    k.listAlpha = k.mode == 1 ? 20 : 255;
    const uint32_t color = (static_cast<uint32_t>(k.listAlpha) << 24) | 0x00FFFFFFu;
    // During an assignment only the rows already bound are drawn: at step 3, rows 0-2.
    const int32_t rows = k.assigning ? k.step : kActions;
    for (int32_t row = 0; row < rows && row < kActions; ++row) {
        const KeyConfig::RowPos& p = k.rowPos[row];
        char text[32];
        if (keyboardFlag == 1) {
            const char* name = GetKeyName(keyCodes[row]);
            uint32_t left = 0, cell = 0, right = 0;
            CFontSprite2D* measure =
                fontTable.size() > static_cast<size_t>(kMeasureFont) ? fontTable[kMeasureFont] : nullptr;
            VelaFontSprite::GetGlyph(measure, name, &left, &cell, &right);
            // Width is the name's length times the measured cell width, centred in 120 pixels: six
            // characters of width 10 start at rowX + 30.
            const int32_t width = static_cast<int32_t>(std::strlen(name)) * static_cast<int32_t>(cell);
            DrawFontText(kTextFont, name, p.rowX + (120 - width) / 2, p.rowY + 10, 32767.0f, color);
        } else if (row < kFirstButtonAction) {
            std::snprintf(text, sizeof text, "PAD %d", padNo);
            DrawFontText(kTextFont, text, p.rowX + 50, p.rowY + 10, 32767.0f, color);
        } else {
            std::snprintf(text, sizeof text, "%d", padButtons[row]);
            DrawFontText(kTextFont, text, p.rowX + 60, p.rowY + 10, 32767.0f, color);
        }
    }
    if (k.assigning) {
        // The bar follows the action being bound, with step held to 0-9; otherwise it sits on the
        // menu row, 72 apart from y 125.
        const int32_t row = k.step >= 0 && k.step < kActions ? k.step : 0;
        Quad(SpriteSlots::kConfig, 603, 38, 151, 24, k.rowPos[row].rowX, k.rowPos[row].rowY + 10, 151, 24);
    } else {
        Quad(SpriteSlots::kConfig, 603, 38, 151, 24, 178, 125 + 72 * k.menuRow, 151, 24);
    }
    if (k.mode == 1) {
        Quad(SpriteSlots::kConfig, 603, 85, 416, 190, 199, 191, 416, 190);
        // The yes/no bar sits at x 246 for step 0 and 416 for step 1.
        Quad(SpriteSlots::kConfig, 603, 38, 151, 24, 246 + 170 * k.step, 327, 151, 24);
    } else if (k.mode == 2) {
        Quad(SpriteSlots::kConfig, 603, 275, 416, 190, 199, 191, 416, 190);
    }
}
