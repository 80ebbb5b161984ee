/*
 * Tests the game's input layer: the engine reads the keyboard and scripted pads, and PollInput
 * turns them into ten logical button bits with pressed, held, released and idle edges. Key and pad
 * bindings come from KeyMap.ini in the save folder, which XDG_DATA_HOME points into a temporary
 * folder. Each test attaches its pads before VelaInput::Initialize, loads a key map, then steps
 * frames as Refresh followed by PollInput. Other cases cover which devices a file selects, writing
 * and reading the file back, damaged or unreadable files and unwritable folders, and a frame
 * script named by NURIHA_INPUT.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/VelaInput.h"
#include "game/core/GameInput.h"
#include "game/core/SaveFolder.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCodes.h"
#include "platform/input/PadSource.h"
#include "tests/support/TempDir.h"

namespace {

using plat::input::PadReading;

// The keyCodes LoadKeyMap gives without a file, one per logical button in bit order: the loop at
// 445 checks that key i alone sets bit i.
const std::array<uint8_t, 10> kDefaultKeys = {200, 208, 203, 205, 44, 45, 46, 30, 47, 57};
// MAGIC, JUMP, DASH, CHANGEF, REMOVE, MENU in bit order.
const std::array<uint8_t, 6> kDefaultPad = {0, 1, 2, 6, 3, 9};

// The button state and bindings are globals that outlive a test, so SetUp resets what the tests
// read and TearDown shuts the engine's input down again.
class GameInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // XDG_DATA_HOME must be set before CreateSaveFolders and GetSaveFolder, or the save folder
        // and KeyMap.ini would land in the user's own data folder; the assertion checks the folder
        // lies under the temporary one.
        setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        CreateSaveFolders();
        save_ = GetSaveFolder();
        ASSERT_EQ(save_.rfind(dir_, 0), 0u) << save_;
        // Only scripted pads may answer, so a pad plugged into the machine cannot change the
        // results.
        plat::input::SetSystemPadsEnabled(false);
        plat::input::RemoveAllScriptedPads();
        plat::input::OnFocusGained();
        plat::input::ClearScript();
        // Without this reset, the last frame of an earlier test would decide whether this test's
        // first frame counts as a press.
        buttonsNow = buttonsBefore = 0;
    }
    void TearDown() override {
        VelaInput::Uninitialize();
        plat::input::ClearScript();
        plat::input::RemoveAllScriptedPads();
        unsetenv("NURIHA_INPUT");
        unsetenv("XDG_DATA_HOME");
    }
    // Attaches n pads and starts the engine's input.
    void Start(int pads) {
        // Pads are attached before Initialize, so the engine sees them from the start; pad_[n] is
        // the handle SetPad uses for pad n.
        for (int i = 0; i < pads; ++i)
            pad_.push_back(plat::input::AttachScriptedPad(plat::input::StandardScriptedLayout(), "pad"));
        ASSERT_TRUE(VelaInput::Initialize());
    }
    void WriteKeyMap(const std::string& text) {
        // Binary mode writes the text byte for byte, so the CRLF and NUL cases reach LoadKeyMap
        // unchanged.
        std::ofstream(save_ + "KeyMap.ini", std::ios::binary) << text;
    }
    std::string ReadKeyMap() {
        std::ifstream in(save_ + "KeyMap.ini", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // One frame: the engine reads the devices, then the game polls.
    void Frame() {
        VelaInput::Refresh();
        PollInput();
    }
    void SetPad(int n, const PadReading& r) { plat::input::SetScriptedPadState(pad_[n], r); }

    testsupport::TempDir temp_;
    // A reference into temp_, which is declared first and so is built before dir_ is bound to its
    // path.
    const std::string& dir_ = temp_.path();
    std::string save_;
    std::vector<int32_t> pad_;
};

// Key Z drives kButtonMagic through six frames; idle is all ten bits (0x3FF) minus any button that
// is down or was released this frame.
TEST_F(GameInputTest, AButtonIsPressedThenHeldThenReleasedThenIdle) {
    Start(0);
    LoadKeyMap();
    struct Expect {
        bool down;
        uint16_t pressed, held, released, idle;
    };
    const uint16_t all = 0x3FF, z = kButtonMagic;
    const Expect frames[] = {
        {false, 0, 0, 0, all},      {true, z, 0, 0, all & ~z},  // not yet held in its first frame
        {true, 0, z, 0, all & ~z},  {true, 0, z, 0, all & ~z},
        {false, 0, 0, z, all & ~z}, {false, 0, 0, 0, all},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        plat::input::SetScriptedKey(plat::input::kKeyZ, frames[i].down);
        Frame();
        EXPECT_EQ(pressedButtons, frames[i].pressed) << "frame " << i;
        EXPECT_EQ(heldButtons, frames[i].held) << "frame " << i;
        EXPECT_EQ(releasedButtons, frames[i].released) << "frame " << i;
        EXPECT_EQ(idleButtons, frames[i].idle) << "frame " << i;
    }
}

// Without a pad, loading falls back to the keyboard; padButtons[4..9] hold the pad bindings of the
// six buttons after the four directions.
TEST_F(GameInputTest, WithoutFileOrPadTheDefaultKeysDriveTheGame) {
    Start(0);
    LoadKeyMap();
    EXPECT_EQ(keyboardFlag, 1);  // pad 0 does not answer
    EXPECT_EQ(keyboardAndPad, 1);
    EXPECT_EQ(padNo, 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(keyCodes[i], kDefaultKeys[i]) << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(padButtons[4 + i], kDefaultPad[i]) << i;
    EXPECT_EQ(CountJoypads(), 0u);
    for (int i = 0; i < 10; ++i) {
        std::array<uint8_t, 256> keys{};
        keys[kDefaultKeys[i]] = 1;
        plat::input::SetScriptedKeys(keys);
        Frame();
        EXPECT_EQ(buttonsNow, 1u << i) << "key " << int(kDefaultKeys[i]);
    }
    // Player 0 has pad 0 and the keyboard; player 1 answers -1 for both.
    EXPECT_EQ(GetPadNo(0), 0);
    EXPECT_EQ(GetPadNo(1), -1);
    EXPECT_EQ(GetKeyboardFlag(0), 1);
    EXPECT_EQ(GetKeyboardFlag(1), -1);
}

// Each case builds a new PadReading, so the stick, hat and button of the case before are released.
TEST_F(GameInputTest, PadStickHatAndButtonsMapToTheLogicalButtons) {
    Start(1);
    LoadKeyMap();
    EXPECT_EQ(keyboardFlag, 0);
    struct Case {
        int32_t x, y;
        uint32_t hat;
        int button;
        uint16_t want;
    };
    const uint32_t none = plat::input::kPovCentred;
    // The hat is read in hundredths of a degree: the eight multiples of 4500 give a direction or a
    // diagonal pair, 1000 gives none, and pad button 4 is bound to no button.
    const Case cases[] = {
        {0, 0, none, -1, 0},
        {0, -10923, none, -1, kButtonUp},  // past a third of the travel (-21846)
        {0, -10922, none, -1, 0},          // -21844: not yet
        {0, 10923, none, -1, kButtonDown},
        {-10923, 0, none, -1, kButtonLeft},
        {10923, 0, none, -1, kButtonRight},
        {10923, -10923, none, -1, kButtonUp | kButtonRight},
        {0, 0, 0, -1, kButtonUp},
        {0, 0, 4500, -1, kButtonUp | kButtonRight},
        {0, 0, 9000, -1, kButtonRight},
        {0, 0, 13500, -1, kButtonDown | kButtonRight},
        {0, 0, 18000, -1, kButtonDown},
        {0, 0, 22500, -1, kButtonDown | kButtonLeft},
        {0, 0, 27000, -1, kButtonLeft},
        {0, 0, 31500, -1, kButtonUp | kButtonLeft},
        {0, 0, 1000, -1, 0},  // 10 degrees is no direction
        {0, 0, none, 0, kButtonMagic},
        {0, 0, none, 1, kButtonJump},
        {0, 0, none, 2, kButtonDash},
        {0, 0, none, 3, kButtonRemove},
        {0, 0, none, 6, kButtonChangeF},
        {0, 0, none, 9, kButtonMenu},
        {0, 0, none, 4, 0},
    };
    for (const Case& c : cases) {
        PadReading r;
        r.axis[0] = c.x;
        r.axis[1] = c.y;
        r.pov[0] = c.hat;
        if (c.button >= 0) r.button[c.button] = 1;
        SetPad(0, r);
        Frame();
        EXPECT_EQ(buttonsNow, c.want) << c.x << "," << c.y << " hat " << c.hat << " button " << c.button;
    }
}

// With keyboardAndPad set, key X and pad button 1 both mean jump: they OR into one bit, and
// letting go of the key while the pad holds the button keeps it held with no new press.
TEST_F(GameInputTest, KeyAndPadOnOneButtonSetItOnceAndSwitchingDoesNotPressAgain) {
    Start(1);
    LoadKeyMap();
    ASSERT_EQ(keyboardAndPad, 1);
    plat::input::SetScriptedKey(plat::input::kKeyX, true);
    Frame();
    EXPECT_EQ(pressedButtons, kButtonJump);
    PadReading r;
    r.button[1] = 1;
    SetPad(0, r);
    Frame();  // both
    EXPECT_EQ(buttonsNow, kButtonJump);
    EXPECT_EQ(heldButtons, kButtonJump);
    plat::input::SetScriptedKey(plat::input::kKeyX, false);
    Frame();  // pad only
    EXPECT_EQ(pressedButtons, 0);
    EXPECT_EQ(heldButtons, kButtonJump);
}

TEST_F(GameInputTest, TheSystemSwitchAndThePlayerFlagChooseTheDevices) {
    Start(1);
    PadReading r;
    r.button[0] = 1;
    SetPad(0, r);
    plat::input::SetScriptedKey(plat::input::kKeyX, true);
    struct Case {
        const char* file;
        uint16_t want;
    };
    // A SYSTEM KEYBOARD of 1 reads both devices whatever the player's flag. Otherwise the player's
    // flag picks one device, a pad number with no pad behind it falls back to the keyboard, and a
    // flag of 2 leaves the pad.
    const Case cases[] = {
        {"[SYSTEM]\nKEYBOARD=1\n[PLAYER1]\nKEYBOARD=0\n", kButtonMagic | kButtonJump},
        {"[SYSTEM]\nKEYBOARD=0\n[PLAYER1]\nKEYBOARD=0\n", kButtonMagic},
        {"[SYSTEM]\nKEYBOARD=0\n[PLAYER1]\nKEYBOARD=1\n", kButtonJump},
        {"[SYSTEM]\nKEYBOARD=0\n[PLAYER1]\nPADNO=1\n", kButtonJump},  // pad 1 does not answer
        {"[SYSTEM]\nKEYBOARD=0\n[PLAYER1]\nPADNO=-1\n", kButtonJump},
        // A damaged flag must not leave the game without any device.
        {"[SYSTEM]\nKEYBOARD=0\n[PLAYER1]\nKEYBOARD=2\n", kButtonMagic},
    };
    for (const Case& c : cases) {
        WriteKeyMap(c.file);
        LoadKeyMap();
        Frame();
        EXPECT_EQ(buttonsNow, c.want) << c.file;
    }
}

TEST_F(GameInputTest, AWrittenKeyMapReadsBackTheSame) {
    // Two pads, so the saved PADNO=1 names a pad that answers.
    Start(2);
    LoadKeyMap();
    const uint8_t keys[10] = {17, 31, 30, 32, 36, 37, 38, 48, 47, 1};
    const uint8_t pads[10] = {0, 0, 0, 0, 5, 4, 16, 7, 11, 47};
    std::copy(keys, keys + 10, keyCodes);
    std::copy(pads, pads + 10, padButtons);
    padNo = 1;
    keyboardFlag = 0;
    keyboardAndPad = 0;
    SaveKeyMap();
    std::string text = ReadKeyMap();
    // The file starts with the SYSTEM and PLAYER1 headers and flags in this exact order.
    EXPECT_EQ(text.rfind("[SYSTEM]\nKEYBOARD=0\n[PLAYER1]\nPADNO=1\nKEYBOARD=0\n", 0), 0u) << text;
    EXPECT_LT(text.find("KEY_CHANGEF=48"), text.find("KEY_REMOVE=47"));

    std::fill(keyCodes, keyCodes + 10, 0);
    std::fill(padButtons, padButtons + 10, 0);
    padNo = 9;
    keyboardFlag = 1;
    keyboardAndPad = 1;
    LoadKeyMap();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(keyCodes[i], keys[i]) << i;
    // Only the six non-direction pad bindings are compared after the reload.
    for (int i = 4; i < 10; ++i) EXPECT_EQ(padButtons[i], pads[i]) << i;
    EXPECT_EQ(padNo, 1);
    EXPECT_EQ(keyboardFlag, 0);
    EXPECT_EQ(keyboardAndPad, 0);

    // A negative pad number is written signed and read back.
    padNo = -1;
    SaveKeyMap();
    EXPECT_NE(ReadKeyMap().find("PADNO=-1\n"), std::string::npos);
    LoadKeyMap();
    EXPECT_EQ(padNo, -1);
    // The file still says KEYBOARD=0, but with no pad behind PADNO=-1 the load turns the keyboard
    // on.
    EXPECT_EQ(keyboardFlag, 1);
}

TEST_F(GameInputTest, DamagedAndHostileKeyMapsFallBackWithoutHarm) {
    Start(1);
    struct Case {
        std::string file;
        int index;  // keyCodes index, or 100 + padButtons index
        int want;
    };
    // Each file is written whole, so bindings it leaves out come back at their defaults. Pad
    // values 0..47 are taken, 48 and up or below 0 fall back, and only the low byte of 257 counts;
    // key values 0..255 are taken, others fall back, and junk reads as 0. Lowercase names, CRLF
    // and spaces around '=' are accepted, and binary garbage or 100000 '[' leave the defaults.
    const Case cases[] = {
        {"[PLAYER1]\nMAGIC=16\n", 104, 16},  // "no button" is kept
        {"[PLAYER1]\nMAGIC=47\n", 104, 47},
        {"[PLAYER1]\nMAGIC=48\n", 104, 0},  // past the pad's buttons: default
        {"[PLAYER1]\nMENU=255\n", 109, 9},
        {"[PLAYER1]\nMENU=-1\n", 109, 9},
        {"[PLAYER1]\nJUMP=257\n", 105, 1},  // the low byte counts
        {"[PLAYER1]\nCHANGEF=99999999999\n", 107, 6},
        {"[PLAYER1]\nKEY_UP=456\n", 0, 200},  // outside the key codes: default
        {"[PLAYER1]\nKEY_UP=-56\n", 0, 200},
        {"[PLAYER1]\nKEY_MAGIC=-1\n", 4, 44},
        {"[PLAYER1]\nKEY_MENU=256\n", 9, 57},
        {"[PLAYER1]\nKEY_JUMP=4294967341\n", 5, 45},
        {"[PLAYER1]\nKEY_DASH=255\n", 6, 255},
        {"[PLAYER1]\nKEY_UP=0\n", 0, 0},
        {"[PLAYER1]\nKEY_UP=junk\n", 0, 0},
        {"[player1]\r\nkey_menu = 1\r\n", 9, 1},
        {std::string("\0\xff\xfe[PLAYER1\n=\n[]\nKEY_DASH\n", 26), 6, 46},
        {std::string(100000, '['), 4, 44},
    };
    for (const Case& c : cases) {
        WriteKeyMap(c.file);
        LoadKeyMap();
        int got = c.index >= 100 ? padButtons[c.index - 100] : keyCodes[c.index];
        EXPECT_EQ(got, c.want) << c.file.substr(0, 40);
        Frame();  // and polling with it stays in bounds
    }
    // Hostile values placed straight into the bindings are not read out of bounds either.
    std::fill(padButtons, padButtons + 10, 255);
    keyCodes[0] = 255;
    padNo = 100;
    keyboardFlag = 0;
    Frame();
    EXPECT_EQ(buttonsNow, 0);
    // A folder in the file's place reads as a missing file.
    std::remove((save_ + "KeyMap.ini").c_str());
    ASSERT_EQ(mkdir((save_ + "KeyMap.ini").c_str(), 0755), 0);
    LoadKeyMap();
    EXPECT_EQ(keyCodes[9], 57);
    SaveKeyMap();  // cannot be written: nothing reported, nothing lost
}

// The save folder under "other" is never created, so SaveKeyMap cannot write there, and the
// bindings in memory must survive.
TEST_F(GameInputTest, AnUnwritableSaveFolderLosesNothingButTheFile) {
    Start(0);
    // The save folder is not there (it was never made): nothing is written, the bindings stay.
    std::string other = dir_ + "/other";
    setenv("XDG_DATA_HOME", other.c_str(), 1);
    LoadKeyMap();
    keyCodes[4] = 48;
    SaveKeyMap();
    EXPECT_EQ(keyCodes[4], 48);
    struct stat st;
    EXPECT_NE(stat((GetSaveFolder() + "KeyMap.ini").c_str(), &st), 0);
    // A save folder whose key-map path passes 1024 characters reads as a missing file.
    std::string deep = dir_;
    // Six 200-character folders make the path over 1200 characters, so the key map reads as
    // missing: keyCodes[4] returns to its default 44 and no file is written.
    for (int i = 0; i < 6; ++i) deep += "/" + std::string(200, 'a');
    setenv("XDG_DATA_HOME", deep.c_str(), 1);
    CreateSaveFolders();
    ASSERT_EQ(GetSaveFolder().rfind(deep, 0), 0u);
    LoadKeyMap();
    EXPECT_EQ(keyCodes[4], 44);
    keyCodes[4] = 48;
    SaveKeyMap();
    EXPECT_NE(stat((GetSaveFolder() + "KeyMap.ini").c_str(), &st), 0);
}

TEST_F(GameInputTest, CountJoypadsStopsAtTwo) {
    // Pads are removed and pad_ cleared between rounds, so each round starts from exactly its own
    // number of pads.
    for (int pads = 0; pads <= 3; ++pads) {
        Start(pads);
        EXPECT_EQ(CountJoypads(), static_cast<uint32_t>(std::min(pads, 2))) << pads;
        VelaInput::Uninitialize();
        plat::input::RemoveAllScriptedPads();
        pad_.clear();
    }
}

// The headless path: NURIHA_INPUT names a script the input layer loads at start, and the frame
// loop hands it each frame's number before the devices are read.
TEST_F(GameInputTest, AScriptFromTheEnvironmentDrivesTheLogicalButtons) {
    std::string script = dir_ + "/input.txt";
    // Script lines give a frame number, then the key codes held from that frame on: 205 is the
    // fourth default key (kButtonRight) and 45 the sixth (kButtonJump).
    std::ofstream(script) << "0\n10 205\n40 205 45\n";
    setenv("NURIHA_INPUT", script.c_str(), 1);
    Start(0);
    LoadKeyMap();
    std::vector<std::pair<uint16_t, uint16_t>> seen;  // (pressed, held) per frame
    for (uint64_t frame = 0; frame < 45; ++frame) {
        // The frame number has to reach the script before Refresh reads the devices, or the keys
        // would start a frame late.
        plat::input::OnFrame(frame);
        Frame();
        seen.push_back({pressedButtons, heldButtons});
    }
    EXPECT_EQ(seen[9], std::make_pair(uint16_t{0}, uint16_t{0}));
    // Right is pressed on frame 10 and held from 11; on frame 40 jump is pressed while right stays
    // held, and by 44 both are held.
    EXPECT_EQ(seen[10], std::make_pair(kButtonRight, uint16_t{0}));
    EXPECT_EQ(seen[11], std::make_pair(uint16_t{0}, kButtonRight));
    EXPECT_EQ(seen[40], std::make_pair(kButtonJump, kButtonRight));
    EXPECT_EQ(seen[44], std::make_pair(uint16_t{0}, static_cast<uint16_t>(kButtonRight | kButtonJump)));
}

}  // namespace
