// The world map frame by frame: building the worlds, opening paths after a clear, moving the cursor,
// deciding on nodes, the menu, the drawing of the counters and the stage caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/app/InstallGame.h"
#include "game/app/GameMain.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/GameRandom.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStageList.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"

namespace {

using MapCell = std::pair<int32_t, int32_t>;  // column, row

int32_t Index(MapCell c) { return c.second * kWorldMapColumns + c.first; }

class WorldMapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallGame();
        worldMap = cWorldMap();
        gameData = cGameData();
        areaInfo = cAreaInfo();
        stagePlay = cStagePlay();
        player = cPlayer();
        sceneId = 3;
        bgmId = 0;
        heldButtons = pressedButtons = 0;
        wipeMode = -1;
        auto& s = stageServices;
        s.Reset();
        s.beginBatch = [](int32_t) {};
        s.endBatch = [](int32_t) {};
        s.renderBatch = [](int32_t, int32_t) {};
        s.beginScene = [] { return false; };
        s.drawWipe = [] {};
        s.queueQuad = [this](const StageQuad& q) { quads.push_back(q); };
        s.playSe = [this](const char* f) { sounds.emplace_back(f); };
        s.spawnEffect = [this](float, float, int32_t kind, int32_t, int32_t) { effects.push_back(kind); };
        s.loadArea = [this] { loads.emplace_back(areaInfo.world, areaInfo.stage, areaInfo.area); };
        s.clearStageObjects = [] {};
        s.releaseEventImages = [] {};
        s.placePlayer = [](int32_t, int32_t) {};
        s.shopStart = [this](int32_t id) { shopIds.push_back(id); };
        s.shopPresent = [] { return true; };
    }
    void TearDown() override {
        stageServices.Reset();
        if (stageList != nullptr) stageList->Clear();
    }

    // A new game's map of a world: sheets loaded (none here), the world built, the cursor on a cell.
    void StartMap(int32_t world, MapCell cursor) {
        worldMap.LoadSprites();
        worldMap.currentWorld = world;
        worldMap.Build();
        Place(cursor);
        worldMap.Enter();
        worldMap.sceneCounter = 10;
    }
    void Place(MapCell c) {
        worldMap.cursorColumn = c.first;
        worldMap.cursorRow = c.second;
        worldMap.cursorX = (c.first + 1) * 100;
        worldMap.cursorY = (c.second + 1) * 76;
    }
    void Frame(uint16_t held = 0, uint16_t pressed = 0) {
        heldButtons = held;
        pressedButtons = pressed;
        quads.clear();
        worldMap.Update();
        heldButtons = pressedButtons = 0;
    }
    // Frames without input until the cursor rests; the number of frames the move took in all.
    int32_t Settle() {
        int32_t frames = 1;  // the frame that started the move moved it too
        while (worldMap.moving && frames < 200) {
            Frame();
            ++frames;
        }
        return frames;
    }
    MapCell CursorCell() const { return {worldMap.cursorColumn, worldMap.cursorRow}; }
    std::set<MapCell> CellsWhere(bool (*pred)(const cStageBase&)) const {
        std::set<MapCell> out;
        for (int32_t i = 0; i < kWorldMapCells; ++i) {
            if (pred(worldMap.nodes[i])) out.insert({i % kWorldMapColumns, i / kWorldMapColumns});
        }
        return out;
    }
    std::set<MapCell> Appearing() const {
        return CellsWhere([](const cStageBase& n) { return n.appearing != 0; });
    }
    std::set<MapCell> Shown() const {
        return CellsWhere([](const cStageBase& n) { return n.shown != 0; });
    }
    bool Played(const char* file) const {
        for (const std::string& s : sounds) {
            if (s == file) return true;
        }
        return false;
    }
    void Clear(int32_t world, int32_t stage, bool secret = false) {
        (secret ? gameData.secretCleared : gameData.stageCleared)[cGameData::StageIndex(world, stage)] = 1;
    }

    std::vector<StageQuad> quads;
    std::vector<std::string> sounds;
    std::vector<int32_t> effects;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> loads;
    std::vector<int32_t> shopIds;
};

