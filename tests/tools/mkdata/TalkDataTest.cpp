// The talk art of the demo data and the road through the demo world: every door leads to an area of
// its stage, every area but a stage's last has one, the goal stands on the road, and the talk events
// stand where the demo places them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/mkdata/AreaData.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/TalkImages.h"

namespace {

uint32_t BigEndianAt(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

TEST(TalkFamily, ReplacesThePlaceholdersAtTheirSizes) {
    mkdata::DataTree placeholders, both;
    std::string error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(placeholders, {"images"}, &error)) << error;
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(both, {"images", "talk"}, &error)) << error;
    for (const char* name : {"img/talk/talksystem.png", "img/talk/st_nuriha.png", "img/talk/st_asuka.png",
                             "img/talk/st_tubaki.png", "img/talk/st_hituji.png", "img/talk/st_lusha2.png"}) {
        const std::vector<uint8_t>* generic = placeholders.Find(name);
        const std::vector<uint8_t>* own = both.Find(name);
        ASSERT_NE(generic, nullptr) << name;
        ASSERT_NE(own, nullptr) << name;
        EXPECT_FALSE(both.IsPlaceholder(name)) << name;
        EXPECT_NE(*own, *generic) << name;
        ASSERT_GT(own->size(), 24u);
        EXPECT_EQ(BigEndianAt(*own, 16), BigEndianAt(*generic, 16)) << name;
        EXPECT_EQ(BigEndianAt(*own, 20), BigEndianAt(*generic, 20)) << name;
    }
}

TEST(TalkFamily, WindowAndPlatesSitWhereTheTalkWindowReadsThem) {
    mkdata::PictureText label, small;
    std::string error;
    ASSERT_TRUE(label.Open(24, &error) && small.Open(14, &error)) << error;
    mkdata::Picture window = mkdata::TalkWindowSheet(label, small);
    EXPECT_EQ(window.At(372, 120) >> 24, 0xC0u) << "the window is translucent";
    EXPECT_EQ(window.At(1, 1), 0xFFE8E8F8u) << "its border";
    ASSERT_EQ(mkdata::TalkPlateNames().size(), 11u);
    for (uint32_t plate = 0; plate < 11; ++plate) {
        EXPECT_EQ(window.At(746, plate * 31 + 1), 0xFF806040u) << "plate " << plate + 1 << "'s frame";
        EXPECT_EQ(window.At(749, plate * 31 + 4), 0xFFF4E8C8u) << "plate " << plate + 1;
    }
    EXPECT_NE(window.At(760, 11 * 31 + 4), 0xFFF4E8C8u) << "eleven plates and no more";
}

// One line of an object file: x y kind p1 p2 p3 p4.
struct TalkPlaced {
    int x, y, kind, p1;
    float p2;
    int p3, p4;
};

std::vector<TalkPlaced> Objects(const mkdata::DemoStage& stage, const mkdata::DemoArea& area) {
    std::vector<TalkPlaced> out;
    std::istringstream in(mkdata::EncodeAreaObjects(stage, area));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream l(line);
        TalkPlaced p{};
        l >> p.x >> p.y >> p.kind >> p.p1 >> p.p2 >> p.p3 >> p.p4;
        out.push_back(p);
    }
    return out;
}

