/*
 * Supplies pad readings from three kinds of PadSource: SDL game controllers, plain SDL joysticks
 * and scripted pads kept in a process-wide map keyed by id. ListPads enumerates the scripted pads
 * and then SDL's joysticks, and OpenPad turns one of those instances into a source, preferring
 * SDL's controller mapping over the raw joystick. A scripted source keeps only its id and a copy
 * of the layout, and looks the pad up in the map on every call, so changes made through
 * SetScriptedPadState, SetScriptedPadAttached and RemoveAllScriptedPads show up in a source that
 * is already open. Controller buttons are numbered by their position in one table, which Read and
 * ControllerButtonNumber both go by.
 */
#include "platform/input/PadSource.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>

#include "platform/win/SdlOnDemand.h"

namespace plat::input {
namespace {

// Only ListPads reads this flag; OpenPad still opens a system instance when asked for it.
bool g_systemPads = true;

struct ScriptedPad {
    PadLayout layout;
    std::string name;
    PadReading reading;
    bool attached = true;
};

// A function-local static, so the map exists on first use regardless of the order in which globals
// are initialised.
std::map<int32_t, ScriptedPad>& Scripted() {
    static std::map<int32_t, ScriptedPad> pads;
    return pads;
}
// Ids start at 1 and only ever grow; RemoveAllScriptedPads does not reset this, so an id is never
// handed out twice.
int32_t g_nextScriptedId = 1;

// SDL's controller buttons in our numbering; kTrigger* are the analogue triggers read as buttons.
constexpr int kTriggerLeft = 100;
// These sit above the values of SDL's controller button enum, so they cannot be mistaken for a
// real button in this table.
constexpr int kTriggerRight = 101;
constexpr int kNone = -1;
// The array index is the button number reported in PadReading::button, and ControllerButtonNumber
// searches this same table in reverse.
constexpr int kControllerButtons[] = {
    SDL_CONTROLLER_BUTTON_A,              // 0
    SDL_CONTROLLER_BUTTON_B,              // 1
    SDL_CONTROLLER_BUTTON_X,              // 2
    SDL_CONTROLLER_BUTTON_Y,              // 3
    kTriggerLeft,                         // 4
    kTriggerRight,                        // 5
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,   // 6
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,  // 7
    SDL_CONTROLLER_BUTTON_BACK,           // 8
    SDL_CONTROLLER_BUTTON_START,          // 9
    SDL_CONTROLLER_BUTTON_LEFTSTICK,      // 10
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,     // 11
    SDL_CONTROLLER_BUTTON_GUIDE,          // 12
    SDL_CONTROLLER_BUTTON_MISC1,          // 13
    SDL_CONTROLLER_BUTTON_PADDLE1,        // 14
    SDL_CONTROLLER_BUTTON_PADDLE2,        // 15
    kNone,                                // 16: "no button" in the key map, never pressed
    SDL_CONTROLLER_BUTTON_PADDLE3,        // 17
    SDL_CONTROLLER_BUTTON_PADDLE4,        // 18
    SDL_CONTROLLER_BUTTON_TOUCHPAD,       // 19
};
// 20 entries, so a controller pad reports buttons 0 to 19, with 16 always up.
constexpr uint32_t kControllerButtonCount = sizeof(kControllerButtons) / sizeof(kControllerButtons[0]);
// A trigger counts as a pressed button past half its travel.
constexpr int16_t kTriggerThreshold = 16384;

// Converts SDL's joystick instance id into the current device index, which can change as pads come
// and go. Returns -1 when no connected device carries the id, for example after it was unplugged.
int DeviceIndexOf(SDL_JoystickID id) {
    for (int i = 0; i < NURIHA_SDL(SDL_NumJoysticks)(); ++i)
        if (NURIHA_SDL(SDL_JoystickGetDeviceInstanceID)(i) == id) return i;
    return -1;
}

// A pad that SDL knows as a game controller (its own database, SDL_GAMECONTROLLERCONFIG): sticks on
// X/Y and Rx/Ry, both triggers on Z as DirectInput shows such pads, the directional pad as the hat.
class ControllerPad : public PadSource {
  public:
    // X, Y, Rx and Ry get SDL's full int16 stick range. Z is symmetric at ±32767 because it
    // carries the difference of the two triggers, each of which runs from 0 to 32767, and Rz is
    // left out.
    explicit ControllerPad(SDL_GameController* gc) : gc_(gc) {
        for (int a : {0, 1, 3, 4}) {
            layout_.hasAxis[a] = true;
            layout_.axisMin[a] = -32768;
            layout_.axisMax[a] = 32767;
        }
        layout_.hasAxis[2] = true;
        layout_.axisMin[2] = -32767;
        layout_.axisMax[2] = 32767;
        layout_.povs = 1;
        layout_.buttons = kControllerButtonCount;
        layout_.polled = true;
        layout_.forceFeedback = NURIHA_SDL(SDL_GameControllerHasRumble)(gc) == SDL_TRUE;
    }
    ~ControllerPad() override { NURIHA_SDL(SDL_GameControllerClose)(gc_); }
    const PadLayout& Layout() const override { return layout_; }
    std::string Name() const override {
        const char* n = NURIHA_SDL(SDL_GameControllerName)(gc_);
        return n ? n : "game controller";
    }
    bool Attached() override { return NURIHA_SDL(SDL_GameControllerGetAttached)(gc_) == SDL_TRUE; }
    void Update() override { NURIHA_SDL(SDL_GameControllerUpdate)(); }
    void Read(PadReading* out) override {
        *out = PadReading();
        out->axis[0] = NURIHA_SDL(SDL_GameControllerGetAxis)(gc_, SDL_CONTROLLER_AXIS_LEFTX);
        out->axis[1] = NURIHA_SDL(SDL_GameControllerGetAxis)(gc_, SDL_CONTROLLER_AXIS_LEFTY);
        int16_t lt = NURIHA_SDL(SDL_GameControllerGetAxis)(gc_, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        int16_t rt = NURIHA_SDL(SDL_GameControllerGetAxis)(gc_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        // Left trigger pushes Z positive and right trigger pushes it negative. Full left alone
        // gives 32767 and both fully pressed give 0; the clamp keeps the result inside the
        // declared range.
        out->axis[2] = std::clamp(int32_t{lt} - int32_t{rt}, -32767, 32767);
        out->axis[3] = NURIHA_SDL(SDL_GameControllerGetAxis)(gc_, SDL_CONTROLLER_AXIS_RIGHTX);
        out->axis[4] = NURIHA_SDL(SDL_GameControllerGetAxis)(gc_, SDL_CONTROLLER_AXIS_RIGHTY);
        // The directional pad is assembled into SDL hat bits so that it goes through the same
        // conversion as a joystick hat.
        uint8_t hat = 0;
        if (Down(SDL_CONTROLLER_BUTTON_DPAD_UP)) hat |= SDL_HAT_UP;
        if (Down(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) hat |= SDL_HAT_RIGHT;
        if (Down(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) hat |= SDL_HAT_DOWN;
        if (Down(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) hat |= SDL_HAT_LEFT;
        out->pov[0] = PovFromHatBits(hat);
        for (uint32_t n = 0; n < kControllerButtonCount; ++n) {
            int b = kControllerButtons[n];
            bool down = false;
            if (b == kTriggerLeft)
                down = lt >= kTriggerThreshold;
            else if (b == kTriggerRight)
                down = rt >= kTriggerThreshold;
            else if (b != kNone)
                down = Down(static_cast<SDL_GameControllerButton>(b));
            // Slot 16 and any table entry that is neither a trigger nor a real button fall through
            // with down still false.
            out->button[n] = down ? 1 : 0;
        }
    }

  private:
    bool Down(SDL_GameControllerButton b) { return NURIHA_SDL(SDL_GameControllerGetButton)(gc_, b) != 0; }

    SDL_GameController* gc_;
    PadLayout layout_;
};

// A joystick SDL has no controller mapping for: its first six axes, next two as sliders, up to four
// hats and its buttons in order, skipping number 16.
class JoystickPad : public PadSource {
  public:
    explicit JoystickPad(SDL_Joystick* j) : j_(j) {
        // SDL reports errors as negative counts, so clamping at 0 makes a failed query read as a
        // device without axes.
        int axes = std::max(NURIHA_SDL(SDL_JoystickNumAxes)(j), 0);
        for (int a = 0; a < std::min(axes, 6); ++a) {
            layout_.hasAxis[a] = true;
            layout_.axisMin[a] = -32768;
            layout_.axisMax[a] = 32767;
        }
        // Axes 6 and 7, when present, become sliders. A 9-axis stick gets two sliders and its
        // ninth axis is not read.
        layout_.sliders = static_cast<uint32_t>(std::clamp(axes - 6, 0, 2));
        layout_.povs = static_cast<uint32_t>(std::clamp(NURIHA_SDL(SDL_JoystickNumHats)(j), 0, 4));
        int buttons = std::max(NURIHA_SDL(SDL_JoystickNumButtons)(j), 0);
        // Capped at 47 because one slot, 16, is skipped, and 47 buttons then fill all 48 numbers.
        buttons_ = std::min(buttons, 47);
        // The count includes the skipped slot: 20 SDL buttons are reported as 21 numbers, 0 to 20,
        // with 16 never pressed.
        layout_.buttons = static_cast<uint32_t>(buttons_ > 16 ? buttons_ + 1 : buttons_);
        layout_.polled = true;
        layout_.forceFeedback = NURIHA_SDL(SDL_JoystickHasRumble)(j) == SDL_TRUE;
    }
    ~JoystickPad() override { NURIHA_SDL(SDL_JoystickClose)(j_); }
    const PadLayout& Layout() const override { return layout_; }
    std::string Name() const override {
        const char* n = NURIHA_SDL(SDL_JoystickName)(j_);
        return n ? n : "joystick";
    }
    bool Attached() override { return NURIHA_SDL(SDL_JoystickGetAttached)(j_) == SDL_TRUE; }
    void Update() override { NURIHA_SDL(SDL_JoystickUpdate)(); }
    void Read(PadReading* out) override {
        *out = PadReading();
        for (int a = 0; a < 6; ++a)
            if (layout_.hasAxis[a]) out->axis[a] = NURIHA_SDL(SDL_JoystickGetAxis)(j_, a);
        for (uint32_t s = 0; s < layout_.sliders; ++s)
            out->slider[s] = NURIHA_SDL(SDL_JoystickGetAxis)(j_, 6 + static_cast<int>(s));
        for (uint32_t h = 0; h < layout_.povs; ++h)
            out->pov[h] = PovFromHatBits(NURIHA_SDL(SDL_JoystickGetHat)(j_, static_cast<int>(h)));
        for (int b = 0; b < buttons_; ++b)
            out->button[b < 16 ? b : b + 1] = NURIHA_SDL(SDL_JoystickGetButton)(j_, b) ? 1 : 0;
    }

  private:
    SDL_Joystick* j_;
    int buttons_ = 0;
    PadLayout layout_;
};

class ScriptedSource : public PadSource {
  public:
    // The layout is fixed when the source is opened; name, attachment and reading are looked up in
    // the map on each call.
    ScriptedSource(int32_t id, const PadLayout& layout) : id_(id), layout_(layout) {}
    const PadLayout& Layout() const override { return layout_; }
    std::string Name() const override {
        auto it = Scripted().find(id_);
        return it == Scripted().end() ? "scripted pad" : it->second.name;
    }
    // A pad that was removed from the map reads as detached, the same as one explicitly set
    // detached.
    bool Attached() override {
        auto it = Scripted().find(id_);
        return it != Scripted().end() && it->second.attached;
    }
    void Update() override {}
    // With the pad gone, Read returns the default reading: zero axes, centred hats and no button
    // down.
    void Read(PadReading* out) override {
        auto it = Scripted().find(id_);
        *out = it == Scripted().end() ? PadReading() : it->second.reading;
    }

  private:
    int32_t id_;
    PadLayout layout_;
};

}  // namespace

// Linear search of the table. The directional-pad buttons are not in it and get -1, as does any
// other unknown value.
int32_t ControllerButtonNumber(int sdlButton) {
    for (uint32_t n = 0; n < kControllerButtonCount; ++n)
        if (kControllerButtons[n] == sdlButton) return static_cast<int32_t>(n);
    return -1;
}

// Up together with right gives dx 1 and dy -1, which is row 0, column 2, or 4500. Up together with
// down gives dy 0.
uint32_t PovFromHatBits(uint8_t bits) {
    // Opposite directions held together cancel.
    int dx = ((bits & SDL_HAT_RIGHT) ? 1 : 0) - ((bits & SDL_HAT_LEFT) ? 1 : 0);
    int dy = ((bits & SDL_HAT_DOWN) ? 1 : 0) - ((bits & SDL_HAT_UP) ? 1 : 0);
    static constexpr uint32_t kByDirection[3][3] = {
        {31500, 0, 4500},  // up-left, up, up-right
        {27000, kPovCentred, 9000},
        {22500, 18000, 13500},
    };
    return kByDirection[dy + 1][dx + 1];
}

// The map iterates in ascending id, which puts scripted pads in id order, and detached ones are
// left out. System pads are listed only while the flag is on and SDL's joystick subsystem is
// initialised; a missing name becomes an empty string.
std::vector<DeviceInstance> ListPads() {
    std::vector<DeviceInstance> out;
    for (auto& [id, pad] : Scripted()) {
        if (!pad.attached) continue;
        out.push_back({DeviceInstance::Origin::Scripted, id, pad.name});
    }
    if (g_systemPads && NURIHA_SDL(SDL_WasInit)(SDL_INIT_JOYSTICK)) {
        for (int i = 0; i < NURIHA_SDL(SDL_NumJoysticks)(); ++i) {
            const char* name =
                NURIHA_SDL(SDL_IsGameController)(i) ? NURIHA_SDL(SDL_GameControllerNameForIndex)(i) : NURIHA_SDL(SDL_JoystickNameForIndex)(i);
            out.push_back(
                {DeviceInstance::Origin::System, NURIHA_SDL(SDL_JoystickGetDeviceInstanceID)(i), name ? name : ""});
        }
    }
    return out;
}

// Returns null for a scripted pad that is missing or detached, for a system pad whose instance id
// is no longer connected, and for one that SDL fails to open.
std::unique_ptr<PadSource> OpenPad(const DeviceInstance& instance) {
    if (instance.origin == DeviceInstance::Origin::Scripted) {
        auto it = Scripted().find(instance.id);
        if (it == Scripted().end() || !it->second.attached) return nullptr;
        return std::make_unique<ScriptedSource>(instance.id, it->second.layout);
    }
    if (instance.origin != DeviceInstance::Origin::System || !NURIHA_SDL(SDL_WasInit)(SDL_INIT_JOYSTICK)) return nullptr;
    int index = DeviceIndexOf(instance.id);
    if (index < 0) return nullptr;
    if (NURIHA_SDL(SDL_IsGameController)(index)) {
        if (SDL_GameController* gc = NURIHA_SDL(SDL_GameControllerOpen)(index))
            return std::make_unique<ControllerPad>(gc);
    }
    // Also reached when a device is known as a game controller but opening it as one fails, in
    // which case it is read as a raw joystick instead.
    if (SDL_Joystick* j = NURIHA_SDL(SDL_JoystickOpen)(index)) return std::make_unique<JoystickPad>(j);
    return nullptr;
}

void SetSystemPadsEnabled(bool enabled) { g_systemPads = enabled; }

int32_t AttachScriptedPad(const PadLayout& layout, const std::string& name) {
    int32_t id = g_nextScriptedId++;
    ScriptedPad pad;
    pad.layout = layout;
    pad.name = name;
    // A new pad starts attached with a default reading. The layout and name are copied, so the
    // caller's objects can go away afterwards.
    Scripted()[id] = pad;
    return id;
}

// An unknown id is ignored without any report.
void SetScriptedPadState(int32_t id, const PadReading& reading) {
    auto it = Scripted().find(id);
    if (it != Scripted().end()) it->second.reading = reading;
}

// Sources that are already open keep their id, so reattaching the pad makes them readable again.
void SetScriptedPadAttached(int32_t id, bool attached) {
    auto it = Scripted().find(id);
    if (it != Scripted().end()) it->second.attached = attached;
}

void RemoveAllScriptedPads() { Scripted().clear(); }

// Polled is left at its default of true; the layout has no sliders and no force feedback.
PadLayout StandardScriptedLayout() {
    PadLayout l;
    for (uint32_t a = 0; a < kPadAxes; ++a) {
        l.hasAxis[a] = true;
        l.axisMin[a] = -32768;
        l.axisMax[a] = 32767;
    }
    l.povs = 1;
    l.buttons = 16;
    return l;
}

}  // namespace plat::input
