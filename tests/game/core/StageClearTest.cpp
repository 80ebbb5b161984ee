// The stage clear and the three exits, frame by frame through stage play's own frame on a small
// headless stage: the clear's states and roulette up to the world map, the slot file it writes into a
// temporary save folder, and the exits to the title and through a door.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/app/GameMain.h"
#include "game/core/SaveFolder.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/AchievementStates.h"
#include "game/core/Wipe.h"
#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"
#include "tests/support/FakeMusicPlayer.h"
#include "tests/support/StageHarness.h"
#include "tests/support/TempDir.h"

namespace {

// The tracks made, and every call to their players.
std::vector<std::string> musicCalls;

testsupport::FakeMusicPlayer* Music(const std::string& file, bool playing) {
    auto* m = new testsupport::FakeMusicPlayer(file, &musicCalls);
    m->playing = playing;
    return m;
}

int MusicDeleted() {
    return static_cast<int>(std::count_if(musicCalls.begin(), musicCalls.end(),
                                          [](const std::string& c) { return c.rfind("delete ", 0) == 0; }));
}

IKantrel* CreateMusic(const char* name, bool) {
    musicCalls.push_back(name);
    return Music(name, true);
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A floor across a wide area, the heroine standing near its left end.
const std::vector<std::string> kFloor = {
    "                              ",
    "                              ",
    "   P                          ",
    "##############################",
};

class StageClear : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
        CreateSaveFolders();
        slotFile_ = GetSaveFolder() + "save00.dat";
        gameData = cGameData();
        worldMap = cWorldMap();
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        sceneId = 5;
        bgmStream = nullptr;
        bgmId = resumeBgmId = 0;
        bgmCreateFromFile = CreateMusic;
        musicCalls.clear();
        stage_.Load(kFloor);
        player.lives = 3;
        player.money = 100;
        areaInfo.world = 2;
        areaInfo.stage = 4;
        auto& s = stageServices;
        s.playSe = [this](const char* f) { sounds_.emplace_back(f); };
        s.playVoice = [this](const char* f) { voices_.emplace_back(f); };
        s.spawnEffect = [this](float x, float y, int32_t kind, int32_t, int32_t) {
            effects_.push_back({x, y, static_cast<float>(kind)});
        };
        s.queueQuad = [this](const StageQuad& q) { quads_.push_back(q); };
        s.loadArea = [this] { ++loads_; };
    }
    void TearDown() override {
        delete bgmStream;
        bgmStream = nullptr;
        bgmCreateFromFile = nullptr;
        bgmId = resumeBgmId = 0;
        stageServices.Reset();
    }

    void StartClear() {
        stagePlay.stageClear = 1;
        stagePlay.clearState = 0;
    }
    // One frame, with the frame's records cleared first.
    void Frame(uint16_t buttons = 0) {
        quads_.clear();
        effects_.clear();
        stage_.Frame(buttons);
    }
    bool SlotSaved() const { return std::filesystem::exists(slotFile_); }
    bool HasQuad(int32_t slot, StageRect src, StageRect dst) const {
        for (const StageQuad& q : quads_) {
            if (q.slot == slot && q.src.x == src.x && q.src.y == src.y && q.src.w == src.w &&
                q.src.h == src.h && q.dst.x == dst.x && q.dst.y == dst.y && q.dst.w == dst.w &&
                q.dst.h == dst.h)
                return true;
        }
        return false;
    }

    testsupport::TempDir dir_;
    testsupport::StageHarness stage_;
    std::string slotFile_;
    std::vector<std::string> sounds_, voices_;
    struct Effect {
        float x, y, kind;
    };
    std::vector<Effect> effects_;
    std::vector<StageQuad> quads_;
    int loads_ = 0;
};

// ---- The clear sequence ------------------------------------------------------------------------------

