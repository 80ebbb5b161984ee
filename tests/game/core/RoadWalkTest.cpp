// A walk of the demo game's road through the program's own frame: every area of every stage entered
// the way play enters it (the stage's start as the world map starts it, or the door that leads there
// walked through with UP, after the area's meeting has played out and, where the view scrolls by
// itself, once the view has brought the door into sight), and in the frames after each arrival she
// stands alive on ground inside the map, in the camera's view. One program on the shared demo data
// runs all stages; a case per stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "game/app/GameMain.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/TalkEvent.h"
#include "platform/input/Input.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/AreaLines.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

constexpr int32_t kStagePlayScene = 5;
constexpr int32_t kDoor = 220;
constexpr int32_t kFirstMidBoss = 250;
constexpr int32_t kLastMidBoss = 259;
constexpr int kSettleFrames = 45;
constexpr float kViewWidth = 800.0f;
constexpr float kViewHeight = 600.0f;
// How far inside the view a door must stand before she is put at it.
constexpr float kViewMargin = 80.0f;
constexpr int kRideFrames = 6000;
constexpr int kMeetingFrames = 3000;

float Cell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }

struct DoorLine {
    int32_t x, y, target, exitX, exitY;
};

std::vector<DoorLine> DoorsOf(const mkdata::DemoStage& stage, const mkdata::DemoArea& area) {
    std::vector<DoorLine> out;
    std::istringstream in(mkdata::EncodeAreaObjects(stage, area));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        int32_t x = 0, y = 0, kind = 0, p1 = 0, p3 = 0, p4 = 0;
        float p2 = 0.0f;
        if ((f >> x >> y >> kind >> p1 >> p2 >> p3 >> p4) && kind == kDoor) out.push_back({x, y, p1, p3, p4});
    }
    return out;
}

struct StageCase {
    int32_t world, stage;
};

std::vector<StageCase> AllStages() {
    std::vector<StageCase> out;
    for (const mkdata::DemoStage& s : mkdata::DemoStages()) out.push_back({s.world, s.stage});
    return out;
}

