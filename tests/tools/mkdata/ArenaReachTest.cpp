// The bosses' arenas can be fought in as their fights go: from the floor, a chain of ledges the heroine
// can jump along leads to within the staff's reach of every point where a boss holds still high up
// (Lusha's last phase at (460, 180)). The check runs over the map's tiles with her jump: up to three
// rows up and four columns across from where she stands, any drop within four columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/AreaLines.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

constexpr float kCell = 40.0f;
// Her jump: rows up and columns across she clears from a standing place.
constexpr int32_t kJumpRows = 3;
constexpr int32_t kJumpColumns = 4;
// The staff reaches this far from her centre, which stands this far over her feet.
constexpr float kStaffReach = 80.0f;
constexpr float kCentreOverFeet = 30.0f;

// Tiles she stands on: ground, earth, walls, slopes, ice, platforms and thin ledges. Scenery (22)
// blocks nothing.
bool Standable(int32_t t) {
    return (t >= 1 && t <= 8) || t == 56 || t == 57 || (t >= 100 && t <= 102) || (t >= 200 && t <= 204);
}
// Tiles that stop her from below: all standable tiles but the thin ledges she jumps up through.
bool Blocks(int32_t t) { return Standable(t) && !(t >= 200 && t <= 204); }

class ArenaMap {
  public:
    ArenaMap(const mkdata::DemoStage& stage, const mkdata::DemoArea& area)
        : w_(area.width), h_(area.height), tiles_(mkdata::DemoAreaTiles(stage, area)) {}

    int32_t At(int32_t c, int32_t r) const {
        if (c < 0 || c >= w_ || r < 0 || r >= h_) return 0;
        return tiles_[static_cast<size_t>(r) * static_cast<size_t>(w_) + static_cast<size_t>(c)];
    }
    // A place to stand: a standable tile with two free rows over it, inside the map's columns.
    bool Place(int32_t c, int32_t r) const {
        return c >= 1 && c < w_ - 1 && r >= 2 && Standable(At(c, r)) && !Blocks(At(c, r - 1)) &&
               !Blocks(At(c, r - 2));
    }
    // Her way up column c from standing on row `from` to standing on row `to` is not blocked.
    bool ClearUp(int32_t c, int32_t from, int32_t to) const {
        for (int32_t r = from - 1; r >= to - 2; --r) {
            if (Blocks(At(c, r))) return false;
        }
        return true;
    }

    // Every place reachable from her standing on the floor at `startColumn` (row `ground`).
    std::vector<std::pair<int32_t, int32_t>> Reachable(int32_t startColumn, int32_t ground) const {
        std::set<std::pair<int32_t, int32_t>> seen;
        std::queue<std::pair<int32_t, int32_t>> open;
        seen.insert({startColumn, ground});
        open.push({startColumn, ground});
        while (!open.empty()) {
            const auto [c, r] = open.front();
            open.pop();
            for (int32_t dc = -kJumpColumns; dc <= kJumpColumns; ++dc) {
                for (int32_t r2 = r - kJumpRows; r2 < h_; ++r2) {
                    const int32_t c2 = c + dc;
                    if (!Place(c2, r2) || seen.count({c2, r2}) != 0) continue;
                    // Up: she rises in her own column and may not bump her head on the way.
                    if (r2 < r && !ClearUp(c, r, r2)) continue;
                    seen.insert({c2, r2});
                    open.push({c2, r2});
                }
            }
        }
        return {seen.begin(), seen.end()};
    }

  private:
    int32_t w_, h_;
    std::vector<int32_t> tiles_;
};

struct FixedPoint {
    const char* what;
    mkdata::DemoPlace place;
    float x, y;
};

// The points where a boss holds still out of the floor's reach.
const FixedPoint kFixedPoints[] = {
    {"Lusha's last phase", mkdata::kDemoLushaPlace, 460.0f, 180.0f},
};

TEST(ArenaReach, EveryFixedPointOfABossIsWithinTheStaffsReachFromTheFloor) {
    for (const FixedPoint& p : kFixedPoints) {
        SCOPED_TRACE(p.what);
        const mkdata::DemoStage* stage = mkdata::FindDemoStage(p.place.world, p.place.stage);
        ASSERT_NE(stage, nullptr);
        const mkdata::DemoArea* area = nullptr;
        for (const mkdata::DemoArea& a : stage->areas) {
            if (a.number == p.place.area) area = &a;
        }
        ASSERT_NE(area, nullptr);
        const ArenaMap map(*stage, *area);
        const int32_t ground = mkdata::GroundRow(*area);
        // She comes out of the door at the arena's start, on the floor.
        const int32_t start = mkdata::DemoDoorExit(*area).x;
        ASSERT_TRUE(map.Place(start, ground)) << "she stands on the floor where she comes in";
        float nearest = 1e9f;
        for (const auto& [c, r] : map.Reachable(start, ground)) {
            // Tile column c spans x (c - 1) * 40 .. c * 40; row r's top lies at y (r - 1) * 40.
            const float x = kCell * static_cast<float>(c) - kCell / 2.0f;
            const float feet = kCell * static_cast<float>(r - 1);
            nearest = std::fmin(nearest, std::hypot(x - p.x, feet - kCentreOverFeet - p.y));
        }
        EXPECT_LE(nearest, kStaffReach) << "from the floor she gets only this near to (" << p.x << ", " << p.y << ")";
    }
}

// The check itself: a bare arena (the floor alone) leaves a high point out of reach, and one ledge
// three rows up brings a point over it within reach.
TEST(ArenaReach, TheCheckFindsNoWayUpAFlatFloorAndOneLedgeUp) {
    mkdata::DemoStage stage{.world = 99, .stage = 1, .caption = "test", .areas = {}};
    const mkdata::DemoArea area = mkdata::ArenaArea(1, 0, 0, 26, 16, 0);
    const ArenaMap flat(stage, area);
    const int32_t ground = mkdata::GroundRow(area);
    int32_t highest = ground;
    for (const auto& [c, r] : flat.Reachable(3, ground)) highest = std::min(highest, r);
    EXPECT_EQ(highest, ground);

    stage.shape = [](const mkdata::DemoStage&, const mkdata::DemoArea& a, std::vector<int32_t>& tiles) {
        for (int32_t c = 6; c <= 9; ++c) tiles[static_cast<size_t>(mkdata::GroundRow(a) - 3) * a.width + c] = 200;
        // A second ledge four rows over the first is out of her jump.
        for (int32_t c = 6; c <= 9; ++c) tiles[static_cast<size_t>(mkdata::GroundRow(a) - 7) * a.width + c] = 200;
    };
    const ArenaMap ledge(stage, area);
    highest = ground;
    for (const auto& [c, r] : ledge.Reachable(3, ground)) highest = std::min(highest, r);
    EXPECT_EQ(highest, ground - 3);
}

}  // namespace
