// The fixture of the route player's walks: the program on the virtual clock over the shared demo data,
// started with no key held, its buttons left to the walker; the game's saved state is put back after.
// The walks read positions and state, never a frame's pixels, so frames nobody sees are not drawn.
#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"
#include "platform/input/Input.h"
#include "tests/support/ProgramFrames.h"
#include "tests/support/SharedDemoData.h"
#include "tools/gamehost/DemoJourney.h"

namespace testsupport {

class WalkerProgram : public ProgramFrames {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LinkSharedDemoData(dir_.Path()));
        // The player holds every key, the title's start included.
        std::ofstream(dir_ / "input.txt") << "0\n";
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), dir_ / "input.txt"));
        program_.SkipUnseenFrames();
        plat::input::ClearScript();
    }
    void TearDown() override {
        gamehost::HoldButtons(0);
        program_.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
    }
};

}  // namespace testsupport
