/*
 * Implements the keyboard and joypad devices. A data format, fixed while the device is unacquired,
 * says where each key, button, axis, slider and hat lands in the caller's state buffer.
 * GetDeviceState fills that buffer from the hub's keyboard table or from the pad source's reading.
 * Acquire needs a format, and for foreground devices it also needs focus. Losing focus or
 * unplugging a pad drops the acquisition and marks the device lost, so reads then fail with
 * kErrInputLost rather than kErrNotAcquired. Keyboards also keep a bounded buffer of key events
 * that the hub fills and GetDeviceData drains.
 */
#include "platform/input/InputDevice.h"

#include <cstring>

#include "platform/input/Input.h"

namespace plat::input {
namespace {

// Relies on the six axis kinds coming first among the enumerators, since their values also index
// hasAxis and the reading's axis array.
bool IsAxis(ObjectKind k) { return k <= ObjectKind::RzAxis; }

void Put32(uint8_t* data, uint32_t offset, uint32_t value) { std::memcpy(data + offset, &value, 4); }

}  // namespace

Device* Device::CreateKeyboard() {
    DeviceInstance info{DeviceInstance::Origin::Keyboard, 0, "Keyboard"};
    return new Device(Kind::Keyboard, info, nullptr);
}

Device* Device::CreateJoypad(const DeviceInstance& instance, std::unique_ptr<PadSource> source) {
    if (!source) return nullptr;
    return new Device(Kind::Joypad, instance, std::move(source));
}

Device::Device(Kind kind, DeviceInstance instance, std::unique_ptr<PadSource> source)
    : kind_(kind), instance_(std::move(instance)), source_(std::move(source)) {
    // Registration lets the hub start its key watch as soon as a keyboard exists; the destructor
    // unregisters again.
    detail::RegisterDevice(this);
}

Device::~Device() { detail::UnregisterDevice(this); }

void Device::Release() {
    Unacquire();
    // Unacquire empties the event buffer before the destructor unregisters the device.
    delete this;
}

int32_t Device::SetDataFormat(const DataFormat& format) {
    if (acquired_) return kErrAcquired;
    // Pad formats must be made of whole 4-byte units.
    if (format.dataSize == 0 || (kind_ == Kind::Joypad && format.dataSize % 4 != 0)) return kErrInvalidParam;
    for (const ObjectFormat& o : format.objects) {
        // Keys and buttons are one byte; axes and hats four.
        uint32_t width = (o.kind == ObjectKind::Key || o.kind == ObjectKind::Button) ? 1 : 4;
        // Written so that it cannot wrap. For example, offset 10 with dataSize 12 and width 4
        // fails, because 12 - 10 = 2 < 4, whereas offset + width could overflow for a huge offset.
        if (o.offset > format.dataSize || format.dataSize - o.offset < width) return kErrInvalidParam;
        if (width == 4 && o.offset % 4 != 0) return kErrInvalidParam;
    }
    objects_.assign(format.objects.begin(), format.objects.end());
    dataSize_ = format.dataSize;
    hasFormat_ = true;
    return kOk;
}

int32_t Device::SetCooperativeLevel(void*, uint32_t flags) {
    bool exclusive = flags & kCoopExclusive, nonExclusive = flags & kCoopNonExclusive;
    bool foreground = flags & kCoopForeground, background = flags & kCoopBackground;
    // Exactly one of exclusive or non-exclusive and exactly one of foreground or background must
    // be set; both or neither is refused. The window argument is not used.
    if (exclusive == nonExclusive || foreground == background) return kErrInvalidParam;
    coop_ = flags;
    return kOk;
}

int32_t Device::SetBufferSize(uint32_t events) {
    if (acquired_) return kErrAcquired;
    // Resizing throws away any buffered events together with the overflow flag.
    bufferSize_ = events;
    events_.clear();
    overflow_ = false;
    return kOk;
}

int32_t Device::GetCapabilities(Capabilities* caps) {
    if (!caps) return kErrInvalidParam;
    *caps = Capabilities();
    caps->flags = kCapsAttached;
    if (kind_ == Kind::Keyboard) {
        caps->buttons = 256;
        return kOk;
    }
    const PadLayout& l = source_->Layout();
    // A detached pad loses the attached flag but still reports its layout.
    if (!source_->Attached()) caps->flags = 0;
    if (l.polled) caps->flags |= kCapsPolledDevice;
    if (l.forceFeedback) caps->flags |= kCapsForceFeedback;
    for (bool a : l.hasAxis) caps->axes += a ? 1 : 0;
    // Sliders count as axes, which matches EnumObjects listing them under the axis filter.
    caps->axes += l.sliders;
    caps->buttons = l.buttons;
    caps->povs = l.povs;
    return kOk;
}

int32_t Device::GetDeviceInfo(DeviceInstance* info) {
    if (!info) return kErrInvalidParam;
    *info = instance_;
    if (source_) info->name = source_->Name();
    return kOk;
}

int32_t Device::EnumObjects(uint32_t filter, const std::function<bool(const ObjectInstance&)>& callback) {
    std::vector<ObjectInstance> list;
    // A filter equal to kObjAll lists every kind; any other filter lists only the kinds whose bits
    // it carries.
    bool axes = filter == kObjAll || (filter & kObjAxis);
    bool buttons = filter == kObjAll || (filter & kObjButton);
    bool povs = filter == kObjAll || (filter & kObjPov);
    if (kind_ == Kind::Keyboard) {
        if (buttons)
            for (uint32_t k = 1; k < 256; ++k) list.push_back({ObjectKind::Key, k});
    } else {
        const PadLayout& l = source_->Layout();
        if (axes) {
            for (uint32_t a = 0; a < kPadAxes; ++a)
                if (l.hasAxis[a]) list.push_back({static_cast<ObjectKind>(a), 0});
            for (uint32_t s = 0; s < l.sliders; ++s) list.push_back({ObjectKind::Slider, s});
        }
        if (buttons)
            for (uint32_t b = 0; b < l.buttons; ++b) list.push_back({ObjectKind::Button, b});
        if (povs)
            for (uint32_t p = 0; p < l.povs; ++p) list.push_back({ObjectKind::Pov, p});
    }
    for (const ObjectInstance& o : list)
        if (!callback(o)) break;
    return kOk;
}

int32_t Device::GetRange(ObjectKind axis, int32_t* min, int32_t* max) {
    if (!min || !max) return kErrInvalidParam;
    if (kind_ != Kind::Joypad || !IsAxis(axis)) return kErrUnsupported;
    const PadLayout& l = source_->Layout();
    size_t a = static_cast<size_t>(axis);
    if (!l.hasAxis[a]) return kErrObjectNotFound;
    *min = l.axisMin[a];
    *max = l.axisMax[a];
    return kOk;
}

int32_t Device::Acquire() {
    if (!hasFormat_) return kErrInvalidParam;
    // These checks come before the already-acquired test, so a second Acquire reports lost focus
    // or unplugging rather than kNoEffect.
    if ((coop_ & kCoopForeground) && !HasFocus()) return kErrOtherAppHasPrio;
    if (source_ && !source_->Attached()) return kErrUnplugged;
    if (acquired_) return kNoEffect;
    acquired_ = true;
    // A successful Acquire is the only thing that clears lost_.
    lost_ = false;
    events_.clear();
    overflow_ = false;
    return kOk;
}

int32_t Device::Unacquire() {
    if (!acquired_) return kNoEffect;
    acquired_ = false;
    events_.clear();
    return kOk;
}

// Separates an involuntary loss (focus or unplugging) from a device that was never acquired or
// that the caller unacquired.
int32_t Device::NotReadable() const { return lost_ ? kErrInputLost : kErrNotAcquired; }

int32_t Device::Poll() {
    if (!acquired_) return NotReadable();
    if (kind_ == Kind::Keyboard) return kNoEffect;
    source_->Update();
    return kOk;
}

int32_t Device::GetDeviceState(uint32_t size, void* data) {
    if (!data || !hasFormat_ || size != dataSize_) return kErrInvalidParam;
    // Unplugging is noticed at read time: the acquisition is dropped and the device is marked
    // lost, so this read and later ones return kErrInputLost until the device is acquired again.
    if (source_ && acquired_ && !source_->Attached()) {
        acquired_ = false;
        lost_ = true;
    }
    if (!acquired_) return NotReadable();
    uint8_t* out = static_cast<uint8_t*>(data);
    // Format entries the device cannot fill stay zero.
    std::memset(out, 0, size);
    if (kind_ == Kind::Keyboard) {
        uint8_t keys[256];
        detail::ReadKeyboard(keys);
        for (const ObjectFormat& o : objects_)
            if (o.kind == ObjectKind::Key && o.instance >= 0 && o.instance < 256)
                out[o.offset] = keys[o.instance] ? 0x80 : 0;
        return kOk;
    }
    FillPad(out);
    return kOk;
}

void Device::FillPad(uint8_t* data) {
    const PadLayout& l = source_->Layout();
    PadReading r;
    source_->Read(&r);
    // "Any instance" entries take the device's objects of their kind in order.
    uint32_t nextSlider[4] = {}, nextPov = 0, nextButton = 0;
    for (const ObjectFormat& o : objects_) {
        switch (o.kind) {
            case ObjectKind::XAxis:
            case ObjectKind::YAxis:
            case ObjectKind::ZAxis:
            case ObjectKind::RxAxis:
            case ObjectKind::RyAxis:
            case ObjectKind::RzAxis: {
                size_t a = static_cast<size_t>(o.kind);
                // Our pads report positions only.
                if (l.hasAxis[a] && o.aspect == Aspect::Position)
                    Put32(data, o.offset, static_cast<uint32_t>(r.axis[a]));
                break;
            }
            case ObjectKind::Slider: {
                uint32_t& next = nextSlider[static_cast<size_t>(o.aspect)];
                uint32_t s = o.instance >= 0 ? static_cast<uint32_t>(o.instance) : next++;
                if (s < l.sliders && o.aspect == Aspect::Position)
                    Put32(data, o.offset, static_cast<uint32_t>(r.slider[s]));
                break;
            }
            case ObjectKind::Pov: {
                uint32_t p = o.instance >= 0 ? static_cast<uint32_t>(o.instance) : nextPov++;
                // A hat the pad lacks reads centred rather than 0, which would mean "held up".
                Put32(data, o.offset, p < l.povs && p < kMaxPadPovs ? r.pov[p] : kPovCentred);
                break;
            }
            case ObjectKind::Button: {
                uint32_t b = o.instance >= 0 ? static_cast<uint32_t>(o.instance) : nextButton++;
                if (b < l.buttons && b < kMaxPadButtons) data[o.offset] = r.button[b] ? 0x80 : 0;
                break;
            }
            case ObjectKind::Key:
                break;
        }
    }
}

int32_t Device::GetDeviceData(uint32_t recordSize, DeviceObjectData* records, uint32_t* count,
                              uint32_t flags) {
    // The record size must equal this build's record exactly.
    if (!count || recordSize != sizeof(DeviceObjectData)) return kErrInvalidParam;
    if (!acquired_) return NotReadable();
    if (bufferSize_ == 0) return kErrNotBuffered;
    // At most *count records are returned. For example, *count 8 with 3 buffered gives 3. With
    // records null nothing is copied, but the count is still reported and, without kDataPeek, the
    // events are still consumed.
    uint32_t n = std::min<uint32_t>(*count, static_cast<uint32_t>(events_.size()));
    for (uint32_t i = 0; i < n; ++i)
        if (records) records[i] = events_[i];
    if (!(flags & kDataPeek)) events_.erase(events_.begin(), events_.begin() + n);
    *count = n;
    bool overflowed = overflow_;
    if (!(flags & kDataPeek)) overflow_ = false;
    // Overflow is reported once, on the first non-peek read after it happened, together with
    // whatever records that read returned.
    return overflowed ? kBufferOverflow : kOk;
}

void Device::OnFocusLost() {
    // Background devices keep their acquisition across a focus loss.
    if (!(coop_ & kCoopForeground) || !acquired_) return;
    acquired_ = false;
    lost_ = true;
    events_.clear();
}

void Device::OnKeyEvent(uint8_t code, bool down, uint32_t timeStamp, uint32_t sequence) {
    if (kind_ != Kind::Keyboard || !acquired_ || bufferSize_ == 0) return;
    // Once the buffer is full, newer events are discarded, the older ones are kept, and the
    // overflow flag is set.
    if (events_.size() >= bufferSize_) {
        overflow_ = true;
        return;
    }
    events_.push_back({code, down ? 0x80u : 0u, timeStamp, sequence, 0});
}

}  // namespace plat::input
