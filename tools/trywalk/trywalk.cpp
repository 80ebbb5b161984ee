// trywalk DATA [--frames N] [--trace N] [--keys FILE] [--no-shards] [--saves DIR] WORLD-STAGE[s]...
//
// Tries the route player on the listed stages (entered from the world map in order) inside the program
// on the virtual clock, over the data set in DATA (a folder written by `mkdata DATA`), from save files
// of a game that has cleared every stage before the first listed one with its moon shard (written by
// the game's own save code). It seeks each stage's moon shard (unless --no-shards). For each stage it
// prints the frames from the world map back to it, whether the stage was cleared and its shard taken,
// and the misses; where the walk stops short, where she stood and what was near. It is a development aid: a
// kept segment of a route starts from the saves of the segment before it, never from these.
// --saves DIR only writes those saves into DIR (for trying recordroute on them as a stand-in for a
// segment's end) and plays nothing. --trace N prints where she is (and the boss's state) every N frames;
// --keys FILE writes what was pressed as an input script. ROUTEPLAYER_DEBUG=1 prints the player's plans;
// TRYWALK_MIDBOSS=1 where each mid-boss is, every frame; TRYWALK_HURT=1 where and by what she is
// hurt; TRYWALK_FIGHT=1 every frame of a boss fight.
// A stage written with an `s` after it (7-7s) is left by its secret goal.
// Exits 1 when a stage was not cleared or a shard not taken.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "game/core/SaveFolder.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cBossBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "platform/input/Input.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/gamehost/DevelopmentSaves.h"
#include "tools/gamehost/ProgramHost.h"
#include "tools/gamehost/RoutePlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kWorldMapScene = 3;
constexpr int32_t kStageScene = 5;

struct Tried {
    int32_t world = 0, stage = 0;
    int frames = 0;
    int misses = 0;
    int lastArea = 0;
    bool back = false;  // the world map came back
};