struct ClearCase {
    const char* name;
    int32_t magic, stockMagic;
    int pressFrame;  // MAGIC pressed in this frame (0: never)
    int payFrame;    // the roulette's bonus is paid (0: no roulette)
    int32_t livesAfter, moneyAfter;
    int saveFrame;   // the pose ends: wipe, save, paths
    int sceneFrame;  // the world map takes over
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

class ClearRun : public StageClear, public ::testing::WithParamInterface<ClearCase> {};

// Without magic: 1 frame to start, 91 to leave, 90 of the pose, then 50 to the world map. With magic
// the icons fly for 30 frames, the roulette spins until MAGIC and creeps to a cell edge, and the
// reward waits 30 frames.
INSTANTIATE_TEST_SUITE_P(
    Magics, ClearRun,
    ::testing::Values(ClearCase{"NoMagic", 0, 0, 0, 0, 3, 100, 182, 232},
                      // Spins by 22; stopped at 22 it creeps by 2 to 66 (cell 1: 10 coins).
                      ClearCase{"OneMagic", 1, 0, 123, 177, 3, 110, 267, 317},
                      // Spins by 11; stopped at 11 it rounds up to 12 and creeps to 66 (cell 1: 5 lives).
                      ClearCase{"TwoMagics", 1, 3, 123, 182, 8, 100, 272, 322},
                      // A stocked magic alone counts as one.
                      ClearCase{"StockedMagicOnly", 0, 4, 123, 177, 3, 110, 267, 317}),
    [](const ::testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

TEST_P(ClearRun, ReachesTheWorldMapAtItsFrameWithTheSlotSaved) {
    const ClearCase& c = GetParam();
    player.magic = c.magic;
    player.stockMagic = c.stockMagic;
    areaInfo.secretStarTaken = 1;
    StartClear();

    int saved = 0, scene = 0, paid = 0;
    for (int f = 1; f <= 400 && scene == 0; ++f) {
        const int32_t lives = player.lives, money = player.money;
        sounds_.clear();
        Frame(f == c.pressFrame ? kButtonMagic : 0);
        if (f == 1) {
            EXPECT_EQ(stagePlay.clearState, 1);
            EXPECT_EQ(stagePlay.magicsAtClear, (c.magic != 0) + (c.stockMagic != 0));
        }
        if (paid == 0 && (player.lives != lives || player.money != money)) {
            paid = f;
            EXPECT_EQ(sounds_, std::vector<std::string>{c.livesAfter != 3 ? "SE/1UP.wav" : "SE/coin.wav"});
        }
        if (saved == 0 && SlotSaved()) saved = f;
        if (sceneId == 3) scene = f;
    }
    EXPECT_EQ(paid, c.payFrame);
    EXPECT_EQ(player.lives, c.livesAfter);
    EXPECT_EQ(player.money, c.moneyAfter);
    EXPECT_EQ(saved, c.saveFrame);
    EXPECT_EQ(scene, c.sceneFrame);

    // What the clear leaves behind: the world map's track, no magic, no checkpoint, the slot file with
    // the stage's moon shard.
    EXPECT_EQ(player.magic, 0);
    EXPECT_EQ(player.stockMagic, 0);
    EXPECT_EQ(worldMap.clearBanner, 120);
    EXPECT_EQ(areaInfo.secretStarTaken, 0);
    EXPECT_EQ(bgmId, 21);
    EXPECT_EQ(resumeBgmId, 21);
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"BGM/stageclear.ogg", "SetLoopSample 233896 3386880",
                                                    "SetVolume 60", "PlayLoop", "delete BGM/stageclear.ogg",
                                                    "BGM/stageselect.ogg", "SetLoopSample 0 3175712",
                                                    "SetVolume 60", "PlayLoop"}));
    EXPECT_EQ(voices_, std::vector<std::string>{"voice/kuria_b.wav"});
    // The clear's stripes give way to the map's own fade-in on arrival.
    EXPECT_EQ(wipeMode, kWipeFadeIn);
    EXPECT_EQ(gameData.moonShard[(2 - 1) * 10 + 4], 1);
    const std::vector<std::string> lines = ReadLines(slotFile_);
    ASSERT_EQ(lines.size(), 196u);
    EXPECT_EQ(lines[2], std::to_string(c.livesAfter));
    EXPECT_EQ(lines[3], std::to_string(c.moneyAfter));
    EXPECT_EQ(lines[6 + 14], "0 0 1");  // stage 2-4
    EXPECT_EQ(lines[6 + 13], "0 0 0");
}

TEST_F(StageClear, TheSaveLandsInTheFrameThePoseEndsAndTheWipeStartsFromThere) {
    player.magic = 0;
    StartClear();
    stage_.Run(181);
    EXPECT_FALSE(SlotSaved());
    EXPECT_EQ(stagePlay.clearState, 5);
    EXPECT_EQ(player.anim, 45);
    Frame();
    EXPECT_TRUE(SlotSaved());
    EXPECT_EQ(stagePlay.clearState, 6);
    EXPECT_EQ(wipeMode, kWipeStripes);
    EXPECT_EQ(wipeCounter, 0);
    EXPECT_EQ(player.voiceCooldown, 60);
    // Without the secret star no moon shard is recorded.
    EXPECT_EQ(ReadLines(slotFile_)[6 + 14], "0 0 0");
    // While the exit waits the clear keeps asking for it and play stays suspended.
    Frame();
    EXPECT_EQ(stagePlay.toWorldMap, 1);
    EXPECT_EQ(stagePlay.exitTimer, 1);
    EXPECT_EQ(wipeCounter, 1);
}

