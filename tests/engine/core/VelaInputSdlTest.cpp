// Pads through SDL itself: virtual joysticks stand in for hardware, so the controller mapping, the
// button numbering and SDL_GAMECONTROLLERCONFIG are exercised on the real path.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/VelaInput.h"
#include "platform/input/Input.h"
#include "platform/input/PadSource.h"
#include "platform/win/SdlOnDemand.h"

namespace {

class VelaInputSdlTest : public ::testing::Test {
  protected:
    // Pads are taken only from SDL here: scripted pads are dropped and system pads turned on. The
    // game-controller subsystem starts in SetUp, and the test is skipped rather than failed where
    // SDL cannot start it. started_ records success, so TearDown quits only a subsystem this
    // fixture started.
    void SetUp() override {
        plat::input::RemoveAllScriptedPads();
        plat::input::SetSystemPadsEnabled(true);
        plat::input::OnFocusGained();
        if (NURIHA_SDL(SDL_InitSubSystem)(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << NURIHA_SDL(SDL_GetError)();
        started_ = true;
    }
    void TearDown() override {
        // The engine's input is shut down before the virtual joystick is closed and detached and
        // the subsystem quit. Unsetting SDL_GAMECONTROLLERCONFIG keeps a mapping one test sets
        // from reaching SDL's next start in a later test.
        VelaInput::Uninitialize();
        if (joystick_) NURIHA_SDL(SDL_JoystickClose)(joystick_);
        if (index_ >= 0) NURIHA_SDL(SDL_JoystickDetachVirtual)(index_);
        if (started_) NURIHA_SDL(SDL_QuitSubSystem)(SDL_INIT_GAMECONTROLLER);
        unsetenv("SDL_GAMECONTROLLERCONFIG");
    }
    // Attaches a virtual joystick and holds it open to set its inputs.
    bool Attach(SDL_JoystickType type, const char* name, int axes, int buttons, int hats) {
        SDL_VirtualJoystickDesc d;
        // Fields not set below stay zero, and the version field must carry
        // SDL_VIRTUAL_JOYSTICK_DESC_VERSION for SDL to accept the description.
        std::memset(&d, 0, sizeof d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = static_cast<Uint16>(type);
        d.naxes = static_cast<Uint16>(axes);
        d.nbuttons = static_cast<Uint16>(buttons);
        d.nhats = static_cast<Uint16>(hats);
        d.vendor_id = 0x1234;
        d.product_id = 0x5678;
        d.name = name;
        // A negative index means the attach failed and leaves TearDown nothing to detach. The
        // joystick is kept open because the SDL_JoystickSetVirtual* calls need an open handle.
        index_ = NURIHA_SDL(SDL_JoystickAttachVirtualEx)(&d);
        if (index_ < 0) return false;
        joystick_ = NURIHA_SDL(SDL_JoystickOpen)(index_);
        return joystick_ != nullptr;
    }
    // The pad as the engine reads it after one refresh.
    VelaInput::JoystickState Read() {
        // One Refresh moves what SDL reports into the engine, so each change made through the
        // SDL_JoystickSetVirtual* calls shows only after it.
        VelaInput::Refresh();
        VelaInput::JoystickState s;
        EXPECT_TRUE(VelaInput::GetJoystickData(pad_, &s));
        return s;
    }
    // Our pad number of the virtual joystick (another pad may be attached to the machine).
    bool FindPad(const char* name) {
        // Engine pad i is matched by name against entry i of ListPads, so this relies on both
        // lists keeping the same order; no match leaves pad_ as it was and returns false.
        for (uint32_t i = 0; i < VelaInput::GetPadCount(); ++i) {
            auto list = plat::input::ListPads();
            if (i < list.size() && list[i].name == name) {
                pad_ = i;
                return true;
            }
        }
        return false;
    }

    bool started_ = false;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    uint32_t pad_ = 0;
};

TEST_F(VelaInputSdlTest, AGameControllerGivesFaceShoulderAndStartTheDefaultNumbers) {
    ASSERT_TRUE(Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "virtual controller", SDL_CONTROLLER_AXIS_MAX,
                       SDL_CONTROLLER_BUTTON_MAX, 0));
    ASSERT_TRUE(VelaInput::Initialize());
    ASSERT_TRUE(FindPad("virtual controller"));
    // Engine numbers for SDL's standard buttons. Numbers 4 and 5 are missing because the triggers
    // fill them, as the last part checks.
    const std::pair<SDL_GameControllerButton, int> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, 0},
        {SDL_CONTROLLER_BUTTON_B, 1},
        {SDL_CONTROLLER_BUTTON_X, 2},
        {SDL_CONTROLLER_BUTTON_Y, 3},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 6},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 7},
        {SDL_CONTROLLER_BUTTON_BACK, 8},
        {SDL_CONTROLLER_BUTTON_START, 9},
    };
    for (auto [sdl, ours] : buttons) {
        NURIHA_SDL(SDL_JoystickSetVirtualButton)(joystick_, sdl, 1);
        VelaInput::JoystickState s = Read();
        // Each button is pressed alone and all 48 engine buttons are checked, so a button landing
        // on a wrong or a second number fails. It is released before the next one so presses don't
        // add up.
        for (int b = 0; b < 48; ++b)
            EXPECT_EQ(s.buttons[b], b == ours ? 1 : 0) << "SDL " << sdl << " ours " << b;
        NURIHA_SDL(SDL_JoystickSetVirtualButton)(joystick_, sdl, 0);
    }
    // Everything at once: 16 ("no button" in the key map) is never down.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) NURIHA_SDL(SDL_JoystickSetVirtualButton)(joystick_, b, 1);
    // Left trigger at full deflection, right trigger left at rest, so only engine button 4 should
    // follow.
    NURIHA_SDL(SDL_JoystickSetVirtualAxis)(joystick_, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    VelaInput::JoystickState s = Read();
    EXPECT_EQ(s.buttons[16], 0);
    EXPECT_EQ(s.buttons[4], 1);  // the left trigger
    EXPECT_EQ(s.buttons[5], 0);
    EXPECT_EQ(s.pov[0], -1);  // the directional pad with all four held cancels out
}

