// A walk of the road over the demo data, without playing it: every door leads into an area of its
// stage and lets her out over ground, every goal can be reached from the stage's start by her walk
// and jump (following the doors), every object kind, talk, shop and sign the game knows stands
// somewhere, and every node of the world maps names a stage the list holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/app/InstallGame.h"
#include "game/core/ObjectKindTable.h"
#include "game/core/WorldTables.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cStageBase.h"
#include "game/core/cStageList.h"
#include "game/objects/midbosses/ChuubosuBase.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/AreaLines.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/StageData.h"
#include "tests/tools/mkdata/PlacedObjects.h"

namespace {

using mkdata::DemoArea;
using mkdata::DemoStage;
using placedobjects::AreaOf;
using placedobjects::ObjectsOf;
using placedobjects::Placed;

constexpr int32_t kGoalKind = 210;
constexpr int32_t kSecretGoalKind = 211;
constexpr int32_t kMoonShardKind = 212;
constexpr int32_t kShopEntranceKind = 213;
constexpr int32_t kDoor = 220;
constexpr int32_t kWorldSelectDoor = 221;
constexpr int32_t kTalkEvent = 270;
constexpr int32_t kPlayerStart = 300;
constexpr int32_t kMoonArrivalTalk = 10;

std::string Where(const DemoStage& s, int32_t area) {
    return std::to_string(s.world) + "-" + std::to_string(s.stage) + " area " + std::to_string(area);
}

// ---------------------------------------------------------------------------------------------------
// The heroine's reach over an area's cells. Her body is 24 x 60 pixels: two cells tall. A jump held to
// its end rises about 185 pixels (6 a frame, then 7.5 while held for 17 frames, then gravity), so her
// feet clear 4 rows; at walking speed (3.5 in the air) she covers about 4.5 cells before landing at
// the height she left. A fall carries her further across the deeper it goes.
constexpr int32_t kMaxRise = 4;
constexpr int32_t kMaxAcross = 5;

// What the objects of an area do to her path. Solid objects stand in her way; the lifts, blocks and
// belts among them also carry her. Spikes, cacti, the chandelier and the burning vines are solid but
// hurt or move: counted only as obstacles.
bool Carries(int32_t kind) {
    return (kind >= 20 && kind <= 24) || kind == 131 ||                // lifts
           kind == 27 || kind == 29 || kind == 32 || kind == 34 ||     // blocks that appear or break
           kind == 121 || kind == 130 || kind == 134 || kind == 138 ||  //
           kind == 207 || (kind >= 126 && kind <= 128) ||              // item blocks, belts
           (kind >= 61 && kind <= 63);                                 // springs
}
bool KindBlocks(int32_t kind) {
    return Carries(kind) || (kind >= 64 && kind <= 67) || (kind >= 87 && kind <= 90) || kind == 123 ||
           kind == 124 || kind == 228;
}
// Rails carry the lift that rides them: she rides along them.
bool Rail(int32_t kind) { return kind == 25 || (kind >= 50 && kind <= 60); }

class AreaCells {
  public:
    // The map file's column c and row r, counted from 0, hold the chip centred where an object at cell
    // (c, r) counted from 1 stands: both name the same cells, the map's row and column 0 lying just
    // above and left of the map.
    AreaCells(const DemoStage& stage, const DemoArea& area, const std::vector<Placed>& objects)
        : w_(area.width), h_(area.height), block_(Cells(), 0), carry_(Cells(), 0) {
        const std::vector<int32_t> tiles = mkdata::DemoAreaTiles(stage, area);
        for (int32_t r = 0; r < h_; ++r) {
            for (int32_t c = 0; c < w_; ++c) {
                const cMapHitObjectBase::TileInfo t = cMapHitObjectBase::LookupTile(
                    tiles[static_cast<size_t>(r) * static_cast<size_t>(w_) + c]);
                if (!t.makesChip) continue;
                if (t.solid) block_[Index(c, r)] = carry_[Index(c, r)] = 1;
                if (t.platform) carry_[Index(c, r)] = 1;
            }
        }
        // The lifts' rails and the lifts, blocks and belts: a cell each (the objects stand at cell
        // centres).
        for (const Placed& o : objects) {
            if (!Inside(o.x, o.y)) continue;
            const size_t i = Index(o.x, o.y);
            if (Rail(o.kind) || Carries(o.kind)) carry_[i] = 1;
            if (KindBlocks(o.kind) && !Rail(o.kind) && !(o.kind >= 20 && o.kind <= 24) && o.kind != 131)
                block_[i] = 1;
        }
    }
    int32_t Width() const { return w_; }
    int32_t Height() const { return h_; }
    bool Inside(int32_t c, int32_t r) const { return c >= 1 && c <= w_ && r >= 1 && r <= h_; }
    // Above the map counts as open air, below it as the pit.
    bool Open(int32_t c, int32_t r) const {
        if (c < 1 || c > w_) return false;
        if (r < 1) return true;
        if (r > h_) return true;
        return block_[Index(c, r)] == 0;
    }
    bool Body(int32_t c, int32_t r) const { return Open(c, r) && Open(c, r - 1); }
    bool Stands(int32_t c, int32_t r) const {
        return Inside(c, r) && Body(c, r) && r + 1 <= h_ && carry_[Index(c, r + 1)] != 0;
    }
    // Where she lands falling down column c from row r; 0 when she drops out of the map.
    int32_t Land(int32_t c, int32_t r) const {
        for (int32_t y = std::max(r, 1); y <= h_; ++y) {
            if (!Open(c, y)) return 0;
            if (Stands(c, y)) return y;
        }
        return 0;
    }
    // A door puts her centre on the right edge of its exit column: a wall there leaves her in the next.
    int32_t ExitColumn(int32_t c, int32_t r) const { return Body(c, r) ? c : c + 1; }
    // A jump from (c, r) to (tc, tr): up in her column to one row over the higher of the two (at most
    // kMaxRise over her start), across at that height, and down onto the target; every cell her body
    // passes is open. A real jump arcs, so this is the stricter of the two.
    bool Jump(int32_t c, int32_t r, int32_t tc, int32_t tr) const {
        const int32_t top = std::max(std::min(r, tr) - 1, r - kMaxRise);
        if (tr < top) return false;
        for (int32_t y = r; y >= top; --y) {
            if (!Body(c, y)) return false;
        }
        for (int32_t x = std::min(c, tc); x <= std::max(c, tc); ++x) {
            if (!Body(x, top)) return false;
        }
        for (int32_t y = top; y <= tr; ++y) {
            if (!Body(tc, y)) return false;
        }
        return true;
    }