TEST_F(WorldMapTest, NewGameShowsOnlyTheStartOfWorldOne) {
    StartMap(1, {2, 0});
    EXPECT_EQ(Shown(), (std::set<MapCell>{{0, 0}, {1, 0}, {2, 0}, {6, 0}}));
    EXPECT_TRUE(Appearing().empty());
    EXPECT_EQ(worldMap.nodes[Index({6, 0})].nodeType, kNodeShop);
    EXPECT_EQ(worldMap.nodes[Index({0, 2})].nodeType, kNodeWorldSelect);
}

TEST_F(WorldMapTest, WorldsOneAndTwoOpenLeadsTheVacantPlotDownToTheWorldSelect) {
    // As a loaded slot has them: the flags follow from the clears before the map is built.
    Clear(1, 6);
    gameData.UpdateWorldFlags();
    StartMap(1, {0, 0});
    EXPECT_EQ(gameData.worldOpen[0], 1);
    Frame(kButtonDown);
    EXPECT_EQ(CursorCell(), (MapCell{0, 2}));
}

// Each exit direction: the node last decided on opens the two cells beyond it, and an opened node that
// is not a stage opens the cells behind its free exits too.
TEST_F(WorldMapTest, ClearOpensThePathsBehindTheExitTaken) {
    struct Case {
        const char* name;
        int32_t world;
        MapCell node;
        int32_t stage;
        int32_t kind;  // 0 goal, 1 secret goal
        std::set<MapCell> opened;
    };
    const Case cases[] = {
        {"down", 1, {2, 0}, 1, 0, {{2, 1}, {2, 2}}},
        {"right", 1, {2, 2}, 2, 0, {{3, 2}, {4, 2}}},
        {"left", 1, {6, 4}, 5, 0, {{5, 4}, {4, 4}}},
        {"up", 2, {0, 4}, 1, 0, {{0, 3}, {0, 2}}},
        // Up from 1-4 through the secret goal: the shop above was shown already.
        {"secret up", 1, {6, 2}, 4, 1, {{6, 1}}},
        {"goal of a stage with a secret exit", 1, {6, 2}, 4, 0, {{6, 3}, {6, 4}}},
        // The vacant plot of world 2 opens on to stage 5 below it, and back to the stage (which 2-3's
        // clear would have shown).
        {"through a junction", 2, {2, 0}, 4, 0, {{2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}}},
        {"secret goal without a secret exit", 1, {2, 0}, 1, 1, {}},
        {"the tower opens nothing", 6, {4, 2}, 7, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        StartMap(c.world, c.node);
        ASSERT_TRUE(Appearing().empty());
        Clear(c.world, c.stage, c.kind == 1);
        worldMap.lastNode = Index(c.node);
        worldMap.OpenPathsOnClear(c.kind);
        EXPECT_EQ(Appearing(), c.opened);
    }
}

TEST_F(WorldMapTest, RebuildReopensWhatTheClearFlagsOpen) {
    Clear(1, 1);
    Clear(1, 2);
    Clear(1, 4, true);
    StartMap(1, {2, 0});
    EXPECT_EQ(Appearing(), (std::set<MapCell>{{2, 1}, {2, 2}, {3, 2}, {4, 2}, {6, 1}}));
}

TEST_F(WorldMapTest, CursorMovesOnlyAlongOpenPaths) {
    StartMap(1, {2, 0});
    // Down is closed until 1-1 is cleared, and a held DOWN blocks LEFT in the same frame.
    Frame(kButtonDown | kButtonLeft);
    EXPECT_FALSE(worldMap.moving);
    EXPECT_EQ(CursorCell(), (MapCell{2, 0}));
    Frame(kButtonRight);
    EXPECT_FALSE(worldMap.moving);
    EXPECT_TRUE(sounds.empty());

    Frame(kButtonLeft);
    EXPECT_TRUE(worldMap.moving);
    EXPECT_TRUE(Played("SE/stagemove.wav"));
    EXPECT_EQ(CursorCell(), (MapCell{0, 0}));  // the cell changes at once
    EXPECT_EQ(Settle(), 50);
    EXPECT_EQ(worldMap.cursorX, 100);
    EXPECT_EQ(worldMap.cursorY, 76);

    Frame(kButtonRight);
    Settle();
    Clear(1, 1);
    Frame(kButtonDown);
    EXPECT_EQ(CursorCell(), (MapCell{2, 2}));
    EXPECT_EQ(Settle(), 38);
    EXPECT_EQ(worldMap.cursorY, 228);
    // Stage 2 leaves right only once it is cleared; up is its free exit.
    Frame(kButtonRight);
    EXPECT_FALSE(worldMap.moving);
    Frame(kButtonUp);
    EXPECT_EQ(CursorCell(), (MapCell{2, 0}));
}

TEST_F(WorldMapTest, DecidingOnAStageEntersItAfterTheWipe) {
    StartMap(1, {2, 0});
    gameData.checkpoint.secretStarTaken = 1;
    areaInfo.area = 3;
    Frame(0, kButtonMagic);
    EXPECT_EQ(worldMap.entering, 1);
    EXPECT_EQ(worldMap.lastNode, Index({2, 0}));
    EXPECT_EQ(wipeMode, kWipeStripes);
    EXPECT_TRUE(Played("SE/stagestart.wav"));
    int32_t frames = 1;
    while (sceneId == 3 && frames < 100) {
        Frame(kButtonLeft);  // input is ignored while a stage is pending
        ++frames;
    }
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(CursorCell(), (MapCell{2, 0}));
    EXPECT_EQ(sceneId, 5);
    EXPECT_EQ(areaInfo.world, 1);
    EXPECT_EQ(areaInfo.stage, 1);
    EXPECT_EQ(areaInfo.area, 1);
    EXPECT_EQ(gameData.checkpoint.secretStarTaken, 0);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], std::make_tuple(1, 1, 1));
}

