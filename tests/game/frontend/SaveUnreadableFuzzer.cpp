// Save files that are there but cannot be read. The first byte says, for the global file (bits 0-1)
// and slot 0's file (bits 2-3), what stands at its path: the rest of the input as the file, a folder
// (holding a file), a link to itself, or nothing. A file that cannot be read loads exactly as a missing
// one does (the defaults), whatever the readable one beside it holds, and nothing is thrown.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/AchievementStates.h"
#include "game/core/SaveFolder.h"
#include "game/core/cGameData.h"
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

enum Stand { kBytes, kFolder, kSelfLink, kNothing };

void Place(const std::string& path, Stand stand, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    switch (stand) {
        case kBytes:
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
            break;
        case kFolder:
            std::filesystem::create_directories(path + "/inner", ec);
            std::ofstream(path + "/inner/save00.dat", std::ios::binary) << bytes;
            break;
        case kSelfLink:
            if (symlink(path.c_str(), path.c_str()) != 0) std::abort();
            break;
        case kNothing:
            break;
    }
}

// Everything the global file sets.
std::vector<int32_t> GlobalValues() {
    std::vector<int32_t> v = {gameData.bgmVolume,    gameData.seVolume,       gameData.voiceVolume,
                              gameData.textureSmoothing, gameData.highestWorld, gameData.totalMisses,
                              gameData.totalGameOvers};
    for (int32_t s : achievementStates) v.push_back(s);
    return v;
}

// Everything slot 0's file sets that the fuzz target can see.
std::vector<int32_t> SlotValues() {
    return {worldMap.currentWorld, worldMap.cursorColumn, worldMap.cursorRow, worldMap.cursorX,
            worldMap.cursorY,      gameData.slotWorld[0]};
}

void LoadAll() {
    gameData = cGameData();
    worldMap = cWorldMap();
    gameData.LoadGlobal();
    gameData.LoadSlotHeaders();
    gameData.LoadSlot();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto globalStand = static_cast<Stand>(data[0] & 3);
    const auto slotStand = static_cast<Stand>((data[0] >> 2) & 3);
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string global = Folder() + "globalsave.dat";
    const std::string slot = Folder() + "save00.dat";

    // What a missing file gives, with the other file as the input has it.
    Place(global, kNothing, bytes);
    Place(slot, slotStand == kBytes ? kBytes : kNothing, bytes);
    LoadAll();
    const std::vector<int32_t> missingGlobal = GlobalValues();
    Place(global, globalStand == kBytes ? kBytes : kNothing, bytes);
    Place(slot, kNothing, bytes);
    LoadAll();
    const std::vector<int32_t> missingSlot = SlotValues();

    Place(global, globalStand, bytes);
    Place(slot, slotStand, bytes);
    LoadAll();
    if (globalStand != kBytes) Check(GlobalValues() == missingGlobal);
    if (slotStand != kBytes) Check(SlotValues() == missingSlot);
    Check(worldMap.currentWorld >= 1 && worldMap.currentWorld <= kWorldCount);
    Check(gameData.bgmVolume >= 0 && gameData.bgmVolume <= 100);
    Place(global, kNothing, bytes);
    Place(slot, kNothing, bytes);
    return 0;
}
