#include "tools/gamehost/RouteSegments.h"

namespace gamehost {

const std::vector<RouteSegment>& RouteSegments() {
    static const std::vector<RouteSegment> segments = {
        // From the title through worlds 1-6 to the dark Hina.
        {"route1", "01_world1_road", "", {{1, 2}, {1, 3}}, 20000},
        {"route1", "02_world1_ruins", "01_world1_road", {{1, 4}, {1, 5}}, 30000},
        {"route1", "03_world1_asuka", "02_world1_ruins", {{1, 6}}, 80000},
        {"route1", "04_world2_road", "03_world1_asuka", {{2, 1}, {2, 2}, {2, 3}}, 30000},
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
