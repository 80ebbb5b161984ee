// recordroute DATA ROUTES [SEGMENT...]
//
// Plays the named segments of the routes (all of them by default, in order) inside the program on the
// virtual clock, over the data set in DATA (a folder written by `mkdata DATA`): each in a process of its
// own from the title, with the save files its predecessor ended with (ROUTES/<route>/<from>/end, or
// ROUTES/<from>/end when it names a segment of another route as "<route>/<name>"), the
// route player choosing every button. It writes the segment's folder as the replay test reads it:
// ROUTES/<route>/<name>/ input.txt (what was pressed, an input script), start/ (the saves it started from,
// when it had any), end/ (the saves it ended with) and, the first time, a segment.txt that holds the frame
// count and asks for those ending saves; a segment.txt already there keeps its checks and gets the new count.
// Exits 1 when a segment was not finished within its frame limit.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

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
#include "tools/gamehost/ProgramHost.h"
#include "tools/gamehost/RoutePlayer.h"
#include "tools/gamehost/RouteSegments.h"

namespace {

namespace fs = std::filesystem;

// The save folder below XDG_DATA_HOME.
const char* const kSaveFolder = "mokutari/pokatema";
// Frames played on after the route's part is done, so that the map's arrival settles.
constexpr int kSettleFrames = 30;

bool CopyFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(to, ec);
    if (ec) return false;
    if (!fs::exists(from)) return true;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

// The frame count in the segment's checks: a new file asks for the ending saves; an old one keeps
// every other line.
void WriteFrames(const fs::path& file, int frames) {
    std::vector<std::string> lines;
    bool counted = false;
    if (std::ifstream in(file); in) {
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("frames ", 0) == 0) {
                line = "frames " + std::to_string(frames);
                counted = true;
            }
            lines.push_back(line);
        }
    } else {
        lines = {"# Recorded by recordroute; add the checks of what the segment earns.", "end-saves end"};
    }
    if (!counted) lines.insert(lines.begin() + (lines.empty() ? 0 : 1), "frames " + std::to_string(frames));
    std::ofstream out(file);
    for (const std::string& line : lines) out << line << "\n";
}

// The folder of the segment a segment starts from: in its own route, or "<route>/<name>" in another.
fs::path FromFolder(const fs::path& routes, const gamehost::RouteSegment& segment) {
    if (segment.from.find('/') != std::string::npos) return routes / segment.from;
    return routes / segment.route / segment.from;
}

