// The options and key-configuration screens frame by frame: volumes, cursor, sample sounds,
// smoothing, opening the key configuration; keyboard and pad assignments from scripted keys and pads
// through the engine's input module, swaps, the reset question, "KeyMap.ini" and the key names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/VelaInput.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/GameRandom.h"
#include "game/core/SaveFolder.h"
#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/frontend/KeyConfig.h"
#include "game/frontend/Options.h"
#include "game/frontend/cTitle.h"
#include "platform/input/Input.h"
#include "platform/input/PadSource.h"
#include "tests/support/FakeMusicPlayer.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class FrontScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
        CreateSaveFolders();
        plat::input::SetSystemPadsEnabled(false);
        plat::input::RemoveAllScriptedPads();
        plat::input::OnFocusGained();
        plat::input::ClearScript();
        gameData = cGameData();
        player = cPlayer();
        titleScreen = cTitle();
        optionsCursor = 0;
        pressedButtons = heldButtons = 0;
        auto& s = stageServices;
        s.Reset();
        s.queueQuad = [](const StageQuad&) {};
        s.playSe = [this](const char* f) { sounds.emplace_back(f); };
        s.playVoice = [this](const char* f) { voices.emplace_back(f); };
    }
    void TearDown() override {
        VelaInput::Uninitialize();
        plat::input::EndScriptedKeys();
        plat::input::ClearScript();
        plat::input::RemoveAllScriptedPads();
        stageServices.Reset();
        delete bgmStream;
        bgmStream = nullptr;
        unsetenv("XDG_DATA_HOME");
    }

    // One options frame with `pressed` pressed (and held from the frame before when `held`).
    void Options(uint16_t pressed, uint16_t held = 0) {
        pressedButtons = pressed;
        heldButtons = held;
        UpdateOptions();
        pressedButtons = heldButtons = 0;
    }

    // The key configuration as the title opens it, on the engine's input module with scripted keys.
    void OpenKeyConfig() {
        ASSERT_TRUE(VelaInput::Initialize());
        LoadKeyMap();
        ResetKeyConfigLayout();
        titleScreen.keyConfigOpen = 1;
        keys_.fill(0);
        plat::input::SetScriptedKeys(keys_);
    }
    // One key-configuration frame: the keys set, the input read as the program reads it.
    bool KeyFrame() {
        plat::input::SetScriptedKeys(keys_);
        VelaInput::Refresh();
        PollInput();
        return UpdateKeyConfig();
    }
    // A key down for one frame and up for the next.
    void Tap(uint8_t code) {
        keys_[code] = 1;
        KeyFrame();
        keys_[code] = 0;
        KeyFrame();
    }
    fs::path KeyMapFile() const { return fs::path(GetSaveFolder()) / "KeyMap.ini"; }

    testsupport::TempDir dir_;
    std::vector<std::string> sounds, voices;
    std::array<uint8_t, 256> keys_{};
};

TEST_F(FrontScreens, VolumesStepByFiveWithinTheirBounds) {
    struct Case {
        int32_t start;
        uint16_t button;
        int32_t presses;
        int32_t want;
    };
    const Case cases[] = {
        {60, kButtonLeft, 1, 55},  {0, kButtonLeft, 1, 0},    {100, kButtonRight, 1, 100},
        {3, kButtonLeft, 1, 3},    {3, kButtonRight, 1, 8},   {3, kButtonRight, 19, 98},
        {3, kButtonRight, 25, 98}, {97, kButtonRight, 1, 97}, {5, kButtonLeft, 2, 0},
    };
    int32_t* const volumes[3] = {&gameData.bgmVolume, &gameData.seVolume, &gameData.voiceVolume};
    for (int32_t item = 0; item < 3; ++item) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "item " << item << " from " << c.start);
            optionsCursor = item;
            *volumes[item] = c.start;
            for (int i = 0; i < c.presses; ++i) Options(c.button);
            EXPECT_EQ(*volumes[item], c.want);
        }
    }
    // Holding the button changes nothing after its press.
    optionsCursor = 0;
    gameData.bgmVolume = 60;
    Options(kButtonLeft);
    for (int i = 0; i < 10; ++i) Options(0, kButtonLeft);
    EXPECT_EQ(gameData.bgmVolume, 55);

    // The music that plays takes every new value at once.
    auto* music = new testsupport::FakeMusicPlayer;
    music->playing = music->keepsPlaying = true;
    bgmStream = music;
    Options(kButtonLeft);
    Options(kButtonRight);
    Options(kButtonRight);
    EXPECT_EQ(music->volumes, (std::vector<float>{50.0f, 55.0f, 60.0f}));
}