  private:
    // Cells 0 to width across and 0 to height down: the map's cells and the chips' row and column 0.
    size_t Cells() const { return static_cast<size_t>(w_ + 1) * static_cast<size_t>(h_ + 1); }
    size_t Index(int32_t c, int32_t r) const {
        return static_cast<size_t>(r) * static_cast<size_t>(w_ + 1) + static_cast<size_t>(c);
    }
    int32_t w_, h_;
    std::vector<uint8_t> block_, carry_;
};

// The door each mid-boss's defeat leaves: at a fixed map pixel of whatever area it fell in, into area
// `target`, letting her out at cell (exitX, exitY). The kinds that restart a scroll or move a boss on
// (252-254) leave none. Reaching the door's cell in the area where the mid-boss stands reaches it.
struct MidBossDoor {
    int32_t kind;
    float x, y;
    int32_t target, exitX, exitY;
};
constexpr MidBossDoor kMidBossDoors[] = {
    {250, 520.0f, 1060.0f, 3, 2, 19}, {251, 600.0f, 660.0f, 4, 1, 17},  {255, 1120.0f, 580.0f, 3, 1, 20},
    {256, 1400.0f, 660.0f, 4, 2, 12}, {257, 840.0f, 660.0f, 3, 10, 12}, {258, 840.0f, 660.0f, 5, 10, 12},
    {259, 480.0f, 1060.0f, 7, 2, 16},
};
constexpr int32_t kFirstMidBoss = 250;
constexpr int32_t kLastMidBoss = 259;

const MidBossDoor* MidBossDoorOf(int32_t kind) {
    for (const MidBossDoor& d : kMidBossDoors) {
        if (d.kind == kind) return &d;
    }
    return nullptr;
}

// The door line a mid-boss's defeat adds to its area: the cell holding the door's point.
Placed MidBossDoorLine(const MidBossDoor& d) {
    Placed p;
    p.x = static_cast<int32_t>(d.x) / 40 + 1;
    p.y = static_cast<int32_t>(d.y) / 40 + 1;
    p.kind = kDoor;
    p.p1 = d.target;
    p.p3 = d.exitX;
    p.p4 = d.exitY;
    return p;
}

// Lusha's epilogue door onto her road, which the game makes during play: reaching her arena reaches
// its target cell.
struct PlayDoor {
    mkdata::DemoPlace from;
    int32_t target, exitX, exitY;
};
constexpr PlayDoor kPlayDoors[] = {
    {mkdata::kDemoLushaPlace, mkdata::kDemoLushaRoad, 9360 / 40, 640 / 40},
};

struct StageWalk {
    std::map<int32_t, std::vector<Placed>> objects;  // by area number
    std::map<int32_t, AreaCells> cells;
    std::map<int32_t, std::vector<Placed>> doors;  // by area: its doors and those its mid-boss leaves
    std::set<std::tuple<int32_t, int32_t, int32_t>> reached;  // area, column, row she stands in

