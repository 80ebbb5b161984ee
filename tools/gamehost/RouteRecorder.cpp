#include "tools/gamehost/RouteRecorder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "game/core/AchievementStates.h"
#include "game/core/PlayRecord.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cBossBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "platform/input/Input.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/gamehost/ProgramHost.h"
#include "tools/gamehost/RouteFiles.h"
#include "tools/gamehost/RoutePlayer.h"

namespace gamehost {

namespace fs = std::filesystem;
using playthrough::ReadSegment;
using playthrough::Segment;

namespace {

// The save folder below XDG_DATA_HOME.
const char* const kSaveFolder = "mokutari/pokatema";
// Frames played on after the route's part is done, so that the map's arrival settles.
constexpr int kSettleFrames = 30;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool CopyFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(to, ec);
    if (ec) return false;
    if (!fs::exists(from)) return true;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

// The names of the files in either folder whose bytes differ, or that only one of them holds.
std::vector<std::string> OtherFiles(const fs::path& a, const fs::path& b) {
    std::set<std::string> names;
    std::error_code ec;
    for (const fs::path& folder : {a, b}) {
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
            if (e.is_regular_file()) names.insert(e.path().filename().string());
        }
    }
    std::vector<std::string> other;
    for (const std::string& name : names) {
        const bool inA = fs::is_regular_file(a / name);
        const bool inB = fs::is_regular_file(b / name);
        if (!inA || !inB || ReadFile(a / name) != ReadFile(b / name)) other.push_back(name);
    }
    return other;
}

// The segment's counts in its checks: the frame count, and the door wait a search kept (arena-wait;
// none when the play waited nowhere). A new file asks for the ending saves; an old one keeps every
// other line.
void WriteCounts(const fs::path& file, int frames, int arenaWait) {
    std::vector<std::string> lines;
    bool counted = false;
    bool waited = false;
    const std::string waitLine = "arena-wait " + std::to_string(arenaWait);
    if (std::ifstream in(file); in) {
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("frames ", 0) == 0) {
                line = "frames " + std::to_string(frames);
                counted = true;
            } else if (line.rfind("arena-wait ", 0) == 0) {
                if (arenaWait == 0) continue;
                line = waitLine;
                waited = true;
            }
            lines.push_back(line);
        }
    } else {
        lines = {"# Recorded by recordroute; add the checks of what the segment earns.", "end-saves end"};
    }
    size_t at = lines.empty() ? 0 : 1;
    if (!counted) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), "frames " + std::to_string(frames));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("frames ", 0) == 0) at = i + 1;
    }
    if (arenaWait > 0 && !waited) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), waitLine);
    std::ofstream out(file);
    for (const std::string& line : lines) out << line << "\n";
}

// How one play of a segment is made.
struct Play {
    fs::path start;           // the save files it starts from (empty: an empty save folder)
    int arenaWait = 0;        // frames she stands in a boss's arena before the fight is handed over
    bool stopAtMiss = false;  // a miss ends the play, which then counts as not finished
    bool ownLog = false;      // its output goes to out/log (plays side by side)
    fs::path out;             // an empty folder for what it made: input.txt, end/, frames
};

// The run's folder `work`: the data set linked in, the start saves in its save folder.
bool PrepareRun(const fs::path& data, const fs::path& start, const fs::path& work) {
    std::error_code ec;
    fs::create_directories(work / "data2", ec);
    for (const char* name : {"data", "data.bin"}) fs::create_symlink(fs::absolute(data / name), work / name, ec);
    fs::copy_file(data / "data2.bin", work / "data2.bin", ec);
    if (ec) {
        std::fprintf(stderr, "recordroute: %s holds no data set\n", data.c_str());
        return false;
    }
    if (!start.empty() && !CopyFolder(start, work / "home" / kSaveFolder)) {
        std::fprintf(stderr, "recordroute: cannot copy the save files of %s\n", start.c_str());
        return false;
    }
    return true;
}