TEST(DemoRoad, EveryDoorLeadsIntoItsStageAndEveryStageHasOneGoal) {
    constexpr int kDoor = 220, kGoal = 210, kTalk = 270, kCameraStop = 223, kFirstMidBoss = 250, kLastMidBoss = 259;
    std::vector<std::string> talks;
    for (const mkdata::DemoStage& stage : mkdata::DemoStages()) {
        SCOPED_TRACE(testing::Message() << stage.world << "-" << stage.stage);
        int goals = 0;
        for (const mkdata::DemoArea& area : stage.areas) {
            SCOPED_TRACE(testing::Message() << "area " << area.number);
            int doors = 0;
            for (const TalkPlaced& o : Objects(stage, area)) {
                EXPECT_GE(o.x, 1);
                // A camera stop may stand past the right edge: the view reaches it only at the map's end.
                if (o.kind != kCameraStop) {
                    EXPECT_LE(o.x, area.width);
                }
                if (o.kind == kGoal) {
                    // Lusha's road, reached only through her door after her fight, ends in a goal of
                    // its own.
                    if (mkdata::IsPlace(stage, area, mkdata::kDemoLushaRoadPlace)) continue;
                    ++goals;
                    EXPECT_FALSE(area.side) << "the goal stands on the road";
                }
                if (o.kind == kTalk) {
                    talks.push_back(std::to_string(stage.world) + "-" + std::to_string(stage.stage) + "/" +
                                    std::to_string(area.number) + ":" +
                                    std::to_string(o.p1));
                }
                // A mid-boss's defeat leaves its own door on.
                if (o.kind >= kFirstMidBoss && o.kind <= kLastMidBoss) ++doors;
                if (o.kind != kDoor) continue;
                ++doors;
                const mkdata::DemoArea* target = nullptr;
                for (const mkdata::DemoArea& a : stage.areas) {
                    if (a.number == o.p1) target = &a;
                }
                ASSERT_NE(target, nullptr) << "a door to area " << o.p1;
                EXPECT_NE(target->number, area.number);
                EXPECT_GE(o.p3, 1);
                EXPECT_LE(o.p3, target->width) << "she comes out inside the area";
                EXPECT_GE(o.p4, 1);
                EXPECT_LE(o.p4, target->height);
            }
            // Every area before the goal's leads on (the staff roll past it ends at the title).
            if (area.number < mkdata::DemoGoalArea(stage)) {
                EXPECT_GE(doors, 1) << "a way on";
            }
        }
        // A boss's stage ends with the boss's clear, the moon arrival and the world-select hall otherwise.
        bool boss = false;
        for (const mkdata::DemoArea& a : stage.areas) boss = boss || a.boss != 0;
        EXPECT_EQ(goals, boss || stage.noGoal ? 0 : 1);
    }
    EXPECT_EQ(talks, (std::vector<std::string>{"1-1/1:0", "1-4/1:1", "1-5/1:7", "2-3/1:2", "3-1/1:3", "4-1/1:4",
                                               "5-1/1:6", "6-1/1:5", "6-7/2:10"}));
}

// Each boss waits in the last road area of its world's boss stage, entered by the road door of the
// area before it.
TEST(DemoRoad, EachBossWaitsInTheArenaAtTheEndOfItsStagesRoad) {
    struct Case {
        mkdata::DemoPlace place;
        int32_t kind;
    };
    const Case cases[] = {{mkdata::kDemoAsukaPlace, 301},    {mkdata::kDemoTubakiPlace, 302},
                          {mkdata::kDemoHinaChasePlace, 303}, {mkdata::kDemoAsuka02Place, 304},
                          {mkdata::kDemoTubaki02Place, 305},  {mkdata::kDemoHina02Place, 306},
                          {mkdata::kDemoLushaPlace, 307},     {mkdata::kDemoHitujiPlace, 308},
                          {mkdata::kDemoFalilinaPlace, 309}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " in " << c.place.world << "-" << c.place.stage);
        const mkdata::DemoStage* stage = mkdata::FindDemoStage(c.place.world, c.place.stage);
        ASSERT_NE(stage, nullptr);
        const mkdata::DemoArea* before = nullptr;
        const mkdata::DemoArea* arena = nullptr;
        for (const mkdata::DemoArea& a : stage->areas) {
            if (a.side) continue;
            if (a.number == c.place.area) {
                arena = &a;
                break;
            }
            before = &a;
        }
        ASSERT_NE(arena, nullptr) << "the arena is on the road";
        ASSERT_NE(before, nullptr) << "a road leads to it";
        EXPECT_TRUE(arena->arena);
        EXPECT_EQ(arena->boss, c.kind);
        for (const mkdata::DemoArea& a : stage->areas) {
            if (!a.side && a.number > arena->number) ADD_FAILURE() << "the road goes on past the arena: " << a.number;
        }
        int bosses = 0;
        for (const TalkPlaced& o : Objects(*stage, *arena)) bosses += o.kind == c.kind ? 1 : 0;
        EXPECT_EQ(bosses, 1) << "the boss waits there";
        int doors = 0;
        for (const TalkPlaced& o : Objects(*stage, *before)) {
            if (o.kind != 220 || o.p1 != arena->number) continue;
            ++doors;
            EXPECT_EQ(o.x, mkdata::DemoRoadDoorColumn(*before, *arena));
        }
        EXPECT_EQ(doors, 1) << "the road door of area " << before->number;
    }
}

}  // namespace
