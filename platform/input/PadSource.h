// Where a joypad's readings come from: a game controller or a plain joystick through SDL, or a
// scripted pad that tests attach and move by hand. The DirectInput stand-in's pad devices read one
// of these through the same path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputTypes.h"

namespace plat::input {

// What a pad offers, in DirectInput's terms.
struct PadLayout {
    bool hasAxis[kPadAxes] = {};
    int32_t axisMin[kPadAxes] = {};
    int32_t axisMax[kPadAxes] = {};
    uint32_t sliders = 0;
    uint32_t povs = 0;
    uint32_t buttons = 0;
    bool polled = true;
    bool forceFeedback = false;
};

// One reading, raw: axes on the pad's own range, hats in hundredths of a degree clockwise from up
// (kPovCentred when centred), buttons 1 = down.
struct PadReading {
    int32_t axis[kPadAxes] = {};
    int32_t slider[kMaxPadSliders] = {};
    uint32_t pov[kMaxPadPovs] = {kPovCentred, kPovCentred, kPovCentred, kPovCentred};
    uint8_t button[kMaxPadButtons] = {};
};

class PadSource {
  public:
    virtual ~PadSource() = default;
    virtual const PadLayout& Layout() const = 0;
    virtual std::string Name() const = 0;
    virtual bool Attached() = 0;
    // Fetches fresh readings from the hardware (DirectInput's Poll).
    virtual void Update() = 0;
    virtual void Read(PadReading* out) = 0;
};

// The attached pads in enumeration order: scripted pads first (by id), then SDL's.
std::vector<DeviceInstance> ListPads();
std::unique_ptr<PadSource> OpenPad(const DeviceInstance& instance);

// SDL's joysticks are left out of the enumeration while disabled (tests that must see no pad but
// their own turn them off; on by default).
void SetSystemPadsEnabled(bool enabled);

// The button number of an SDL game-controller button, or -1 for the directional pad (which is the
// first hat). Face buttons come first (south, east, west, north), then the triggers, the shoulders,
// back and start, so that a pad's usual bindings fall where a player looks for them; number 16 is
// kept free because the key map uses it for "no button".
int32_t ControllerButtonNumber(int sdlButton);
// The hat value (hundredths of a degree) of SDL's hat bits (up 1, right 2, down 4, left 8).
uint32_t PovFromHatBits(uint8_t bits);

// Scripted pads. Attach returns the pad's id; the pad is listed by enumeration while attached.
int32_t AttachScriptedPad(const PadLayout& layout, const std::string& name);
void SetScriptedPadState(int32_t id, const PadReading& reading);
// A detached pad reads as lost until it is attached again.
void SetScriptedPadAttached(int32_t id, bool attached);
void RemoveAllScriptedPads();
// A layout with six axes on -32768..32767, one hat and 16 buttons.
PadLayout StandardScriptedLayout();

}  // namespace plat::input