TEST_F(StageClear, AStageNumberOutsideTheTablesRecordsNoMoonShard) {
    areaInfo.world = 11;  // (11 - 1) * 10 + 4 lies past every per-stage array
    areaInfo.secretStarTaken = 1;
    const cGameData before = gameData;
    StartClear();
    stage_.Run(182);
    ASSERT_TRUE(SlotSaved());
    for (int i = 0; i < cGameData::kStageEntries; ++i) ASSERT_EQ(gameData.moonShard[i], before.moonShard[i]);
    EXPECT_EQ(gameData.checkpoint.set, before.checkpoint.set);  // the exit has not run yet
}

TEST_F(StageClear, ABossClearStartsAtThePose) {
    stagePlay.stageClear = 1;
    stagePlay.clearState = 5;
    player.animFrame = 7;
    Frame();
    EXPECT_EQ(player.anim, 45);
    EXPECT_EQ(player.animFrame, 0);
    stage_.Run(89);
    EXPECT_TRUE(SlotSaved());
    stage_.Run(49);
    EXPECT_EQ(sceneId, 5);
    Frame();
    EXPECT_EQ(sceneId, 3);
    ASSERT_FALSE(musicCalls.empty());
    EXPECT_EQ(musicCalls.front(), "BGM/stageselect.ogg");
}

TEST_F(StageClear, TheStageClearTrackIsNotRestartedWhileItPlays) {
    bgmStream = Music("BGM/w1.ogg", true);
    bgmId = 22;
    StartClear();
    Frame();
    EXPECT_TRUE(musicCalls.empty());
    EXPECT_EQ(MusicDeleted(), 0);
}

TEST_F(StageClear, TheFirstFrameClearsTheFieldAndCountsTheMagics) {
    std::vector<std::string> calls;
    stageServices.stopPlayerShots = [&] { calls.emplace_back("shots"); };
    stageServices.stopAllEffects = [&] { calls.emplace_back("effects"); };
    player.magic = 2;
    stagePlay.chosenBonus = 6;
    stagePlay.clearTimer = 40;
    StartClear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"shots", "effects"}));
    EXPECT_EQ(stagePlay.magicsAtClear, 1);
    EXPECT_EQ(stagePlay.chosenBonus, 0);
    EXPECT_EQ(stagePlay.clearTimer, 0);
    EXPECT_EQ(stagePlay.clearState, 1);
    Frame();
    EXPECT_EQ(calls.size(), 2u);
}

// She walks off to the right for 69 frames, then stands; the banner halves fly in and out.
TEST_F(StageClear, SheWalksOffWhileTheBannerCrosses) {
    StartClear();
    Frame();
    const float startX = player.lastX;
    Frame();
    EXPECT_TRUE(HasQuad(35, {0, 832, 64, 129}, {0, 200, 800, 129}));
    EXPECT_TRUE(HasQuad(30, {163, 66, 287, 74}, {-280, 120, 287, 74}));
    EXPECT_TRUE(HasQuad(30, {450, 66, 287, 74}, {800, 220, 287, 74}));
    stage_.Run(29);
    EXPECT_FLOAT_EQ(stagePlay.bannerX[0], 220.0f);
    EXPECT_FLOAT_EQ(stagePlay.bannerX[1], 260.0f);
    EXPECT_EQ(player.anim, 2);
    stage_.Run(40);  // 70 frames of leaving
    const float walked = player.lastX - startX;
    // 69 frames of 0.05 more speed a frame (the 40th reaches 2.0 and stops growing).
    float vx = 0.0f, expect = 0.0f;
    for (int i = 0; i < 69; ++i) {
        if (vx < 2.0f) vx += 0.05f;
        expect += vx;
    }
    EXPECT_NEAR(walked, expect, 0.01f);
    EXPECT_EQ(player.anim, 0);
    stage_.Run(10);
    EXPECT_NEAR(player.lastX - startX, expect, 0.01f);
    // Past 70 frames the halves fly apart.
    EXPECT_FLOAT_EQ(stagePlay.bannerX[0], 400.0f);
    EXPECT_FLOAT_EQ(stagePlay.bannerX[1], 80.0f);
}

