/*
 * Chooses the demo journey's keys: a title input script built from ScriptLine, then frame-by-frame
 * buttons from the game's state, with stagePlay, areaInfo and player driving StageOnePlayer and
 * worldMap's cursor driving MapButtons. HoldButtons turns logical buttons into held keys through
 * keyCodes. StageOnePlayer counts its own calls as frames, so it must be called exactly once per
 * frame.
 */
#include "tools/gamehost/DemoJourney.h"

#include <array>
#include <cmath>

#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "platform/input/Input.h"
#include "tools/gamehost/PressedScript.h"
#include "tools/mkdata/AreaData.h"

namespace gamehost {

namespace {
// Middle of 40-pixel column `n`: n = 3 gives 100.
constexpr float Cell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }
}  // namespace

std::string TitleStartScript() {
    return ScriptLine(0, 0) + ScriptLine(kTitleDecideFrame, kButtonMagic) +
           ScriptLine(kTitleDecideFrame + 2, 0);
}

uint16_t StageOnePlayer::Buttons() {
    ++frame_;
    if (stagePlay.stageClear) {
        // MAGIC on every other frame, so that each is a new press.
        return stagePlay.clearState == 3 && frame_ % 2 == 0 ? kButtonMagic : 0;
    }
    if (areaInfo.area != 1) return kButtonRight;
    const float heartX = Cell(mkdata::kDemoHeartColumn);
    const float doorX = Cell(mkdata::kDemoDoorColumn);
    // Frames 1-175 are fixed: run right, holding jump from frame 151 to clear the gap.
    if (frame_ <= 175) return frame_ >= 151 ? kButtonRight | kButtonJump : kButtonRight;
    if (!heartJump_ && player.x < heartX - 70.0f) return kButtonRight;
    // Once within 70 pixels of the heart, jump is held for 20 frames. heartJump_ keeps the jump
    // going even after she passes the mark.
    if (heartJumpFrames_ < 20) {
        heartJump_ = true;
        ++heartJumpFrames_;
        return kButtonRight | kButtonJump;
    }
    if (!player.onGround) return kButtonRight;
    // She walks back when the jump carried her more than 24 pixels past the door.
    if (player.x < doorX - 24.0f) return kButtonRight;
    if (player.x > doorX + 24.0f) return kButtonLeft;
    // Up is pressed only once, and only when she has stopped within 20 pixels of the door.
    if (player.vx == 0.0f && std::fabs(player.x - doorX) <= 20.0f && !doorTaken_) {
        doorTaken_ = true;
        return kButtonUp;
    }
    return 0;
}

uint16_t MapButtons(int frame) {
    if (worldMap.moving || worldMap.entering) return 0;
    // Right until column 2 on the top row, then down until row 2.
    if (worldMap.cursorRow == 0 && worldMap.cursorColumn < 2) return kButtonRight;
    if (worldMap.cursorColumn == 2 && worldMap.cursorRow < 2) return kButtonDown;
    return frame % 2 == 0 ? kButtonMagic : 0;
}

void HoldButtons(uint16_t buttons) {
    std::array<uint8_t, 256> keys{};
    for (int i = 0; i < kLogicalButtons; ++i) {
        // Bit i sets key keyCodes[i]. Every other key stays 0, so any button not given is
        // released.
        if (buttons & (1u << i)) keys[keyCodes[i]] = 1;
    }
    plat::input::SetScriptedKeys(keys);
}

}  // namespace gamehost