TEST_F(WorldMapTest, TheWorldSelectEntersStageNineAndTheShopOpensWithItsId) {
    StartMap(2, {4, 4});
    Frame(0, kButtonMagic);
    EXPECT_EQ(worldMap.selectedStage, 9);
    EXPECT_EQ(worldMap.entering, 1);

    SetUp();
    StartMap(8, {6, 4});
    Frame(0, kButtonMagic);
    EXPECT_EQ(worldMap.shopActive, 1);
    EXPECT_EQ(shopIds, (std::vector<int32_t>{208}));
    EXPECT_EQ(worldMap.entering, 0);

    // The program's own table has its shop.
    StageServices program;
    program.Reset();
    EXPECT_TRUE(program.shopPresent());

    // Without a shop, deciding on one leaves the map free to move.
    SetUp();
    stageServices.shopPresent = [] { return false; };
    StartMap(8, {6, 4});
    Frame(0, kButtonMagic);
    EXPECT_EQ(worldMap.shopActive, 0);
    Frame(kButtonUp);
    EXPECT_TRUE(worldMap.moving);
}

TEST_F(WorldMapTest, WorldChangeBuildsTheNextWorldAtItsEntrance) {
    struct Case {
        int32_t world;
        MapCell node;
        int32_t newWorld;
        MapCell arrival;
    };
    const Case cases[] = {
        {1, {2, 4}, 2, {2, 4}}, {4, {2, 0}, 5, {0, 4}}, {5, {4, 0}, 6, {6, 4}}, {7, {2, 0}, 8, {0, 2}},
        {5, {0, 4}, 4, {2, 0}}, {6, {6, 4}, 5, {4, 0}}, {8, {0, 2}, 7, {2, 0}}, {2, {2, 4}, 1, {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " to " << c.newWorld);
        SetUp();
        StartMap(c.world, c.node);
        worldMap.sceneCounter = 3;  // within 4 frames of the last decision: nothing
        Frame(0, kButtonMagic);
        EXPECT_EQ(worldMap.currentWorld, c.world);
        Frame(0, kButtonMagic);
        EXPECT_EQ(worldMap.currentWorld, c.newWorld);
        EXPECT_EQ(CursorCell(), c.arrival);
        EXPECT_EQ(worldMap.cursorX, (c.arrival.first + 1) * 100);
        EXPECT_EQ(worldMap.cursorY, (c.arrival.second + 1) * 76);
        const int32_t back = c.newWorld > c.world ? kNodePreviousWorld : kNodeNextWorld;
        EXPECT_EQ(worldMap.nodes[Index(c.arrival)].nodeType, back);
        EXPECT_EQ(worldMap.sceneCounter, 0);
        EXPECT_EQ(wipeMode, kWipeFadeIn);
        EXPECT_TRUE(Played("SE/titledecide.wav"));
    }
}

TEST_F(WorldMapTest, MenuOpensAndClosesWithMenu) {
    StartMap(1, {2, 0});
    Frame(0, kButtonMenu);
    EXPECT_EQ(worldMap.menuOpen, 1);
    EXPECT_TRUE(Played("SE/menuopen.wav"));
    Frame(0, kButtonMenu);  // too soon after opening
    EXPECT_EQ(worldMap.menuOpen, 1);
    Frame(kButtonLeft);  // the menu holds the cursor
    EXPECT_FALSE(worldMap.moving);
    Frame();
    Frame(0, kButtonMenu);
    EXPECT_EQ(worldMap.menuOpen, 0);
    EXPECT_TRUE(Played("SE/menucancel.wav"));
    EXPECT_EQ(worldMap.sceneCounter, 0);
    // The closing press does not decide on the node either.
    EXPECT_EQ(worldMap.entering, 0);
}

TEST_F(WorldMapTest, MenuReturnsToTheTitleAfterConfirmation) {
    StartMap(1, {2, 0});
    Frame(0, kButtonMenu);
    Frame(0, kButtonDown);
    EXPECT_EQ(worldMap.menuSelection, 1);
    Frame();
    Frame(0, kButtonMagic);
    EXPECT_EQ(worldMap.menuConfirm, 1);
    EXPECT_EQ(worldMap.menuSelection, 0);
    for (int i = 0; i < 3; ++i) Frame();
    Frame(0, kButtonMagic);
    EXPECT_EQ(worldMap.returning, 1);
    EXPECT_EQ(wipeMode, kWipePicture);
    int32_t frames = 1;
    while (sceneId == 3 && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(sceneId, 0);
    EXPECT_EQ(bgmId, cWorldMap::kTitleTrack);
    EXPECT_EQ(worldMap.menuOpen, 0);
}

// A game's first stage is played before the map was ever built; the clear builds it, the arrival shows
// the path beyond fading in, and the next stage can be entered.
TEST_F(WorldMapTest, ArrivalAfterAClearShowsThePathBeyondAndLeadsToTheNextStage) {
    worldMap.LoadSprites();
    worldMap.currentWorld = 1;
    Place({2, 0});
    Clear(1, 1);
    worldMap.clearBanner = 120;
    worldMap.OpenPathsOnClear(0);
    worldMap.Enter();
    EXPECT_EQ(bgmId, cWorldMap::kMapTrack);
    EXPECT_EQ(wipeMode, kWipeFadeIn);
    EXPECT_EQ(Appearing(), (std::set<MapCell>{{2, 1}, {2, 2}}));

    // A cell that never showed a node in this run fades in over 85 frames with sparkles.
    const int32_t path = Index({2, 1});
    for (int i = 0; i < 85; ++i) Frame();
    EXPECT_EQ(worldMap.nodes[path].nodeAlpha, 255);
    EXPECT_FALSE(effects.empty());
    EXPECT_EQ(effects.front(), 28);
    EXPECT_EQ(worldMap.clearBanner, 35);

    Frame(kButtonDown);
    Settle();
    EXPECT_EQ(CursorCell(), (MapCell{2, 2}));
    for (int i = 0; i < 3; ++i) Frame();
    Frame(0, kButtonMagic);
    while (sceneId == 3 && worldMap.sceneCounter < 100) Frame();
    EXPECT_EQ(sceneId, 5);
    EXPECT_EQ(areaInfo.stage, 2);
    EXPECT_EQ(areaInfo.world, 1);
}

TEST_F(WorldMapTest, DamagedSaveStateIsMended) {
    worldMap.currentWorld = 12;
    Place({3, 3});  // a path cell of no world
    worldMap.Build();
    EXPECT_EQ(worldMap.currentWorld, 1);
    EXPECT_EQ(CursorCell(), (MapCell{0, 0}));

    worldMap.currentWorld = 2;
    Place({6, 4});  // empty in world 2
    worldMap.Enter();
    EXPECT_EQ(CursorCell(), (MapCell{2, 2}));  // world 2's first node shown at build: the shop
    EXPECT_EQ(worldMap.cursorX, 300);
    EXPECT_EQ(worldMap.cursorY, 228);
}

TEST_F(WorldMapTest, CountersShowTheirDigits) {
    struct Case {
        int32_t lives;
        int32_t money;
        std::vector<std::pair<int32_t, int32_t>> digits;  // x, digit
    };
    const Case cases[] = {
        {999, 1234, {{572, 9}, {588, 9}, {604, 9}, {714, 1}, {730, 2}, {746, 3}, {762, 4}}},
        {5, 7, {{588, 0}, {604, 5}, {731, 0}, {747, 7}}},
        {120, 305, {{572, 1}, {588, 2}, {604, 0}, {715, 3}, {731, 0}, {747, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        SetUp();
        StartMap(1, {2, 0});
        player.lives = c.lives;
        player.money = c.money;
        Frame();
        std::vector<std::pair<int32_t, int32_t>> got;
        for (const StageQuad& q : quads) {
            if (q.slot == cWorldMap::kSheetSlot && q.dst.y == 560.0f && q.src.w == 16.0f) {
                got.emplace_back(static_cast<int32_t>(q.dst.x), (static_cast<int32_t>(q.src.x) - 452) / 16);
            }
        }
        EXPECT_EQ(got, c.digits);
    }
}

// Builds a stage list of roots with these (world, stage, caption) headers.
void LoadStageList(const std::vector<std::tuple<int32_t, int32_t, std::string>>& stages) {
    cStageList::Create();
    stageList->Clear();
    std::vector<uint8_t> list;
    auto put = [](std::vector<uint8_t>& out, size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    };
    for (const auto& [world, stage, caption] : stages) {
        list.resize(list.size() + 8);
        put(list, list.size() - 8, world);
        put(list, list.size() - 4, stage);
    }
    stageList->LoadFrom(list.data(), list.size(), [&](const char* name, std::vector<uint8_t>* bytes) {
        for (const auto& [world, stage, caption] : stages) {
            if (std::string(name) !=
                "stage/" + std::to_string(world) + "_" + std::to_string(stage) + "Root.bml") {
                continue;
            }
            bytes->assign(8 + 268, 0);
            std::memcpy(bytes->data(), "BML", 3);
            std::memcpy(bytes->data() + 8, caption.data(), std::min<size_t>(caption.size(), 256));
            put(*bytes, 8 + 256, stage);
            put(*bytes, 8 + 260, world);
            return true;
        }
        return false;
    });
}

TEST_F(WorldMapTest, TheTowerNodesSparksDrawFromTheGamesOneGenerator) {
    std::vector<float> xs;
    stageServices.spawnEffect = [&](float x, float, int32_t, int32_t, int32_t) { xs.push_back(x); };
    cStageBase tower;
    tower.nodeType = kNodeTowerStage;
    tower.column = 4;
    tower.row = 2;
    tower.shown = 1;
    tower.animCounter = 8;  // the next frame is the ninth: a spark
    GameRandom::Seed(1);
    tower.Draw();
    // The generator's first draw after seed 1 is 41 and its second 18467: the spark took the first.
    ASSERT_EQ(xs.size(), 1u);
    EXPECT_EQ(xs[0], 100 * 4 + 68 + 41 % 130);
    EXPECT_EQ(GameRandom::Next(), 18467);
}

TEST_F(WorldMapTest, CaptionIsLookedUpByStageThenWorld) {
    LoadStageList({{2, 3, "two-three"}, {3, 2, "three-two"}, {1, 4, std::string(300, 'x')}});
    EXPECT_EQ(cWorldMap::StageCaption(3, 2), "two-three");
    EXPECT_EQ(cWorldMap::StageCaption(2, 3), "three-two");
    EXPECT_EQ(cWorldMap::StageCaption(5, 2), "");
    // A caption that fills its 256 bytes without an end stops at them.
    EXPECT_EQ(cWorldMap::StageCaption(4, 1), std::string(256, 'x'));

    // Resting on world 2's stage 3 node shows the stage label and its digit.
    StartMap(2, {0, 0});
    for (int i = 0; i < 3; ++i) Frame();  // the caption waits until the cursor has rested
    bool digit = false;
    for (const StageQuad& q : quads) digit |= q.src.x == 452 + 19 * 3 && q.src.y == 32 && q.dst.x == 430;
    EXPECT_TRUE(digit);
}

}  // namespace
