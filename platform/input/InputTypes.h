// The values and records of the DirectInput 8 stand-in: result codes, flags, data formats, buffered
// event records and capabilities. Numbers that the engine passes or tests keep DirectInput's values.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace plat::input {

// Result codes.
constexpr int32_t kOk = 0;
constexpr int32_t kNoEffect = 1;        // also "the buffer overflowed" from GetDeviceData
constexpr int32_t kBufferOverflow = 1;  //
constexpr int32_t kErrGeneric = static_cast<int32_t>(0x80004005);
constexpr int32_t kErrUnsupported = static_cast<int32_t>(0x80004001);
constexpr int32_t kErrOtherAppHasPrio = static_cast<int32_t>(0x80070005);
constexpr int32_t kErrNotAcquired = static_cast<int32_t>(0x8007000C);
constexpr int32_t kErrNotInitialized = static_cast<int32_t>(0x80070015);
constexpr int32_t kErrInputLost = static_cast<int32_t>(0x8007001E);
constexpr int32_t kErrInvalidParam = static_cast<int32_t>(0x80070057);
constexpr int32_t kErrAcquired = static_cast<int32_t>(0x800700AA);
constexpr int32_t kErrObjectNotFound = static_cast<int32_t>(0x80070002);
constexpr int32_t kErrNotBuffered = static_cast<int32_t>(0x80040207);
constexpr int32_t kErrUnplugged = static_cast<int32_t>(0x80040209);

inline bool Failed(int32_t result) { return result < 0; }

// Cooperative levels.
constexpr uint32_t kCoopExclusive = 0x1;
constexpr uint32_t kCoopNonExclusive = 0x2;
constexpr uint32_t kCoopForeground = 0x4;
constexpr uint32_t kCoopBackground = 0x8;

// Capability flags.
constexpr uint32_t kCapsAttached = 0x1;
constexpr uint32_t kCapsPolledDevice = 0x2;
constexpr uint32_t kCapsForceFeedback = 0x100;

// Object type filters of EnumObjects.
constexpr uint32_t kObjAll = 0x0;
constexpr uint32_t kObjAxis = 0x3;
constexpr uint32_t kObjButton = 0xC;
constexpr uint32_t kObjPov = 0x10;

// GetDeviceData flags.
constexpr uint32_t kDataPeek = 0x1;

// The version the engine asks for.
constexpr uint32_t kDirectInputVersion = 0x0800;

// Pads: at most this many buttons and point-of-view hats in a state.
constexpr uint32_t kMaxPadButtons = 48;
constexpr uint32_t kMaxPadPovs = 4;
constexpr uint32_t kMaxPadSliders = 2;
constexpr uint32_t kPadAxes = 6;
// A centred point-of-view hat.
constexpr uint32_t kPovCentred = 0xFFFFFFFF;

enum class ObjectKind : uint8_t { XAxis, YAxis, ZAxis, RxAxis, RyAxis, RzAxis, Slider, Pov, Button, Key };
enum class Aspect : uint8_t { Position, Velocity, Acceleration, Force };

// One object of a data format: which object of the device lands at which offset of the state
// record. Instance -1 takes the next object of that kind not yet placed.
struct ObjectFormat {
    ObjectKind kind;
    Aspect aspect;
    uint32_t offset;
    int32_t instance;
};

// A data format: the size of the state record and where each object goes. Every object is
// optional: one the device lacks leaves its field 0 (a hat the device lacks reads centred).
struct DataFormat {
    uint32_t dataSize = 0;
    bool absoluteAxes = true;
    std::span<const ObjectFormat> objects;
};

// A buffered event (20 bytes): the object's offset in the data format (the key code for the
// keyboard), the data byte (bit 7 = pressed), a time stamp in milliseconds and a sequence number.
struct DeviceObjectData {
    uint32_t offset;
    uint32_t data;
    uint32_t timeStamp;
    uint32_t sequence;
    uint32_t appData;
};
static_assert(sizeof(DeviceObjectData) == 20);

struct Capabilities {
    uint32_t flags = 0;
    uint32_t axes = 0;
    uint32_t buttons = 0;
    uint32_t povs = 0;
};

// A device found by enumeration, or a created device's own description.
struct DeviceInstance {
    enum class Origin : uint8_t { Keyboard, Scripted, System };
    Origin origin = Origin::Keyboard;
    int32_t id = 0;  // scripted pad id, or SDL's joystick instance id
    std::string name;
};

struct ObjectInstance {
    ObjectKind kind;
    uint32_t instance;
};

}  // namespace plat::input