TEST_F(FrontScreens, CursorWrapsAndOnlyTheUpwardWrapSkipsTheItem) {
    struct Case {
        int32_t from;
        uint16_t pressed;
        int32_t to;
        int32_t music;  // the music volume after the frame, from 60
    };
    const Case cases[] = {
        {0, kButtonUp | kButtonLeft, 5, 60},  // wrapped upward: no item action this frame
        {5, kButtonDown | kButtonLeft, 0, 55},
        {1, kButtonUp | kButtonLeft, 0, 55},
        {0, kButtonDown, 1, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        optionsCursor = c.from;
        gameData.bgmVolume = 60;
        sounds.clear();
        Options(c.pressed);
        EXPECT_EQ(optionsCursor, c.to);
        EXPECT_EQ(gameData.bgmVolume, c.music);
        EXPECT_EQ(sounds, std::vector<std::string>{"SE/submenuopen.wav"});
    }
    // Sound effects: every press plays the cursor sound as a sample.
    optionsCursor = 1;
    sounds.clear();
    Options(kButtonLeft);
    Options(kButtonRight);
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(FrontScreens, TheVoiceSampleSpeaksOnceWithinTwentyFrames) {
    GameRandom::Seed(7);
    const char* const samples[3] = {"voice/ac_01.wav", "voice/ac_02.wav", "voice/ac_03.wav"};
    const std::string first = samples[GameRandom::Next() % 3];
    GameRandom::Seed(7);
    optionsCursor = 2;
    Options(kButtonLeft);
    for (int i = 0; i < 18; ++i) Options(i % 6 == 0 ? kButtonRight : 0);
    EXPECT_EQ(voices, std::vector<std::string>{first});
    Options(0);  // the 20th frame since the sample
    Options(kButtonLeft);
    EXPECT_EQ(voices.size(), 2u);
    EXPECT_EQ(player.voiceCooldown, 20);
}

TEST_F(FrontScreens, KeyItemSmoothingAndLeaving) {
    titleScreen.optionsOpen = 1;
    titleScreen.frameCounter = 50;
    optionsCursor = 3;
    Options(kButtonMagic);
    EXPECT_EQ(titleScreen.optionsOpen, 0);
    EXPECT_EQ(titleScreen.keyConfigOpen, 1);
    EXPECT_EQ(titleScreen.frameCounter, 0);
    EXPECT_TRUE(sounds.empty());

    // JUMP on the key item closes the options instead.
    titleScreen = cTitle();
    titleScreen.optionsOpen = 1;
    titleScreen.frameCounter = 50;
    Options(kButtonJump);
    EXPECT_EQ(titleScreen.optionsOpen, 0);
    EXPECT_EQ(titleScreen.keyConfigOpen, 0);
    EXPECT_EQ(titleScreen.frameCounter, 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"SE/menucancel.wav"});

    // Smoothing answers with the decide sound, also when nothing changes.
    optionsCursor = 4;
    sounds.clear();
    gameData.textureSmoothing = 1;
    Options(kButtonRight);
    EXPECT_EQ(gameData.textureSmoothing, 1);
    Options(kButtonLeft);
    EXPECT_EQ(gameData.textureSmoothing, 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"SE/titledecide.wav", "SE/titledecide.wav"}));

    // MAGIC on back closes with the cancel sound.
    titleScreen.optionsOpen = 1;
    optionsCursor = 5;
    sounds.clear();
    Options(kButtonMagic);
    EXPECT_EQ(titleScreen.optionsOpen, 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"SE/menucancel.wav"});
}

TEST_F(FrontScreens, AFullKeyboardAssignmentIsWrittenOnceAndReadBack) {
    ASSERT_NO_FATAL_FAILURE(OpenKeyConfig());
    KeyFrame();
    Tap(44);  // MAGIC on row 0 starts the assignment; that press binds nothing
    ASSERT_EQ(keyConfig.assigning, 1);
    EXPECT_EQ(keyConfig.step, 0);
    const uint8_t wanted[10] = {0x11, 0x1F, 0x1E, 0x20, 0x24,
                                0x25, 0x26, 0x27, 0x18, 0x19};  // W S A D J K L ; O P
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(fs::exists(KeyMapFile())) << "not before the last binding";
        Tap(1);  // ESCAPE is never taken
        EXPECT_EQ(keyConfig.step, i);
        Tap(wanted[i]);
        EXPECT_EQ(keyConfig.step, i == 9 ? 0 : i + 1);
    }
    EXPECT_EQ(keyConfig.assigning, 0);
    EXPECT_EQ(keyboardFlag, 1);
    ASSERT_TRUE(fs::exists(KeyMapFile()));
    std::fill(std::begin(keyCodes), std::end(keyCodes), 0);
    LoadKeyMap();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(keyCodes[i], wanted[i]) << i;
    // The new keys steer the game: K is JUMP now, X is nothing.
    keys_[0x25] = 1;
    KeyFrame();
    EXPECT_EQ(pressedButtons, kButtonJump);
}

TEST_F(FrontScreens, BindingAKeyAnotherActionHoldsSwapsThem) {
    ASSERT_NO_FATAL_FAILURE(OpenKeyConfig());
    KeyFrame();
    Tap(44);
    ASSERT_EQ(keyConfig.assigning, 1);
    const uint8_t before[10] = {keyCodes[0], keyCodes[1], keyCodes[2], keyCodes[3], keyCodes[4],
                                keyCodes[5], keyCodes[6], keyCodes[7], keyCodes[8], keyCodes[9]};
    Tap(208);  // DOWN's key for UP
    EXPECT_EQ(keyCodes[0], 208);
    EXPECT_EQ(keyCodes[1], before[0]) << "DOWN takes UP's old key";
    // Through the rest, each action pressed with the key the next one holds: the ten stay distinct.
    for (int i = 1; i < 10; ++i) Tap(keyCodes[(i + 1) % 10]);
    std::vector<uint8_t> now(std::begin(keyCodes), std::end(keyCodes));
    std::sort(now.begin(), now.end());
    EXPECT_EQ(std::adjacent_find(now.begin(), now.end()), now.end());
}

