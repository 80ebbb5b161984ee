// The routes through the demo game, cut into segments: each starts at the title from the save files
// the one before it left (the first from none; "<route>/<name>" names a segment of another route) and enters the listed stages from the world map in
// order; the title's start leads into stage 1-1, which is played to its goal first. A segment's kept
// keys and saves are the folder "<name>" in the route's folder under tests/playthrough, as the replay
// test reads it (input.txt, start/, end/, segment.txt).
#pragma once

#include <string>
#include <vector>

#include "tools/gamehost/RoutePlayer.h"

namespace gamehost {

struct RouteSegment {
    std::string route;  // the route's folder
    std::string name;
    std::string from;  // the segment whose save files it starts from; empty: none
    std::vector<RouteStage> stages;
    int frameLimit;  // a walk that takes longer has lost its way
    bool shards = false;  // each stage's moon shard is taken on the way
    bool shops = false;   // each shop entrance passed is gone into and left
    std::vector<RouteStage> skipShards = {};  // but these stages' shards are left
    bool holdStallJumps = false;  // the walker's HoldStallJumps, as the segment was recorded with it
};

// Every segment, in the order they are recorded.
const std::vector<RouteSegment>& RouteSegments();

// The segment of that name, or nullptr.
const RouteSegment* FindRouteSegment(const std::string& name);

}  // namespace gamehost
