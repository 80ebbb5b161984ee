// The stage-play scene (scene 5) and the flags and timers through which stage objects, bosses, talks,
// the shop and the player steer it. One frame runs the object manager's passes, the stage draw, the
// stage clear, the player and the camera, the map move, the miss and the game over, the shop, the pause
// menu and the exits, each as far as the freezes allow.
#pragma once

#include <cstdint>

class cStagePlay {
  public:
    int32_t eventLock = 0;    // play logic frozen while not 0; a miss clears it
    uint8_t bossPresent = 0;  // currentBoss runs
    uint8_t talkMode = 0;     // a talk runs
    uint8_t pauseOpen = 0;
    int32_t pauseCursor = 0;  // 0 resume, 1 retry, 2 quit
    int32_t pauseFrames = 0;
    int32_t clearTimer = 0;
    uint8_t secretExit = 0;  // the stage was left through its secret goal
    uint8_t quitConfirm = 0;
    int32_t confirmCursor = 0;   // 0 yes, 1 no
    uint8_t shopOpen = 0;        // the shop runs inside the stage
    int32_t timeStopFrames = 0;  // objects frozen while above 0
    int32_t slowDivisor = 0;     // while slowFrames > 0 objects move on multiples of this
    int32_t slowFrames = 0;
    uint8_t gameOver = 0;
    int32_t gameOverTimer = 0;
    int32_t gameOverState = 0;   // 0 logo, 1 choice, 2 leaving
    int32_t gameOverCursor = 1;  // 0 continue, 1 stop
    int32_t gameOverAlpha = 0;
    float logoY = -200.0f;
    float logoSpeed = 0.0f;
    int32_t midBossGaugeWidth = 1;  // three times the mid-boss's maximum HP
    int32_t midBossGaugeFill = 1;   // three times its HP
    uint8_t miss = 0;               // the player is down
    int32_t missTimer = 0;
    int32_t midBossGaugeShine = 0;  // 0-520
    uint8_t stageClear = 0;
    int32_t clearState = 0;
    // The stage-clear record.
    int32_t roulettePosition = 0;
    int32_t rouletteX = 0;
    int32_t rouletteY = 0;
    int32_t rouletteState = 0;
    int32_t magicsAtClear = 0;
    int32_t chosenBonus = 0;
    int32_t riseCounter = 0;
    float bannerX[2] = {-300.0f, 820.0f};
    int32_t clearMagic[2] = {};
    float clearIconX[2] = {};
    float clearIconY[2] = {};
    int32_t hitStopFrames = 0;  // the player and the objects pause while above 0
    uint8_t toWorldMap = 0;     // exit requests
    uint8_t toTitle = 0;
    uint8_t enterDoor = 0;
    int32_t doorTimer = 0;
    int32_t exitTimer = 0;
    int32_t drawClock = 0;  // + 1 every stage draw
    int32_t appearBlockTimer = 0;
    int32_t hiddenBlockTimer = 0;
    int32_t hudShineAngle = 0;

    // One frame of stage play: update and draw.
    void Update();
    // The whole picture of a stage frame.
    void Draw();
    void UpdateSwitchTimers();
    // (Re)starts the current stage at its checkpoint or at its beginning.
    void StartStage();

    void DrawHud();
    void DrawSwitchTimers();
    void UpdatePauseMenu();
    void DrawPauseMenu();
    void UpdateMiss();
    void UpdateGameOver();
    void DrawGameOver();

    // The stage clear and the three exits (cStagePlayClear.cpp).
    void UpdateStageClear();
    void UpdateClearPlayer();
    void UpdateBonusRoulette();
    void DrawStageClear();
    void DrawBonusRoulette();
    void ExitToWorldMap();
    void ExitToTitle();
    void EnterDoor();

  private:
    void PlayFrame();
};

extern cStagePlay stagePlay;

// Every killable stage object, enemy bullet and boss-spawned object bursts and is removed.
void DestroyAllEnemies();
