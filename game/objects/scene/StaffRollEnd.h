// The results screen at the end of the staff roll. 420 frames after it comes into view the results
// picture fades in and the music stops; from then on the heroine's counts and the slot's play time are
// shown until MAGIC or JUMP is pressed, which saves the slot, starts the exit wipe and leaves for the
// title, once. The results stay on screen while the wipe runs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class StaffRollEnd : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 226;

    static constexpr ObjectKindFacts kFacts{.name = "StaffRollEnd", .kinds = {{kKind, kKind}}};

    static constexpr int32_t kPictureFrame = 420;  // the results picture is loaded and shown
    static constexpr int32_t kResultsFrame = 500;  // the results are drawn from here
    static constexpr int32_t kLeaveFrame = 20000;  // set by MAGIC or JUMP
    static constexpr int32_t kResultsPicture = 15;
    static constexpr int32_t kPose = 45;  // the heroine's pose while the results show
    static constexpr int32_t kTextX = 660;
    static constexpr int32_t kLivesY = 350;
    static constexpr int32_t kMoneyY = 390;
    static constexpr int32_t kMissesY = 437;
    static constexpr int32_t kSpentY = 475;
    static constexpr int32_t kTimeY = 523;

    StaffRollEnd();
    void DrawSprite() override;

    // "hh:mm:ss" of a play time in seconds, into a buffer of at least 16 characters.
    static void FormatPlayTime(int32_t seconds, char* out, size_t size);

  private:
    void DrawResults();

    bool leaving_ = false;  // the slot is saved and the exit runs
};
