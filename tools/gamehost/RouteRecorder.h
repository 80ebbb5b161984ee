// The recorder of the routes' segments (tools/recordroute): it plays a segment with the route player
// inside the program and keeps what was pressed and the saves it ended with as the segment's folder
// (input.txt, start/, end/, segment.txt; RouteFiles.h), searches the door waits of a boss fight the
// plain play does not win, checks that a kept segment is still what the recorder makes, and refreshes
// a segment whose start saves changed by replaying its kept keys. Every play runs in a process of its
// own (forked), as the replay does: what one play left in the game's globals must not steer another.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/gamehost/RouteSegments.h"

namespace gamehost {

// What --check found: the segment played again from its own start/ saves (waiting in the arena as
// long as its segment.txt says) beside what is kept.
struct SegmentCheck {
    bool played = false;        // the re-record ran and finished the segment
    int frames = 0;             // the re-record's frames and misses
    int misses = 0;
    int keptFrames = 0;         // segment.txt's frame count
    bool keysSame = false;      // input.txt byte for byte
    long firstOtherFrame = -1;  // the first frame whose keys differ (-1: none, or the count alone)
    std::vector<std::string> otherSaves;  // the end/ files that differ, or are missing on one side
    // The start/ saves are not the end/ saves of the segment it starts from (a refresh writes them).
    bool startStale = false;
    std::string error;              // why it could not check at all
    std::filesystem::path newPlay;  // where the re-record is left when it differs (else empty)

    bool Unchanged() const {
        return error.empty() && played && keysSame && frames == keptFrames && otherSaves.empty();
    }
    // One line for the report: "unchanged (N frames)" or what differs.
    std::string Describe() const;
};

// What --refresh did: the kept keys replayed from the start saves of the segment it starts from.
struct SegmentRefresh {
    bool held = false;                  // every expectation of segment.txt held; the saves were written
    std::vector<std::string> unmet;     // the expectations that did not hold
    bool endChanged = false;            // the new end/ differs from the one kept before
    std::vector<std::string> startsWritten;  // the segments whose start/ now holds this end/
    std::string error;

    std::string Describe() const;
};

class RouteRecorder {
  public:
    // `data`: a folder written by `mkdata DATA`; `routes`: the routes' folder (tests/playthrough);
    // `segments`: every segment there (whose start/ follows whose end/).
    RouteRecorder(std::filesystem::path data, std::filesystem::path routes,
                  const std::vector<RouteSegment>& segments = RouteSegments());

    // Plays the segment from the end/ saves of the one before it and keeps the play as its folder;
    // false when it was not finished within its frame limit (its keys are kept too, to show where
    // the walker lost its way).
    bool Record(const RouteSegment& segment);
    // Plays it with door waits of 0, kWaitStep, ... (tries - 1) * kWaitStep frames in the boss's arena,
    // up to kParallel at a time, each given up at its first miss; keeps the shortest wait that wins
    // (its segment.txt notes the wait as arena-wait). With RECORDROUTE_SEARCH_ALL set every wait is
    // played and the wins counted. False when none won.
    bool Search(const RouteSegment& segment, int tries);
    // Plays it again from its own start/ and compares keys, frame count and end saves with the kept
    // ones; writes nothing in the routes' folder.
    SegmentCheck Check(const RouteSegment& segment);
    // Replays its kept keys from the end/ saves of the segment before it; when segment.txt's
    // expectations hold, those saves become its start/, the run's saves its end/ and the start/ of
    // each segment that starts from it. Nothing is written when one does not hold.
    SegmentRefresh Refresh(const RouteSegment& segment);

    static constexpr int kParallel = 4;
    // The waits differ by a few frames: the arena's random numbers are not drawn in every frame.
    static constexpr int kWaitStep = 7;

  private:
    std::filesystem::path data_;
    std::filesystem::path routes_;
    std::vector<RouteSegment> segments_;
};

}  // namespace gamehost