void Near(const char* what) {
    std::fprintf(stderr, "  %s: %d-%d area %d at (%.0f, %.0f) v(%.1f, %.1f), ground %d, life %d, shard %d\n",
                 what, areaInfo.world, areaInfo.stage, areaInfo.area, player.lastX, player.lastY, player.vx,
                 player.vy, player.onGround, player.life, areaInfo.secretStarTaken);
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove || std::fabs(o->x - player.lastX) > 240.0f || std::fabs(o->y - player.lastY) > 240.0f)
            continue;
        std::fprintf(stderr, "    kind %d at (%.0f, %.0f) harmful %d solid %d hp %.0f\n", o->kind, o->x, o->y,
                     o->harmful, o->solid, o->hp);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: trywalk DATA [--frames N] [--trace N] [--keys FILE] [--no-shards] [--saves DIR] "
                     "WORLD-STAGE...\n");
        return 2;
    }
    const fs::path data = argv[1];
    int frameLimit = 60000;
    std::string keys;
    int trace = 0;
    bool shards = true;
    std::string savesOnly;
    std::vector<gamehost::RouteStage> stages;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            frameLimit = std::atoi(argv[++i]);
        } else if (a == "--no-shards") {
            shards = false;
        } else if (a == "--trace" && i + 1 < argc) {
            trace = std::atoi(argv[++i]);
        } else if (a == "--saves" && i + 1 < argc) {
            savesOnly = argv[++i];
        } else if (a == "--keys" && i + 1 < argc) {
            keys = argv[++i];
        } else {
            int w = 0, s = 0;
            char secret = 0;
            const int read = std::sscanf(a.c_str(), "%d-%d%c", &w, &s, &secret);
            if (read < 2 || (read == 3 && secret != 's')) {
                std::fprintf(stderr, "trywalk: not a stage: %s\n", a.c_str());
                return 2;
            }
            stages.push_back({w, s, read == 3});
        }
    }
    if (stages.empty()) return 2;

    char pattern[] = "/tmp/trywalk.XXXXXX";
    if (mkdtemp(pattern) == nullptr) return 1;
    const fs::path work = pattern;
    std::error_code ec;
    for (const char* name : {"data", "data.bin"})
        fs::create_symlink(fs::absolute(data / name), work / name, ec);
    fs::copy_file(data / "data2.bin", work / "data2.bin", ec);
    if (ec) {
        std::fprintf(stderr, "trywalk: %s holds no data set\n", data.c_str());
        return 1;
    }
    std::ofstream(work / "input.txt") << "0\n";

    gamehost::RoutePlayer walker(stages);
    walker.TakeShards(shards);
    std::vector<Tried> tried;
    int frames = 0;
    {
        gamehost::ProgramHost host;
        std::string error;
        if (!host.Start(work, (work / "input.txt").string(), &error)) {
            std::fprintf(stderr, "trywalk: the program did not start: %s\n", error.c_str());
            return 1;
        }
        host.SkipUnseenFrames();  // the walk reads positions, never pixels
        plat::input::ClearScript();
        // Everything before the first stage cleared: the stage before it in its world, or else the
        // last (the boss's) of the world before; world 7 opens from the moon arrival's saves.
        const gamehost::RouteStage first = stages.front();
        gamehost::WriteSavesBefore(first.world, first.stage);
        if (!savesOnly.empty()) {
            // Only the saves, copied out for trying other tools on them; nothing is played.
            fs::create_directories(savesOnly, ec);
            fs::copy(GetSaveFolder(), savesOnly,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
            host.Stop();
            fs::remove_all(work, ec);
            if (ec) std::fprintf(stderr, "trywalk: the saves were not copied to %s\n", savesOnly.c_str());
            return ec ? 1 : 0;
        }
        int32_t lastScene = -1;
        int stillFrames = 0;
        bool missing = false;
        float stillX = 0.0f;
        // TRYWALK_HURT=1: each frame she loses a heart, where, the boss's pattern and what hurts near her.
        const bool hurtTrace = std::getenv("TRYWALK_HURT") != nullptr;
        int32_t lastLife = player.life;
        // TRYWALK_FIGHT=1: every frame of a boss fight, as the arena tests trace it.
        const bool fightTrace = std::getenv("TRYWALK_FIGHT") != nullptr;
        while (frames < frameLimit && !walker.Done()) {
            gamehost::HoldButtons(walker.Buttons());
            if (!host.Step()) break;
            ++frames;
            if (sceneId != lastScene) {
                if (sceneId == kStageScene && lastScene == kWorldMapScene) {
                    tried.push_back(
                        {areaInfo.world, areaInfo.stage, 0, walker.Misses(), areaInfo.area, false});
                }
                if (sceneId == kWorldMapScene && lastScene == kStageScene && !tried.empty()) {
                    tried.back().back = true;
                    tried.back().misses = walker.Misses() - tried.back().misses;
                }
                lastScene = sceneId;
            }
            if (std::getenv("TRYWALK_MIDBOSS") != nullptr) {
                for (const cEnemyObjectBase* o : objectManager.objects) {
                    if (o->kind >= 250 && o->kind <= 259 && !o->remove)
                        std::fprintf(stderr,
                                     "mid-boss %d at frame %d: (%.0f, %.0f) v(%.1f, %.1f) frame %d box "
                                     "%.0f-%.0f %.0f-%.0f, phase %d, hp %.0f; she at (%.0f, %.0f), life %d, "
                                     "magic %d\n",
                                     o->kind, frames, o->x, o->y, o->vx, o->vy, o->frame, o->boxLeft,
                                     o->boxRight, o->boxTop, o->boxBottom, o->dir, o->hp, player.lastX,
                                     player.lastY, player.life, player.magic);
                }
            }
            if (stagePlay.miss && !missing) Near("miss");
            if (hurtTrace && sceneId == kStageScene && player.life < lastLife) {
                std::fprintf(stderr, "  hurt at frame %d: life %d, at (%.0f, %.0f) v(%.1f, %.1f)", frames,
                             player.life, player.lastX, player.lastY, player.vx, player.vy);
                if (stagePlay.bossPresent && currentBoss != nullptr) {
                    std::fprintf(stderr, ", boss state %d pattern %d frame %d at (%.0f, %.0f)",
                                 currentBoss->state, currentBoss->pattern, currentBoss->frame, currentBoss->x,
                                 currentBoss->y);
                }
                std::fprintf(stderr, "\n   ");
                for (const cEnemyObjectBase* o : objectManager.objects) {
                    if (o->remove || !o->harmful || std::fabs(o->x - player.lastX) > 160.0f ||
                        std::fabs(o->y - player.lastY) > 160.0f)
                        continue;
                    std::fprintf(stderr, " %d/%d(%.0f,%.0f)", o->kind, o->dir, o->x - player.lastX,
                                 o->y - player.lastY);
                }
                std::fprintf(stderr, "\n");
            }
            lastLife = player.life;
            if (fightTrace && stagePlay.bossPresent && currentBoss != nullptr) {
                std::fprintf(stderr,
                             "%6d keys %03x her (%6.1f, %6.1f) v (%5.2f, %5.2f) life %d | boss s%d p%d f%d "
                             "(%6.1f, %6.1f) |",
                             frames, walker.Pressed().back(), player.lastX, player.lastY, player.vx,
                             player.vy, player.life, currentBoss->state, currentBoss->pattern,
                             currentBoss->frame, currentBoss->x, currentBoss->y);
                for (const cEnemyObjectBase* o : objectManager.objects) {
                    if (o->remove || !o->harmful || std::fabs(o->x - player.lastX) > 200.0f ||
                        std::fabs(o->y - player.lastY) > 200.0f)
                        continue;
                    std::fprintf(stderr, " %d/%d(%.0f,%.0f)", o->kind, o->dir, o->x - player.lastX,
                                 o->y - player.lastY);
                }
                std::fprintf(stderr, "\n");
            }
            if (trace > 0 && frames % trace == 0) {
                std::fprintf(
                    stderr,
                    "  frame %d: scene %d, %d-%d area %d at (%.0f, %.0f), life %d, magic %d, misses %d",
                    frames, sceneId, areaInfo.world, areaInfo.stage, areaInfo.area, player.lastX,
                    player.lastY, player.life, player.magic, walker.Misses());
                if (stagePlay.bossPresent && currentBoss != nullptr) {
                    std::fprintf(stderr, ", boss state %d pattern %d frame %d hp %.0f of %.0f",
                                 currentBoss->state, currentBoss->pattern, currentBoss->frame,
                                 currentBoss->hp, currentBoss->maxHp);
                }
                std::fprintf(stderr, "\n");
            }
            missing = stagePlay.miss != 0;
            if (sceneId == kStageScene && !tried.empty() && !tried.back().back) {
                ++tried.back().frames;
                tried.back().lastArea = std::max(tried.back().lastArea, areaInfo.area);
                if (std::fabs(player.lastX - stillX) > 40.0f) {
                    stillX = player.lastX;
                    stillFrames = 0;
                } else if (++stillFrames == 600) {
                    Near("stuck for 600 frames");
                }
            }
        }
        if (!walker.Done()) Near("not done");
        gameData.SaveGlobal();
        host.Stop();
    }
    if (!keys.empty()) std::ofstream(keys) << walker.Script();
    bool ok = walker.Done();
    for (const Tried& t : tried) {
        const int32_t index = cGameData::StageIndex(t.world, t.stage);
        bool secret = false;
        for (const gamehost::RouteStage& r : stages)
            secret = secret || (r.world == t.world && r.stage == t.stage && r.secret);
        const bool cleared = (secret ? gameData.secretCleared[index] : gameData.stageCleared[index]) == 1;
        const bool shard = gameData.moonShard[index] == 1;
        std::printf("%d-%d: %d frames%s, cleared%s %d, shard %d, misses %d, last area %d\n", t.world, t.stage,
                    t.frames, t.back ? "" : " (not back on the map)", secret ? " by its secret goal" : "",
                    cleared, shard, t.back ? t.misses : -1, t.lastArea);
        ok = ok && cleared && shard;
    }
    std::printf("%d frames in all%s\n", frames, walker.Done() ? "" : " (NOT DONE)");
    fs::remove_all(work, ec);
    return ok ? 0 : 1;
}