TEST_F(FrontScreens, APadIsChosenByItsFirstPressAndTakenButtonsBindNothing) {
    const int32_t pad = plat::input::AttachScriptedPad(plat::input::StandardScriptedLayout(), "pad");
    plat::input::PadReading r;
    r.button[2] = 1;  // held as the screen opens
    plat::input::SetScriptedPadState(pad, r);
    ASSERT_NO_FATAL_FAILURE(OpenKeyConfig());
    KeyFrame();
    Tap(44);
    ASSERT_EQ(keyConfig.assigning, 1);
    KeyFrame();
    EXPECT_EQ(keyConfig.step, 0) << "a pad held at opening is no press";
    auto press = [&](int button) {
        plat::input::PadReading down;
        down.button[button] = 1;
        plat::input::SetScriptedPadState(pad, down);
        KeyFrame();
        plat::input::SetScriptedPadState(pad, plat::input::PadReading{});
        KeyFrame();
    };
    plat::input::SetScriptedPadState(pad, plat::input::PadReading{});
    KeyFrame();
    press(7);  // chooses the pad
    EXPECT_EQ(padNo, 0);
    EXPECT_EQ(keyboardFlag, 0);
    EXPECT_EQ(keyConfig.step, 4);
    for (int i = 4; i < 10; ++i) EXPECT_EQ(padButtons[i], kPadButtonNone);
    press(3);
    press(3);  // taken: nothing
    EXPECT_EQ(keyConfig.step, 5);
    for (int b : {0, 1, 2, 4, 5}) press(b);
    EXPECT_EQ(keyConfig.assigning, 0);
    EXPECT_EQ((std::vector<uint8_t>(padButtons + 4, padButtons + 10)),
              (std::vector<uint8_t>{3, 0, 1, 2, 4, 5}));
    EXPECT_TRUE(fs::exists(KeyMapFile()));
}

TEST_F(FrontScreens, TheResetQuestionAndTheDefaults) {
    ASSERT_NO_FATAL_FAILURE(OpenKeyConfig());
    keyCodes[9] = 0x10;
    KeyFrame();
    Tap(208);  // DOWN: row 1
    ASSERT_EQ(keyConfig.menuRow, 1);
    Tap(44);
    ASSERT_EQ(keyConfig.mode, 1);
    Tap(205);  // RIGHT: no
    EXPECT_EQ(keyConfig.step, 1);
    Tap(44);
    EXPECT_EQ(keyConfig.mode, 0) << "no";
    EXPECT_EQ(keyCodes[9], 0x10);
    Tap(44);  // the question again, on yes
    sounds.clear();
    Tap(44);
    EXPECT_EQ(keyConfig.mode, 2);
    EXPECT_EQ(keyboardFlag, 1) << "no pad";
    const uint8_t defaults[10] = {200, 208, 203, 205, 44, 45, 46, 48, 47, 1};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(keyCodes[i], defaults[i]) << i;
    EXPECT_STREQ(GetKeyName(keyCodes[9]), "ESCAPE");
    EXPECT_TRUE(fs::exists(KeyMapFile()));
    // The notice waits quietly for the next press, which sounds once and returns to the menu.
    for (int i = 0; i < 5; ++i) KeyFrame();
    EXPECT_EQ(sounds, std::vector<std::string>{"SE/titledecide.wav"});
    Tap(0x39);
    EXPECT_EQ(keyConfig.mode, 0);
    EXPECT_EQ(sounds.size(), 2u);
    // JUMP (X) leaves for the title menu.
    keys_[45] = 1;
    EXPECT_TRUE(KeyFrame());
    EXPECT_EQ(titleScreen.keyConfigOpen, 0);
}

TEST(KeyNames, DirectInputCodesAndUnknown) {
    int named = 0;
    for (int code = 0; code < 256; ++code) named += std::string(GetKeyName(code)) != "unknown";
    EXPECT_EQ(named, 144);
    const std::pair<int, const char*> table[] = {
        {1, "ESCAPE"},        {2, "1"},          {11, "0"},          {14, "BACK"},
        {0x38, "LMENU"},      {0x3A, "CAPITAL"}, {0x4A, "SUBTRACT"}, {0x90, "PREVTRACK"},
        {0xB8, "RMENU"},      {0xC8, "UP"},      {0xC9, "PRIOR"},    {0xD1, "NEXT"},
        {237, "MEDIASELECT"}, {0, "unknown"},    {0x54, "unknown"},  {238, "unknown"},
        {-1, "unknown"},      {256, "unknown"},
    };
    for (const auto& [code, name] : table) EXPECT_STREQ(GetKeyName(code), name) << code;
}

}  // namespace