TEST_F(StageClear, TheIconsFlyUpAndTheRouletteShowsWhereSheStands) {
    player.magic = 5;  // small form: she grows back 20 pixels up
    player.stockMagic = 7;
    StartClear();
    stage_.Run(91);
    const float x = player.lastX, y = player.lastY;
    Frame();  // frame 92: the magics leave her
    EXPECT_EQ(stagePlay.clearState, 2);
    EXPECT_EQ(stagePlay.clearMagic[0], 5);
    EXPECT_EQ(stagePlay.clearMagic[1], 7);
    EXPECT_FLOAT_EQ(player.lastY, y - 20.0f);
    EXPECT_FLOAT_EQ(stagePlay.clearIconX[0], x - 30.0f);
    const float camX = gameCamera.x, camY = gameCamera.y;
    Frame();
    // The stocked magic's icon drifts up-right, the current one's up-left.
    EXPECT_TRUE(HasQuad(27, {602, 0, 86, 86}, {x - 27 - camX, y - 5 - camY, 66, 66}));
    EXPECT_TRUE(HasQuad(27, {430, 0, 86, 86}, {x - 33 - camX, y - 5 - camY, 66, 66}));
    stage_.Run(28);
    Frame();  // frame 122: the roulette appears with a burst
    EXPECT_EQ(stagePlay.clearState, 3);
    // She stood at (200.45, 67) when the magics left her: the roulette stands 40 pixels left of her,
    // x 160, and 30 above the icons, which rose 150 from y 67: y -113.
    ASSERT_NEAR(x, 200.45f, 1e-3f);
    ASSERT_EQ(y, 67.0f);
    EXPECT_EQ(stagePlay.rouletteX, 160);
    EXPECT_EQ(stagePlay.rouletteY, -113);
    int bursts = 0;
    for (const Effect& e : effects_) {
        if (e.kind != 10.0f) continue;
        ++bursts;
        EXPECT_EQ(e.x, 190.0f);
        EXPECT_EQ(e.y, -83.0f);
    }
    EXPECT_EQ(bursts, 1);
    stage_.Run(2);  // spinning at 11 a frame with two magics
    Frame();
    EXPECT_EQ(stagePlay.roulettePosition, 33);
    // Drawn relative to the camera at (-40, -480): the frame at (200, 367), the strip 8 and 27 into it.
    ASSERT_EQ(gameCamera.x, -40.0f);
    ASSERT_EQ(gameCamera.y, -480.0f);
    EXPECT_TRUE(HasQuad(30, {22, 161, 66, 66}, {208, 394, 66, 66}));
    EXPECT_TRUE(HasQuad(30, {82, 66, 82, 95}, {200, 367, 82, 95}));
}

struct StopCase {
    int32_t magics, position;
    int32_t stopsAt, bonus;
};

// The strip's end: the spin wraps past 923, and a stop at 923 creeps to 924, the wrap of cell 0.
TEST_F(StageClear, TheRouletteWrapsAndStopsOnACellEdge) {
    for (int32_t magics : {1, 2}) {
        stagePlay.magicsAtClear = magics;
        stagePlay.rouletteState = 0;
        stagePlay.roulettePosition = magics == 1 ? 902 : 913;
        stagePlay.UpdateBonusRoulette();
        EXPECT_EQ(stagePlay.roulettePosition, 0) << magics;
    }
    const std::vector<StopCase> cases = {
        {1, 923, 924, 1}, {2, 923, 924, 2}, {1, 0, 0, 1},     {2, 0, 0, 2},     {1, 529, 594, 4},
        {2, 529, 594, 6}, {2, 461, 462, 2}, {2, 500, 528, 5}, {1, 661, 726, 3},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.magics) + " at " + std::to_string(c.position));
        stagePlay.magicsAtClear = c.magics;
        stagePlay.rouletteState = 1;
        stagePlay.roulettePosition = c.position;
        stagePlay.clearState = 3;
        for (int i = 0; i < 100 && stagePlay.rouletteState == 1; ++i) stagePlay.UpdateBonusRoulette();
        EXPECT_EQ(stagePlay.roulettePosition, c.stopsAt);
        EXPECT_EQ(stagePlay.chosenBonus, c.bonus);
        stagePlay.UpdateBonusRoulette();
        EXPECT_EQ(stagePlay.clearState, 4);
    }
}

// ---- Exits -------------------------------------------------------------------------------------------

