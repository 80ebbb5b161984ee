// The stage-play scene (scene 5).
#pragma once

#include <cstdint>

class cStagePlay {
public:
    // One frame of stage play: update and draw.
    void Update();

    int32_t eventLock = 0;    // while not 0 the play logic is frozen
    uint8_t bossPresent = 0;  // a boss object runs
    uint8_t talkMode = 0;     // a talk runs
    uint8_t pauseOpen = 0;    // the pause menu is open
};

extern cStagePlay stagePlay;
