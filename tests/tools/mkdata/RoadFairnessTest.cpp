// What the demo's road offers a player is what the game gives her for it: no moon shard stands in a
// stage whose end records none, every moon-shard hint sign stands in a world whose hint secret some shop
// sells (and every such world has one to show), the door each meeting's mid-boss leaves stands on the
// floor of the area she met it in and leads into an area that goes on, and every boss's arena holds two
// hearts on her side of the boss.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/ObjectKinds.h"
#include "game/core/WorldTables.h"
#include "game/bosses/Boss_Asuka.h"
#include "game/bosses/Boss_Asuka02.h"
#include "game/bosses/Boss_Falilina.h"
#include "game/bosses/Boss_Hina02.h"
#include "game/bosses/Boss_Hituji.h"
#include "game/bosses/Boss_Lusha.h"
#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/core/cStageBase.h"
#include "game/frontend/cShop.h"
#include "game/objects/goals/SecretStar.h"
#include "game/objects/goals/ShopIriguti.h"
#include "game/objects/goals/StageClear.h"
#include "game/objects/goals/StageClear_Secret.h"
#include "game/objects/midbosses/ChuubosuBase.h"
#include "game/objects/signs/Tatehuda_Moon.h"
#include "game/talk/TalkEvent.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/AreaLines.h"
#include "tools/mkdata/DemoWorld.h"
#include "tests/tools/mkdata/PlacedObjects.h"

