// The engine's input module: the keyboard and up to 16 joypads through the DirectInput stand-in, and
// the mouse through the window system, read once a frame into tables the game reads by key code or
// pad number.
#pragma once

#include <cstdint>

namespace VelaInput {

// A joypad's state as the module keeps it and GetJoystickData copies it out (168 bytes). Positions
// are normalised to about -65535..65535 with a dead zone around the centre; the other aspects are
// raw. Hats read whole degrees clockwise from up, -1 when centred; buttons 1 = down.
struct JoystickState {
    int32_t x, y, z, rx, ry, rz;
    int32_t velocity[6];
    int32_t acceleration[6];
    int32_t force[6];
    int32_t slider[2];
    int32_t pov[4];
    uint8_t buttons[48];
};
static_assert(sizeof(JoystickState) == 168);

constexpr uint32_t kMaxPads = 16;
constexpr uint32_t kKeyBufferSize = 32;
// Normalised positions from -kDeadZone to kDeadZone read 0 (about 5 % of the travel).
constexpr int32_t kDeadZone = 3275;

bool Initialize();
void Uninitialize();
// Once a frame, after frame pacing: pads, keyboard table, keyboard events, mouse.
void Refresh();
// Once a frame after Refresh: the virtual pads (none unless configured).
void UpdatePadState();

// The key (DirectInput key code) is down in this frame's table.
bool GetKeyData(int32_t key);
// Takes the next buffered keyboard event of this frame: a press stores its key code and returns
// true; a release stores 0 and returns false; with none left returns false and stores nothing.
bool GetKeyBuffer(uint32_t* key);
// Copies pad 0-15's state; true when the pad has a device.
bool GetJoystickData(uint32_t pad, JoystickState* state);
// The number of pads created at start-up.
uint32_t GetPadCount();

// Window-procedure hooks: a wheel delta (summed until the next refresh) and a double click of the
// left (0), right (1) or middle (2) button.
void SetMouseWheel(int32_t delta);
void SetDoubleClick(int button);

// The mouse as of the last refresh. Button states: 0 up, 1 released this frame, 2 pressed this
// frame, 3 held.
uint8_t GetMouseButton(int button);
bool GetMouseDoubleClick(int button);
void GetMousePosition(int32_t* x, int32_t* y);
void GetMouseMove(int32_t* dx, int32_t* dy);
int32_t GetMouseWheel();

// Virtual pads: a physical pad and keys folded into one 64-bit button mask with edges and repeat.
// Directions: up 1, down 2, left 4, right 8; buttons 0-15 at bits 4-19.
struct VirtualPadConfig {
    int32_t pad = 0;                // physical pad, -1 for keys only
    uint8_t directionKeys[4] = {};  // up, down, left, right (0 none)
    int8_t buttons[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    uint8_t keys[16] = {};        // key per virtual button (0 none)
    uint32_t repeatDelay = 20;    // frames before the repeat starts
    uint32_t repeatInterval = 4;  // frames between repeats
    uint64_t disableMask = 0;
};
struct VirtualPadState {
    uint64_t now, before, pressed, released, held, repeat;
};
constexpr uint32_t kMaxVirtualPads = 16;
void SetVirtualPadCount(uint32_t count);
bool SetVirtualPadConfig(uint32_t index, const VirtualPadConfig& config);
bool GetVirtualPadState(uint32_t index, VirtualPadState* state);

}  // namespace VelaInput
