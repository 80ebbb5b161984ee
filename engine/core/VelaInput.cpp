/*
 * Initialize creates the DirectInput object and the keyboard, makes one device per enumerated game
 * controller, and then sets up each pad's data format and axis ranges. Refresh reads the pads, the
 * keyboard table, the buffered key events and the mouse into the single static Module, and the
 * getters only read that record, so their values change once per Refresh. UpdatePadState builds
 * the virtual-pad masks from the pad and key tables, so it must follow Refresh to see the current
 * frame. Wheel deltas and double clicks come in through hooks and stay pending until the next
 * Refresh publishes them.
 */
#include "engine/core/VelaInput.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <new>

#include "platform/input/DirectInput.h"
#include "platform/input/Input.h"

namespace VelaInput {
namespace {

using plat::input::Aspect;
using plat::input::ObjectFormat;
using plat::input::ObjectKind;

// centre and halfRange hold per-axis values from GetRange; the defaults of 0 and 65535 make
// Normalise return the raw value unchanged. polling marks a device that needs Poll before each
// read.
struct PadRecord {
    JoystickState state;
    int32_t centre[6];
    int32_t halfRange[6];
    plat::input::Device* device;
    uint8_t polling;
    uint8_t forceFeedback;
};

// heldFrames counts how many frames in a row each of the 20 virtual bits has been down, which
// drives the repeat; it is reset to 0 the first frame a bit is up.
struct VirtualPad {
    VirtualPadConfig config;
    VirtualPadState state;
    uint32_t heldFrames[20];
    uint64_t raw;  // this frame's buttons before the disable mask
};

// events[0..eventCount) are this frame's keyboard events, and GetKeyBuffer takes them in order
// through eventIndex; both counters are reset on every refresh.
struct Module {
    PadRecord* pads = nullptr;
    uint32_t padCount = 0;
    plat::input::DirectInput* input = nullptr;
    plat::input::Device* keyboard = nullptr;
    uint8_t keys[256] = {};
    plat::input::DeviceObjectData events[kKeyBufferSize] = {};
    uint32_t eventCount = 0;
    uint32_t eventIndex = 0;
    // Mouse.
    uint8_t mouseButtons[3] = {};
    bool doubleClick[3] = {};
    bool pendingDoubleClick[3] = {};
    int32_t mouseX = 0, mouseY = 0, mouseDx = 0, mouseDy = 0;
    int32_t wheel = 0, pendingWheel = 0;
    // Virtual pads.
    uint32_t virtualCount = 0;
    VirtualPad virtualPads[kMaxVirtualPads] = {};
};

// A function-local static, built on first use; every function in this module shares it.
Module& M() {
    static Module m;
    return m;
}

// The keyboard's data format: 256 keys, the key code being the offset.
const std::array<ObjectFormat, 256> kKeyboardObjects = [] {
    std::array<ObjectFormat, 256> a{};
    // Each key is a position object whose byte offset is its key code, so the device fills
    // keys[code].
    for (uint32_t k = 0; k < 256; ++k) a[k] = {ObjectKind::Key, Aspect::Position, k, static_cast<int32_t>(k)};
    return a;
}();

// The pad's data format, laid out as JoystickState.
const std::array<ObjectFormat, 6 * 4 + 8 + 4 + 48> kJoystickObjects = [] {
    // 84 objects: 6 axes times 4 aspects, 2 sliders times 4 aspects, 4 hats and 48 buttons.
    std::array<ObjectFormat, 6 * 4 + 8 + 4 + 48> a{};
    size_t n = 0;
    const Aspect aspects[4] = {Aspect::Position, Aspect::Velocity, Aspect::Acceleration, Aspect::Force};
    // The offset 24 * aspect + 4 * axis puts the positions x..rz at bytes 0-20, velocity at 24,
    // acceleration at 48 and force at 72, matching JoystickState's four six-word blocks.
    for (uint32_t aspect = 0; aspect < 4; ++aspect)
        for (uint32_t axis = 0; axis < 6; ++axis)
            a[n++] = {static_cast<ObjectKind>(axis), aspects[aspect], 24 * aspect + 4 * axis, -1};
    // Every aspect of the two sliders lands on the same two words.
    for (uint32_t aspect = 0; aspect < 4; ++aspect)
        for (uint32_t s = 0; s < 2; ++s)
            a[n++] = {ObjectKind::Slider, aspects[aspect],
                      static_cast<uint32_t>(offsetof(JoystickState, slider)) + 4 * s, -1};
    for (uint32_t p = 0; p < 4; ++p)
        a[n++] = {ObjectKind::Pov, Aspect::Position,
                  static_cast<uint32_t>(offsetof(JoystickState, pov)) + 4 * p, -1};
    for (uint32_t b = 0; b < 48; ++b)
        a[n++] = {ObjectKind::Button, Aspect::Position,
                  static_cast<uint32_t>(offsetof(JoystickState, buttons)) + b, -1};
    return a;
}();

// Maps the same index PreparePad takes from the object kind to a field; any index above 4 yields
// rz.
int32_t& Axis(JoystickState& s, size_t i) {
    switch (i) {
        case 0:
            return s.x;
        case 1:
            return s.y;
        case 2:
            return s.z;
        case 3:
            return s.rx;
        case 4:
            return s.ry;
        default:
            return s.rz;
    }
}

// Hats are set to -1 so a cleared pad reads as centred rather than pointing up (0 degrees).
void ClearState(JoystickState& s) {
    std::memset(&s, 0, sizeof s);
    for (int32_t& p : s.pov) p = -1;
}

// (raw - centre) * 65535 / half-range, with the dead zone. Computed in 64 bits: a wide axis range
// would overflow the product in 32.
int32_t Normalise(int32_t raw, int32_t centre, int32_t halfRange) {
    // A zero half-range would divide by zero, so such an axis always reads 0. Example: a range of
    // 0..65535 gives centre 32767 and half-range 32768; a raw value of 33767 gives 1000 * 65535 /
    // 32768 = 1999, which is inside the dead zone and so reads 0.
    if (halfRange == 0) return 0;
    int64_t v = (static_cast<int64_t>(raw) - centre) * 65535 / halfRange;
    v = std::clamp<int64_t>(v, INT32_MIN, INT32_MAX);
    if (v >= -kDeadZone && v <= kDeadZone) return 0;
    return static_cast<int32_t>(v);
}

// Takes the pointer by reference so the caller's copy is nulled, which makes a second call do
// nothing.
void ReleaseDevice(plat::input::Device*& d) {
    if (!d) return;
    d->Unacquire();
    d->Release();
    d = nullptr;
}

void CreateKeyboard(Module& m) {
    using namespace plat::input;
    // Any failure leaves m.keyboard null, and RefreshKeyboard then reports every key up and no
    // events.
    if (Failed(m.input->CreateKeyboard(&m.keyboard))) {
        m.keyboard = nullptr;
        return;
    }
    DataFormat format{256, false, kKeyboardObjects};
    Capabilities caps;
    if (Failed(m.keyboard->SetDataFormat(format)) ||
        Failed(m.keyboard->SetCooperativeLevel(nullptr, kCoopNonExclusive | kCoopForeground)) ||
        Failed(m.keyboard->SetBufferSize(kKeyBufferSize)) || Failed(m.keyboard->GetCapabilities(&caps))) {
        ReleaseDevice(m.keyboard);
        return;
    }
    // A keyboard that cannot be acquired yet (the application is not in the foreground) is kept:
    // every refresh acquires it again, as after any loss.
    m.keyboard->Acquire();
}

// On any failure the device is released but the pad stays counted: it then reads as cleared and
// GetJoystickData returns false for it.
void PreparePad(PadRecord& pad) {
    using namespace plat::input;
    Device* d = pad.device;
    DataFormat format{sizeof(JoystickState), true, kJoystickObjects};
    Capabilities caps;
    DeviceInstance info;
    if (Failed(d->SetDataFormat(format)) ||
        Failed(d->SetCooperativeLevel(nullptr, kCoopExclusive | kCoopForeground)) ||
        Failed(d->GetDeviceInfo(&info)) || Failed(d->GetCapabilities(&caps))) {
        ReleaseDevice(pad.device);
        return;
    }
    pad.polling = (caps.flags & kCapsPolledDevice) ? 1 : 0;
    pad.forceFeedback = (caps.flags & kCapsForceFeedback) ? 1 : 0;
    // Axes the device does not list keep these defaults and pass through Normalise unchanged.
    for (size_t a = 0; a < 6; ++a) {
        pad.centre[a] = 0;
        pad.halfRange[a] = 65535;
    }
    bool rangeFailed = false;
    d->EnumObjects(kObjAxis, [&](const ObjectInstance& o) {
        if (o.kind > ObjectKind::RzAxis) return true;  // sliders are taken raw
        int32_t min = 0, max = 0;
        if (Failed(d->GetRange(o.kind, &min, &max))) {
            rangeFailed = true;
            // Returning false stops the enumeration; the pad is then released below.
            return false;
        }
        size_t a = static_cast<size_t>(o.kind);
        // Computed in 64 bits. Example: a range of -32768..32767 gives (-1) / 2 = 0 as the centre
        // and 32767 as the half-range.
        int64_t centre = (static_cast<int64_t>(min) + max) / 2;
        pad.centre[a] = static_cast<int32_t>(centre);
        pad.halfRange[a] = static_cast<int32_t>(std::clamp<int64_t>(max - centre, INT32_MIN, INT32_MAX));
        return true;
    });
    if (rangeFailed) {
        ReleaseDevice(pad.device);
        return;
    }
    // As the keyboard: a pad that cannot be acquired yet is kept for the refresh to acquire.
    d->Acquire();
}

void RefreshPads(Module& m) {
    using namespace plat::input;
    for (uint32_t i = 0; i < m.padCount; ++i) {
        PadRecord& pad = m.pads[i];
        bool read = false;
        if (pad.device) {
            if (pad.polling) pad.device->Poll();
            read = !Failed(pad.device->GetDeviceState(sizeof(JoystickState), &pad.state));
            // A failed read asks to acquire the device again, so a pad lost to focus can come back
            // on a later frame.
            if (!read) pad.device->Acquire();
        }
        if (!read) {
            // Only this pad's record: one lost pad must not blank the others.
            ClearState(pad.state);
            continue;
        }
        for (size_t a = 0; a < 6; ++a) {
            int32_t& v = Axis(pad.state, a);
            v = Normalise(v, pad.centre[a], pad.halfRange[a]);
        }
        for (int32_t& p : pad.state.pov) {
            uint32_t raw = static_cast<uint32_t>(p);
            // Hats report hundredths of a degree, for example 27000 becomes 270; a low word of
            // 0xFFFF means centred and becomes -1.
            p = (raw & 0xFFFF) != 0xFFFF ? static_cast<int32_t>(raw / 100) : -1;
        }
        // Only the high bit of each raw button byte means down.
        for (uint8_t& b : pad.state.buttons) b = (b & 0x80) ? 1 : 0;
    }
}

void RefreshKeyboard(Module& m) {
    using namespace plat::input;
    if (!m.keyboard) {
        std::memset(m.keys, 0, sizeof m.keys);
    } else if (!Failed(m.keyboard->GetDeviceState(sizeof m.keys, m.keys))) {
        for (uint8_t& k : m.keys) k = (k & 0x80) ? 1 : 0;
    } else {
        m.keyboard->Acquire();
        std::memset(m.keys, 0, sizeof m.keys);
    }
    m.eventCount = 0;
    m.eventIndex = 0;
    if (m.keyboard) {
        // count is the capacity going in and the number delivered coming out; the min keeps it
        // within m.events.
        uint32_t count = kKeyBufferSize;
        if (Failed(m.keyboard->GetDeviceData(sizeof(DeviceObjectData), m.events, &count, 0)))
            m.keyboard->Acquire();
        else
            m.eventCount = std::min(count, kKeyBufferSize);
    }
}

void RefreshMouse(Module& m) {
    int32_t x = 0, y = 0;
    uint32_t down = plat::input::GetMouseState(&x, &y);
    for (int b = 0; b < 3; ++b) {
        bool now = down & (1u << b);
        // Codes 2 and 3 mean down. Example: 3 (held) and now up gives 1 (released); 0 and now down
        // gives 2 (pressed).
        bool before = m.mouseButtons[b] >= 2;
        m.mouseButtons[b] = now ? (before ? 3 : 2) : (before ? 1 : 0);
        // Pending double clicks and wheel deltas are published and cleared, so each is seen for
        // exactly one frame.
        m.doubleClick[b] = m.pendingDoubleClick[b];
        m.pendingDoubleClick[b] = false;
    }
    // Movement is measured from the previous refresh; the first refresh measures from (0, 0).
    m.mouseDx = x - m.mouseX;
    m.mouseDy = y - m.mouseY;
    m.mouseX = x;
    m.mouseY = y;
    m.wheel = m.pendingWheel;
    m.pendingWheel = 0;
}

}  // namespace

bool Initialize() {
    using namespace plat::input;
    Module& m = M();
    // Value-initialised, so records past padCount have no device and a zeroed state.
    m.pads = new (std::nothrow) PadRecord[kMaxPads]();
    if (!m.pads) return false;
    m.padCount = 0;
    if (Failed(DirectInput::Create(kDirectInputVersion, &m.input))) {
        m.input = nullptr;
        delete[] m.pads;
        m.pads = nullptr;
        return false;
    }
    CreateKeyboard(m);
    // Capping at kMaxPads keeps padCount within the allocated array.
    uint32_t maxPads = std::min(DirectInput::JoypadSlots(), kMaxPads);
    int32_t enumResult = kOk;
    if (maxPads > 0) {
        enumResult = m.input->EnumGameControllers([&](const DeviceInstance& inst) {
            // A failed create nulls that slot, leaves it uncounted and stops the enumeration.
            if (Failed(m.input->CreateDevice(inst, &m.pads[m.padCount].device))) {
                m.pads[m.padCount].device = nullptr;
                return false;
            }
            ++m.padCount;
            return m.padCount < maxPads;
        });
    }
    // A failed enumeration releases every pad made so far and leaves none.
    if (Failed(enumResult)) {
        for (uint32_t i = 0; i < m.padCount; ++i) ReleaseDevice(m.pads[i].device);
        m.padCount = 0;
    }
    for (uint32_t i = 0; i < m.padCount; ++i) PreparePad(m.pads[i]);
    return true;
}

// Mouse state and virtual-pad configs are left as they are; only devices, key data and the virtual
// count are cleared.
void Uninitialize() {
    Module& m = M();
    if (m.pads)
        for (uint32_t i = 0; i < m.padCount; ++i) ReleaseDevice(m.pads[i].device);
    ReleaseDevice(m.keyboard);
    if (m.input) m.input->Release();
    m.input = nullptr;
    delete[] m.pads;
    m.pads = nullptr;
    m.padCount = 0;
    std::memset(m.keys, 0, sizeof m.keys);
    m.eventCount = m.eventIndex = 0;
    m.virtualCount = 0;
}

void Refresh() {
    Module& m = M();
    if (m.pads) RefreshPads(m);
    RefreshKeyboard(m);
    RefreshMouse(m);
}

bool GetKeyData(int32_t key) {
    if (key < 0 || key > 255) return false;
    return M().keys[key] != 0;
}

bool GetKeyBuffer(uint32_t* key) {
    Module& m = M();
    if (m.eventIndex >= m.eventCount) return false;
    // The index advances for releases too, so each event is returned only once.
    const plat::input::DeviceObjectData& e = m.events[m.eventIndex++];
    bool press = (e.data & 0x80) != 0;
    if (key) *key = press ? e.offset : 0;
    return press;
}

bool GetJoystickData(uint32_t pad, JoystickState* state) {
    Module& m = M();
    // A pad number of 16 or more, or a call before Initialize, zeroes the caller's state.
    if (pad >= kMaxPads || !m.pads) {
        if (state) std::memset(state, 0, sizeof *state);
        return false;
    }
    if (state) *state = m.pads[pad].state;
    return m.pads[pad].device != nullptr;
}

uint32_t GetPadCount() { return M().padCount; }

// Only the low 16 bits of the delta are used, read as signed: 120 stays 120, while 65416 adds
// -120.
void SetMouseWheel(int32_t delta) { M().pendingWheel += static_cast<int16_t>(delta); }

void SetDoubleClick(int button) {
    if (button >= 0 && button < 3) M().pendingDoubleClick[button] = true;
}

uint8_t GetMouseButton(int button) { return button >= 0 && button < 3 ? M().mouseButtons[button] : 0; }
bool GetMouseDoubleClick(int button) { return button >= 0 && button < 3 && M().doubleClick[button]; }
void GetMousePosition(int32_t* x, int32_t* y) {
    if (x) *x = M().mouseX;
    if (y) *y = M().mouseY;
}
void GetMouseMove(int32_t* dx, int32_t* dy) {
    if (dx) *dx = M().mouseDx;
    if (dy) *dy = M().mouseDy;
}
int32_t GetMouseWheel() { return M().wheel; }

// The count is capped at 16; state, raw and held counters are reset for all 16 pads, but their
// configs are kept.
void SetVirtualPadCount(uint32_t count) {
    Module& m = M();
    m.virtualCount = std::min(count, kMaxVirtualPads);
    for (VirtualPad& v : m.virtualPads) {
        v.state = VirtualPadState();
        v.raw = 0;
        std::memset(v.heldFrames, 0, sizeof v.heldFrames);
    }
}

// An index past the current count can be configured, but UpdatePadState reads only pads below
// virtualCount.
bool SetVirtualPadConfig(uint32_t index, const VirtualPadConfig& config) {
    if (index >= kMaxVirtualPads) return false;
    M().virtualPads[index].config = config;
    return true;
}

bool GetVirtualPadState(uint32_t index, VirtualPadState* state) {
    Module& m = M();
    if (index >= m.virtualCount || !state) return false;
    *state = m.virtualPads[index].state;
    return true;
}

void UpdatePadState() {
    Module& m = M();
    for (uint32_t i = 0; i < m.virtualCount; ++i) {
        VirtualPad& v = m.virtualPads[i];
        const VirtualPadConfig& c = v.config;
        uint64_t now = 0;
        JoystickState js;
        bool pad = c.pad >= 0 && GetJoystickData(static_cast<uint32_t>(c.pad), &js);
        // Stick positions beyond half of the normalised travel count as a direction. A diagonal
        // hat sets two bits, for example 45 degrees gives 9, up plus right.
        if (pad) {
            if (js.y < -32768) now |= 1;
            if (js.y > 32768) now |= 2;
            if (js.x < -32768) now |= 4;
            if (js.x > 32768) now |= 8;
            switch (js.pov[0]) {
                case 0:
                    now |= 1;
                    break;
                case 45:
                    now |= 9;
                    break;
                case 90:
                    now |= 8;
                    break;
                case 135:
                    now |= 10;
                    break;
                case 180:
                    now |= 2;
                    break;
                case 225:
                    now |= 6;
                    break;
                case 270:
                    now |= 4;
                    break;
                case 315:
                    now |= 5;
                    break;
                default:
                    break;
            }
        }
        for (int d = 0; d < 4; ++d)
            if (c.directionKeys[d] && GetKeyData(c.directionKeys[d])) now |= 1ull << d;
        for (int b = 0; b < 16; ++b) {
            // An unmapped (-1) or out-of-range button index is ignored; a key can set the same bit
            // with or without a pad.
            bool down = pad && c.buttons[b] >= 0 && c.buttons[b] < 48 && js.buttons[c.buttons[b]];
            if (c.keys[b] && GetKeyData(c.keys[b])) down = true;
            if (down) now |= 1ull << (4 + b);
        }
        VirtualPadState& s = v.state;
        // Edges compare against the previous frame's unmasked bits.
        const uint64_t before = v.raw;
        v.raw = now;
        s.before = before;
        s.now = now;
        s.pressed = now & ~before;
        s.released = before & ~now;
        s.held = now & before;
        // Repeat: in the frame a button goes down, then every interval frames once the delay has
        // passed, as a typematic key does.
        s.repeat = 0;
        for (int bit = 0; bit < 20; ++bit) {
            if (!(now & (1ull << bit))) {
                v.heldFrames[bit] = 0;
                continue;
            }
            uint32_t f = ++v.heldFrames[bit];
            // Example with delay 20 and interval 4: the repeat fires at held frames 1, 21, 25, 29
            // and so on; an interval of 0 fires only at frame 1.
            bool fire = f == 1 || (c.repeatInterval > 0 && f > c.repeatDelay &&
                                   (f - 1 - c.repeatDelay) % c.repeatInterval == 0);
            if (fire) s.repeat |= 1ull << bit;
        }
        // The mask is applied after the edges and repeat are worked out, so held counters keep
        // running for disabled bits.
        const uint64_t keep = ~c.disableMask;
        s.now &= keep;
        s.before &= keep;
        s.pressed &= keep;
        s.released &= keep;
        s.held &= keep;
        s.repeat &= keep;
    }
}

}  // namespace VelaInput
