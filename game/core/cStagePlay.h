// The stage-play scene (scene 5) and the flags through which stage objects, bosses, talks and the
// shop steer it.
#pragma once

#include <cstdint>

class cStagePlay {
  public:
    int32_t eventLock = 0;       // play logic frozen while not 0
    uint8_t bossPresent = 0;     // currentBoss runs
    uint8_t talkMode = 0;        // a talk runs
    uint8_t pauseOpen = 0;       // the pause menu is open
    uint8_t shopOpen = 0;        // the shop runs inside the stage
    int32_t timeStopFrames = 0;  // objects frozen while above 0
    int32_t slowDivisor = 0;     // while slowFrames > 0 objects move on multiples of this
    int32_t slowFrames = 0;
    uint8_t gameOver = 0;
    uint8_t miss = 0;           // the player is down
    int32_t hitStopFrames = 0;  // the player and the objects pause while above 0

    // One frame of stage play: update and draw.
    void Update();
};

extern cStagePlay stagePlay;