// Plays the segment once with the route player into `play.out`; true when the walker finished it
// (without a miss, when asked to stop at one).
bool PlayWalker(const fs::path& data, const RouteSegment& segment, const Play& play) {
    const fs::path work = play.out / "run";
    if (!PrepareRun(data, play.start, work)) return false;
    std::ofstream(work / "input.txt") << "0\n";

    RoutePlayer walker(segment.stages);
    walker.TakeShards(segment.shards);
    walker.WaitInArenas(play.arenaWait);
    for (const RouteStage& s : segment.skipShards) walker.SkipShard(s);
    walker.VisitShops(segment.shops);
    walker.HoldStallJumps(segment.holdStallJumps);
    int frames = 0;
    bool ok = true;
    std::string missNote;
    {
        ProgramHost host;
        std::string error;
        if (!host.Start(work, (work / "input.txt").string(), &error)) {
            std::fprintf(stderr, "recordroute: the program did not start: %s\n", error.c_str());
            return false;
        }
        host.SkipUnseenFrames();  // the walk reads positions, never pixels
        plat::input::ClearScript();
        int settle = 0;
        bool wasHurt = false;
        // RECORDROUTE_FIGHT_MISSES=1: a search gives a play up only at a miss in a boss's fight; the
        // walk's misses before it (the same in every play: the waits come after them) are passed over,
        // so that the fight's winning share is measured even where the kept walk misses on its way.
        const bool fightMissesOnly = std::getenv("RECORDROUTE_FIGHT_MISSES") != nullptr;
        int passedMisses = 0;
        // RECORDROUTE_TRACE=N: where she is every N frames (1000 by default).
        const char* traceText = std::getenv("RECORDROUTE_TRACE");
        const int trace = traceText != nullptr && std::atoi(traceText) > 0 ? std::atoi(traceText) : 1000;
        while (frames < segment.frameLimit && settle < kSettleFrames) {
            HoldButtons(walker.Buttons());
            if (!host.Step()) break;
            ++frames;
            if (walker.Done()) ++settle;
            if (fightMissesOnly && walker.Misses() > passedMisses && !stagePlay.bossPresent) {
                passedMisses = walker.Misses();
            }
            if (play.stopAtMiss && walker.Misses() > passedMisses) {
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
                std::fprintf(stderr, "  %s: frame %d, scene %d, %d-%d area %d at (%.0f, %.0f), misses %d, keys %x\n",
                             segment.name.c_str(), frames, sceneId, areaInfo.world, areaInfo.stage, areaInfo.area,
                             player.lastX, player.lastY, walker.Misses(), walker.Pressed().back());
                if (traceText != nullptr) {
                    std::fprintf(stderr, "    miss %d door %d talk %d lock %d clear %d boss %d magic %d\n",
                                 stagePlay.miss, stagePlay.enterDoor, stagePlay.talkMode, stagePlay.eventLock,
                                 stagePlay.stageClear, stagePlay.bossPresent, player.magic);
                }
                if (traceText != nullptr && stagePlay.bossPresent && currentBoss != nullptr) {
                    std::fprintf(stderr, "    boss state %d pattern %d hp %.0f, her life %d\n", currentBoss->state,
                                 currentBoss->pattern, currentBoss->hp, player.life);
                }
            }
        }
        // As the program's orderly exit after its last frame: the settings and totals are saved.
        gameData.SaveGlobal();
        ok = walker.Done() && !(play.stopAtMiss && walker.Misses() > passedMisses);
        if (!ok && !play.stopAtMiss) {
            std::fprintf(stderr, "recordroute: %s: not done after %d frames (scene %d, %d-%d area %d)\n",
                         segment.name.c_str(), frames, sceneId, areaInfo.world, areaInfo.stage, areaInfo.area);
        }
        host.Stop();
    }
    std::ofstream(play.out / "input.txt") << walker.Script();
    CopyFolder(work / "home" / kSaveFolder, play.out / "end");
    std::ofstream(play.out / "frames") << frames << "\n";
    std::ofstream(play.out / "misses") << walker.Misses() << "\n";
    if (play.stopAtMiss) std::ofstream(play.out / "note") << missNote;
    std::error_code ec;
    fs::remove_all(work, ec);
    std::printf("%s/%s", segment.route.c_str(), segment.name.c_str());
    if (play.stopAtMiss || play.arenaWait > 0) std::printf(" (waiting %d frames in the arena)", play.arenaWait);
    std::printf(": %d frames, %d misses%s\n", frames, walker.Misses(), ok ? "" : " (NOT DONE)");
    return ok;
}

