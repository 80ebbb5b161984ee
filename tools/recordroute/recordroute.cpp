// recordroute DATA ROUTES [--waits N | --check | --refresh] [SEGMENT...]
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
// --waits N searches: when a segment holds a boss fight whose pattern order its plain run does not
// beat, each segment is tried with N waits in the boss's arena before the fight player takes over (0,
// 7, 14 ... frames; a wait draws the arena's random numbers on, so each meets another order of her
// patterns), up to four tries at a time, each given up at its first miss; the try with the shortest
// wait that finishes without a miss is kept, and segment.txt notes its wait (arena-wait).
//
// --check plays each segment again from its own start/ saves (waiting in the arena as its arena-wait
// line says) and says whether its keys, frame count and end saves are what is kept; it writes nothing
// in ROUTES. Exits 1 when one differs.
//
// --refresh replays each segment's kept keys from the end/ saves of the segment before it (which a
// re-record of that one changed) and holds the run against segment.txt's expectations; only when they
// hold are those saves its start/, the run's saves its end/ and the start/ of the segments that start
// from it. A change that does not touch a segment's play so needs no search. Exits 1 when one did not
// hold.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/gamehost/RouteRecorder.h"
#include "tools/gamehost/RouteSegments.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: recordroute DATA ROUTES [--waits N | --check | --refresh] [SEGMENT...]\n");
        return 2;
    }
    enum class Mode { kRecord, kSearch, kCheck, kRefresh } mode = Mode::kRecord;
    int first = 3;
    int tries = 0;
    if (argc > 3 && std::string(argv[3]) == "--waits") {
        tries = argc > 4 ? std::atoi(argv[4]) : 0;
        first = 5;
        mode = Mode::kSearch;
        if (tries < 1) {
            std::fprintf(stderr, "recordroute: --waits wants a count of plays\n");
            return 2;
        }
    } else if (argc > 3 && std::string(argv[3]) == "--check") {
        first = 4;
        mode = Mode::kCheck;
    } else if (argc > 3 && std::string(argv[3]) == "--refresh") {
        first = 4;
        mode = Mode::kRefresh;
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
    gamehost::RouteRecorder recorder(argv[1], argv[2]);
    bool ok = true;
    for (const gamehost::RouteSegment* s : chosen) {
        const std::string name = s->route + "/" + s->name;
        switch (mode) {
            case Mode::kRecord: ok = recorder.Record(*s); break;
            case Mode::kSearch: ok = recorder.Search(*s, tries); break;
            case Mode::kCheck: {
                // Every segment is checked: the report lists all that changed.
                const gamehost::SegmentCheck check = recorder.Check(*s);
                std::printf("%s: %s\n", name.c_str(), check.Describe().c_str());
                ok = check.Unchanged() && ok;
                break;
            }
            case Mode::kRefresh: {
                const gamehost::SegmentRefresh refresh = recorder.Refresh(*s);
                std::printf("%s: %s\n", name.c_str(), refresh.Describe().c_str());
                ok = refresh.held;
                break;
            }
        }
        std::fflush(stdout);
        // A segment that did not finish or hold leaves the ones after it without their start.
        if (!ok && mode != Mode::kCheck) break;
    }
    return ok ? 0 : 1;
}