TEST_F(StageClear, QuittingReachesTheTitleAfter61Frames) {
    player.magic = 3;
    player.life = 3;
    gameData.checkpoint.set = 1;
    gameData.checkpoint.x = 500.0f;
    bgmStream = Music("BGM/w1.ogg", true);
    bgmId = 7;
    resumeBgmId = 7;
    int updates = 0;
    stageServices.playerUpdate = [&] { ++updates; };
    stagePlay.toTitle = 1;
    stagePlay.exitTimer = 0;
    stage_.Run(60);
    EXPECT_EQ(sceneId, 5);
    EXPECT_EQ(MusicDeleted(), 0);
    EXPECT_EQ(updates, 0);  // play is suspended while the exit waits
    Frame();
    EXPECT_EQ(sceneId, 0);
    EXPECT_EQ(MusicDeleted(), 1);
    EXPECT_EQ(bgmStream, nullptr);
    EXPECT_EQ(bgmId, 0);
    EXPECT_EQ(resumeBgmId, 0);
    EXPECT_EQ(gameData.checkpoint.set, 0);
    EXPECT_EQ(gameData.checkpoint.x, 0.0f);
    EXPECT_EQ(player.magic, 0);
    EXPECT_EQ(player.life, 1);
}

TEST_F(StageClear, TheTitleExitDeletesOnlyAMusicPlayerThatExists) {
    struct MusicCase {
        const char* name;
        bool exists, playing;
        int32_t id;
        int deleted;
    };
    const std::vector<MusicCase> cases = {
        {"track playing", true, true, 4, 1},   {"silence playing", true, true, 0, 0},
        {"stopped player", true, false, 0, 1}, {"no player with a track", false, false, 4, 0},
        {"no player", false, false, 0, 0},
    };
    for (const MusicCase& c : cases) {
        SCOPED_TRACE(c.name);
        musicCalls.clear();
        bgmStream = c.exists ? Music("BGM/w1.ogg", c.playing) : nullptr;
        IKantrel* const kept = bgmStream;
        bgmId = c.id;
        sceneId = 5;
        stagePlay.exitTimer = 60;
        stagePlay.ExitToTitle();
        EXPECT_EQ(sceneId, 0);
        EXPECT_EQ(MusicDeleted(), c.deleted);
        EXPECT_EQ(bgmStream, c.deleted ? nullptr : kept);
        EXPECT_EQ(bgmId, 0);
        delete bgmStream;
        bgmStream = nullptr;
    }
}

TEST_F(StageClear, ADoorLeadsIntoItsAreaAt54Frames) {
    areaInfo.area = 1;
    areaInfo.targetArea = 3;
    areaInfo.targetX = 420;
    areaInfo.targetY = 260;
    player.magic = 25;  // the invincibility ends at the door
    player.invincible = 1;
    player.magicActive = 1;
    stagePlay.slowFrames = 40;
    stagePlay.slowDivisor = 3;
    stagePlay.pauseFrames = 9;
    int updates = 0;
    stageServices.playerUpdate = [&] { ++updates; };
    std::vector<std::pair<int32_t, int32_t>> placed;
    std::vector<std::string> order;
    stageServices.placePlayer = [&](int32_t x, int32_t y) {
        placed.emplace_back(x, y);
        order.emplace_back("place");
    };
    // The new area's camera is settled on her only once she stands at her arrival point.
    stageServices.cameraReset = [&] { order.emplace_back("reset"); };
    stageServices.cameraSettle = [&] { order.emplace_back("settle"); };
    StartWipe(kWipeStripes);
    stagePlay.enterDoor = 1;
    stagePlay.doorTimer = 0;
    stage_.Run(53);
    EXPECT_EQ(stagePlay.enterDoor, 1);
    EXPECT_EQ(areaInfo.area, 1);
    EXPECT_EQ(loads_, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(stagePlay.slowFrames, 40);  // nothing of play runs while the door waits
    Frame();
    EXPECT_EQ(stagePlay.enterDoor, 0);
    EXPECT_EQ(areaInfo.area, 3);
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(placed, (std::vector<std::pair<int32_t, int32_t>>{{420, 260}}));
    EXPECT_EQ(order, (std::vector<std::string>{"reset", "place", "settle"}));
    EXPECT_EQ(player.magic, 0);
    EXPECT_EQ(player.invincible, 0);
    EXPECT_EQ(stagePlay.slowFrames, 0);
    EXPECT_EQ(stagePlay.pauseFrames, 0);
    EXPECT_EQ(wipeMode, kWipeFadeIn);
    EXPECT_EQ(wipeCounter, 0);
    EXPECT_EQ(sceneId, 5);
    // Play goes on in the new area from the next frame.
    Frame();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(loads_, 1);
}

TEST_F(StageClear, ADoorKeepsAnyOtherMagic) {
    player.magic = 4;
    stagePlay.enterDoor = 1;
    stage_.Run(54);
    EXPECT_EQ(stagePlay.enterDoor, 0);
    EXPECT_EQ(player.magic, 4);
}

}  // namespace