// Runs the kept keys `input` for `expected.frames` frames from `start` into `out` (end/, record.txt)
// and writes the expectations that do not hold to out/unmet; true when it ran.
bool ReplayKeys(const fs::path& data, const fs::path& start, const fs::path& input, const Segment& expected,
                const fs::path& out) {
    const fs::path work = out / "run";
    if (!PrepareRun(data, start, work)) return false;
    PlayRecord::Reset();
    {
        ProgramHost host;
        std::string error;
        if (!host.Start(work, fs::absolute(input).string(), &error)) {
            std::fprintf(stderr, "recordroute: the program did not start: %s\n", error.c_str());
            return false;
        }
        host.SkipUnseenFrames();
        for (uint64_t frame = 0; frame < expected.frames; ++frame) {
            if (!host.Step()) break;
        }
        // As the program's orderly exit after its last frame.
        gameData.SaveGlobal();
        PlayRecord::NoteEnd(sceneId, worldMap.currentWorld);
        host.Stop();
    }
    std::ofstream(out / "record.txt") << PlayRecord::Text();
    CopyFolder(work / "home" / kSaveFolder, out / "end");
    // The saves as the next start reads them, held against the segment's expectations as its replay
    // test holds them.
    setenv("XDG_DATA_HOME", (work / "home").c_str(), 1);
    gameData = cGameData{};
    for (int32_t& a : achievementStates) a = 0;
    gameData.LoadSlot();
    gameData.LoadGlobal();
    RouteRecord met;
    std::string error;
    std::vector<std::string> unmet;
    if (!AddRecord(PlayRecord::Text(), &met, &error)) unmet.push_back("the play record: " + error);
    for (const std::string& line : playthrough::Unmet(expected, gameData, achievementStates, met, data)) unmet.push_back(line);
    std::ofstream lines(out / "unmet");
    for (const std::string& line : unmet) lines << line << "\n";
    std::error_code ec;
    fs::remove_all(work, ec);
    return true;
}

// Runs `body` in a process of its own; its id, or -1. With `log` its output goes to that file.
template <typename Body>
pid_t Launch(const fs::path& log, Body body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("recordroute: fork");
        return -1;
    }
    if (child == 0) {
        if (!log.empty()) {
            std::error_code ec;
            fs::create_directories(log.parent_path(), ec);
            if (std::freopen(log.c_str(), "w", stdout) == nullptr ||
                std::freopen(log.c_str(), "a", stderr) == nullptr)
                _exit(1);
        }
        const bool ok = body();
        std::fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    return child;
}

// Runs `body` in a process of its own and waits for it: true when it ended well.
template <typename Body>
bool RunApart(Body body) {
    const pid_t child = Launch({}, body);
    int status = 0;
    while (child > 0) {
        if (waitpid(child, &status, 0) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (errno != EINTR) break;
    }
    return false;
}

// A scratch folder for the plays of one segment.
bool Scratch(fs::path* root) {
    char pattern[] = "/tmp/recordroute.XXXXXX";
    if (mkdtemp(pattern) == nullptr) return false;
    *root = pattern;
    return true;
}

int ReadCount(const fs::path& file) {
    int n = 0;
    std::ifstream(file) >> n;
    return n;
}

// The frame of the first line at which two input scripts part (-1 when neither has one the other lacks).
long FirstOtherFrame(const std::string& a, const std::string& b) {
    std::istringstream inA(a), inB(b);
    std::string lineA, lineB;
    while (true) {
        const bool hasA = static_cast<bool>(std::getline(inA, lineA));
        const bool hasB = static_cast<bool>(std::getline(inB, lineB));
        if (!hasA && !hasB) return -1;
        if (hasA && hasB && lineA == lineB) continue;
        // The earlier of the two lines' frames: before it the scripts press the same keys.
        long frameA = hasA ? std::atol(lineA.c_str()) : -1;
        long frameB = hasB ? std::atol(lineB.c_str()) : -1;
        if (frameA < 0) return frameB;
        if (frameB < 0) return frameA;
        return std::min(frameA, frameB);
    }
}

}  // namespace

std::string SegmentCheck::Describe() const {
    if (!error.empty()) return "NOT CHECKED: " + error;
    if (Unchanged()) return "unchanged (" + std::to_string(frames) + " frames)";
    std::string text = "CHANGED:";
    if (!played) text += " the re-record did not finish;";
    text += " " + std::to_string(frames) + " frames (kept " + std::to_string(keptFrames) + "), " +
            std::to_string(misses) + " misses;";
    if (!keysSame) {
        text += " other keys";
        if (firstOtherFrame >= 0) text += " from frame " + std::to_string(firstOtherFrame);
        text += ";";
    }
    if (!otherSaves.empty()) {
        text += " other end saves:";
        for (const std::string& s : otherSaves) text += " " + s;
        text += ";";
    }
    if (startStale) text += " (its start/ is not its predecessor's end/: refresh it)";
    if (!newPlay.empty()) text += " the re-record is in " + newPlay.string();
    return text;
}

