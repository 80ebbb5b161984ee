// The players' recordings as input scripts: a line for each change of the held buttons, the frame's
// number and the keys of the game's key map, in button order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "tools/gamehost/PressedScript.h"

namespace {

// Keys far from the defaults and out of order, so that a button read through the wrong entry shows.
constexpr uint8_t kKeys[kLogicalButtons] = {17, 31, 30, 32, 44, 45, 46, 47, 19, 1};

class PressedScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::copy(std::begin(keyCodes), std::end(keyCodes), saved_);
        std::copy(std::begin(kKeys), std::end(kKeys), keyCodes);
    }
    void TearDown() override { std::copy(std::begin(saved_), std::end(saved_), keyCodes); }

  private:
    uint8_t saved_[kLogicalButtons] = {};
};

struct ScriptCase {
    const char* name;
    std::vector<uint16_t> pressed;
    uint64_t firstFrame;
    const char* script;
};

const ScriptCase kScriptCases[] = {
    {"nothing pressed yet", {}, 0, ""},
    {"the first frame always starts a line", {0, 0, 0}, 0, "0\n"},
    {"a press held and let go", {0, kButtonMagic, kButtonMagic, 0}, 0, "0\n1 44\n3\n"},
    {"numbered from the first frame given", {kButtonJump, 0}, 1000, "1000 45\n1001\n"},
    {"frame numbers past 32 bits", {kButtonUp}, 5000000000ull, "5000000000 17\n"},
    {"several buttons in button order", {kButtonRight | kButtonDown | kButtonMenu}, 0, "0 31 32 1\n"},
    {"every button", {0x3ff}, 7, "7 17 31 30 32 44 45 46 47 19 1\n"},
    {"a change of buttons on the next frame",
     {kButtonLeft, kButtonLeft | kButtonDash, kButtonDash, kButtonRemove},
     0,
     "0 30\n1 30 46\n2 46\n3 19\n"},
    {"bits past the key map start a line without keys", {0, 0x400, 0x400 | kButtonUp}, 0, "0\n1\n2 17\n"},
};

TEST_F(PressedScriptTest, WritesALineForEachChangeWithTheMappedKeys) {
    for (const ScriptCase& c : kScriptCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gamehost::PressedScript(c.pressed, c.firstFrame), c.script);
    }
}

TEST_F(PressedScriptTest, TheScriptIsItsLinesForTheChangedFrames) {
    const std::vector<uint16_t> pressed = {kButtonChangeF, kButtonChangeF, 0, kButtonMagic | kButtonJump};
    EXPECT_EQ(gamehost::PressedScript(pressed, 10), gamehost::ScriptLine(10, kButtonChangeF) +
                                                        gamehost::ScriptLine(12, 0) +
                                                        gamehost::ScriptLine(13, kButtonMagic | kButtonJump));
    EXPECT_EQ(gamehost::ScriptLine(12, 0), "12\n");
    EXPECT_EQ(gamehost::ScriptLine(13, kButtonMagic | kButtonJump), "13 44 45\n");
}

}  // namespace
