#include "tools/gamehost/RouteSegments.h"

namespace gamehost {

const std::vector<RouteSegment>& RouteSegments() {
    static const std::vector<RouteSegment> segments = {
        // From the title through worlds 1-6 to the dark Hina.
        {"route1", "02-world1-road", "", {{1, 2}, {1, 3}}, 20000},
        // 1-4 through its rising second area to the goal; not yet walked to its end (the goal stands
        // at the foot of that area, past the right edge the rising view holds her within).
        {"route1", "03-world1-castle", "02-world1-road", {{1, 4}}, 20000},
    };
    return segments;
}

const RouteSegment* FindRouteSegment(const std::string& name) {
    for (const RouteSegment& s : RouteSegments()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace gamehost