namespace {

using mkdata::DemoArea;
using mkdata::DemoStage;
using placedobjects::AreaOf;
using placedobjects::ObjectsOf;
using placedobjects::Placed;

// The kinds as the classes the factory makes for them carry them, so that the demo's files and the game
// cannot drift apart unseen.
constexpr int32_t kGoal = StageClear::kKind;
constexpr int32_t kSecretGoal = StageClear_Secret::kKind;
constexpr int32_t kMoonShard = SecretStar::kKind;
constexpr int32_t kShopEntrance = ShopIriguti::kKind;  // p3 the shop
constexpr int32_t kMoonSign = Tatehuda_Moon::kMoonKind;
constexpr int32_t kHintSecret = 22;  // the shop's item that sets the current world's hint secret

int32_t CountKind(const DemoStage& stage, const DemoArea& area, int32_t kind) {
    int32_t n = 0;
    for (const Placed& o : ObjectsOf(stage, area)) n += o.kind == kind;
    return n;
}

std::string Name(int32_t world, int32_t stage) { return std::to_string(world) + "-" + std::to_string(stage); }

int32_t FairnessTile(const DemoStage& stage, const DemoArea& area, int32_t column, int32_t row) {
    const std::vector<int32_t> tiles = mkdata::DemoAreaTiles(stage, area);
    return tiles[static_cast<size_t>(row) * static_cast<size_t>(area.width) + static_cast<size_t>(column)];
}

bool Sells(int32_t shopId, int32_t item) {
    int32_t items[cShop::kSlots] = {};
    int32_t prices[cShop::kSlots] = {};
    if (!ShopStock(shopId, items, prices)) return false;
    for (int32_t i : items) {
        if (i == item) return true;
    }
    return false;
}

// The worlds whose hint secret can be bought: a shop node of the world's map or a shop entrance in one
// of its stages sells it, and the purchase sets the entry of the world the map stands on.
std::set<int32_t> WorldsSellingTheirHintSecret() {
    std::set<int32_t> worlds;
    for (int32_t world = 1; world <= 8; ++world) {
        const WorldTable* table = FindWorldTable(world);
        if (table == nullptr) continue;
        for (size_t i = 0; i < table->nodeCount; ++i) {
            const WorldNodeSpec& n = table->nodes[i];
            if (n.type == kNodeShop && Sells(n.shopId, kHintSecret)) worlds.insert(world);
        }
    }
    for (const DemoStage& s : mkdata::DemoStages()) {
        for (const DemoArea& a : s.areas) {
            for (const Placed& o : ObjectsOf(s, a)) {
                if (o.kind == kShopEntrance && Sells(o.p3, kHintSecret)) worlds.insert(s.world);
            }
        }
    }
    return worlds;
}

// The moon arrival (6-7) and Falilina's results (8-7) end their stages without a goal, and neither
// records a moon shard: a shard there would be taken for nothing. A hint sign that points at a shard
// stands only in a stage that holds one.
TEST(RoadFairness, NoMoonShardStandsWhereTheStagesEndRecordsNone) {
    struct NoShard {
        int32_t world, stage;
        const char* end;
    };
    for (const NoShard& n : {NoShard{6, 7, "the moon arrival"}, NoShard{8, 7, "Falilina's results"}}) {
        const DemoStage* stage = mkdata::FindDemoStage(n.world, n.stage);
        ASSERT_NE(stage, nullptr) << Name(n.world, n.stage);
        for (const DemoArea& a : stage->areas) {
            EXPECT_EQ(CountKind(*stage, a, kMoonShard), 0)
                << Name(n.world, n.stage) << " area " << a.number << ": " << n.end << " records no shard";
        }
    }
    for (const DemoStage& s : mkdata::DemoStages()) {
        int32_t shards = 0, signs = 0;
        for (const DemoArea& a : s.areas) {
            shards += CountKind(s, a, kMoonShard);
            signs += CountKind(s, a, kMoonSign);
        }
        if (signs > 0) {
            EXPECT_GT(shards, 0) << Name(s.world, s.stage) << ": a moon-shard hint with no shard";
        }
    }
}

// A moon-shard hint sign shows only once its world's hint secret has been bought: one in a world where
// no shop sells it is never seen, and a world whose secret is sold shows the buyer at least one.
TEST(RoadFairness, EveryMoonShardHintStandsInAWorldWhoseHintSecretIsSold) {
    const std::set<int32_t> sold = WorldsSellingTheirHintSecret();
    EXPECT_EQ(sold, (std::set<int32_t>{1, 2, 3, 4, 5, 6})) << "the map shops of worlds 1-6 sell it";
    std::map<int32_t, int32_t> signsByWorld;
    for (const DemoStage& s : mkdata::DemoStages()) {
        for (const DemoArea& a : s.areas) {
            const int32_t signs = CountKind(s, a, kMoonSign);
            signsByWorld[s.world] += signs;
            if (signs > 0) {
                EXPECT_EQ(sold.count(s.world), 1u) << Name(s.world, s.stage) << " area " << a.number
                                                   << ": no shop sells this world's secret";
            }
        }
    }
    for (int32_t world : sold) {
        EXPECT_GT(signsByWorld[world], 0) << "world " << world << "'s secret shows no sign";
    }
}

// The meetings with Asuka (1-4) and Tubaki (2-3) end by letting out a mid-boss, whose defeat leaves a
// door at a fixed map point: it stands on the floor of the area of the meeting, inside its walls, and
// leads into an area of the stage where she comes out a row over the floor and can go on from (a door,
// a goal or a secret goal).
TEST(RoadFairness, EachMeetingsMidBossLeavesADoorOnTheFloorThatLeadsOn) {
    struct Meeting {
        int32_t type, kind;
    };
    int32_t met = 0;
    for (const Meeting& m : {Meeting{TalkEvent::kMeetAsuka, ObjectKinds::kChuubosuUsagi},
                             Meeting{TalkEvent::kMeetTubaki, ObjectKinds::kChuubosuPanchi}}) {
        const ChuubosuBase::Ending* e = ChuubosuBase::EndingOf(m.kind);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->door);
        for (const mkdata::DemoTalk& t : mkdata::kDemoTalks) {
            if (t.type != m.type) continue;
            ++met;
            SCOPED_TRACE(Name(t.world, t.stage) + " area " + std::to_string(t.area) + ", mid-boss " +
                         std::to_string(m.kind));
            const DemoStage* stage = mkdata::FindDemoStage(t.world, t.stage);
            ASSERT_NE(stage, nullptr);
            const DemoArea* area = AreaOf(*stage, t.area);
            ASSERT_NE(area, nullptr);
            // Map pixels: column c of the tiles spans (c - 1) x 40 to c x 40, row r likewise.
            EXPECT_GT(e->doorX, 0.0f);
            EXPECT_LT(e->doorX, 40.0f * static_cast<float>(area->width - 2)) << "inside the area's walls";
            const float floorTop = 40.0f * static_cast<float>(mkdata::GroundRow(*area) - 1);
            EXPECT_EQ(e->doorY + 20.0f, floorTop) << "the door's foot on the floor of the area";
            const int32_t doorColumn = static_cast<int32_t>(e->doorX) / 40 + 1;
            if (doorColumn < area->width) {
                EXPECT_NE(FairnessTile(*stage, *area, doorColumn, mkdata::GroundRow(*area)), 0)
                    << "ground under the door";
            }

            const DemoArea* next = AreaOf(*stage, e->area);
            ASSERT_NE(next, nullptr) << "the stage has the door's area " << e->area;
            EXPECT_EQ(e->row, mkdata::GroundRow(*next) - 2) << "she comes out a row over the floor";
            ASSERT_LT(e->column, next->width);
            EXPECT_NE(FairnessTile(*stage, *next, e->column, mkdata::GroundRow(*next)), 0)
                << "ground under the exit";
            const int32_t ways = CountKind(*stage, *next, ObjectKinds::kNormalDoor) +
                                 CountKind(*stage, *next, kGoal) + CountKind(*stage, *next, kSecretGoal);
            EXPECT_GT(ways, 0) << "area " << e->area << " leads on";
        }
    }
    EXPECT_EQ(met, 2) << "the two meetings";
}

