/*
 * Tests the DirectInput-style device layer, driven by scripted keys, scripted pads and pushed SDL
 * events. A device needs a data format before it can be acquired, reads only while acquired, and a
 * foreground device is lost with the focus and stays lost until it is acquired again. Buffered
 * keyboard data arrives oldest first, and an overflow drops the newest events. A pad fills each
 * object of its format, with zeros or a centred hat for what it lacks. The fixture resets pads,
 * focus and the key script around every test. Two plain tests check SDL controller button
 * numbering and hat-to-POV conversion.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/input/DirectInput.h"
#include "platform/input/Input.h"
#include "platform/input/InputDevice.h"
#include "platform/input/KeyCodes.h"
#include "platform/input/PadSource.h"
#include "platform/win/SdlOnDemand.h"

namespace plat::input {
namespace {

// Each of the 256 key codes gets a one-byte object at the offset equal to its code. A key's byte
// in the state record is therefore indexed by its code, and buffered events report the code as
// their offset.
std::vector<ObjectFormat> KeyboardFormat() {
    std::vector<ObjectFormat> f;
    for (uint32_t k = 0; k < 256; ++k)
        f.push_back({ObjectKind::Key, Aspect::Position, k, static_cast<int32_t>(k)});
    return f;
}

class InputDeviceTest : public ::testing::Test {
  protected:
    // System pads are switched off and scripted ones removed, so only pads a test attaches are
    // seen. Focus is restored so foreground devices can be acquired, and the key script is cleared
    // so no key stays held from an earlier test.
    void SetUp() override {
        SetSystemPadsEnabled(false);
        RemoveAllScriptedPads();
        OnFocusGained();
        ClearScript();
        ASSERT_EQ(DirectInput::Create(kDirectInputVersion, &di_), kOk);
    }
    // Devices are released before the DirectInput object that made them. Focus is restored
    // afterwards, so a test that ends with the focus lost does not affect the next one.
    void TearDown() override {
        for (Device* d : devices_) d->Release();
        di_->Release();
        ClearScript();
        OnFocusGained();
    }
    // Failures here are reported with EXPECT, because an ASSERT cannot be used in a function that
    // returns a value. The device is still returned after a failure.
    Device* Keyboard(uint32_t coop, uint32_t buffer) {
        Device* d = nullptr;
        EXPECT_EQ(di_->CreateKeyboard(&d), kOk);
        devices_.push_back(d);
        EXPECT_EQ(d->SetDataFormat({256, false, keyboardFormat_}), kOk);
        EXPECT_EQ(d->SetCooperativeLevel(nullptr, coop), kOk);
        EXPECT_EQ(d->SetBufferSize(buffer), kOk);
        return d;
    }
    // Only a device that was actually created is recorded, so TearDown never calls Release on
    // null.
    Device* Pad(int32_t id) {
        Device* d = nullptr;
        EXPECT_EQ(di_->CreateDevice({DeviceInstance::Origin::Scripted, id, ""}, &d), kOk);
        if (d) devices_.push_back(d);
        return d;
    }
    // Reads up to 64 buffered records in one call; n goes in as the capacity and comes back as the
    // count. On a failing result the returned vector is empty and the caller checks *result.
    std::vector<DeviceObjectData> Drain(Device* d, int32_t* result) {
        DeviceObjectData buf[64];
        uint32_t n = 64;
        *result = d->GetDeviceData(sizeof(DeviceObjectData), buf, &n, 0);
        return std::vector<DeviceObjectData>(buf, buf + (Failed(*result) ? 0 : n));
    }

    DirectInput* di_ = nullptr;
    std::vector<Device*> devices_;
    std::vector<ObjectFormat> keyboardFormat_ = KeyboardFormat();
};

TEST_F(InputDeviceTest, ADeviceReadsOnlyWhenAcquiredWithItsOwnFormatSize) {
    Device* d = nullptr;
    ASSERT_EQ(di_->CreateKeyboard(&d), kOk);
    devices_.push_back(d);
    uint8_t keys[256];
    EXPECT_EQ(d->Acquire(), kErrInvalidParam);  // no data format yet
    ASSERT_EQ(d->SetDataFormat({256, false, keyboardFormat_}), kOk);
    // Having a format is not enough: reading needs an acquired device.
    EXPECT_EQ(d->GetDeviceState(256, keys), kErrNotAcquired);
    ASSERT_EQ(d->Acquire(), kOk);
    // A second Acquire on an acquired device succeeds with kNoEffect rather than failing.
    EXPECT_EQ(d->Acquire(), kNoEffect);
    EXPECT_EQ(d->SetDataFormat({256, false, keyboardFormat_}), kErrAcquired);
    // The size passed must equal the format's record size, here 256; 255 is refused.
    EXPECT_EQ(d->GetDeviceState(255, keys), kErrInvalidParam);
    SetScriptedKey(kKeyC, true);
    ASSERT_EQ(d->GetDeviceState(256, keys), kOk);
    EXPECT_EQ(keys[kKeyC], 0x80);
    EXPECT_EQ(keys[kKeyX], 0);
    // An object placed past the end of the record is refused.
    d->Unacquire();
    ObjectFormat outside[] = {{ObjectKind::Key, Aspect::Position, 256, 1}};
    // Offset 256 starts right after the last byte of a 256-byte record, so the object would lie
    // outside it.
    EXPECT_EQ(d->SetDataFormat({256, false, outside}), kErrInvalidParam);
}

TEST_F(InputDeviceTest, ForegroundDevicesAreLostWithTheFocusAndComeBackOnlyWithIt) {
    Device* fg = Keyboard(kCoopNonExclusive | kCoopForeground, 8);
    Device* bg = Keyboard(kCoopNonExclusive | kCoopBackground, 8);
    ASSERT_EQ(fg->Acquire(), kOk);
    ASSERT_EQ(bg->Acquire(), kOk);
    SetScriptedKey(kKeyZ, true);
    // Only the foreground device is lost; the background one goes on reading, including Z held
    // before the loss.
    OnFocusLost();
    uint8_t keys[256];
    EXPECT_EQ(fg->GetDeviceState(256, keys), kErrInputLost);
    // Acquire is refused for as long as the focus is away.
    EXPECT_EQ(fg->Acquire(), kErrOtherAppHasPrio);
    int32_t r;
    Drain(fg, &r);
    EXPECT_EQ(r, kErrInputLost);
    EXPECT_EQ(bg->GetDeviceState(256, keys), kOk);
    EXPECT_EQ(keys[kKeyZ], 0x80);
    // Events while the focus is away are not delivered to the lost device.
    SetScriptedKey(kKeyX, true);
    OnFocusGained();
    // Regaining the focus does not reacquire the device by itself; it stays lost until Acquire is
    // called.
    EXPECT_EQ(fg->GetDeviceState(256, keys), kErrInputLost);
    ASSERT_EQ(fg->Acquire(), kOk);
    EXPECT_EQ(fg->GetDeviceState(256, keys), kOk);
    // After reacquiring, the state shows the keys held now, X included, even though no buffered
    // event was delivered for it.
    EXPECT_EQ(keys[kKeyX], 0x80);
    EXPECT_TRUE(Drain(fg, &r).empty());
    EXPECT_EQ(r, kOk);
}

TEST_F(InputDeviceTest, SdlKeyEventsFillTheBufferOldestFirstAndOverflowDropsTheNewest) {
    if (!NURIHA_SDL(SDL_WasInit)(SDL_INIT_EVENTS)) GTEST_SKIP() << "SDL events unavailable";
    // The buffer holds four records, so the fifth event that produces data is the one dropped.
    Device* kb = Keyboard(kCoopNonExclusive | kCoopForeground, 4);
    ASSERT_EQ(kb->Acquire(), kOk);
    // The event is zeroed first so every field the lambda does not set reads 0.
    auto push = [](Uint32 type, SDL_Scancode sc, Uint8 repeat) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = type;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        NURIHA_SDL(SDL_PushEvent)(&e);
    };
    push(SDL_KEYDOWN, SDL_SCANCODE_Z, 0);
    push(SDL_KEYDOWN, SDL_SCANCODE_Z, 1);  // auto-repeat is no event
    push(SDL_KEYUP, SDL_SCANCODE_Z, 0);
    push(SDL_KEYDOWN, SDL_SCANCODE_F24, 0);  // no code: no event
    push(SDL_KEYDOWN, SDL_SCANCODE_LEFT, 0);
    push(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 0);
    push(SDL_KEYDOWN, SDL_SCANCODE_X, 0);  // the fifth: dropped
    int32_t r;
    std::vector<DeviceObjectData> got = Drain(kb, &r);
    // The overflow is reported on the same read that returns the four buffered records.
    EXPECT_EQ(r, kBufferOverflow);
    ASSERT_EQ(got.size(), 4u);
    // Offsets are key codes (Z 44, LEFT 203, SPACE 57), and data is 0x80 for a press and 0 for a
    // release.
    const std::pair<uint32_t, uint32_t> want[] = {{44, 0x80}, {44, 0}, {203, 0x80}, {57, 0x80}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i].offset, want[i].first) << i;
        EXPECT_EQ(got[i].data, want[i].second) << i;
        if (i) {
            EXPECT_GT(got[i].sequence, got[i - 1].sequence);
        }
    }
    // Once drained, the buffer reads empty and the overflow is no longer reported.
    EXPECT_TRUE(Drain(kb, &r).empty());
    EXPECT_EQ(r, kOk);
    // Flushing the queue keeps leftover events from reaching later tests.
    NURIHA_SDL(SDL_FlushEvents)(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(InputDeviceTest, SdlFocusEventsLoseAndRestoreTheForeground) {
    if (!NURIHA_SDL(SDL_WasInit)(SDL_INIT_EVENTS)) GTEST_SKIP() << "SDL events unavailable";
    Device* kb = Keyboard(kCoopNonExclusive | kCoopForeground, 4);
    ASSERT_EQ(kb->Acquire(), kOk);
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    NURIHA_SDL(SDL_PushEvent)(&e);
    // HasFocus is checked straight after the push, with no event pumping, so the focus change must
    // take effect when the event is pushed.
    EXPECT_FALSE(HasFocus());
    EXPECT_EQ(kb->Acquire(), kErrOtherAppHasPrio);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    NURIHA_SDL(SDL_PushEvent)(&e);
    EXPECT_TRUE(HasFocus());
    EXPECT_EQ(kb->Acquire(), kOk);
    NURIHA_SDL(SDL_FlushEvents)(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(InputDeviceTest, APadFillsItsFormatAndAHatItLacksReadsCentred) {
    PadLayout layout;
    for (int a = 0; a < 5; ++a) {  // no Rz
        layout.hasAxis[a] = true;
        layout.axisMin[a] = -100;
        layout.axisMax[a] = 100;
    }
    layout.povs = 1;
    layout.buttons = 3;
    int32_t id = AttachScriptedPad(layout, "three buttons");
    PadReading reading;
    // All six axes are given values, including Rz at 60. Rz must still read 0, because the layout
    // has no Rz.
    for (int a = 0; a < 6; ++a) reading.axis[a] = 10 * (a + 1);
    reading.pov[0] = 27000;
    reading.button[1] = 1;
    reading.button[5] = 1;  // beyond the pad's buttons
    SetScriptedPadState(id, reading);
    Device* pad = Pad(id);
    ASSERT_NE(pad, nullptr);
    // The record layout matches the format built below: axes at 0 to 23, X velocity at 24, POVs at
    // 28 and 32, and buttons at 36 to 43.
    struct Record {
        int32_t axis[6];
        int32_t velocityX;
        uint32_t pov[2];
        uint8_t buttons[8];
    } rec;
    std::vector<ObjectFormat> f;
    // The values 0 to 5 are cast to ObjectKind, taking the first six enumerators as the six axes
    // in record order.
    for (uint32_t a = 0; a < 6; ++a) f.push_back({static_cast<ObjectKind>(a), Aspect::Position, 4 * a, -1});
    f.push_back({ObjectKind::XAxis, Aspect::Velocity, 24, -1});
    f.push_back({ObjectKind::Pov, Aspect::Position, 28, -1});
    f.push_back({ObjectKind::Pov, Aspect::Position, 32, -1});
    for (uint32_t b = 0; b < 8; ++b) f.push_back({ObjectKind::Button, Aspect::Position, 36 + b, -1});
    ASSERT_EQ(pad->SetDataFormat({sizeof rec, true, f}), kOk);
    ASSERT_EQ(pad->SetCooperativeLevel(nullptr, kCoopExclusive | kCoopForeground), kOk);
    Capabilities caps;
    ASSERT_EQ(pad->GetCapabilities(&caps), kOk);
    // The capabilities come from the layout: five axes and three buttons.
    EXPECT_EQ(caps.axes, 5u);
    EXPECT_EQ(caps.buttons, 3u);
    int32_t min = 0, max = 0;
    EXPECT_EQ(pad->GetRange(ObjectKind::YAxis, &min, &max), kOk);
    EXPECT_EQ(min, -100);
    EXPECT_EQ(max, 100);
    // Asking for the range of an axis the pad lacks fails.
    EXPECT_TRUE(Failed(pad->GetRange(ObjectKind::RzAxis, &min, &max)));
    ASSERT_EQ(pad->Acquire(), kOk);
    ASSERT_EQ(pad->Poll(), kOk);
    // Filling the record with 0x55 first means each check below also proves the read wrote that
    // field, including those for objects the pad lacks.
    std::memset(&rec, 0x55, sizeof rec);
    ASSERT_EQ(pad->GetDeviceState(sizeof rec, &rec), kOk);
    EXPECT_EQ(rec.axis[0], 10);
    EXPECT_EQ(rec.axis[4], 50);
    EXPECT_EQ(rec.axis[5], 0);    // the pad has no Rz
    EXPECT_EQ(rec.velocityX, 0);  // positions only
    EXPECT_EQ(rec.pov[0], 27000u);
    // The second hat does not exist on the pad, so it reads as centred.
    EXPECT_EQ(rec.pov[1], kPovCentred);
    const uint8_t wantButtons[8] = {0, 0x80, 0, 0, 0, 0, 0, 0};
    // Button 1 reads 0x80, while button 5 lies beyond the pad's three buttons and reads 0.
    EXPECT_EQ(std::memcmp(rec.buttons, wantButtons, 8), 0);
}

TEST_F(InputDeviceTest, AnUnpluggedPadReadsLostUntilItIsBack) {
    int32_t id = AttachScriptedPad(StandardScriptedLayout(), "pad");
    Device* pad = Pad(id);
    ASSERT_NE(pad, nullptr);
    ObjectFormat f[] = {{ObjectKind::XAxis, Aspect::Position, 0, -1}};
    ASSERT_EQ(pad->SetDataFormat({4, true, f}), kOk);
    ASSERT_EQ(pad->SetCooperativeLevel(nullptr, kCoopExclusive | kCoopForeground), kOk);
    ASSERT_EQ(pad->Acquire(), kOk);
    int32_t x;
    EXPECT_EQ(pad->GetDeviceState(4, &x), kOk);
    SetScriptedPadAttached(id, false);
    EXPECT_EQ(pad->GetDeviceState(4, &x), kErrInputLost);
    // While detached, Acquire reports the pad as unplugged and no longer as merely lost.
    EXPECT_EQ(pad->Acquire(), kErrUnplugged);
    EXPECT_TRUE(ListPads().empty());
    SetScriptedPadAttached(id, true);
    // After reattaching, the same device object can be acquired and read again without being
    // created anew.
    EXPECT_EQ(pad->Acquire(), kOk);
    EXPECT_EQ(pad->GetDeviceState(4, &x), kOk);
}

TEST(PadNumbering, ControllerButtonsFallWhereTheDefaultBindingsExpectThem) {
    EXPECT_EQ(ControllerButtonNumber(SDL_CONTROLLER_BUTTON_A), 0);
    EXPECT_EQ(ControllerButtonNumber(SDL_CONTROLLER_BUTTON_B), 1);
    EXPECT_EQ(ControllerButtonNumber(SDL_CONTROLLER_BUTTON_X), 2);
    EXPECT_EQ(ControllerButtonNumber(SDL_CONTROLLER_BUTTON_Y), 3);
    EXPECT_EQ(ControllerButtonNumber(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), 6);
    EXPECT_EQ(ControllerButtonNumber(SDL_CONTROLLER_BUTTON_START), 9);
    // The D-pad up button gets no button number.
    EXPECT_EQ(ControllerButtonNumber(SDL_CONTROLLER_BUTTON_DPAD_UP), -1);
    // No controller button is given number 16.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) EXPECT_NE(ControllerButtonNumber(b), 16) << b;
}

TEST(PadNumbering, HatBitsBecomeDegreesTimesHundred) {
    const std::pair<uint8_t, uint32_t> cases[] = {
        {SDL_HAT_CENTERED, kPovCentred},
        {SDL_HAT_UP, 0},
        {SDL_HAT_RIGHTUP, 4500},
        {SDL_HAT_RIGHT, 9000},
        {SDL_HAT_RIGHTDOWN, 13500},
        {SDL_HAT_DOWN, 18000},
        {SDL_HAT_LEFTDOWN, 22500},
        {SDL_HAT_LEFT, 27000},
        {SDL_HAT_LEFTUP, 31500},
        {SDL_HAT_UP | SDL_HAT_DOWN, kPovCentred},
        {SDL_HAT_UP | SDL_HAT_DOWN | SDL_HAT_LEFT, 27000},
    };
    for (auto [bits, pov] : cases) EXPECT_EQ(PovFromHatBits(bits), pov) << int(bits);
}

}  // namespace
}  // namespace plat::input
