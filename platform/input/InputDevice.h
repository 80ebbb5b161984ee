// A DirectInput 8 device stand-in: the system keyboard or one joypad. It is shaped like a DirectInput
// device (data format, cooperative level, buffer size, acquire, poll, immediate state, buffered
// events) and reports its failures to the caller as such a device does: a device set to the
// foreground is lost when the application loses the focus and cannot be acquired again until it
// has it back; a pad that is unplugged reads as lost.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/input/InputTypes.h"
#include "platform/input/PadSource.h"

namespace plat::input {

class Device {
  public:
    enum class Kind : uint8_t { Keyboard, Joypad };

    static Device* CreateKeyboard();
    static Device* CreateJoypad(const DeviceInstance& instance, std::unique_ptr<PadSource> source);
    // Unacquires and destroys the device.
    void Release();

    int32_t SetDataFormat(const DataFormat& format);
    // The window is not looked at: the foreground is the application's focus.
    int32_t SetCooperativeLevel(void* window, uint32_t flags);
    // The number of events the buffer holds (DIPROP_BUFFERSIZE); 0 turns buffering off.
    int32_t SetBufferSize(uint32_t events);
    int32_t GetCapabilities(Capabilities* caps);
    int32_t GetDeviceInfo(DeviceInstance* info);
    // Calls back for each object of the filter's types (kObjAxis, kObjButton, kObjPov or kObjAll)
    // until the callback returns false.
    int32_t EnumObjects(uint32_t filter, const std::function<bool(const ObjectInstance&)>& callback);
    // DIPROP_RANGE of one axis.
    int32_t GetRange(ObjectKind axis, int32_t* min, int32_t* max);
    int32_t Acquire();
    int32_t Unacquire();
    int32_t Poll();
    // Fills the record of the data format; size must be the format's size.
    int32_t GetDeviceState(uint32_t size, void* data);
    // Takes (or with kDataPeek copies) up to *count buffered events, oldest first; *count becomes the
    // number delivered. Records may be null to discard them. kBufferOverflow when events were lost
    // since the last read (the newest are the ones dropped).
    int32_t GetDeviceData(uint32_t recordSize, DeviceObjectData* records, uint32_t* count, uint32_t flags);

    Kind GetKind() const { return kind_; }

    // From the input hub.
    void OnFocusLost();
    void OnKeyEvent(uint8_t code, bool down, uint32_t timeStamp, uint32_t sequence);

  private:
    Device(Kind kind, DeviceInstance instance, std::unique_ptr<PadSource> source);
    ~Device();
    int32_t NotReadable() const;
    void FillPad(uint8_t* data);

    Kind kind_;
    DeviceInstance instance_;
    std::unique_ptr<PadSource> source_;
    std::vector<ObjectFormat> objects_;
    uint32_t dataSize_ = 0;
    bool hasFormat_ = false;
    uint32_t coop_ = kCoopNonExclusive | kCoopBackground;
    bool acquired_ = false;
    bool lost_ = false;
    uint32_t bufferSize_ = 0;
    std::deque<DeviceObjectData> events_;
    bool overflow_ = false;
};

}  // namespace plat::input