// Every boss but Hina (whose chase has its hearts on the way) waits in an arena that holds two hearts on
// the floor on the heroine's side of the boss, to be taken before the fight: she meets none of them at
// one heart.
TEST(RoadFairness, EveryBossArenaHoldsTwoHeartsOnHerSideOfTheBoss) {
    struct Arena {
        const char* name;
        mkdata::DemoPlace place;
        int32_t bossKind;
    };
    const Arena arenas[] = {
        {"Asuka", mkdata::kDemoAsukaPlace, Boss_Asuka::kKind},
        {"Tubaki", mkdata::kDemoTubakiPlace, Boss_Tubaki::kKind},
        {"Asuka02", mkdata::kDemoAsuka02Place, Boss_Asuka02::kKind},
        {"Tubaki02", mkdata::kDemoTubaki02Place, Boss_Tubaki02::kKind},
        {"dark Hina", mkdata::kDemoHina02Place, Boss_Hina02::kKind},
        {"Lusha", mkdata::kDemoLushaPlace, Boss_Lusha::kKind},
        {"sheep butler", mkdata::kDemoHitujiPlace, Boss_Hituji::kKind},
        {"Falilina", mkdata::kDemoFalilinaPlace, Boss_Falilina::kKind},
    };
    for (const Arena& a : arenas) {
        SCOPED_TRACE(a.name);
        const DemoStage* stage = mkdata::FindDemoStage(a.place.world, a.place.stage);
        ASSERT_NE(stage, nullptr);
        const DemoArea* area = AreaOf(*stage, a.place.area);
        ASSERT_NE(area, nullptr);
        const std::vector<Placed> objects = ObjectsOf(*stage, *area);
        int32_t bossColumn = 0;
        for (const Placed& o : objects) {
            if (o.kind == a.bossKind) bossColumn = o.x;
        }
        ASSERT_GT(bossColumn, 0) << "the boss stands in the arena's object file";
        int32_t hearts = 0;
        for (const Placed& o : objects) {
            hearts += o.kind == ObjectKinds::kLifeItem && o.x < bossColumn && o.y == mkdata::FloorRow(*area);
        }
        EXPECT_EQ(hearts, 2) << "hearts on the floor left of the boss (column " << bossColumn << ")";
    }
}

}  // namespace