class RoadWalk : public ::testing::TestWithParam<StageCase> {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<testsupport::TempFolder>();
        program_ = std::make_unique<testsupport::InProcessProgram>();
        testsupport::LinkSharedDemoData(dir_->Path());
        const std::string script = *dir_ / "input.txt";
        std::ofstream(script) << "0\n";
        program_->Start(dir_->Path(), script);
        program_->SkipUnseenFrames();
        plat::input::ClearScript();
    }
    static void TearDownTestSuite() {
        gamehost::HoldButtons(0);
        program_->Stop();
        program_.reset();
        dir_.reset();
        gameData = cGameData{};
    }
    void Step(uint16_t buttons = 0) {
        gamehost::HoldButtons(buttons);
        ASSERT_TRUE(Vela::MessageLoop(false));
        GameFrame();
    }

    // The stage from its start as the world map starts it, its story talks counted as seen.
    void Enter(int32_t world, int32_t stage) {
        gamehost::HoldButtons(0);
        gameData = cGameData{};
        LoadStageSprites();
        player.lives = 9;
        areaInfo.world = world;
        areaInfo.stage = stage;
        for (int32_t& seen : gameData.eventSeen) seen = 1;
        stagePlay.StartStage();
        sceneId = kStagePlayScene;
        ASSERT_EQ(areaInfo.area, 1);
    }

    // Standing still after an arrival: no miss, inside the map, in the camera's view, and at the end on
    // the ground.
    void Settle(const std::string& where) {
        for (int i = 0; i < kSettleFrames && !HasFatalFailure(); ++i) {
            Step();
            ASSERT_EQ(stagePlay.miss, 0) << where << ": a miss " << i << " frames after arriving";
            const float x = player.lastX, y = player.lastY;
            ASSERT_TRUE(x >= 0.0f && x <= static_cast<float>(mapBase.width) && y >= 0.0f &&
                        y <= static_cast<float>(mapBase.height))
                << where << ": out of the map at " << x << "," << y << " frame " << i;
            ASSERT_TRUE(x >= gameCamera.x && x <= gameCamera.x + kViewWidth && y >= gameCamera.y &&
                        y <= gameCamera.y + kViewHeight)
                << where << ": out of the view at " << x << "," << y << ", the view at " << gameCamera.x << ","
                << gameCamera.y << " frame " << i;
        }
        if (stagePlay.eventLock != 0 || stagePlay.talkMode != 0) {
            // A fight's or an event's talk that opens on arrival holds play: she hangs where she came
            // out, and must then be over the floor she will fall onto.
            EXPECT_TRUE(FloorBelow()) << where << ": held by a talk at " << player.lastX << "," << player.lastY
                                      << " with no floor below her";
            return;
        }
        EXPECT_NE(player.onGround, 0) << where << ": not on the ground " << kSettleFrames << " frames after arriving";
    }

    // A solid chip of the area's map in her column within two cells below her feet.
    static bool FloorBelow() {
        const mkdata::DemoStage* stage = mkdata::FindDemoStage(areaInfo.world, areaInfo.stage);
        if (stage == nullptr) return false;
        for (const mkdata::DemoArea& a : stage->areas) {
            if (a.number != areaInfo.area) continue;
            const std::vector<int32_t> tiles = mkdata::DemoAreaTiles(*stage, a);
            // Chips are centred on (40 c - 20, 40 r - 20), counted from 0.
            const int32_t c = static_cast<int32_t>((player.lastX + 20.0f) / 40.0f);
            const int32_t feet = static_cast<int32_t>((player.lastY + 40.0f + 20.0f) / 40.0f);
            for (int32_t r = std::max(0, feet - 1); r <= feet + 2 && r < a.height; ++r) {
                if (c >= 0 && c < a.width && r >= 0 && tiles[static_cast<size_t>(r) * a.width + c] != 0) return true;
            }
        }
        return false;
    }

    // A meeting (Asuka's or Tubaki's) plays whatever was seen before and holds play once she stands on
    // the ground near it: it is let play out as a player does, the talk read with MAGIC, until the
    // figure leaves and the mid-boss it makes comes out.
    void PlayMeetings(const std::string& where) {
        auto meeting = []() -> const cEnemyObjectBase* {
            for (const cEnemyObjectBase* o : objectManager.objects) {
                if (o->kind == TalkEvent::kKind && o->remove == 0 &&
                    (o->dir == TalkEvent::kMeetAsuka || o->dir == TalkEvent::kMeetTubaki) &&
                    o->param3 != TalkEvent::kAfter) {
                    return o;
                }
            }
            return nullptr;
        };
        if (meeting() == nullptr) return;
        int frames = 0;
        for (; frames < kMeetingFrames && meeting() != nullptr && !HasFatalFailure(); ++frames) {
            const bool talking = stagePlay.talkMode != 0 || stagePlay.eventLock != 0;
            ASSERT_NO_FATAL_FAILURE(Step(talking && frames % 2 == 0 ? kButtonMagic : 0));
            ASSERT_EQ(stagePlay.miss, 0) << where << ": a miss during the meeting";
        }
        ASSERT_EQ(meeting(), nullptr)
            << where << ": the meeting does not end in " << kMeetingFrames << " frames";
        EXPECT_EQ(stagePlay.eventLock, 0) << where << ": the meeting still holds play";
        const bool midBoss =
            std::any_of(objectManager.objects.begin(), objectManager.objects.end(),
                        [](auto* o) { return o->kind >= kFirstMidBoss && o->kind <= kLastMidBoss; });
        EXPECT_TRUE(midBoss) << where << ": the meeting makes no mid-boss";
    }

    // In an area whose view scrolls by itself a door at its far end comes into view only as the view
    // gets there: she rides along, kept near the view's middle, running and jumping the floor's holes
    // as a player does, until the door stands inside the view. She is held invincible on the ride (what
    // the scroll brings is no concern of the arrival) and let go before she takes the door.
    void RideToward(const DoorLine& door, const std::string& where) {
        if (gameCamera.mode != cGameCamera::kAutoScroll) return;
        const float cx = Cell(door.x), cy = Cell(door.y);
        auto inView = [&] {
            return cx >= gameCamera.x + kViewMargin && cx <= gameCamera.x + kViewWidth - kViewMargin &&
                   cy >= gameCamera.y + kViewMargin && cy <= gameCamera.y + kViewHeight - kViewMargin;
        };
        const mkdata::DemoStage* stage = mkdata::FindDemoStage(areaInfo.world, areaInfo.stage);
        ASSERT_NE(stage, nullptr);
        const mkdata::DemoArea* area = nullptr;
        for (const mkdata::DemoArea& a : stage->areas) {
            if (a.number == areaInfo.area) area = &a;
        }
        ASSERT_NE(area, nullptr);
        const std::vector<int32_t> tiles = mkdata::DemoAreaTiles(*stage, *area);
        const int32_t ground = mkdata::GroundRow(*area);
        const size_t w = static_cast<size_t>(area->width);
        // A hole: no chip in the ground's row nor under it (chips and cells share their numbers).
        auto hole = [&](int32_t c) {
            if (c < 0 || c >= area->width || ground + 1 >= area->height) return false;
            return tiles[static_cast<size_t>(ground) * w + static_cast<size_t>(c)] == 0 &&
                   tiles[static_cast<size_t>(ground + 1) * w + static_cast<size_t>(c)] == 0;
        };
        const uint8_t wasInvincible = player.invincible;
        bool jumpHeld = false;
        int blocked = 0;
        float lastX = player.x;
        for (int i = 0; i < kRideFrames && !inView() && !HasFatalFailure(); ++i) {
            player.invincible = 1;
            const float middle = gameCamera.x + kViewWidth / 2.0f;
            const int32_t here = static_cast<int32_t>(player.x / 40.0f) + 1;
            blocked = std::fabs(player.x - lastX) < 0.5f ? blocked + 1 : 0;
            lastX = player.x;
            uint16_t b = 0;
            if (player.x < middle - 40.0f) {
                b = kButtonRight;
                if (hole(here + 1) || hole(here + 2) || blocked > 4) b |= kButtonJump;
            } else if (player.x > middle + 40.0f) {
                b = kButtonLeft;
                if (hole(here - 1) || hole(here - 2) || blocked > 4) b |= kButtonJump;
            }
            // A jump starts on a press: let go once she is down again, and hold it while she rises.
            if ((b & kButtonJump) != 0) {
                if (jumpHeld && player.onGround) b &= static_cast<uint16_t>(~kButtonJump);
            } else if (!player.onGround && player.vy < 0.0f && jumpHeld) {
                b |= kButtonJump;
            }
            jumpHeld = (b & kButtonJump) != 0;
            ASSERT_NO_FATAL_FAILURE(Step(b));
            ASSERT_EQ(stagePlay.miss, 0)
                << where << ": a miss riding the scroll at " << player.lastX << "," << player.lastY
                << ", the view at " << gameCamera.x << "," << gameCamera.y;
        }
        player.invincible = wasInvincible;
        ASSERT_TRUE(inView()) << where << ": the view does not come to the door at " << cx << "," << cy
                              << "; it stands at " << gameCamera.x << "," << gameCamera.y;
    }

    // Stands her on the floor at the door, presses UP as play does and waits for the next area.
    void WalkThrough(const DoorLine& door, const std::string& where) {
        ASSERT_NO_FATAL_FAILURE(PlayMeetings(where));
        ASSERT_NO_FATAL_FAILURE(RideToward(door, where));
        const float cx = Cell(door.x);
        const float cy = Cell(door.y);
        player.SetPosition(static_cast<int32_t>(cx), static_cast<int32_t>(cy - 10.0f));
        int frames = 0;
        while (player.onGround == 0 && frames < 60 && !HasFatalFailure()) {
            Step();
            ++frames;
        }
        ASSERT_NE(player.onGround, 0) << where << ": she finds no floor at the door";
        ASSERT_EQ(stagePlay.miss, 0) << where << ": a miss at the door";
        for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Step());
        // UP is pressed (down a frame, up the next) while she stands on the ground in front of the door,
        // as a player presses it again when the first press came while she still slid.
        for (frames = 0; frames < 240 && areaInfo.area != door.target && !HasFatalFailure(); ++frames) {
            const bool press = stagePlay.enterDoor == 0 && player.onGround != 0 && frames % 2 == 0;
            ASSERT_NO_FATAL_FAILURE(Step(press ? kButtonUp : 0));
            ASSERT_EQ(stagePlay.miss, 0) << where << ": a miss while going through";
        }
        ASSERT_EQ(areaInfo.area, door.target) << where << ": the door does not take her there";
    }

    static std::unique_ptr<testsupport::TempFolder> dir_;
    static std::unique_ptr<testsupport::InProcessProgram> program_;
};