    explicit StageWalk(const DemoStage& stage) {
        for (const DemoArea& a : stage.areas) {
            objects[a.number] = ObjectsOf(stage, a);
            cells.emplace(a.number, AreaCells(stage, a, objects[a.number]));
            for (const Placed& o : objects[a.number]) {
                if (const MidBossDoor* d = MidBossDoorOf(o.kind))
                    doors[a.number].push_back(MidBossDoorLine(*d));
            }
            for (const Placed& o : objects[a.number]) {
                if (o.kind == kDoor) doors[a.number].push_back(o);
            }
        }
        const auto first = objects.find(stage.areas.front().number);
        std::queue<std::tuple<int32_t, int32_t, int32_t>> open;
        auto visit = [&](int32_t area, int32_t c, int32_t r) {
            if (reached.insert({area, c, r}).second) open.push({area, c, r});
        };
        for (const Placed& o : first->second) {
            if (o.kind != kPlayerStart) continue;
            const int32_t landing = cells.at(first->first).Land(o.x, o.y);
            if (landing != 0) visit(first->first, o.x, landing);
        }
        while (!open.empty()) {
            const auto [area, c, r] = open.front();
            open.pop();
            const AreaCells& m = cells.at(area);
            for (int32_t tc = c - kMaxAcross - m.Height(); tc <= c + kMaxAcross + m.Height(); ++tc) {
                if (tc < 1 || tc > m.Width()) continue;
                const int32_t across = std::abs(tc - c);
                // Walking on, or off an edge and down.
                if (across == 1 && m.Body(tc, r)) {
                    const int32_t landing = m.Land(tc, r);
                    if (landing != 0) visit(area, tc, landing);
                }
                for (int32_t tr = r - kMaxRise; tr <= m.Height(); ++tr) {
                    const int32_t drop = std::max(0, tr - r);
                    if (across > kMaxAcross + drop / 2) continue;
                    if (m.Stands(tc, tr) && m.Jump(c, r, tc, tr)) visit(area, tc, tr);
                }
            }
            // A door she stands at takes her to its target cell, where she falls onto the ground.
            for (const Placed& o : doors[area]) {
                if (std::abs(o.x - c) > 1 || std::abs(o.y - r) > 1) continue;
                const auto target = cells.find(o.p1);
                if (target == cells.end()) continue;
                const int32_t column = target->second.ExitColumn(o.p3, o.p4);
                const int32_t landing = target->second.Land(column, o.p4);
                if (landing != 0) visit(o.p1, column, landing);
            }
            for (const PlayDoor& d : kPlayDoors) {
                if (d.from.world != stage.world || d.from.stage != stage.stage || d.from.area != area) continue;
                const auto target = cells.find(d.target);
                if (target == cells.end()) continue;
                const int32_t column = target->second.ExitColumn(d.exitX, d.exitY);
                const int32_t landing = target->second.Land(column, d.exitY);
                if (landing != 0) visit(d.target, column, landing);
            }
        }
    }
    // She stands within a cell across and two rows of the object.
    bool Touches(int32_t area, const Placed& o) const {
        for (int32_t c = o.x - 1; c <= o.x + 1; ++c) {
            for (int32_t r = o.y - 2; r <= o.y + 2; ++r) {
                if (reached.count({area, c, r}) != 0) return true;
            }
        }
        return false;
    }
    bool ReachesArea(int32_t area) const {
        return std::any_of(reached.begin(), reached.end(), [&](const auto& t) { return std::get<0>(t) == area; });
    }
    // The areas she reaches, for the messages.
    std::string Areas() const {
        std::set<int32_t> areas;
        for (const auto& t : reached) areas.insert(std::get<0>(t));
        std::string out;
        for (int32_t a : areas) out += (out.empty() ? "" : " ") + std::to_string(a);
        return "areas reached: " + out;
    }
};

// ---------------------------------------------------------------------------------------------------

TEST(RoadDoors, EveryDoorLeadsIntoAnAreaOfItsStageOverGround) {
    int32_t doors = 0, worldDoors = 0;
    std::set<int32_t> worlds;
    for (const DemoStage& s : mkdata::DemoStages()) {
        for (const DemoArea& a : s.areas) {
            for (const Placed& o : ObjectsOf(s, a)) {
                if (o.kind == kWorldSelectDoor) {
                    ++worldDoors;
                    worlds.insert(o.p1);
                    EXPECT_TRUE(o.p1 >= 1 && o.p1 <= 8) << Where(s, a.number) << ": world " << o.p1;
                }
                if (o.kind != kDoor) continue;
                ++doors;
                const DemoArea* target = AreaOf(s, o.p1);
                ASSERT_NE(target, nullptr) << Where(s, a.number) << ": door to area " << o.p1;
                const AreaCells m(s, *target, ObjectsOf(s, *target));
                EXPECT_TRUE(m.Inside(o.p3, o.p4))
                    << Where(s, a.number) << ": door lets her out at " << o.p3 << "," << o.p4 << " outside "
                    << Where(s, o.p1);
                const int32_t column = m.ExitColumn(o.p3, o.p4);
                EXPECT_TRUE(m.Body(column, o.p4)) << Where(s, a.number) << ": door lets her out into a wall";
                EXPECT_NE(m.Land(column, o.p4), 0)
                    << Where(s, a.number) << ": door lets her out over no ground at " << o.p3 << "," << o.p4;
            }
        }
    }
    EXPECT_GT(doors, 0);
    EXPECT_GT(worldDoors, 0);
    EXPECT_EQ(worlds, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The goal, the secret goal, the boss's arena or the moon arrival talk: what ends a stage.
TEST(RoadReach, EveryStagesEndIsReachedFromItsStart) {
    for (const DemoStage& s : mkdata::DemoStages()) {
        const StageWalk walk(s);
        const std::string stage = std::to_string(s.world) + "-" + std::to_string(s.stage);
        EXPECT_FALSE(walk.reached.empty()) << stage << ": she does not stand at the start";
        int32_t ends = 0;
        for (const DemoArea& a : s.areas) {
            if (a.boss != 0) {
                ++ends;
                EXPECT_TRUE(walk.ReachesArea(a.number)) << Where(s, a.number) << ": the arena is not reached";
            }
            for (const Placed& o : walk.objects.at(a.number)) {
                const bool end = o.kind == kGoalKind || o.kind == kSecretGoalKind ||
                                 (o.kind == kTalkEvent && o.p1 == kMoonArrivalTalk);
                if (!end) continue;
                ++ends;
                EXPECT_TRUE(walk.Touches(a.number, o))
                    << Where(s, a.number) << ": kind " << o.kind << " at " << o.x << "," << o.y
                    << " is not reached; " << walk.Areas();
            }
            // The world-select hall ends by its doors.
            for (const Placed& o : walk.objects.at(a.number)) {
                if (o.kind != kWorldSelectDoor) continue;
                ++ends;
                EXPECT_TRUE(walk.Touches(a.number, o)) << Where(s, a.number) << ": world door " << o.p1;
            }
        }
        EXPECT_GT(ends, 0) << stage << " has no goal, arena or end";
    }
}

// A view that rises by itself goes on rising while the clear plays, and knocks her out once her feet
// lie 800 pixels below its top: a goal under it must stand where the view stops (its top at the map's
// top), with her inside the 600 pixels it shows.
TEST(RoadReach, AGoalUnderARisingViewStandsWhereTheViewStopsWithHerInIt) {
    constexpr int32_t kUp = 49152;
    constexpr int32_t kViewHeight = 600;
    int32_t rising = 0;
    for (const DemoStage& s : mkdata::DemoStages()) {
        for (const DemoArea& a : s.areas) {
            if (a.scrollSpeed <= 0.0f || a.scrollAngle != kUp) continue;
            for (const Placed& o : ObjectsOf(s, a)) {
                if (o.kind != kGoalKind && o.kind != kSecretGoalKind) continue;
                ++rising;
                // She stands in the goal's row: her feet on the bottom of that cell.
                EXPECT_LE(o.y * 40, kViewHeight) << Where(s, a.number) << ": the goal at row " << o.y;
            }
        }
    }
    EXPECT_GT(rising, 0) << "no goal under a rising view was met";
}

TEST(RoadReach, TheModelRejectsAWideGapAndATallStep) {
    // A flat area of the demo shape, with the numbers of the model checked against it: her reach ends
    // before a gap wider than a jump and a wall taller than one.
    const DemoStage* first = mkdata::FindDemoStage(1, 1);
    ASSERT_NE(first, nullptr);
    const DemoArea& a = first->areas.front();
    const AreaCells m(*first, a, {});
    int32_t c = 3, r = 0;
    for (int32_t y = 1; y <= m.Height(); ++y) {
        if (m.Stands(c, y)) r = y;
    }
    ASSERT_NE(r, 0);
    EXPECT_TRUE(m.Jump(c, r, c + 1, r));
    EXPECT_FALSE(m.Jump(c, r, c, r - kMaxRise - 1));
    EXPECT_FALSE(m.Jump(c, r, c - 3, r)) << "through the left wall";
}

TEST(RoadReach, TheModelPutsAnObjectInTheCellTheMapSharesWithIt) {
    // An object on the floor stands in the row she stands in, over the ground's chips: a cactus there
    // closes its own cell, not the one up and to the left of it, and she jumps over it.
    const DemoStage* first = mkdata::FindDemoStage(1, 1);
    ASSERT_NE(first, nullptr);
    const DemoArea& a = first->areas.front();
    const int32_t floor = mkdata::FloorRow(a);
    constexpr int32_t kCactusLeft = 88;
    constexpr int32_t kColumn = 20;
    Placed cactus;
    cactus.x = kColumn;
    cactus.y = floor;
    cactus.kind = kCactusLeft;
    const AreaCells m(*first, a, {cactus});
    EXPECT_TRUE(m.Stands(3, floor)) << "the start's row is the row she stands in";
    EXPECT_FALSE(m.Open(3, mkdata::GroundRow(a))) << "the ground's chips";
    EXPECT_FALSE(m.Open(kColumn, floor));
    EXPECT_TRUE(m.Open(kColumn - 1, floor - 1));
    EXPECT_TRUE(m.Open(kColumn, floor - 1));
    EXPECT_FALSE(m.Stands(kColumn, floor));
    EXPECT_TRUE(m.Jump(kColumn - 1, floor, kColumn + 1, floor));
}

TEST(RoadReach, TheMidBossDoorsAreTheOnesTheGameMakes) {
    for (int32_t kind = kFirstMidBoss; kind <= kLastMidBoss; ++kind) {
        const ChuubosuBase::Ending* e = ChuubosuBase::EndingOf(kind);
        ASSERT_NE(e, nullptr) << kind;
        const MidBossDoor* d = MidBossDoorOf(kind);
        ASSERT_EQ(d != nullptr, e->door) << kind;
        if (d == nullptr) continue;
        EXPECT_EQ(d->x, e->doorX) << kind;
        EXPECT_EQ(d->y, e->doorY) << kind;
        EXPECT_EQ(d->target, e->area) << kind;
        EXPECT_EQ(d->exitX, e->column) << kind;
        EXPECT_EQ(d->exitY, e->row) << kind;
    }
    // The 1-5 hall: the door stands on the floor where she stands, and lets her out in the room beyond.
    const Placed door = MidBossDoorLine(*MidBossDoorOf(251));
    EXPECT_EQ(door.x, 16);
    EXPECT_EQ(door.y, 17);
    EXPECT_EQ(door.p1, 4);
}

// ---------------------------------------------------------------------------------------------------
// Kinds the game makes only through another object, never from an object file.
struct MadeElsewhere {
    int32_t first, last;
    const char* why;
};
constexpr MadeElsewhere kMadeElsewhere[] = {
    {160, 160, "sheep butlers: let out by their pens (161)"},
    {250, 251, "the meetings' mid-bosses: made by the talk events"},
    {252, 254, "the chase's mid-bosses: made by the first Hina boss"},
    {400, 407, "enemy shots and Tubaki's armour and drill: shot by enemies and bosses"},
    {408, 408, "the bat: released by the Tubaki bosses"},
    {409, 416, "boss shots"},
    {417, 417, "Lusha's crystal: set up by her"},
    {418, 420, "Lusha's shots"},
    {421, 423, "the dark copies: released by Falilina"},
};

bool IsMadeElsewhere(int32_t kind) {
    return std::any_of(std::begin(kMadeElsewhere), std::end(kMadeElsewhere),
                       [&](const MadeElsewhere& m) { return kind >= m.first && kind <= m.last; });
}

struct Census {
    std::set<int32_t> kinds, talks, shops, shardStages, secretStages;
};

Census Count() {
    Census c;
    for (const DemoStage& s : mkdata::DemoStages()) {
        for (const DemoArea& a : s.areas) {
            for (const Placed& o : ObjectsOf(s, a)) {
                c.kinds.insert(o.kind);
                if (a.boss != 0) c.kinds.insert(a.boss);
                if (o.kind == kTalkEvent) c.talks.insert(o.p1);
                if (o.kind == kShopEntranceKind) c.shops.insert(o.p3);
                if (o.kind == kMoonShardKind) c.shardStages.insert(s.world * 100 + s.stage);
                if (o.kind == kSecretGoalKind) c.secretStages.insert(s.world * 100 + s.stage);
            }
        }
    }
    return c;
}

std::string List(const std::vector<int32_t>& v) {
    std::string out;
    for (int32_t k : v) out += (out.empty() ? "" : " ") + std::to_string(k);
    return out;
}

TEST(RoadCoverage, EveryObjectKindStandsInSomeStage) {
    InstallGame();
    const Census c = Count();
    std::vector<int32_t> missing;
    int32_t kinds = 0;
    for (int32_t kind = 1; kind <= ObjectKindTable::kLastKind; ++kind) {
        if (ObjectKindTable::Find(kind) == nullptr && kind != ObjectKindTable::kPlayerStart) continue;
        ++kinds;
        if (IsMadeElsewhere(kind)) continue;
        if (c.kinds.count(kind) == 0) missing.push_back(kind);
    }
    EXPECT_GT(kinds, 150) << "the kind rows are not installed";
    EXPECT_TRUE(missing.empty()) << "kinds no object file places: " << List(missing);
}

TEST(RoadCoverage, EveryTalkShopAndSignIsPlaced) {
    const Census c = Count();
    std::vector<int32_t> talks, shops, signs;
    for (int32_t t : {0, 1, 2, 3, 4, 5, 6, 7, 10}) {
        if (c.talks.count(t) == 0) talks.push_back(t);
    }
    EXPECT_TRUE(talks.empty()) << "talk events no stage places: " << List(talks);

    std::set<int32_t> byMap;
    for (int32_t world = 1; world <= 8; ++world) {
        const WorldTable* table = FindWorldTable(world);
        ASSERT_NE(table, nullptr);
        for (size_t i = 0; i < table->nodeCount; ++i) {
            if (table->nodes[i].type == kNodeShop) byMap.insert(table->nodes[i].shopId);
        }
    }
    for (int32_t id = 0; id <= 21; ++id) {
        if (c.shops.count(id) == 0) shops.push_back(id);
    }
    for (int32_t id = 201; id <= 207; ++id) {
        if (c.shops.count(id) == 0) shops.push_back(id);
    }
    for (int32_t id : {100, 200, 208}) {
        if (byMap.count(id) == 0) shops.push_back(id);
    }
    EXPECT_TRUE(shops.empty()) << "shops no entrance or map node opens: " << List(shops);

    for (int32_t kind : {203, 204, 205, 214, 215, 216}) {
        if (c.kinds.count(kind) == 0) signs.push_back(kind);
    }
    EXPECT_TRUE(signs.empty()) << "sign looks no stage places: " << List(signs);
}

TEST(RoadCoverage, MoonShardsAndSecretGoalsStandWhereTheyBelong) {
    const Census c = Count();
    std::vector<int32_t> noShard, counts;
    int32_t counted = 0;
    for (const DemoStage& s : mkdata::DemoStages()) {
        // The world-select hall and the moon arrival (which a talk ends, not a goal) are no stages of
        // the count.
        if (s.world > 7 || s.stage == mkdata::kDemoWorldSelectStage || s.noGoal) continue;
        if (s.world <= 6) {
            ++counted;
            counts.push_back(s.world * 100 + s.stage);
        }
        if (c.shardStages.count(s.world * 100 + s.stage) == 0) noShard.push_back(s.world * 100 + s.stage);
    }
    EXPECT_EQ(counted, 39) << "stages of worlds 1-6: " << List(counts);
    EXPECT_TRUE(noShard.empty()) << "stages without a moon shard (world*100+stage): " << List(noShard);
    const std::set<int32_t> secret = {104, 205, 304, 405, 504, 605, 707, 804};
    std::vector<int32_t> noSecret, extra;
    for (int32_t s : secret) {
        if (c.secretStages.count(s) == 0) noSecret.push_back(s);
    }
    for (int32_t s : c.secretStages) {
        if (secret.count(s) == 0) extra.push_back(s);
    }
    EXPECT_TRUE(noSecret.empty()) << "stages without their secret goal: " << List(noSecret);
    EXPECT_TRUE(extra.empty()) << "secret goals in other stages: " << List(extra);
}

// ---------------------------------------------------------------------------------------------------

TEST(RoadMap, EveryStageNodeNamesAStageWithARoot) {
    mkdata::DataTree tree;
    std::string error;
    ASSERT_TRUE(mkdata::BuildFamilies(tree, {"stage"}, &error)) << error;
    cStageList::Create();
    stageList->Clear();
    const std::vector<uint8_t>* list = tree.Find(cStageList::kListFile);
    ASSERT_NE(list, nullptr);
    stageList->LoadFrom(list->data(), list->size(), [&](const char* name, std::vector<uint8_t>* bytes) {
        const std::vector<uint8_t>* root = tree.Find(name);
        if (root != nullptr) *bytes = *root;
        return root != nullptr;
    });
    int32_t stageNodes = 0;
    for (int32_t world = 1; world <= 8; ++world) {
        const WorldTable* table = FindWorldTable(world);
        ASSERT_NE(table, nullptr) << world;
        for (size_t i = 0; i < table->nodeCount; ++i) {
            const WorldNodeSpec& node = table->nodes[i];
            int32_t stage = 0;
            if (node.type == kNodeStage || node.type == kNodeTowerStage) stage = node.stage;
            if (node.type == kNodeWorldSelect) stage = mkdata::kDemoWorldSelectStage;
            if (stage == 0) continue;
            ++stageNodes;
            EXPECT_NE(mkdata::FindDemoStage(world, stage), nullptr) << "world " << world << " stage " << stage;
            EXPECT_NE(stageList->Find(stage, world), nullptr)
                << "world " << world << " stage " << stage << " has no stage root in the list";
            EXPECT_NE(tree.Find(mkdata::StageRootName(world, stage)), nullptr) << world << "-" << stage;
        }
    }
    EXPECT_GT(stageNodes, 40);
    stageList->Clear();
}

}  // namespace