std::string SegmentRefresh::Describe() const {
    if (!error.empty()) return "NOT REFRESHED: " + error;
    if (!held) {
        std::string text = "NOT REFRESHED: the kept keys no longer earn what segment.txt expects:";
        for (const std::string& u : unmet) text += "\n    " + u;
        return text;
    }
    std::string text = endChanged ? "refreshed: new end saves" : "refreshed: the end saves are unchanged";
    if (!startsWritten.empty()) {
        text += "; the start of";
        for (const std::string& s : startsWritten) text += " " + s;
    }
    return text;
}

RouteRecorder::RouteRecorder(fs::path data, fs::path routes, const std::vector<RouteSegment>& segments)
    : data_(std::move(data)), routes_(std::move(routes)), segments_(segments) {}

namespace {

fs::path Folder(const fs::path& routes, const RouteSegment& segment) { return routes / segment.route / segment.name; }

// The folder of the segment a segment starts from: in its own route, or "<route>/<name>" in another.
fs::path FromFolder(const fs::path& routes, const RouteSegment& segment) {
    if (segment.from.find('/') != std::string::npos) return routes / segment.from;
    return routes / segment.route / segment.from;
}

// A segment starts from what the one before it ended with, never from an empty save folder.
bool HasStart(const fs::path& routes, const RouteSegment& segment) {
    if (segment.from.empty() || fs::exists(FromFolder(routes, segment) / "end" / "save00.dat")) return true;
    std::fprintf(stderr, "recordroute: %s has no end saves to start %s from\n", segment.from.c_str(),
                 segment.name.c_str());
    return false;
}

fs::path StartOf(const fs::path& routes, const RouteSegment& segment) {
    return segment.from.empty() ? fs::path() : FromFolder(routes, segment) / "end";
}

// The play recorded in `played` becomes the segment's folder.
void Keep(const fs::path& routes, const RouteSegment& segment, const fs::path& played, int arenaWait) {
    const fs::path out = Folder(routes, segment);
    std::error_code ec;
    fs::create_directories(out, ec);
    fs::copy_file(played / "input.txt", out / "input.txt", fs::copy_options::overwrite_existing, ec);
    if (!segment.from.empty()) CopyFolder(FromFolder(routes, segment) / "end", out / "start");
    CopyFolder(played / "end", out / "end");
    WriteCounts(out / "segment.txt", ReadCount(played / "frames"), arenaWait);
}

// The segments that start from `segment`'s end saves and whose folders are there.
std::vector<const RouteSegment*> Followers(const fs::path& routes, const std::vector<RouteSegment>& segments,
                                          const RouteSegment& segment) {
    std::vector<const RouteSegment*> followers;
    const fs::path folder = Folder(routes, segment).lexically_normal();
    for (const RouteSegment& s : segments) {
        if (!s.from.empty() && FromFolder(routes, s).lexically_normal() == folder && fs::exists(Folder(routes, s)))
            followers.push_back(&s);
    }
    return followers;
}

}  // namespace

