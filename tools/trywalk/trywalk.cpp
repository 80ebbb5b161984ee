// trywalk DATA [--frames N] [--trace N] [--keys FILE] [--no-shards] [--skip-shard W-S] [--shops]
//         [--saves DIR] [--record FILE] [--with FILE]... WORLD-STAGE...
//
// Tries the route player on the listed stages (entered from the world map in order) inside the program
// on the virtual clock, over the data set in DATA (a folder written by `mkdata DATA`), from save files
// of a game that has cleared every stage before the first listed one with its moon shard (written by
// the game's own save code). It seeks each stage's moon shard (unless --no-shards). For each stage it
// prints the frames from the world map back to it, whether the stage was cleared and its shard taken,
// and the misses; where the walk stops short, where she stood and what was near. --skip-shard W-S leaves
// that stage's shard (the dark Hina's 6-6 without it ends in the normal ending: a stage whose play
// ended at the title is reported so, and its clear is not asked for). It is a development aid: a
// kept segment of a route starts from the saves of the segment before it, never from these.
// --saves DIR only writes those saves into DIR (for trying recordroute on them as a stand-in for a
// segment's end) and plays nothing. --trace N prints where she is (and the boss's state) every N frames;
// --keys FILE writes what was pressed as an input script. A stage written W-Ss is left by its secret goal,
// W-shop names world W's shop node on the map, opened and left, W-9 its world-select hall, and W-S@A
// has her go into area A of W-S (the staff roll) and watch it to its end; --shops has her go into each
// shop entrance she passes; --hold-stall-jumps holds the jumps that end a stall, as route 1's segments
// from 04 on were recorded. ROUTEPLAYER_DEBUG=1 prints the player's plans;
// TRYWALK_MIDBOSS=1 where each mid-boss is, every frame; TRYWALK_HURT=1 where and by what she is
// hurt; TRYWALK_FIGHT=1 every frame of a boss fight.
// World 8 starts from the saves 7-7's secret goal leaves (7-8 not cleared): its first stage, or 7-9 (the
// world-select hall of world 7), is reached through the hall's door to world 8.
// --record FILE writes the run's play record (the kinds constructed, the talks shown, the shops opened)
// to FILE and prints what the game offers that it never met, with the areas whose object files place
// each kind missed; --with FILE (again and again) adds the play records of other runs (other trywalks,
// the route segments' replays) to it. With --with and no stages it only prints what those records
// missed.
// Exits 1 when a stage was not cleared or a shard not taken.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "game/core/PlayRecord.h"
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
#include "tools/gamehost/GameKinds.h"
#include "tools/gamehost/PlayCoverage.h"
#include "tools/gamehost/ProgramHost.h"
#include "tools/gamehost/RoutePlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kWorldMapScene = 3;
constexpr int32_t kStageScene = 5;
constexpr int32_t kTitleScene = 0;
constexpr int32_t kHall = gamehost::kWorldSelectStage;
constexpr int32_t kSecretWorld = 7;
constexpr int32_t kLastWorld = 8;

