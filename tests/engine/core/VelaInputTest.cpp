/*
 * Checks VelaInput against scripted input from plat::input. Pads are attached with a layout and
 * given a PadReading, and keys are set by code. VelaInput::Refresh turns these into the engine's
 * per-frame pad records, key table, key buffer, wheel, double clicks and virtual pad bits. Each
 * test calls Initialize before anything is read and Refresh before each read, and the fixture
 * turns system pads off so only scripted pads count. The last test runs the whole frame loop with
 * keys taken from a script file named by NURIHA_INPUT.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/Vela.h"
#include "engine/runtime/VelaRun.h"
#include "engine/core/VelaInput.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCodes.h"
#include "platform/input/PadSource.h"
#include "platform/win/Clock.h"
#include "platform/win/Window.h"
#include "tests/support/TempDir.h"

namespace {

using plat::input::PadLayout;
using plat::input::PadReading;

class VelaInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // System pads are turned off before the scripted ones are removed, so no pad on the
        // machine can appear. Focus is given and the key script cleared, so each test starts
        // acquired with nothing held.
        plat::input::SetSystemPadsEnabled(false);
        plat::input::RemoveAllScriptedPads();
        plat::input::OnFocusGained();
        plat::input::ClearScript();
    }
    void TearDown() override {
        // Uninitialize comes first, so the engine lets go before the scripted pads it read are
        // removed.
        VelaInput::Uninitialize();
        plat::input::ClearScript();
        plat::input::RemoveAllScriptedPads();
        plat::input::OnFocusGained();
    }
    VelaInput::JoystickState Pad(uint32_t n) {
        VelaInput::JoystickState s;
        // The 0x55 fill makes a field that GetJoystickData leaves unwritten show as non-zero
        // instead of passing by chance.
        std::memset(&s, 0x55, sizeof s);
        EXPECT_TRUE(VelaInput::GetJoystickData(n, &s));
        return s;
    }
};

TEST_F(VelaInputTest, WithoutPadsEveryPadReadsFalseAndZero) {
    ASSERT_TRUE(VelaInput::Initialize());
    VelaInput::Refresh();
    EXPECT_EQ(VelaInput::GetPadCount(), 0u);
    VelaInput::JoystickState zero, s;
    std::memset(&zero, 0, sizeof zero);
    // In-range and out-of-range pad numbers alike, up to the largest uint32_t, must fail and still
    // zero the whole record.
    for (uint32_t pad : {0u, 15u, 16u, 0xFFFFFFFFu}) {
        std::memset(&s, 0x55, sizeof s);
        EXPECT_FALSE(VelaInput::GetJoystickData(pad, &s)) << pad;
        EXPECT_EQ(std::memcmp(&s, &zero, sizeof s), 0) << pad;
    }
}

TEST_F(VelaInputTest, AxesAreNormalisedWithADeadZoneAndIn64Bits) {
    struct Case {
        int32_t min, max, raw, want;
    };
    // The two ends of one range are not mirror images: -32768 reads -65537 while 32767 reads
    // 65535. The dead zone cases straddle its edge on both signs, and a range whose min equals its
    // max reads 0 for any raw value.
    const Case cases[] = {
        {-32768, 32767, 0, 0},
        {-32768, 32767, 1637, 0},  // 3274: inside the dead zone
        {-32768, 32767, -1637, 0},
        {-32768, 32767, 1638, 3276},  // just outside
        {-32768, 32767, -1638, -3276},
        {-32768, 32767, 32767, 65535},  // full deflection
        {-32768, 32767, -32768, -65537},
        {-32768, 32767, 10923, 21846},
        {0, 65535, 65535, 65535},  // centre 32767, half-range 32768
        {0, 65535, 0, -65533},
        {0, 65535, 32767, 0},
        {-1000000000, 1000000000, 1000000000, 65535},  // overflows 32 bits without the wide product
        {-1000000000, 1000000000, -500000000, -32767},
        {INT32_MIN, INT32_MAX, INT32_MAX, 65535},
        {7, 7, 1000, 0},  // no travel: reads 0
    };
    PadLayout layout = plat::input::StandardScriptedLayout();
    for (const Case& c : cases) {
        // Each case gets its own pad whose axes 0 and 5 share the range and raw value, so both x
        // and rz are checked. Pad i holds case i only because pads are numbered in attach order.
        layout.axisMin[0] = layout.axisMin[5] = c.min;
        layout.axisMax[0] = layout.axisMax[5] = c.max;
        int32_t id = plat::input::AttachScriptedPad(layout, "pad");
        PadReading r;
        r.axis[0] = r.axis[5] = c.raw;
        plat::input::SetScriptedPadState(id, r);
    }
    ASSERT_TRUE(VelaInput::Initialize());
    ASSERT_EQ(VelaInput::GetPadCount(), 15u);
    VelaInput::Refresh();
    for (uint32_t i = 0; i < 15; ++i) {
        VelaInput::JoystickState s = Pad(i);
        EXPECT_EQ(s.x, cases[i].want)
            << "range " << cases[i].min << ".." << cases[i].max << " raw " << cases[i].raw;
        EXPECT_EQ(s.rz, cases[i].want);
    }
}

TEST_F(VelaInputTest, HatsReadDegreesOrMinusOneAndButtonsZeroOrOne) {
    PadLayout layout = plat::input::StandardScriptedLayout();
    layout.povs = 3;
    layout.buttons = 48;
    int32_t id = plat::input::AttachScriptedPad(layout, "pad");
    PadReading r;
    // Hat readings are in hundredths of a degree, so 9000 reads 90. A reading of 0xFFFFFFFF and
    // one whose low word is 0xFFFF both read as centred.
    r.pov[0] = 9000;
    r.pov[1] = 0xFFFFFFFF;
    r.pov[2] = 0x0001FFFF;  // centred by its low word
    r.button[0] = 1;
    r.button[47] = 1;
    plat::input::SetScriptedPadState(id, r);
    // A second pad with no hat at all.
    layout.povs = 0;
    plat::input::AttachScriptedPad(layout, "no hat");
    ASSERT_TRUE(VelaInput::Initialize());
    VelaInput::Refresh();
    VelaInput::JoystickState s = Pad(0);
    EXPECT_EQ(s.pov[0], 90);
    EXPECT_EQ(s.pov[1], -1);
    EXPECT_EQ(s.pov[2], -1);
    EXPECT_EQ(s.pov[3], -1);  // the pad has three hats
    for (int b = 0; b < 48; ++b) EXPECT_EQ(s.buttons[b], (b == 0 || b == 47) ? 1 : 0) << b;
    // A pad with no hats still reports -1 for its first hat.
    EXPECT_EQ(Pad(1).pov[0], -1);
}

TEST_F(VelaInputTest, APadThatFailsToReadClearsOnlyItsOwnRecord) {
    PadReading r;
    // Both pads get the same reading: axis 1 at full (y 65535), the hat at 18000 (180 degrees) and
    // button 3 down.
    r.axis[1] = 32767;
    r.pov[0] = 18000;
    r.button[3] = 1;
    int32_t a = plat::input::AttachScriptedPad(plat::input::StandardScriptedLayout(), "a");
    int32_t b = plat::input::AttachScriptedPad(plat::input::StandardScriptedLayout(), "b");
    plat::input::SetScriptedPadState(a, r);
    plat::input::SetScriptedPadState(b, r);
    ASSERT_TRUE(VelaInput::Initialize());
    VelaInput::Refresh();
    // The later pad fails: the earlier one, already read this refresh, keeps its state.
    plat::input::SetScriptedPadAttached(b, false);
    VelaInput::Refresh();
    VelaInput::JoystickState kept = Pad(0), lost = Pad(1);
    // The detached pad's record is zeroed with its hat at -1, while pad 0 keeps the full reading.
    EXPECT_EQ(lost.y, 0);
    EXPECT_EQ(lost.pov[0], -1);
    EXPECT_EQ(lost.buttons[3], 0);
    EXPECT_EQ(kept.y, 65535);
    EXPECT_EQ(kept.pov[0], 180);
    EXPECT_EQ(kept.buttons[3], 1);
    // Plugged back in, it is acquired again by the refresh.
    plat::input::SetScriptedPadAttached(b, true);
    VelaInput::Refresh();
    // The pad is read after a second refresh, as in the focus test, where the first refresh after
    // a return only acquires again.
    VelaInput::Refresh();
    EXPECT_EQ(Pad(1).y, 65535);
}

TEST_F(VelaInputTest, AHeldKeyStaysDownAndItsPressIsBufferedOnce) {
    ASSERT_TRUE(VelaInput::Initialize());
    plat::input::SetScriptedKey(plat::input::kKeyZ, true);
    VelaInput::Refresh();
    // kKeyZ shows as code 44 both in the key table and in the key buffer.
    EXPECT_TRUE(VelaInput::GetKeyData(44));
    uint32_t key = 999;
    EXPECT_TRUE(VelaInput::GetKeyBuffer(&key));
    EXPECT_EQ(key, 44u);
    key = 999;
    // Once the single press is used up, the buffer returns false and leaves key as it was.
    EXPECT_FALSE(VelaInput::GetKeyBuffer(&key));
    EXPECT_EQ(key, 999u);  // used up: unchanged
    // Held for three more frames, the key stays down without adding new buffer entries.
    for (int frame = 0; frame < 3; ++frame) {
        VelaInput::Refresh();
        EXPECT_TRUE(VelaInput::GetKeyData(44));
        EXPECT_FALSE(VelaInput::GetKeyBuffer(&key));
    }
    // Codes outside 0..255 read as up.
    EXPECT_FALSE(VelaInput::GetKeyData(-1));
    EXPECT_FALSE(VelaInput::GetKeyData(256));
}

TEST_F(VelaInputTest, AReleaseReadsFalseWithKeyZeroEvenWithPressesBehindIt) {
    ASSERT_TRUE(VelaInput::Initialize());
    plat::input::SetScriptedKey(plat::input::kKeyX, true);
    VelaInput::Refresh();
    // X is released and C pressed before the same refresh.
    plat::input::SetScriptedKey(plat::input::kKeyX, false);
    plat::input::SetScriptedKey(plat::input::kKeyC, true);
    VelaInput::Refresh();
    uint32_t key = 999;
    // The release comes out first, returning false with key 0. A loop that stops at the first
    // false, like the one in the next test, would miss the press of C (46) behind it. The truly
    // empty buffer also returns false but leaves key unchanged.
    EXPECT_FALSE(VelaInput::GetKeyBuffer(&key));
    EXPECT_EQ(key, 0u);
    EXPECT_TRUE(VelaInput::GetKeyBuffer(&key));
    EXPECT_EQ(key, 46u);
    EXPECT_FALSE(VelaInput::GetKeyBuffer(&key));
    EXPECT_EQ(key, 46u);
}

TEST_F(VelaInputTest, AtMostThirtyTwoEventsAFrameTheEarliestKept) {
    ASSERT_TRUE(VelaInput::Initialize());
    // Forty keys, codes 2 to 41, go down in a single frame.
    for (int k = 2; k < 2 + 40; ++k) plat::input::SetScriptedKey(static_cast<uint8_t>(k), true);
    VelaInput::Refresh();
    uint32_t key = 0;
    int presses = 0;
    while (VelaInput::GetKeyBuffer(&key)) EXPECT_EQ(key, static_cast<uint32_t>(2 + presses++));
    EXPECT_EQ(presses, 32);
    for (int k = 2; k < 2 + 40; ++k) EXPECT_TRUE(VelaInput::GetKeyData(k));
}

TEST_F(VelaInputTest, LosingTheFocusReleasesKeysAndClearsPadsUntilItReturns) {
    PadReading r;
    r.axis[0] = -32768;
    r.pov[0] = 0;
    r.button[1] = 1;
    int32_t id = plat::input::AttachScriptedPad(plat::input::StandardScriptedLayout(), "pad");
    plat::input::SetScriptedPadState(id, r);
    ASSERT_TRUE(VelaInput::Initialize());
    plat::input::SetScriptedKey(plat::input::kKeyLeft, true);
    VelaInput::Refresh();
    ASSERT_TRUE(VelaInput::GetKeyData(203));
    ASSERT_EQ(Pad(0).buttons[1], 1);

    plat::input::OnFocusLost();
    // For as long as focus is gone, the key reads up, the pad reads zero with a centred hat and no
    // buffer events appear, though the scripted key and pad are still held.
    for (int frame = 0; frame < 2; ++frame) {
        VelaInput::Refresh();
        EXPECT_FALSE(VelaInput::GetKeyData(203));
        VelaInput::JoystickState s = Pad(0);
        EXPECT_EQ(s.x, 0);
        EXPECT_EQ(s.pov[0], -1);
        EXPECT_EQ(s.buttons[1], 0);
        uint32_t key;
        EXPECT_FALSE(VelaInput::GetKeyBuffer(&key));
    }
    plat::input::OnFocusGained();
    VelaInput::Refresh();  // acquires again
    VelaInput::Refresh();
    // The second refresh reads the still-held key and pad again, with x back at -65537 from raw
    // -32768.
    EXPECT_TRUE(VelaInput::GetKeyData(203));
    EXPECT_EQ(Pad(0).x, -65537);
    EXPECT_EQ(Pad(0).buttons[1], 1);
}

TEST_F(VelaInputTest, WheelAndDoubleClicksCountForOneFrame) {
    ASSERT_TRUE(VelaInput::Initialize());
    // Wheel deltas add up within a frame: 120 - 360 + 120 (the low 16 bits of 0x10078) = -120.
    VelaInput::SetMouseWheel(120);
    VelaInput::SetMouseWheel(-360);
    VelaInput::SetMouseWheel(0x10078);  // only the signed 16-bit delta counts
    VelaInput::SetDoubleClick(2);
    VelaInput::SetDoubleClick(7);
    VelaInput::Refresh();
    EXPECT_EQ(VelaInput::GetMouseWheel(), -120);
    EXPECT_TRUE(VelaInput::GetMouseDoubleClick(2));
    // A button never double-clicked in the frame reads false.
    EXPECT_FALSE(VelaInput::GetMouseDoubleClick(0));
    // The next Refresh, with nothing new set, clears both the wheel and the double clicks.
    VelaInput::Refresh();
    EXPECT_EQ(VelaInput::GetMouseWheel(), 0);
    EXPECT_FALSE(VelaInput::GetMouseDoubleClick(2));
    EXPECT_EQ(VelaInput::GetMouseButton(0), 0);
}

TEST_F(VelaInputTest, VirtualPadsFoldStickHatButtonsAndKeysWithEdgesAndRepeat) {
    int32_t id = plat::input::AttachScriptedPad(plat::input::StandardScriptedLayout(), "pad");
    ASSERT_TRUE(VelaInput::Initialize());
    // Virtual pad 0 reads pad 0. Pad button 2 feeds virtual button 0, Space feeds virtual button 1
    // and Up feeds direction 0. Repeat starts 3 frames after a press and recurs every 2.
    VelaInput::VirtualPadConfig c;
    c.pad = 0;
    c.buttons[0] = 2;
    c.keys[1] = plat::input::kKeySpace;
    c.directionKeys[0] = plat::input::kKeyUp;
    c.repeatDelay = 3;
    c.repeatInterval = 2;
    c.disableMask = 1ull << 5;  // virtual button 1
    VelaInput::SetVirtualPadConfig(0, c);
    VelaInput::SetVirtualPadCount(1);

    PadReading r;
    r.axis[0] = 32767;  // right
    r.pov[0] = 13500;   // down-right
    r.button[2] = 1;    // virtual button 0
    plat::input::SetScriptedPadState(id, r);
    plat::input::SetScriptedKey(plat::input::kKeyUp, true);
    plat::input::SetScriptedKey(plat::input::kKeySpace, true);
    // The stick pushed right, the hat at down-right and the Up key give bits 0, 1 and 3. Virtual
    // button n sits at bit 4 + n, so button 0 is bit 4, and Space's bit 5 is left out by the
    // disable mask.
    const uint64_t want = 1 | 2 | 8 | (1ull << 4);
    uint64_t repeats = 0;
    for (int frame = 1; frame <= 8; ++frame) {
        // Refresh comes before UpdatePadState each frame so the virtual bits are built from this
        // frame's input. pressed is set only on the first frame, and held from the second on.
        VelaInput::Refresh();
        VelaInput::UpdatePadState();
        VelaInput::VirtualPadState s;
        ASSERT_TRUE(VelaInput::GetVirtualPadState(0, &s));
        EXPECT_EQ(s.now, want) << frame;
        EXPECT_EQ(s.pressed, frame == 1 ? want : 0) << frame;
        EXPECT_EQ(s.held, frame == 1 ? 0 : want) << frame;
        if (s.repeat & (1ull << 4)) repeats |= 1ull << frame;
    }
    // Down at 1, then from the fourth frame on every second one.
    EXPECT_EQ(repeats, (1ull << 1) | (1ull << 4) | (1ull << 6) | (1ull << 8));
    // Zeroing the pad and ending the scripted keys releases every input at once, so released
    // carries all of want on that one frame.
    r = PadReading();
    plat::input::SetScriptedPadState(id, r);
    plat::input::EndScriptedKeys();
    VelaInput::Refresh();
    VelaInput::UpdatePadState();
    VelaInput::VirtualPadState s;
    ASSERT_TRUE(VelaInput::GetVirtualPadState(0, &s));
    EXPECT_EQ(s.released, want);
    // SetVirtualPadCount(1) configured one virtual pad, so pad 1 is refused.
    EXPECT_FALSE(VelaInput::GetVirtualPadState(1, &s));
}

// The whole frame loop on an offscreen window: the script named by NURIHA_INPUT is what the engine's
// key table shows, frame by frame.
TEST(VelaInputLoop, TheFrameLoopReadsTheScriptFromTheEnvironment) {
    testsupport::TempDir dir;
    plat::win::VirtualClock clock;
    std::string script = dir.path() + "/input.txt";
    // Each line is a frame number and the key codes down from that frame until the next line.
    // Frame 3 brings 205, frame 5 adds 45 and frame 7 brings none, which over nine frames gives
    // the expected "...RRJJ..".
    std::ofstream(script) << "0\n3 205\n5 205 45\n7\n";
    // SDL is pointed at its offscreen video driver and a runtime directory inside the temporary
    // directory.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    setenv("NURIHA_INPUT", script.c_str(), 1);
    plat::input::SetSystemPadsEnabled(false);
    // The virtual clock is installed before the engine starts and removed after End.
    plat::win::SetClock(&clock);
    plat::win::ResetMessageQueue();
    Vela::ResetDefaults();
    Vela::SetApplicationName("input loop test");
    Vela::SetScreenInfo(800, 600, true);
    Vela::SetFrameRate(60);
    Vela::SetUseOption(Vela::kOptionInput);
    ASSERT_TRUE(Vela::Initialize());
    ASSERT_TRUE(Vela::Start());
    std::string seen;
    for (int frame = 0; frame < 9; ++frame) {
        ASSERT_TRUE(Vela::MessageLoop(false));
        seen += VelaInput::GetKeyData(205) ? (VelaInput::GetKeyData(45) ? 'J' : 'R') : '.';
    }
    EXPECT_EQ(seen, "...RRJJ..");
    // End, unregistering the window class, removing the clock and clearing the script and variable
    // keep later tests from inheriting this run.
    Vela::End();
    plat::win::UnregisterClass(Vela::GetApplicationName());
    plat::win::SetClock(nullptr);
    plat::input::ClearScript();
    unsetenv("NURIHA_INPUT");
}

}  // namespace