bool RouteRecorder::Record(const RouteSegment& segment) {
    fs::path root;
    if (!HasStart(routes_, segment) || !Scratch(&root)) return false;
    const Play play{StartOf(routes_, segment), 0, false, false, root / "play"};
    const bool ok = RunApart([&] { return PlayWalker(data_, segment, play); });
    // A play that did not finish is kept too: its keys show where the walker lost its way.
    if (fs::exists(play.out / "input.txt")) {
        Keep(routes_, segment, play.out, 0);
        for (const RouteSegment* f : Followers(routes_, segments_, segment)) {
            std::printf("%s/%s starts from it: refresh it (recordroute --refresh %s) or record it again\n",
                        f->route.c_str(), f->name.c_str(), f->name.c_str());
        }
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return ok;
}

bool RouteRecorder::Search(const RouteSegment& segment, int tries) {
    fs::path root;
    if (!HasStart(routes_, segment) || !Scratch(&root)) return false;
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
            const Play play{StartOf(routes_, segment), next * kWaitStep, true, true, root / std::to_string(next)};
            const pid_t child = Launch(play.out / "log", [&] { return PlayWalker(data_, segment, play); });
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
        const fs::path out = root / std::to_string(r->second);
        std::string note;
        std::getline(std::ifstream(out / "note"), note);
        std::printf("  waiting %d frames: %s after %d frames%s%s\n", r->second * kWaitStep,
                    finished[r->second] ? "won" : "missed", ReadCount(out / "frames"), note.empty() ? "" : ", ",
                    note.c_str());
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
        Keep(routes_, segment, root / std::to_string(best), best * kWaitStep);
        std::printf("%s/%s: kept the play that waited %d frames in the arena (%d plays tried)\n",
                    segment.route.c_str(), segment.name.c_str(), best * kWaitStep, static_cast<int>(finished.size()));
    } else {
        std::printf("%s/%s: none of %d waits won without a miss\n", segment.route.c_str(), segment.name.c_str(),
                    tries);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return best >= 0;
}

SegmentCheck RouteRecorder::Check(const RouteSegment& segment) {
    SegmentCheck check;
    const fs::path folder = Folder(routes_, segment);
    Segment kept;
    std::string error;
    if (!ReadSegment(ReadFile(folder / "segment.txt"), &kept, &error)) {
        check.error = (folder / "segment.txt").string() + ": " + error;
        return check;
    }
    check.keptFrames = static_cast<int>(kept.frames);
    const fs::path start = segment.from.empty() ? fs::path() : folder / "start";
    if (!start.empty() && !fs::exists(start / "save00.dat")) {
        check.error = "it has no start/ saves";
        return check;
    }
    if (!start.empty()) check.startStale = !OtherFiles(start, FromFolder(routes_, segment) / "end").empty();
    fs::path root;
    if (!Scratch(&root)) {
        check.error = "no scratch folder";
        return check;
    }
    const Play play{start, kept.arenaWait, false, false, root / "play"};
    check.played = RunApart([&] { return PlayWalker(data_, segment, play); });
    check.frames = ReadCount(play.out / "frames");
    check.misses = ReadCount(play.out / "misses");
    const std::string keys = ReadFile(play.out / "input.txt");
    const std::string keptKeys = ReadFile(folder / "input.txt");
    check.keysSame = !keys.empty() && keys == keptKeys;
    if (!check.keysSame) check.firstOtherFrame = FirstOtherFrame(keys, keptKeys);
    const fs::path keptEnd = folder / (kept.endSaves.empty() ? "end" : kept.endSaves);
    check.otherSaves = OtherFiles(play.out / "end", keptEnd);
    std::error_code ec;
    if (check.Unchanged()) {
        fs::remove_all(root, ec);
    } else {
        check.newPlay = play.out;
    }
    return check;
}

SegmentRefresh RouteRecorder::Refresh(const RouteSegment& segment) {
    SegmentRefresh refresh;
    const fs::path folder = Folder(routes_, segment);
    Segment expected;
    std::string error;
    if (!ReadSegment(ReadFile(folder / "segment.txt"), &expected, &error)) {
        refresh.error = (folder / "segment.txt").string() + ": " + error;
        return refresh;
    }
    if (!fs::is_regular_file(folder / "input.txt")) {
        refresh.error = "it has no kept keys";
        return refresh;
    }
    if (!HasStart(routes_, segment)) {
        refresh.error = "the segment it starts from has no end saves";
        return refresh;
    }
    fs::path root;
    if (!Scratch(&root)) {
        refresh.error = "no scratch folder";
        return refresh;
    }
    const fs::path start = StartOf(routes_, segment);
    const fs::path out = root / "replay";
    if (!RunApart([&] { return ReplayKeys(data_, start, folder / "input.txt", expected, out); })) {
        refresh.error = "the replay did not run";
    } else {
        std::ifstream in(out / "unmet");
        for (std::string line; std::getline(in, line);) refresh.unmet.push_back(line);
        refresh.held = refresh.unmet.empty();
    }
    if (refresh.held) {
        const fs::path end = folder / (expected.endSaves.empty() ? "end" : expected.endSaves);
        refresh.endChanged = !OtherFiles(out / "end", end).empty();
        if (!start.empty()) CopyFolder(start, folder / "start");
        CopyFolder(out / "end", end);
        for (const RouteSegment* f : Followers(routes_, segments_, segment)) {
            CopyFolder(out / "end", Folder(routes_, *f) / "start");
            refresh.startsWritten.push_back(f->route + "/" + f->name);
        }
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return refresh;
}

}  // namespace gamehost
