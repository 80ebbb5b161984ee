// The fixture of the tests that play the program in-process frame by frame: a temporary folder for
// its data and save files, the program, and its frames one at a time with buttons held or until
// something comes. A fixture that asks for it fails at the frame in which the heroine misses.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Vela.h"
#include "game/app/GameMain.h"
#include "game/core/cStagePlay.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"
#include "tools/gamehost/DemoJourney.h"

namespace testsupport {

class ProgramFrames : public ::testing::Test {
  protected:
    enum class OnMiss { kPlayOn, kFail };
    explicit ProgramFrames(OnMiss onMiss = OnMiss::kPlayOn) : onMiss_(onMiss) {}

    // The shared demo data set linked into the test's folder and the program started there, at the
    // title, with the demo journey's start as its input script (MAGIC on the start item). A failure
    // is fatal to the caller (wrap it in ASSERT_NO_FATAL_FAILURE).
    void StartAtTitle() {
        ASSERT_NO_FATAL_FAILURE(LinkSharedDemoData(dir_.Path()));
        const std::string script = dir_ / "input.txt";
        std::ofstream(script) << gamehost::TitleStartScript();
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), script));
    }

    // One frame of the program, the buttons held as they stand.
    void RunFrame() {
        ASSERT_TRUE(Vela::MessageLoop(false)) << frame_;
        GameFrame();
        AfterFrame();
        ++frame_;
        if (onMiss_ == OnMiss::kFail) {
            ASSERT_EQ(stagePlay.miss, 0) << "frame " << frame_;
        }
    }
    // One frame with these buttons held.
    void Step(uint16_t buttons = 0) {
        HoldKeys(buttons);
        RunFrame();
    }
    // Frames with these buttons until `done`, at most `limit`; false when it never came.
    template <typename Done>
    bool StepUntil(uint16_t buttons, int limit, Done done) {
        for (int i = 0; i < limit && !HasFatalFailure(); ++i) {
            if (done()) return true;
            Step(buttons);
        }
        return done();
    }

    // The buttons held from the next frame on: the demo journey's keys by default.
    virtual void HoldKeys(uint16_t buttons) { gamehost::HoldButtons(buttons); }
    // Called after each frame, before the count moves on.
    virtual void AfterFrame() {}

    TempFolder dir_;
    InProcessProgram program_;
    int frame_ = 0;

  private:
    OnMiss onMiss_;
};

}  // namespace testsupport
