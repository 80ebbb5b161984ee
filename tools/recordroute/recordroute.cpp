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
//
// --waits N (before the segments) searches: when a segment holds a boss fight whose pattern order its
// plain run does not beat, each segment is tried with N waits in the boss's arena before the fight
// player takes over (0, 7, 14 ... frames; a wait draws the arena's random numbers on, so each meets
// another order of her patterns), up to four tries at a time, each given up at its first miss; the
// try with the shortest wait that finishes without a miss is kept.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// How one play of a segment is made.
struct Try {
    int arenaWait = 0;        // frames she stands in a boss's arena before the fight is handed over
    bool stopAtMiss = false;  // a miss ends the play, which then counts as not finished
    fs::path out;             // an empty folder for what it recorded: input.txt, end/, frames
};

// Plays the segment once into `play.out`; true when the walker finished it (without a miss, when
// asked to stop at one).
bool Record(const fs::path& data, const fs::path& routes, const gamehost::RouteSegment& segment,
            const Try& play) {
    const fs::path from = FromFolder(routes, segment);
    const fs::path work = play.out / "run";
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
    walker.WaitInArenas(play.arenaWait);
    for (const gamehost::RouteStage& s : segment.skipShards) walker.SkipShard(s);
    walker.VisitShops(segment.shops);
    walker.HoldStallJumps(segment.holdStallJumps);
    int frames = 0;
    bool ok = true;
    std::string missNote;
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
            if (play.stopAtMiss && walker.Misses() > 0) {
                // Where the boss was when she missed, so that a search shows which of her patterns win.
                char note[160];
                if (stagePlay.bossPresent && currentBoss != nullptr) {
                    std::snprintf(note, sizeof note, "boss phase %d state %d pattern %d frame %d hp %.0f",
                                  currentBoss->phaseCount - currentBoss->phasesLeft + 1, currentBoss->state,
                                  currentBoss->pattern, currentBoss->frame, currentBoss->hp);
                } else {
                    std::snprintf(note, sizeof note, "in %d-%d area %d", areaInfo.world, areaInfo.stage,
                                  areaInfo.area);
                }
                missNote = note;
                break;
            }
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
        ok = walker.Done() && !(play.stopAtMiss && walker.Misses() > 0);
        if (!ok && !play.stopAtMiss) {
            std::fprintf(stderr, "recordroute: %s: not done after %d frames (scene %d, %d-%d area %d)\n",
                         segment.name.c_str(), frames, sceneId, areaInfo.world, areaInfo.stage,
                         areaInfo.area);
        }
        host.Stop();
    }
    std::ofstream(play.out / "input.txt") << walker.Script();
    CopyFolder(work / "home" / kSaveFolder, play.out / "end");
    std::ofstream(play.out / "frames") << frames << "\n";
    if (play.stopAtMiss) std::ofstream(play.out / "note") << missNote;
    fs::remove_all(work, ec);
    std::printf("%s/%s", segment.route.c_str(), segment.name.c_str());
    if (play.stopAtMiss) std::printf(" (waiting %d frames in the arena)", play.arenaWait);
    std::printf(": %d frames, %d misses%s\n", frames, walker.Misses(), ok ? "" : " (NOT DONE)");
    return ok;
}

// The play recorded in `played` becomes the segment's folder.
void Keep(const fs::path& routes, const gamehost::RouteSegment& segment, const fs::path& played) {
    const fs::path out = routes / segment.route / segment.name;
    std::error_code ec;
    fs::create_directories(out, ec);
    fs::copy_file(played / "input.txt", out / "input.txt", fs::copy_options::overwrite_existing, ec);
    if (!segment.from.empty()) CopyFolder(FromFolder(routes, segment) / "end", out / "start");
    CopyFolder(played / "end", out / "end");
    int frames = 0;
    std::ifstream(played / "frames") >> frames;
    WriteFrames(out / "segment.txt", frames);
}

// A segment starts from what the one before it ended with, never from an empty save folder.
bool HasStart(const fs::path& routes, const gamehost::RouteSegment& segment) {
    if (segment.from.empty() || fs::exists(FromFolder(routes, segment) / "end" / "save00.dat")) return true;
    std::fprintf(stderr, "recordroute: %s has no end saves to start %s from\n", segment.from.c_str(),
                 segment.name.c_str());
    return false;
}

// A scratch folder for the plays of one segment.
bool Scratch(fs::path* root) {
    char pattern[] = "/tmp/recordroute.XXXXXX";
    if (mkdtemp(pattern) == nullptr) return false;
    *root = pattern;
    return true;
}

// Starts one play in a process of its own; its id, or -1.
pid_t Launch(const fs::path& data, const fs::path& routes, const gamehost::RouteSegment& segment,
             const Try& play) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("recordroute: fork");
        return -1;
    }
    if (child == 0) {
        // A search's plays run side by side: each one's output goes to its own log.
        if (play.stopAtMiss) {
            const std::string log = (play.out / "log").string();
            std::error_code ec;
            fs::create_directories(play.out, ec);
            if (std::freopen(log.c_str(), "w", stdout) == nullptr ||
                std::freopen(log.c_str(), "a", stderr) == nullptr)
                _exit(1);
        }
        const bool ok = Record(data, routes, segment, play);
        std::fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    return child;
}

