// Every auto-scrolling area of the demo game entered the way play enters it: the heroine walks to
// the door that leads there and presses UP (or, for a stage whose first area scrolls, the stage
// starts there). In the frames after the arrival she must stay alive, inside the map, and inside the
// view the camera shows: the first collision of a scrolling area measures her against its view, and
// a view left over from the previous area used to crush her or drop her out of the map on arrival.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/goals/NormalDoor.h"
#include "tests/support/DemoStageProgram.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

// A door line of an area's object file: where it stands and where it leads.
struct DoorLine {
    int32_t fromArea = 0;
    float column = 0.0f;
    float row = 0.0f;
    int32_t toArea = 0;
};

// The doors of a stage as its object files place them.
std::vector<DoorLine> StageDoors(const mkdata::DemoStage& stage) {
    std::vector<DoorLine> doors;
    for (const mkdata::DemoArea& area : stage.areas) {
        std::istringstream text(mkdata::EncodeAreaObjects(stage, area));
        std::string line;
        while (std::getline(text, line)) {
            if (line.empty() || line[0] == '#') continue;
            float x = 0.0f, y = 0.0f, p2 = 0.0f;
            int32_t kind = 0, p1 = 0, p3 = 0, p4 = 0;
            if (std::sscanf(line.c_str(), "%f %f %d %d %f %d %d", &x, &y, &kind, &p1, &p2, &p3, &p4) != 7) continue;
            if (kind == NormalDoor::kKind) doors.push_back({area.number, x, y, p1});
        }
    }
    return doors;
}

// The first door into `area`, none when nothing but a stage start (or a fight) leads there.
std::optional<DoorLine> DoorInto(const std::vector<DoorLine>& doors, int32_t area) {
    for (const DoorLine& d : doors) {
        if (d.toArea == area && d.fromArea != area) return d;
    }
    return std::nullopt;
}

struct ScrollArea {
    const mkdata::DemoStage* stage;
    const mkdata::DemoArea* area;
};

std::vector<ScrollArea> ScrollAreas() {
    std::vector<ScrollArea> out;
    for (const mkdata::DemoStage& s : mkdata::DemoStages()) {
        for (const mkdata::DemoArea& a : s.areas) {
            if (a.scrollSpeed != 0.0f) out.push_back({&s, &a});
        }
    }
    return out;
}

class ScrollArrivalDemo : public testsupport::DemoStageProgram {
  protected:
    std::vector<std::string> Pictures() const override {
        return {"img/nuriha.png", "img/addeffect.png", "img/particle.png", "img/mapchip/comon_mapchip.png",
                "img/commonobj.png", "img/commonenemy01.png"};
    }

    // The stage started as the world map starts it, its story talks counted as seen.
    void EnterStage(const mkdata::DemoStage& stage) {
        LoadStageSprites();
        player.lives = 2;
        areaInfo.world = stage.world;
        areaInfo.stage = stage.stage;
        for (int32_t& seen : gameData.eventSeen) seen = 1;
        gameData.checkpoint.set = 0;  // no checkpoint passed in an earlier stage
        stagePlay.StartStage();
        sceneId = 5;
        ASSERT_EQ(areaInfo.area, 1);
    }

    // From the stage's start to `area` along the doors that lead there; the last door is walked to
    // and entered with UP, as a player enters it.
    void Reach(const mkdata::DemoStage& stage, const std::vector<DoorLine>& doors, int32_t area, int depth = 0) {
        if (area == 1) {
            ASSERT_NO_FATAL_FAILURE(EnterStage(stage));
            return;
        }
        ASSERT_LT(depth, 20) << "the doors of stage " << stage.stage << " go round in a circle";
        const std::optional<DoorLine> door = DoorInto(doors, area);
        ASSERT_TRUE(door.has_value()) << "no door leads into area " << area;
        ASSERT_NO_FATAL_FAILURE(Reach(stage, doors, door->fromArea, depth + 1));
        ASSERT_NO_FATAL_FAILURE(WalkThrough(*door));
    }

    void WalkThrough(const DoorLine& line) {
        ASSERT_EQ(areaInfo.area, line.fromArea);
        cEnemyObjectBase* door = Find(NormalDoor::kKind, line.column * 40.0f - 20.0f, line.row * 40.0f - 20.0f);
        ASSERT_NE(door, nullptr) << "the door at column " << line.column << " row " << line.row;
        // She is set down in front of it (the rabbits about it are no part of this) and presses UP
        // as soon as she stands.
        ASSERT_NO_FATAL_FAILURE(PlaceOn(door->x, door->boxBottom));
        ASSERT_LE(std::fabs(player.lastX - door->x), 20.0f) << "she stands in front of it";
        ASSERT_TRUE(StepUntil(kButtonUp, 4, [] { return stagePlay.enterDoor != 0; })) << "UP opened the door";
        ASSERT_TRUE(StepUntil(0, 120, [&] { return areaInfo.area == line.toArea && stagePlay.enterDoor == 0; }));
    }

    // The frames after an arrival: alive, inside the map, inside the view, and on or down to the
    // ground. `where` names the area in failures.
    void WatchArrival(const std::string& where) {
        ASSERT_EQ(gameCamera.mode, cGameCamera::kAutoScroll) << where;
        const float w = static_cast<float>(mapBase.width);
        const float h = static_cast<float>(mapBase.height);
        bool landed = false;
        // Beyond the scroll's start (frame 20) and the view edge's crushing (after 30 frames).
        for (int i = 0; i < 150 && !HasFatalFailure(); ++i) {
            const std::string at = where + ", frame " + std::to_string(i);
            // What the coming frame's collision will measure her against.
            EXPECT_GE(player.lastX, gameCamera.x) << at;
            EXPECT_LE(player.lastX, gameCamera.x + 800.0f) << at;
            EXPECT_GE(player.lastY, gameCamera.y) << at;
            EXPECT_LE(player.lastY, gameCamera.y + 600.0f) << at;
            ASSERT_NO_FATAL_FAILURE(Step()) << at;  // a miss fails here
            ASSERT_GT(player.life, 0) << at;
            ASSERT_GT(player.lastX, 0.0f) << at;
            ASSERT_LT(player.lastX, w) << at;
            ASSERT_LT(player.hitBottom, h) << at << ": inside the map";
            landed |= player.onGround != 0;
        }
        EXPECT_TRUE(landed) << where << ": she came down on ground";
    }
};

TEST_F(ScrollArrivalDemo, EveryScrollingAreaIsEnteredAliveAndInView) {
    testsupport::StageHarness fresh;
    const std::vector<ScrollArea> areas = ScrollAreas();
    // The demo game's own: 1-2's area 2 scrolls right, 1-4's area 2 up.
    ASSERT_GE(areas.size(), 2u);
    for (const ScrollArea& sa : areas) {
        const std::string where = std::to_string(sa.stage->world) + "-" + std::to_string(sa.stage->stage) +
                                  " area " + std::to_string(sa.area->number);
        SCOPED_TRACE(where);
        const std::vector<DoorLine> doors = StageDoors(*sa.stage);
        if (sa.area->number != 1 && !DoorInto(doors, sa.area->number).has_value()) {
            ADD_FAILURE() << where << " scrolls, but neither a door nor the stage's start leads there";
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(Reach(*sa.stage, doors, sa.area->number));
        ASSERT_EQ(areaInfo.area, sa.area->number);
        ASSERT_NO_FATAL_FAILURE(WatchArrival(where));
    }
}

}  // namespace
