// An area loaded as stage play loads it (cAreaInfo::Load): the stage root of world 1, stage 1 with its
// area records, the object file and the map file, all from the input, the map's size in cells coming
// from the root. Input: the area number (one byte), a 16-bit little-endian length and that many bytes
// of stage root, another length and the object file, then the map file. Every chip made lies in the
// map; then the area is played for frames (objects updated, stepped and drawn, the player and the camera
// moved, doors and transitions taken) with sounds and pictures dropped, so an object placed with an
// extreme kind or parameters (see area_load.dict) runs its code. The camera stays a number, and clearing
// the area leaves no object behind.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "game/app/InstallGame.h"
#include "game/core/GameRandom.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStageList.h"
#include "game/core/cStagePlay.h"
#include "tests/support/FuzzSupport.h"

namespace {

// Takes a 16-bit length and that many bytes (fewer when the input ends) from the front.
std::vector<uint8_t> Take(const uint8_t*& data, size_t& size) {
    if (size < 2) {
        size = 0;
        return {};
    }
    size_t n = data[0] | static_cast<size_t>(data[1]) << 8;
    data += 2;
    size -= 2;
    if (n > size) n = size;
    std::vector<uint8_t> out(data, data + n);
    data += n;
    size -= n;
    return out;
}

constexpr int kPlayedFrames = 30;

// Play without the engine: nothing is heard or drawn, and the exits to the title and the world map
// stay requests.
void QuietServices() {
    static const bool once = [] {
        CreateResourceTables();
        objectManager.BuildPlayerBulletPool();
        objectManager.BuildEffectPool();
        // The pools live for the whole run, as the game's do; freed at the end as the game frees them.
        std::atexit([] { objectManager.DeleteAll(); });
        return true;
    }();
    (void)once;
    GameRandom::Seed(1);  // an input plays the same whatever ran before it
    auto& s = stageServices;
    s.Reset();
    s.playSe = [](const char*) {};
    s.playVoice = [](const char*) {};
    s.stopSe = [](const char*) {};
    s.stopVoice = [](const char*) {};
    s.stopMusic = [] {};
    s.queueQuad = [](const StageQuad&) {};
    s.queueText = [](int32_t, const char*, int32_t, int32_t, uint32_t) {};
    s.exitToWorldMap = [] {};
    s.exitToTitle = [] {};
    s.escapeDown = [] { return false; };
}

void PlayFrames() {
    for (int i = 0; i < kPlayedFrames; ++i) {
        stageServices.updateActivation();
        stageServices.drawObjects();
        stageServices.bossDrawFrame();
        // A frame of play's steps, in their order.
        stageServices.playerUpdate();
        stageServices.updateObjects();
        stageServices.playerCollide();
        stageServices.cameraUpdate();
        stageServices.resetObjects();
        stageServices.playerPostUpdate();
        stageServices.updateTransition();
        if (!std::isfinite(gameCamera.x) || !std::isfinite(gameCamera.y)) __builtin_trap();
        // A number that is not finite in the object file must not reach the heroine either.
        if (!std::isfinite(player.x) || !std::isfinite(player.y)) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The factory makes the objects of the lines as in the game.
    InstallGame();
    const int32_t area = data[0] % 12;
    ++data;
    --size;
    const std::vector<uint8_t> root = Take(data, size);
    const std::vector<uint8_t> objects = Take(data, size);
    testsupport::WriteFuzzFile("data/stage/1_1_" + std::to_string(area) + "Enemy.dat", objects.data(),
                               objects.size());
    testsupport::WriteFuzzFile("data/stage/1_1_" + std::to_string(area) + "Map.dat", data, size);

    cStageList::Create();
    stageList->Clear();
    const uint8_t list[8] = {1, 0, 0, 0, 1, 0, 0, 0};  // world 1, stage 1
    stageList->LoadFrom(list, sizeof list, [&](const char*, std::vector<uint8_t>* bytes) {
        *bytes = root;
        return true;
    });
    areaInfo = cAreaInfo{};
    gameCamera = cGameCamera{};
    player = cPlayer{};
    stagePlay = cStagePlay{};
    areaInfo.world = 1;
    areaInfo.stage = 1;
    areaInfo.area = area;
    QuietServices();
    // The area files are read from "./data/stage/": the fuzz folder is the current one for the load
    // only (libFuzzer reads its corpus relative to the folder it was started in).
    char started[4096];
    if (!getcwd(started, sizeof started) || chdir(testsupport::FuzzFolder().c_str()) != 0) return 0;
    areaInfo.Load();
    if (chdir(started) != 0) __builtin_trap();

    const float cell = 40.0f;
    for (const cMapHitObjectBase* c : objectManager.mapChips) {
        if (c->x < -20.0f || c->y < -20.0f || c->x + 20.0f > static_cast<float>(mapBase.width) + cell ||
            c->y + 20.0f > static_cast<float>(mapBase.height) + cell) {
            __builtin_trap();
        }
    }
    if (!std::isfinite(gameCamera.x) || !std::isfinite(gameCamera.y) || !std::isfinite(gameCamera.scrollSpeed))
        __builtin_trap();
    // Doors and transitions load areas from the same folder.
    if (chdir(testsupport::FuzzFolder().c_str()) != 0) return 0;
    PlayFrames();
    if (chdir(started) != 0) __builtin_trap();
    ClearStageObjects();
    if (!objectManager.mapChips.empty()) __builtin_trap();
    stageList->Clear();
    return 0;
}