// Each segment is played in a process of its own, as its replay is: what the play of one segment left
// in the game's globals (the stage the title's start leads into, the map, the random numbers) must not
// steer the next one's keys.
bool RecordApart(const fs::path& data, const fs::path& routes, const gamehost::RouteSegment& segment) {
    fs::path root;
    if (!HasStart(routes, segment) || !Scratch(&root)) return false;
    const Try play{0, false, root / "play"};
    bool ok = false;
    const pid_t child = Launch(data, routes, segment, play);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child) {
        ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A play that did not finish is kept too: its keys show where the walker lost its way.
        if (fs::exists(play.out / "input.txt")) Keep(routes, segment, play.out);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return ok;
}

// The search: waits of 0, kWaitStep, ... (tries - 1) * kWaitStep frames in the arena, at most kParallel
// plays at a time; the shortest wait whose play finishes without a miss is kept. Plays still running
// once every shorter wait is known are stopped.
constexpr int kParallel = 4;
// The waits differ by a few frames: the arena's random numbers are not drawn in every frame.
constexpr int kWaitStep = 7;

bool SearchApart(const fs::path& data, const fs::path& routes, const gamehost::RouteSegment& segment,
                 int tries) {
    fs::path root;
    if (!HasStart(routes, segment) || !Scratch(&root)) return false;
    std::map<pid_t, int> running;  // child -> its play's number (its wait is that times kWaitStep)
    std::map<int, bool> finished;  // play's number -> won
    int next = 0;
    int best = -1;
    // RECORDROUTE_SEARCH_ALL=1: every wait is played, to count how many win.
    const bool all = std::getenv("RECORDROUTE_SEARCH_ALL") != nullptr;
    const auto settled = [&] {
        if (all) {
            if (next < tries || !running.empty()) return false;
            for (const auto& [n, won] : finished) {
                if (won) {
                    best = n;
                    break;
                }
            }
            return true;
        }
        // The shortest winning wait is known once every wait before it has ended.
        for (int w = 0; w < next; ++w) {
            const auto f = finished.find(w);
            if (f == finished.end()) return false;
            if (f->second) {
                best = w;
                return true;
            }
        }
        return next >= tries;
    };
    while (!settled()) {
        while (next < tries && static_cast<int>(running.size()) < kParallel) {
            const Try play{next * kWaitStep, true, root / std::to_string(next)};
            const pid_t child = Launch(data, routes, segment, play);
            if (child < 0) break;
            running[child] = next++;
        }
        if (running.empty()) break;
        int status = 0;
        const pid_t child = waitpid(-1, &status, 0);
        if (child < 0 && errno == EINTR) continue;
        const auto r = running.find(child);
        if (r == running.end()) break;
        finished[r->second] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        int frames = 0;
        std::ifstream(root / std::to_string(r->second) / "frames") >> frames;
        std::string note;
        std::getline(std::ifstream(root / std::to_string(r->second) / "note"), note);
        std::printf("  waiting %d frames: %s after %d frames%s%s\n", r->second * kWaitStep,
                    finished[r->second] ? "won" : "missed", frames, note.empty() ? "" : ", ", note.c_str());
        std::fflush(stdout);
        running.erase(r);
    }
    for (const auto& [child, n] : running) {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    int wins = 0;
    for (const auto& [n, won] : finished) wins += won ? 1 : 0;
    std::printf("%s/%s: %d of %d plays won\n", segment.route.c_str(), segment.name.c_str(), wins,
                static_cast<int>(finished.size()));
    if (best >= 0) {
        Keep(routes, segment, root / std::to_string(best));
        std::printf("%s/%s: kept the play that waited %d frames in the arena (%d plays tried)\n",
                    segment.route.c_str(), segment.name.c_str(), best * kWaitStep,
                    static_cast<int>(finished.size()));
    } else {
        std::printf("%s/%s: none of %d waits won without a miss\n", segment.route.c_str(),
                    segment.name.c_str(), tries);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return best >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: recordroute DATA ROUTES [--waits N] [SEGMENT...]\n");
        return 2;
    }
    int first = 3;
    int tries = 0;
    if (argc > 4 && std::string(argv[3]) == "--waits") {
        tries = std::atoi(argv[4]);
        first = 5;
        if (tries < 1) {
            std::fprintf(stderr, "recordroute: --waits wants a count of plays\n");
            return 2;
        }
    }
    std::vector<const gamehost::RouteSegment*> chosen;
    for (int i = first; i < argc; ++i) {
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
        if (!(tries > 0 ? SearchApart(argv[1], argv[2], *s, tries) : RecordApart(argv[1], argv[2], *s))) {
            ok = false;
            break;
        }
    }
    return ok ? 0 : 1;
}
