// Any bytes as the slot file and the global file: loading never fails and leaves every value that
// indexes an array or sets a volume inside its range, and every counter the game adds to within what
// the game itself can write.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/SaveCounters.h"
#include "game/core/SaveFolder.h"
#include "game/core/AchievementStates.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cWorldMap.h"
#include "tests/support/TempDir.h"

namespace {

const std::string& Folder() {
    // One folder for the whole run, removed at exit.
    static const testsupport::TempDir root;
    static const std::string folder = [] {
        setenv("XDG_DATA_HOME", root.path().c_str(), 1);
        CreateSaveFolders();
        return GetSaveFolder();
    }();
    return folder;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(Folder() + "save00.dat", std::ios::binary | std::ios::trunc) << bytes;
    std::ofstream(Folder() + "globalsave.dat", std::ios::binary | std::ios::trunc) << bytes;

    gameData = cGameData();
    worldMap = cWorldMap();
    gameData.LoadGlobal();
    gameData.LoadSlotHeaders();
    gameData.LoadSlot();

    Check(In(gameData.bgmVolume, 0, 100) && In(gameData.seVolume, 0, 100) &&
          In(gameData.voiceVolume, 0, 100));
    Check(In(gameData.textureSmoothing, 0, 1) && In(gameData.highestWorld, 0, kWorldCount));
    for (int32_t s : achievementStates) Check(In(s, 0, 2));
    for (int32_t w : gameData.slotWorld) Check(In(w, 0, 9));
    Check(In(worldMap.currentWorld, 1, kWorldCount));
    Check(In(worldMap.cursorColumn, 0, kWorldMapColumns - 1) && In(worldMap.cursorRow, 0, kWorldMapRows - 1));
    Check(worldMap.cursorX == (worldMap.cursorColumn + 1) * 100 &&
          worldMap.cursorY == (worldMap.cursorRow + 1) * 76);
    using namespace SaveCounters;
    Check(In(player.money, 0, kMaxMoney) && In(gameData.moneySpent, 0, kMaxCount));
    Check(In(gameData.slotMisses, 0, kMaxCount) && In(gameData.totalMisses, 0, kMaxCount));
    Check(In(gameData.slotGameOvers, 0, kMaxCount) && In(gameData.totalGameOvers, 0, kMaxCount));
    Check(In(gameData.retryCount, 0, kMaxCount) && In(gameData.snackCount, 0, kMaxSnackCount));
    Check(In(gameData.totalPlayTime, 0, cGameData::kPlayTimeCap));
    for (int32_t t : gameData.slotPlayTime) Check(In(t, 0, cGameData::kPlayTimeCap));
    for (int32_t m : gameData.magicCount) Check(In(m, 0, kMaxMagicPickups));
    return 0;
}