bool Record(const fs::path& data, const fs::path& routes, const gamehost::RouteSegment& segment) {
    const fs::path folder = routes / segment.route;
    const fs::path from = FromFolder(routes, segment);
    // A segment starts from what the one before it ended with, never from an empty save folder.
    if (!segment.from.empty() && !fs::exists(from / "end" / "save00.dat")) {
        std::fprintf(stderr, "recordroute: %s has no end saves to start %s from\n", segment.from.c_str(),
                     segment.name.c_str());
        return false;
    }
    char pattern[] = "/tmp/recordroute.XXXXXX";
    if (mkdtemp(pattern) == nullptr) return false;
    const fs::path work = pattern;
    std::error_code ec;
    fs::create_directories(work / "data2", ec);
    for (const char* name : {"data", "data.bin"})
        fs::create_symlink(fs::absolute(data / name), work / name, ec);
    fs::copy_file(data / "data2.bin", work / "data2.bin", ec);
    if (ec) {
        std::fprintf(stderr, "recordroute: %s holds no data set\n", data.c_str());
        return false;
    }
    if (!segment.from.empty() && !CopyFolder(from / "end", work / "home" / kSaveFolder)) {
        std::fprintf(stderr, "recordroute: cannot copy the save files of %s\n", segment.from.c_str());
        return false;
    }
    std::ofstream(work / "input.txt") << "0\n";

    gamehost::RoutePlayer walker(segment.stages);
    walker.TakeShards(segment.shards);
    for (const gamehost::RouteStage& s : segment.skipShards) walker.SkipShard(s);
    walker.VisitShops(segment.shops);
    walker.HoldStallJumps(segment.holdStallJumps);
    int frames = 0;
    bool ok = true;
    {
        gamehost::ProgramHost host;
        std::string error;
        if (!host.Start(work, (work / "input.txt").string(), &error)) {
            std::fprintf(stderr, "recordroute: the program did not start: %s\n", error.c_str());
            return false;
        }
        host.SkipUnseenFrames();  // the walk reads positions, never pixels
        plat::input::ClearScript();
        int settle = 0;
        bool wasHurt = false;
        // RECORDROUTE_TRACE=N: where she is every N frames (1000 by default).
        const char* traceText = std::getenv("RECORDROUTE_TRACE");
        const int trace = traceText != nullptr && std::atoi(traceText) > 0 ? std::atoi(traceText) : 1000;
        while (frames < segment.frameLimit && settle < kSettleFrames) {
            gamehost::HoldButtons(walker.Buttons());
            if (!host.Step()) break;
            ++frames;
            if (walker.Done()) ++settle;
            if (traceText != nullptr && player.hurt && !wasHurt) {
                // What was near her when she was hurt.
                std::fprintf(stderr, "  hurt at frame %d, (%.0f, %.0f):", frames, player.lastX, player.lastY);
                for (const cEnemyObjectBase* o : objectManager.objects) {
                    if (std::fabs(o->x - player.lastX) < 150.0f && std::fabs(o->y - player.lastY) < 150.0f) {
                        std::fprintf(stderr, " [%d (%.0f, %.0f) h%d r%d hp%.0f]", o->kind, o->x, o->y,
                                     o->harmful, o->hitRadius, o->hp);
                    }
                }
                std::fprintf(stderr, "\n");
            }
            wasHurt = player.hurt != 0;
            if (frames % trace == 0) {
                std::fprintf(
                    stderr, "  %s: frame %d, scene %d, %d-%d area %d at (%.0f, %.0f), misses %d, keys %x\n",
                    segment.name.c_str(), frames, sceneId, areaInfo.world, areaInfo.stage, areaInfo.area,
                    player.lastX, player.lastY, walker.Misses(), walker.Pressed().back());
                if (traceText != nullptr) {
                    std::fprintf(stderr, "    miss %d door %d talk %d lock %d clear %d boss %d magic %d\n",
                                 stagePlay.miss, stagePlay.enterDoor, stagePlay.talkMode, stagePlay.eventLock,
                                 stagePlay.stageClear, stagePlay.bossPresent, player.magic);
                }
                if (traceText != nullptr && stagePlay.bossPresent && currentBoss != nullptr) {
                    std::fprintf(stderr, "    boss state %d pattern %d hp %.0f, her life %d\n",
                                 currentBoss->state, currentBoss->pattern, currentBoss->hp, player.life);
                }
                for (const cEnemyObjectBase* o : objectManager.objects) {
                    if (o->kind >= 250 && o->kind <= 259 && traceText != nullptr) {
                        std::fprintf(stderr,
                                     "    mid-boss %d at (%.0f, %.0f) v(%.1f, %.1f) ground %d hp %.0f\n",
                                     o->kind, o->x, o->y, o->vx, o->vy, o->onGround, o->hp);
                    }
                }
            }
        }
        // As the program's orderly exit after its last frame: the settings and totals are saved.
        gameData.SaveGlobal();
        ok = walker.Done();
        if (!ok) {
            std::fprintf(stderr, "recordroute: %s: not done after %d frames (scene %d, %d-%d area %d)\n",
                         segment.name.c_str(), frames, sceneId, areaInfo.world, areaInfo.stage,
                         areaInfo.area);
        }
        host.Stop();
    }
    const fs::path out = folder / segment.name;
    fs::create_directories(out, ec);
    std::ofstream(out / "input.txt") << walker.Script();
    if (!segment.from.empty()) CopyFolder(from / "end", out / "start");
    CopyFolder(work / "home" / kSaveFolder, out / "end");
    WriteFrames(out / "segment.txt", frames);
    fs::remove_all(work, ec);
    std::printf("%s/%s: %d frames, %d misses%s\n", segment.route.c_str(), segment.name.c_str(), frames,
                walker.Misses(), ok ? "" : " (NOT DONE)");
    return ok;
}

// Each segment is played in a process of its own, as its replay is: what the play of one segment left
// in the game's globals (the stage the title's start leads into, the map, the random numbers) must not
// steer the next one's keys.
bool RecordApart(const fs::path& data, const fs::path& routes, const gamehost::RouteSegment& segment) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("recordroute: fork");
        return false;
    }
    if (child == 0) {
        const bool ok = Record(data, routes, segment);
        std::fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: recordroute DATA ROUTES [SEGMENT...]\n");
        return 2;
    }
    std::vector<const gamehost::RouteSegment*> chosen;
    for (int i = 3; i < argc; ++i) {
        const gamehost::RouteSegment* s = gamehost::FindRouteSegment(argv[i]);
        if (s == nullptr) {
            std::fprintf(stderr, "recordroute: no segment %s\n", argv[i]);
            return 2;
        }
        chosen.push_back(s);
    }
    if (chosen.empty()) {
        for (const gamehost::RouteSegment& s : gamehost::RouteSegments()) chosen.push_back(&s);
    }
    bool ok = true;
    for (const gamehost::RouteSegment* s : chosen) {
        if (!RecordApart(argv[1], argv[2], *s)) {
            ok = false;
            break;
        }
    }
    return ok ? 0 : 1;
}