TEST_F(VelaInputSdlTest, AGameControllerSticksAndPadReadAsAxesAndHat) {
    ASSERT_TRUE(Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "virtual controller", SDL_CONTROLLER_AXIS_MAX,
                       SDL_CONTROLLER_BUTTON_MAX, 0));
    ASSERT_TRUE(VelaInput::Initialize());
    ASSERT_TRUE(FindPad("virtual controller"));
    // At rest the sticks and triggers read 0 and the hat reads -1.
    VelaInput::JoystickState s = Read();
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);
    EXPECT_EQ(s.z, 0);  // triggers at rest
    EXPECT_EQ(s.pov[0], -1);
    NURIHA_SDL(SDL_JoystickSetVirtualAxis)(joystick_, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    NURIHA_SDL(SDL_JoystickSetVirtualAxis)(joystick_, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    NURIHA_SDL(SDL_JoystickSetVirtualAxis)(joystick_, SDL_CONTROLLER_AXIS_RIGHTX, 1000);  // dead zone
    NURIHA_SDL(SDL_JoystickSetVirtualButton)(joystick_, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    NURIHA_SDL(SDL_JoystickSetVirtualButton)(joystick_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    s = Read();
    // Full deflection scales to the same 65535 and -65537 as the scripted pads in VelaInputTest.
    // The 1000 on the right stick falls inside the dead zone, so rx reads 0, and up held with
    // right reads as the 45-degree hat.
    EXPECT_EQ(s.x, -65537);
    EXPECT_EQ(s.y, 65535);
    EXPECT_EQ(s.rx, 0);
    EXPECT_EQ(s.pov[0], 45);
    EXPECT_EQ(s.pov[1], -1);
}

TEST_F(VelaInputSdlTest, APlainJoystickKeepsItsNumberingButSkipsSixteen) {
    // A joystick without a controller mapping: three axes, twenty buttons and one hat, read by
    // SDL's raw numbering.
    ASSERT_TRUE(Attach(SDL_JOYSTICK_TYPE_UNKNOWN, "virtual stick", 3, 20, 1));
    ASSERT_TRUE(VelaInput::Initialize());
    ASSERT_TRUE(FindPad("virtual stick"));
    NURIHA_SDL(SDL_JoystickSetVirtualButton)(joystick_, 15, 1);
    NURIHA_SDL(SDL_JoystickSetVirtualButton)(joystick_, 16, 1);
    NURIHA_SDL(SDL_JoystickSetVirtualHat)(joystick_, 0, SDL_HAT_LEFTDOWN);
    NURIHA_SDL(SDL_JoystickSetVirtualAxis)(joystick_, 2, 32767);
    VelaInput::JoystickState s = Read();
    // SDL button 15 stays 15 while SDL button 16 moves up to 17, leaving engine button 16 up. The
    // left-down hat reads 225 degrees, and the third axis fills z.
    EXPECT_EQ(s.buttons[15], 1);
    EXPECT_EQ(s.buttons[16], 0);
    EXPECT_EQ(s.buttons[17], 1);
    EXPECT_EQ(s.pov[0], 225);
    EXPECT_EQ(s.z, 65535);
    EXPECT_EQ(s.rx, 0);  // the stick has three axes
}

TEST_F(VelaInputSdlTest, AMappingFromTheEnvironmentMakesAJoystickAController) {
    // Learn the stick's identity, then start SDL again with a mapping for it.
    ASSERT_TRUE(Attach(SDL_JOYSTICK_TYPE_UNKNOWN, "mapped stick", 2, 8, 0));
    char guid[64];
    NURIHA_SDL(SDL_JoystickGetGUIDString)(NURIHA_SDL(SDL_JoystickGetGUID)(joystick_), guid, sizeof guid);
    NURIHA_SDL(SDL_JoystickClose)(joystick_);
    joystick_ = nullptr;
    NURIHA_SDL(SDL_JoystickDetachVirtual)(index_);
    index_ = -1;
    // Quitting the subsystem lets the next SDL_InitSubSystem read SDL_GAMECONTROLLERCONFIG, which
    // SDL consults as the game-controller subsystem starts.
    NURIHA_SDL(SDL_QuitSubSystem)(SDL_INIT_GAMECONTROLLER);
    // GUID, name, then bindings: raw button 5 as a, 4 as b, 0 as start, raw axis 1 as left x and
    // raw axis 0 as left y.
    std::string mapping =
        std::string(guid) + ",mapped stick,a:b5,b:b4,start:b0,leftx:a1,lefty:a0,platform:Linux,";
    setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
    ASSERT_EQ(NURIHA_SDL(SDL_InitSubSystem)(SDL_INIT_GAMECONTROLLER), 0);
    // The stick is attached again with the same description so it presents the GUID the mapping
    // names; SDL_IsGameController confirms the mapping took.
    ASSERT_TRUE(Attach(SDL_JOYSTICK_TYPE_UNKNOWN, "mapped stick", 2, 8, 0));
    ASSERT_TRUE(NURIHA_SDL(SDL_IsGameController)(index_));
    ASSERT_TRUE(VelaInput::Initialize());
    ASSERT_TRUE(FindPad("mapped stick"));
    NURIHA_SDL(SDL_JoystickSetVirtualButton)(joystick_, 5, 1);     // A
    NURIHA_SDL(SDL_JoystickSetVirtualButton)(joystick_, 0, 1);     // start
    NURIHA_SDL(SDL_JoystickSetVirtualAxis)(joystick_, 0, -32768);  // the mapping's vertical
    VelaInput::JoystickState s = Read();
    // Through the mapping, raw button 5 reads as engine A (0) and raw button 0 as start (9), while
    // engine button 5 stays up, so the raw numbering is no longer used. Raw axis 0, bound to left
    // y, drives y alone.
    EXPECT_EQ(s.buttons[0], 1);
    EXPECT_EQ(s.buttons[9], 1);
    EXPECT_EQ(s.buttons[5], 0);
    EXPECT_EQ(s.y, -65537);
    EXPECT_EQ(s.x, 0);
}

}  // namespace
