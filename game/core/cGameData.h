// Progress and settings: the game data record that every part of the game reads and writes, and its
// two save files, the slot file "save0N.dat" and the global file "globalsave.dat".
#pragma once

#include <cstdint>

class cGameData {
  public:
    // Where a stage is restarted after a miss or a retry.
    struct Checkpoint {
        uint8_t set = 0;  // 1 = a checkpoint is recorded
        float x = 0.0f;   // the player's position there, map pixels
        float y = 0.0f;
        int32_t world = 0;
        int32_t stage = 0;
        int32_t area = 0;
        uint8_t secretStarTaken = 0;  // the area's secret star had been taken when it was recorded
    };

    static constexpr int32_t kSlotCount = 3;
    static constexpr int32_t kStageEntries = 100;      // per-stage arrays, index (world - 1) * 10 + stage
    static constexpr int32_t kSavedStageEntries = 90;  // worlds 1-9 with stage numbers 0-9
    static constexpr int32_t kEmptySlotWorld = 9;
    static constexpr int32_t kPlayTimeCap = 3599999;  // 999:59:59

    int32_t seVolume = 60;  // 0-100
    int32_t bgmVolume = 60;
    int32_t voiceVolume = 60;
    int32_t slotWorld[kSlotCount] = {};     // as read by LoadSlotHeaders; 9 = empty slot
    int32_t slotPlayTime[kSlotCount] = {};  // seconds
    int32_t tickCounter = 0;                // frames towards the next second
    int32_t totalPlayTime = 0;              // seconds over all scenes and slots
    int32_t totalGameOvers = 0;
    int32_t slotGameOvers = 0;
    int32_t slotMisses = 0;
    int32_t totalMisses = 0;
    int32_t textureSmoothing = 1;  // 1 = linear texture filtering
    int32_t currentSlot = 0;       // nothing changes it: the slot file is always the one of slot 0
    int32_t stageCleared[kStageEntries] = {};
    int32_t secretCleared[kStageEntries] = {};
    int32_t moonShard[kStageEntries] = {};
    int32_t eventSeen[kStageEntries] = {};  // elements 1-5: talk-event types 3-7 were seen
    int32_t secretPhotos[10] = {};
    int32_t worldOpen[8] = {};
    int32_t highestWorld = 0;  // progress step 0-8; never decreases
    Checkpoint checkpoint;
    int32_t moneySpent = 0;  // written unsigned
    int32_t snackCount = 0;
    int32_t magicCount[30] = {};  // pick-ups by magic id
    int32_t retryCount = 0;
    int32_t worldSecret[7] = {};  // by world number; element 0 is never written

    void LoadGlobal();
    void SaveGlobal();
    void LoadSlot();
    void SaveSlot();
    void NewGame();
    void LoadSlotHeaders();
    void TickPlayTime();
    void SetCheckpoint(float x, float y);
    void UpdateWorldFlags();
    void UpdateHighestWorld();

    // The index of (world, stage) into the per-stage arrays, or -1 when the pair lies outside them;
    // every index computed from a world and a stage goes through here.
    static int32_t StageIndex(int32_t world, int32_t stage);
};

extern cGameData gameData;