struct Tried {
    int32_t world = 0, stage = 0;
    int frames = 0;
    int misses = 0;
    int lastArea = 0;
    bool back = false;  // the world map came back
    bool title = false;  // play left the stage for the title (the normal ending, Falilina's results)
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

// Prints what the run (when `withRun`) and the records of `others` left unmet; false when a record
// cannot be read.
bool PrintMissing(const fs::path& data, bool withRun, const std::vector<std::string>& others) {
    gamehost::RouteRecord met;
    std::string error;
    if (withRun && !gamehost::AddRecord(PlayRecord::Text(), &met, &error)) return false;
    for (const std::string& file : others) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "trywalk: %s cannot be read\n", file.c_str());
            return false;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!gamehost::AddRecord(text, &met, &error)) {
            std::fprintf(stderr, "trywalk: %s: %s\n", file.c_str(), error.c_str());
            return false;
        }
    }
    const std::vector<int32_t> kinds = gamehost::KindsOfTheRows();
    const std::vector<std::string> talks = gamehost::TalkScripts();
    const std::set<int32_t> shops = gamehost::ShopsOfTheGame(data);
    const gamehost::Missing missing = gamehost::MissingFrom(met, kinds, talks, shops);
    std::printf("met %zu of %zu kinds, %zu of %zu talks, %zu of %zu shops\n%s",
                kinds.size() - missing.kinds.size(), kinds.size(), talks.size() - missing.talks.size(),
                talks.size(), shops.size() - missing.shops.size(), shops.size(),
                gamehost::DescribeMissing(missing, gamehost::PlacesOfKinds(data)).c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: trywalk DATA [--frames N] [--trace N] [--keys FILE] [--no-shards] [--saves DIR] "
                     "[--record FILE] [--with FILE]... WORLD-STAGE...\n");
        return 2;
    }
    const fs::path data = argv[1];
    int frameLimit = 60000;
    std::string keys;
    int trace = 0;
    bool shards = true;
    bool shops = false;
    bool holdStallJumps = false;
    std::string savesOnly;
    std::vector<gamehost::RouteStage> skipped;
    std::string record;
    std::vector<std::string> others;
    std::vector<gamehost::RouteStage> stages;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            frameLimit = std::atoi(argv[++i]);
        } else if (a == "--shops") {
            shops = true;
        } else if (a == "--hold-stall-jumps") {
            holdStallJumps = true;
        } else if (a == "--no-shards") {
            shards = false;
        } else if (a == "--skip-shard" && i + 1 < argc) {
            int w = 0, s = 0;
            if (std::sscanf(argv[++i], "%d-%d", &w, &s) != 2) return 2;
            skipped.push_back({w, s});
        } else if (a == "--trace" && i + 1 < argc) {
            trace = std::atoi(argv[++i]);
        } else if (a == "--saves" && i + 1 < argc) {
            savesOnly = argv[++i];
        } else if (a == "--record" && i + 1 < argc) {
            record = argv[++i];
        } else if (a == "--with" && i + 1 < argc) {
            others.push_back(argv[++i]);
        } else if (a == "--keys" && i + 1 < argc) {
            keys = argv[++i];
        } else {
            int w = 0, s = 0;
            char more[8] = {};
            const int read = std::sscanf(a.c_str(), "%d-%d%7s", &w, &s, more);
            int room = 0;
            if (std::sscanf(a.c_str(), "%d-%d@%d%7s", &w, &s, &room, more) == 3) {
                stages.push_back({w, s, false, room});
            } else if (std::sscanf(a.c_str(), "%d-shop%7s", &w, more) == 1 && a.ends_with("-shop")) {
                stages.push_back({w, gamehost::kMapShop});
            } else if (read == 2 || (read == 3 && std::string_view(more) == "s")) {
                stages.push_back({w, s, read == 3});
            } else {
                std::fprintf(stderr, "trywalk: not a stage: %s\n", a.c_str());
                return 2;
            }
        }
    }
    if (stages.empty()) return !others.empty() && PrintMissing(data, false, others) ? 0 : 2;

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

    // World 8 is reached through 7-7's secret goal and the world-select hall's door: its first stage is
    // walked to from the hall (7-9), whose door is taken on the way.
    const gamehost::RouteStage first = stages.front();
    const bool worldEight = first.world == kLastWorld || (first.world == kSecretWorld && first.stage == kHall);
    if (first.world == kLastWorld && first.stage == 1) stages.insert(stages.begin(), {kSecretWorld, kHall});
    gamehost::RoutePlayer walker(stages);
    walker.TakeShards(shards);
    for (const gamehost::RouteStage& s : skipped) walker.SkipShard(s);
    walker.VisitShops(shops);
    walker.HoldStallJumps(holdStallJumps);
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
        // last (the boss's) of the world before; world 7 opens from the moon arrival's saves, world 8
        // from 7-7's secret goal.
        if (worldEight) {
            gamehost::WriteWorldEightSaves(first.world == kLastWorld ? first.stage - 1 : 0);
        } else {
            gamehost::WriteSavesBefore(first.world, first.stage);
        }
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
                if ((sceneId == kWorldMapScene || sceneId == kTitleScene) && lastScene == kStageScene &&
                    !tried.empty() && !tried.back().back) {
                    tried.back().back = true;
                    tried.back().title = sceneId == kTitleScene;
                    tried.back().misses = walker.Misses() - tried.back().misses;
                }
                lastScene = sceneId;
            }
            if (std::getenv("TRYWALK_MIDBOSS") != nullptr) {
                for (const cEnemyObjectBase* o : objectManager.objects) {
                    if (gamehost::IsMidBoss(o->kind) && !o->remove)
                        std::fprintf(stderr,
                                     "mid-boss %d at frame %d: (%.0f, %.0f) v(%.1f, %.1f) pattern %d frame %d "
                                     "hp %.0f box %.0f-%.0f %.0f-%.0f; she at (%.0f, %.0f), keys %x\n",
                                     o->kind, frames, o->x, o->y, o->vx, o->vy, o->dir, o->frame, o->hp,
                                     o->boxLeft, o->boxRight, o->boxTop, o->boxBottom, player.lastX, player.lastY,
                                     walker.Pressed().empty() ? 0 : walker.Pressed().back());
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
                    "  frame %d: scene %d, %d-%d area %d at (%.0f, %.0f), life %d, magic %d/%d, misses %d",
                    frames, sceneId, areaInfo.world, areaInfo.stage, areaInfo.area, player.lastX,
                    player.lastY, player.life, player.magic, player.stockMagic, walker.Misses());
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
    if (!record.empty()) {
        if (!PlayRecord::Write(record)) std::fprintf(stderr, "trywalk: %s was not written\n", record.c_str());
        PrintMissing(data, true, others);
    }
    bool ok = walker.Done();
    for (const Tried& t : tried) {
        const int32_t index = cGameData::StageIndex(t.world, t.stage);
        const bool cleared = gameData.stageCleared[index] == 1;
        const bool shard = gameData.moonShard[index] == 1;
        const bool secret = gameData.secretCleared[index] == 1;
        bool skip = false;
        for (const gamehost::RouteStage& s : skipped) skip = skip || (s.world == t.world && s.stage == t.stage);
        std::printf("%d-%d: %d frames%s, cleared %d, shard %d, misses %d, last area %d%s\n", t.world, t.stage,
                    t.frames, t.title ? " (ended at the title)" : t.back ? "" : " (not back on the map)", cleared,
                    shard, t.back ? t.misses : -1, t.lastArea, secret ? ", secret goal taken" : "");
        // The world-select hall has no goal: going through its door is all it asks. A stage whose end
        // leads to the title (the normal ending, a watched room's end, Falilina's results) records no
        // clear of its own; a shard left is still checked.
        if (t.stage == kHall) continue;
        if (t.title) {
            ok = ok && !(skip && shard);
            continue;
        }
        ok = ok && (cleared || secret) && shard == !skip;
    }
    std::printf("%d frames in all%s%s\n", frames, walker.Done() ? "" : " (NOT DONE)",
                walker.EndedAtTitle() ? ", ended at the title" : "");
    fs::remove_all(work, ec);
    return ok ? 0 : 1;
}