std::unique_ptr<testsupport::TempFolder> RoadWalk::dir_;
std::unique_ptr<testsupport::InProcessProgram> RoadWalk::program_;

TEST_P(RoadWalk, EveryAreaIsEnteredAliveOnGroundInView) {
    const mkdata::DemoStage* stage = mkdata::FindDemoStage(GetParam().world, GetParam().stage);
    ASSERT_NE(stage, nullptr);
    const std::string name = std::to_string(stage->world) + "-" + std::to_string(stage->stage);
    // The doors from area to area, and for each area the way there from the start: its door path.
    std::map<int32_t, std::vector<DoorLine>> doors;
    for (const mkdata::DemoArea& a : stage->areas) doors[a.number] = DoorsOf(*stage, a);
    std::map<int32_t, std::vector<DoorLine>> way;
    std::queue<int32_t> open;
    const int32_t first = stage->areas.front().number;
    way[first] = {};
    open.push(first);
    while (!open.empty()) {
        const int32_t a = open.front();
        open.pop();
        for (const DoorLine& d : doors[a]) {
            if (way.count(d.target) != 0 || doors.count(d.target) == 0) continue;
            way[d.target] = way[a];
            way[d.target].push_back(d);
            open.push(d.target);
        }
    }

    ASSERT_NO_FATAL_FAILURE(Enter(stage->world, stage->stage));
    Settle(name + " start");
    for (const mkdata::DemoArea& a : stage->areas) {
        if (a.number == first) continue;
        const auto it = way.find(a.number);
        if (it == way.end()) {
            // Entered by a door a defeated mid-boss leaves, not by a door of the object files.
            std::cout << "[ note ] " << name << " area " << a.number << " has no door in the data leading there\n";
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(Enter(stage->world, stage->stage));
        for (size_t i = 0; i < it->second.size() && !HasFatalFailure(); ++i) {
            const std::string where =
                name + " door " + std::to_string(i + 1) + " of the way to area " + std::to_string(a.number);
            ASSERT_NO_FATAL_FAILURE(WalkThrough(it->second[i], where));
        }
        Settle(name + " area " + std::to_string(a.number));
    }
}

std::string CaseName(const ::testing::TestParamInfo<StageCase>& info) {
    return "World" + std::to_string(info.param.world) + "_Stage" + std::to_string(info.param.stage);
}

INSTANTIATE_TEST_SUITE_P(Stages, RoadWalk, ::testing::ValuesIn(AllStages()), CaseName);

}  // namespace
