// The shop frame by frame on top of its two hosts: the stock and the cursor, what each good costs and
// does (and when it is refused), the payment count, the opening's clock, the message reset, the music
// with a recording library, and leaving back into stage play or the world map. Sounds, quads and the
// music player are recorded through the stage services and the library's bound function.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/app/InstallGame.h"
#include "game/core/AchievementStates.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/SaveFolder.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "game/frontend/ShopTexts.h"
#include "game/frontend/cShop.h"
#include "platform/win/TextCodec.h"
#include "tests/support/FakeMusicPlayer.h"
#include "tests/support/TempDir.h"

namespace {

// Shared log of music calls, in order: CreatePlayer adds each "create …" line and hands the same
// log to every FakeMusicPlayer it makes. MusicOnOpeningAndLeaving compares whole sequences against
// it, so SetUp clears it.
std::vector<std::string> musicCalls;

IKantrel* CreatePlayer(const char* file, bool background) {
    musicCalls.push_back(std::string("create ") + file + (background ? " bg" : ""));
    return new testsupport::FakeMusicPlayer(file, &musicCalls);
}

class ShopTest : public ::testing::Test {
  protected:
    // Every object here is a global that earlier tests may have changed, so each one is rebuilt
    // from a fresh value. The stage services are reset and given recording hooks.
    void SetUp() override {
        InstallGame();
        // Set before CreateSaveFolders and before any SlotFile call, so the save folder is created
        // inside this test's temporary folder.
        setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
        CreateSaveFolders();
        // Makes sure save00.dat is gone, so the exists checks only see a slot written during the
        // test.
        std::filesystem::remove(SlotFile());
        shop = cShop();
        player = cPlayer();
        gameData = cGameData();
        worldMap = cWorldMap();
        stagePlay = cStagePlay();
        areaInfo = cAreaInfo();
        // Zeroed so the achievement 33 check starts from 0.
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        bgmId = resumeBgmId = 0;
        bgmStream = nullptr;
        bgmCreateFromFile = nullptr;
        musicCalls.clear();
        pressedButtons = heldButtons = 0;
        auto& s = stageServices;
        s.Reset();
        s.beginBatch = [](int32_t) {};
        s.endBatch = [](int32_t) {};
        s.renderBatch = [](int32_t, int32_t) {};
        s.beginScene = [] { return false; };
        s.drawWipe = [] {};
        // These hooks capture the fixture. TearDown resets the services so no hook outlives it.
        s.queueQuad = [this](const StageQuad& q) { quads.push_back(q); };
        s.playSe = [this](const char* f) { sounds.emplace_back(f); };
        s.playVoice = [this](const char* f) { voices.emplace_back(f); };
        s.stopVoice = [this](const char* f) { stopped.emplace_back(f); };
    }
    // Frees the music stream and every spawned object. The manual TearDown and SetUp pair in
    // PurchaseTable depends on this freeing everything between rows.
    void TearDown() override {
        delete bgmStream;
        bgmStream = nullptr;
        bgmCreateFromFile = nullptr;
        objectManager.DeleteAll();
        stageServices.Reset();
        unsetenv("XDG_DATA_HOME");
    }

    // One shop frame as a host runs it: the update with the buttons pressed, then the drawing.
    void Frame(uint16_t pressed = 0) {
        // The press is visible only during Update and is cleared afterwards, so each call is
        // exactly one press. Draw and later frames never see a stale button.
        pressedButtons = pressed;
        // Cleared first, so quads holds only this frame's drawing.
        quads.clear();
        shop.Update();
        shop.Draw();
        pressedButtons = 0;
    }
    // A shop entrance in a stage opens `id`; the frames of the opening run until the shop takes input.
    void OpenInStage(int32_t id) {
        // These are assertions inside a helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE for a failure to stop the test.
        ASSERT_TRUE(stageServices.shopPresent()) << "the program installs its shop";
        // The same flags a stage's shop entrance raises. The leaving test checks that both return
        // to 0.
        stagePlay.shopOpen = stagePlay.eventLock = 1;
        stageServices.shopStart(id);
        // Capped at 200 frames. OpeningClockAndMessageReset shows the active state 2 arrives on
        // the 91st frame.
        for (int i = 0; i < 200 && shop.state != 2; ++i) Frame();
        ASSERT_EQ(shop.state, 2);
        // Drops the greeting voice and opening sounds so later checks see only the tested action.
        // `stopped` is never cleared, not even by SetUp, so it collects over a whole test.
        sounds.clear();
        voices.clear();
    }
    // Moves the cursor down to `row` and presses MAGIC.
    void Buy(int32_t row) {
        while (shop.cursor != row) Frame(kButtonDown);
        // `row` must be a stocked row or the leave row, or the loop above never ends (shop 204 has
        // only rows 0 and 4). The focus sounds of the moves are dropped here, leaving only the
        // purchase frame's sounds.
        sounds.clear();
        voices.clear();
        Frame(kButtonMagic);
    }
    // Returns the dir value of each object of kind 200, in object order. The shop 0, row 0
    // purchase expects exactly one, with value 1.
    std::vector<int32_t> Orbs() const {
        std::vector<int32_t> magics;
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == 200) magics.push_back(o->dir);
        }
        return magics;
    }
    // Depends on XDG_DATA_HOME, so it is valid only after SetUp has set it.
    std::filesystem::path SlotFile() const { return std::filesystem::path(GetSaveFolder()) / "save00.dat"; }

    // Declared first and destroyed last, so the temporary folder outlives TearDown's unsetenv.
    testsupport::TempDir dir_;
    std::vector<StageQuad> quads;
    std::vector<std::string> sounds, voices, stopped;
};

TEST_F(ShopTest, StockAndCursorRows) {
    struct Case {
        int32_t shopId;
        std::vector<int32_t> down;  // rows visited by DOWN from row 0
        std::vector<int32_t> up;    // rows visited by UP from row 0
    };
    // DOWN and UP skip empty slots and wrap through the leave row 4. Shop 9 has three goods, so
    // DOWN goes 1, 2, then 4, skipping slot 3. Shop 204 has one good, so it goes 0, then 4, then
    // 0.
    const Case cases[] = {
        {0, {1, 2, 3, 4, 0}, {4, 3, 2, 1, 0}},  // four goods
        {9, {1, 2, 4, 0}, {4, 2, 1, 0}},        // three
        {204, {4, 0}, {4, 0}},                  // one: rows 0 and 4 only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shopId);
        ASSERT_NO_FATAL_FAILURE(OpenInStage(c.shopId));
        for (int32_t row : c.down) {
            Frame(kButtonDown);
            EXPECT_EQ(shop.cursor, row);
        }
        for (int32_t row : c.up) {
            Frame(kButtonUp);
            EXPECT_EQ(shop.cursor, row);
        }
        // Each move plays the focus sound once. For shop 0 that is 5 downs plus 5 ups, so 10.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SE/titlefocus.wav"),
                  static_cast<long>(c.down.size() + c.up.size()));
        // Closes the shop so the next OpenInStage starts a fresh opening.
        shop.Leave();
    }

    // The slot under the cursor is taken over; the leave row keeps the last one and says farewell.
    ASSERT_NO_FATAL_FAILURE(OpenInStage(100));
    EXPECT_EQ(shop.selectedItem, 19) << "slot 1 is selected as the shop becomes active";
    // Moving to row 1 takes over slot 1's item, its price and its description: the message id
    // equals the item id, 21.
    Frame(kButtonDown);
    EXPECT_EQ(shop.selectedItem, 21);
    EXPECT_EQ(shop.selectedPrice, 20);
    EXPECT_EQ(shop.messageId, 21);
    Frame(kButtonDown);
    Frame(kButtonDown);
    // Shop 100 stocks three goods, so the third DOWN skips the empty row 3 and lands on the leave
    // row.
    EXPECT_EQ(shop.cursor, cShop::kLeaveRow);
    EXPECT_EQ(shop.messageId, cShop::kMessageFarewell);
    EXPECT_EQ(shop.selectedItem, 22);
    shop.Leave();

    // An id without stock shows the goods of the last opening.
    ASSERT_NO_FATAL_FAILURE(OpenInStage(999));
    // Id 999 has no stock of its own, so shop 100's items and prices stay, including the third
    // good's price of 1000.
    EXPECT_EQ(std::vector<int32_t>(std::begin(shop.itemIds), std::end(shop.itemIds)),
              (std::vector<int32_t>{19, 21, 22, 0}));
    EXPECT_EQ(shop.prices[2], 1000);
}

// What one purchase costs, says and does.
struct Purchase {
    // One row of PurchaseTable. `money` is the purse before the press, and `moneyAfter`,
    // `message`, `face` and `voices` are the results expected after one press of MAGIC on `row`.
    const char* name;
    int32_t shopId;
    int32_t row;
    int32_t money;
    // Runs after the opening and after the purse is set, so it can override anything the opening
    // left.
    std::function<void()> before;
    int32_t moneyAfter;
    int32_t message;
    int32_t face;
    std::vector<std::string> voices;
    std::function<void()> check;
};

TEST_F(ShopTest, PurchaseTable) {
    // Thanks voices of the first clerk and of the second one, shop 200. Rows where the money stays
    // expect no voice, with one exception.
    const std::string first = "voice/shop_02.wav", second = "voice/shop2_02.wav";
    const Purchase table[] = {
        {"magic",
         0,
         0,
         100,
         [] {},
         80,
         23,
         1,
         {first},
         [this] { EXPECT_EQ(Orbs(), std::vector<int32_t>{1}); }},
        {"too little money",
         0,
         0,
         19,
         [] {},
         19,
         24,
         2,
         {"voice/shop_03.wav"},
         [this] { EXPECT_TRUE(Orbs().empty()); }},
        {"too little money, second clerk",
         200,
         1,
         100,
         [] {},
         100,
         24,
         2,
         {"voice/shop2_03.wav"},
         [this] {
             // SetUp never clears `stopped`, so this list spans every earlier row; only these two
             // stops are allowed from them.
             EXPECT_EQ(stopped, (std::vector<std::string>{"voice/shop2_01.wav", "voice/shop2_02.wav"}));
         }},
        {"1-up", 0, 2, 150, [] { player.lives = 5; }, 50, 23, 1, {first}, [] { EXPECT_EQ(player.lives, 6); }},
        {"1-up at 999",
         0,
         2,
         150,
         [] { player.lives = 999; },
         150,
         25,
         1,
         {},
         [] { EXPECT_EQ(player.lives, 999); }},
        {"100-up",
         200,
         1,
         3000,
         [] { player.lives = 950; },
         576,
         23,
         1,
         {second},
         [] { EXPECT_EQ(player.lives, 999); }},
        {"100-up at 999", 200, 1, 3000, [] { player.lives = 999; }, 3000, 25, 1, {}, [] {}},
        {"world secret",
         200,
         0,
         3000,
         [] {},
         0,
         23,
         1,
         {second},
         [this] {
             // The world secret costs 3000, here the whole purse. It marks stage (7, 7) and writes
             // the slot file.
             EXPECT_EQ(gameData.secretCleared[cGameData::StageIndex(7, 7)], 1);
             EXPECT_TRUE(std::filesystem::exists(SlotFile()));
         }},
        {"world secret already recorded",
         200,
         0,
         3000,
         [] { gameData.secretCleared[cGameData::StageIndex(7, 7)] = 1; },
         3000,
         25,
         1,
         {},
         [this] { EXPECT_FALSE(std::filesystem::exists(SlotFile())); }},
        {"tea at a stage start", 0, 1, 50, [] {}, 50, 25, 1, {}, [] { EXPECT_EQ(player.life, 1); }},
        {"tea below the base life",
         0,
         1,
         50,
         [] {
             // The tea is sold here: it costs 10 (50 to 40) and life goes from 2 to 1. The same
             // purchase at a stage start, with maxLife 1 and the default life, is refused.
             player.maxLife = 2;
             player.baseLife = 3;
             player.life = 2;
         },
         40,
         23,
         1,
         {},
         [] { EXPECT_EQ(player.life, 1); }},
        {"tea with nothing to do",
         0,
         1,
         50,
         [] {
             // With maxLife 3, baseLife 1 and life 2 the tea is refused and life stays 2.
             player.maxLife = 3;
             player.baseLife = 1;
             player.life = 2;
         },
         50,
         25,
         1,
         {},
         [] { EXPECT_EQ(player.life, 2); }},
        {"tea, many hearts, one life",
         0,
         1,
         50,
         [] {
             // With maxLife 4 and life 1 the tea is refused, and the purse stays at 50.
             player.maxLife = 4;
             player.life = 1;
         },
         50,
         25,
         1,
         {first},
         [] {}},
        {"tea, many hearts",
         0,
         1,
         50,
         [] {
             // With maxLife 4 and life 3 the tea sells for 10 and leaves life at 1.
             player.maxLife = 4;
             player.life = 3;
         },
         40,
         23,
         1,
         {first},
         [] { EXPECT_EQ(player.life, 1); }},
        {"snack",
         1,
         3,
         50,
         [] { player.life = 3; },
         30,
         23,
         1,
         {first},
         [] {
             // The snack in shop 1 costs 20. It takes life from 3 to 1 and counts one snack.
             EXPECT_EQ(player.life, 1);
             EXPECT_EQ(gameData.snackCount, 1);
         }},
        {"snack past the count's cap",
         1,
         3,
         50,
         [] { gameData.snackCount = 5001; },
         30,
         23,
         1,
         {first},
         [] { EXPECT_EQ(gameData.snackCount, 5001); }},
        {"snack, eaten too much", 1, 3, 50, [] { player.maxLife = 6; }, 50, 26, 1, {}, [] {}},
        {"checkpoint",
         0,
         3,
         50,
         [] {
             // The checkpoint copies the player's last position and the area's world. It costs 20.
             player.lastX = 420.0f;
             player.lastY = 300.0f;
             areaInfo.world = 2;
             areaInfo.stage = 3;
         },
         30,
         23,
         1,
         {first},
         [] {
             EXPECT_EQ(gameData.checkpoint.set, 1);
             EXPECT_EQ(gameData.checkpoint.x, 420.0f);
             EXPECT_EQ(gameData.checkpoint.y, 300.0f);
             EXPECT_EQ(gameData.checkpoint.world, 2);
             // The per-visit flag that OrbsBesideHerAndTheTwentyFirstRefused relies on to refuse a
             // second checkpoint.
             EXPECT_EQ(shop.checkpointBought, 1);
         }},
        {"save",
         100,
         1,
         50,
         [] {},
         30,
         23,
         1,
         {first},
         [this] { EXPECT_TRUE(std::filesystem::exists(SlotFile())); }},
        {"rabbit friendship",
         100,
         2,
         1500,
         [] { worldMap.currentWorld = 3; },
         500,
         23,
         1,
         {},
         [] { EXPECT_EQ(gameData.worldSecret[3], 1); }},
        {"rabbit friendship again",
         100,
         2,
         1500,
         [] {
             // The rabbit friendship costs 1000 and sets worldSecret for the current world. A
             // world whose entry is already set is refused.
             worldMap.currentWorld = 3;
             gameData.worldSecret[3] = 1;
         },
         1500,
         25,
         1,
         {},
         [] {}},
        {"rabbit friendship in world 7",
         100,
         2,
         1500,
         [] { worldMap.currentWorld = 7; },
         1500,
         25,
         1,
         {},
         [] {
             // World 7 is refused, and no world's entry is set.
             for (int32_t s : gameData.worldSecret) EXPECT_EQ(s, 0);
         }},
        {"photo",
         200,
         2,
         2500,
         [] {},
         500,
         23,
         1,
         {second},
         [this] {
             // Row 2 of shop 200 buys photo 0 for 2000 and writes the slot file. Row 3 is photo 1,
             // which the next row owns beforehand.
             EXPECT_EQ(gameData.secretPhotos[0], 1);
             EXPECT_TRUE(std::filesystem::exists(SlotFile()));
         }},
        {"photo owned", 200, 3, 2500, [] { gameData.secretPhotos[1] = 1; }, 2500, 25, 1, {}, [] {}},
    };
    // All rows run in one test, so the manual TearDown and SetUp return every global to its start
    // state. The fixture's own vectors carry over.
    for (const Purchase& p : table) {
        SCOPED_TRACE(p.name);
        TearDown();
        SetUp();
        player.maxLife = 1;  // as every stage start leaves it
        ASSERT_NO_FATAL_FAILURE(OpenInStage(p.shopId));
        player.money = p.money;
        p.before();
        Buy(p.row);
        EXPECT_EQ(player.money, p.moneyAfter);
        // The spent total rises by exactly what was paid, and refused rows add nothing.
        EXPECT_EQ(gameData.moneySpent, p.money - p.moneyAfter);
        EXPECT_EQ(shop.messageId, p.message);
        EXPECT_EQ(shop.clerkFace, p.face);
        EXPECT_EQ(voices, p.voices);
        // Every row plays the item sound once, except those with message 24.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SE/itembuy.wav"), p.message == 24 ? 0 : 1);
        p.check();
    }
}

TEST_F(ShopTest, OrbsBesideHerAndTheTwentyFirstRefused) {
    // Set before the opening, so the orbs are placed relative to this spot.
    player.lastX = 300.0f;
    player.lastY = 500.0f;
    ASSERT_NO_FATAL_FAILURE(OpenInStage(0));
    player.money = 9999;
    // The cursor starts on row 0 (magic, 20 each). Twenty presses buy and the 21st is refused, so
    // the purse drops by 400 to 9599.
    for (int i = 0; i < 21; ++i) Frame(kButtonMagic);
    EXPECT_EQ(Orbs().size(), 20u);
    EXPECT_EQ(shop.messageId, cShop::kMessageRefused);
    EXPECT_EQ(player.money, 9999 - 20 * 20);
    // 50 px right of her and 50 up (the factory starts an orb with a small hop), 30 px apart.
    for (size_t i = 0; i < objectManager.objects.size(); ++i) {
        // Assumes the object list holds only the orbs. Orb i sits at 350 + 30·i, so the first at
        // 350 and the 20th at 920, all at one y.
        EXPECT_EQ(objectManager.objects[i]->x, 350.0f + 30.0f * static_cast<float>(i));
        EXPECT_NEAR(objectManager.objects[i]->y, 450.0f, 10.0f);
        EXPECT_EQ(objectManager.objects[i]->y, objectManager.objects[0]->y);
    }
    // The next visit counts afresh.
    shop.Leave();
    // After leaving and reopening, the count and the spacing start over: orb 21 lands at 350
    // again.
    ASSERT_NO_FATAL_FAILURE(OpenInStage(0));
    Frame(kButtonMagic);
    EXPECT_EQ(Orbs().size(), 21u);
    EXPECT_EQ(objectManager.objects.back()->x, 350.0f);

    // The checkpoint once per visit; the save any number of times.
    player.money = 9999;
    // Row 3 of shop 0 is the checkpoint for 20. The second press in the same visit is refused, so
    // only 20 leaves the 9999.
    Buy(3);
    Frame(kButtonMagic);
    EXPECT_EQ(shop.messageId, cShop::kMessageRefused);
    EXPECT_EQ(player.money, 9999 - 20);
}

// Pay works without opening the shop. The spent total goes 9000, then 9999, then 10000, and
// crossing 10000 sets entry 33 to 2. The purse drops by 1000 to 19000.
TEST_F(ShopTest, PayingTheTenThousandthCoinRaisesAchievement33) {
    player.money = 20000;
    gameData.moneySpent = 9000;
    shop.Pay(999);
    EXPECT_EQ(achievementStates[33], 0);
    shop.Pay(1);
    EXPECT_EQ(gameData.moneySpent, 10000);
    EXPECT_EQ(player.money, 19000);
    EXPECT_EQ(achievementStates[33], 2);
}

TEST_F(ShopTest, OpeningClockAndMessageReset) {
    // Starts the shop directly, without the stage flags OpenInStage raises.
    stageServices.shopStart(0);
    Frame();
    EXPECT_EQ(shop.state, 1);
    EXPECT_EQ(shop.clock, 1);
    // Frames with clock 2 to 90 stay in the opening state. The next frame makes the shop active
    // and plays the greeting.
    for (int i = 2; i <= 90; ++i) Frame();
    EXPECT_EQ(shop.state, 1) << "clock 90";
    EXPECT_TRUE(voices.empty());
    Frame();
    EXPECT_EQ(shop.state, 2) << "clock past 90";
    EXPECT_EQ(voices, std::vector<std::string>{"voice/shop_01.wav"});
    EXPECT_EQ(shop.messageId, cShop::kMessageGreeting);
    // The greeting gives way to the first slot's description when the clock reaches 191.
    while (shop.clock < 190) Frame();
    EXPECT_EQ(shop.messageId, cShop::kMessageGreeting);
    // The frame that reaches 191 shows row 0's description, id 1, and leaves the clock at 200.
    Frame();
    EXPECT_EQ(shop.messageId, 1);
    EXPECT_EQ(shop.clock, 200);

    // A reaction shows for 91 frames, then the description returns.
    player.money = 100;
    Frame(kButtonMagic);
    EXPECT_EQ(shop.messageId, cShop::kMessageThanks);
    // After the purchase frame, 90 more frames keep the thanks message, and the 91st restores the
    // description.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_EQ(shop.messageId, cShop::kMessageThanks);
    Frame();
    EXPECT_EQ(shop.messageId, 1);

    // The sliding parts rest in place, and the list shows in the active state.
    EXPECT_EQ(shop.topPanelY, 0);
    EXPECT_EQ(shop.backgroundY, 0);
    EXPECT_EQ(shop.clerkX, 455);
    EXPECT_EQ(shop.signAngle, 0);
    EXPECT_EQ(shop.signX, 480);
    EXPECT_EQ(shop.itemPanelY, 0);
    EXPECT_EQ(shop.windowY, 379);
    EXPECT_EQ(shop.fadeAlpha, 255);
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads[0].src.x, 1128.0f) << "the white backdrop comes first, over the whole screen";
    EXPECT_EQ(quads[0].dst.w, 800.0f);
    EXPECT_EQ(quads[0].dst.h, 600.0f);
    EXPECT_EQ(quads[0].color, 0xFFFFFFFFu);
    // Found by the sheet slot and its source corner (800, 529). With the cursor on row 0 it is
    // drawn at y 118.
    const auto cursorBar = std::find_if(quads.begin(), quads.end(), [](const StageQuad& q) {
        return q.slot == cShop::kSheetSlot && q.src.x == 800.0f && q.src.y == 529.0f;
    });
    ASSERT_NE(cursorBar, quads.end());
    EXPECT_EQ(cursorBar->dst.y, 118.0f);
}

TEST_F(ShopTest, MusicOnOpeningAndLeaving) {
    bgmCreateFromFile = CreatePlayer;
    // Shows up in each SetVolume call.
    gameData.bgmVolume = 70;
    PlayBgm(3, &bgmId);
    musicCalls.clear();

    // Opening replaces the stage's track with the shop's, looped over its region.
    ASSERT_NO_FATAL_FAILURE(OpenInStage(0));
    // Order: the old track is deleted, then the shop's is created as a background player, given
    // its loop region and volume, and looped. Its id 23 is recorded, and 3 is kept to resume.
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"delete BGM/w3.ogg", "create BGM/shop.ogg bg",
                                                    "SetLoopSample 160 3529052", "SetVolume 70", "PlayLoop"}));
    EXPECT_EQ(bgmId, 23);
    EXPECT_EQ(resumeBgmId, 3);
    musicCalls.clear();
    shop.Leave();
    // Leaving rebuilds track 3 with its own loop region.
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"delete BGM/shop.ogg", "create BGM/w3.ogg bg",
                                                    "SetLoopSample 0 3628996", "SetVolume 70", "PlayLoop"}));
    EXPECT_EQ(bgmId, 3);

    // While the shop's track plays, opening keeps it.
    PlayBgm(23, &bgmId);
    musicCalls.clear();
    ASSERT_NO_FATAL_FAILURE(OpenInStage(0));
    EXPECT_TRUE(musicCalls.empty());
    EXPECT_EQ(resumeBgmId, 23);
    shop.Leave();

    // With the invincibility magic the track to return to stays the stage's, and leaving always
    // starts the invincibility music again, without a loop region.
    PlayBgm(50, &bgmId);
    resumeBgmId = 3;
    player.magic = cShop::kInvincibleMagic;
    ASSERT_NO_FATAL_FAILURE(OpenInStage(0));
    EXPECT_EQ(resumeBgmId, 3);
    musicCalls.clear();
    shop.Leave();
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"delete BGM/shop.ogg", "create BGM/muteki.ogg bg",
                                                    "SetVolume 70", "PlayLoop"}));
    EXPECT_EQ(bgmId, 50);

    // Without the library there is no player, and the shop's track id is recorded all the same.
    delete bgmStream;
    bgmStream = nullptr;
    bgmCreateFromFile = nullptr;
    player.magic = 0;
    bgmId = 3;
    ASSERT_NO_FATAL_FAILURE(OpenInStage(0));
    EXPECT_EQ(bgmId, 23);
    EXPECT_EQ(bgmStream, nullptr);
}

TEST_F(ShopTest, LeavingHandsTheStageBackItsControlAndPose) {
    // The running pose and speed are set before opening. The opening turns them into the standing
    // pose and speed 0.
    player.anim = cPlayer::kPoseRunLeft;
    player.vx = -5.0f;
    ASSERT_NO_FATAL_FAILURE(OpenInStage(0));
    EXPECT_EQ(player.anim, cPlayer::kPoseStandLeft);
    EXPECT_EQ(player.vx, 0.0f);
    // JUMP (cancel) leaves from a goods row with the cancel sound, even with MAGIC pressed alongside.
    player.money = 100;
    // JUMP wins over MAGIC: the shop closes with the cancel sound and farewell voice, and the
    // purse is untouched.
    Frame(kButtonJump | kButtonMagic);
    EXPECT_EQ(sounds, std::vector<std::string>{"SE/menucancel.wav"});
    EXPECT_EQ(voices, std::vector<std::string>{"voice/shop_04.wav"});
    EXPECT_EQ(player.money, 100) << "nothing bought on the way out";
    EXPECT_EQ(stagePlay.shopOpen, 0);
    EXPECT_EQ(stagePlay.eventLock, 0);
    EXPECT_EQ(player.anim, cPlayer::kPoseRunLeft);
    EXPECT_EQ(shop.state, 2) << "the next opening starts it again";

    // MAGIC on the leave row leaves without the cancel sound; the second clerk stops its voices first.
    ASSERT_NO_FATAL_FAILURE(OpenInStage(200));
    while (shop.cursor != cShop::kLeaveRow) Frame(kButtonUp);
    // Cleared after the cursor moves, so only the leaving frame's sounds count.
    sounds.clear();
    Frame(kButtonMagic);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(voices, std::vector<std::string>{"voice/shop2_04.wav"});
    // Only shop 200 stops voices in this test: its greeting, thanks and refusal voices are stopped
    // before the farewell.
    EXPECT_EQ(stopped,
              (std::vector<std::string>{"voice/shop2_01.wav", "voice/shop2_02.wav", "voice/shop2_03.wav"}));
    EXPECT_EQ(stagePlay.eventLock, 0);
}

TEST_F(ShopTest, TheWorldMapsShopNodeOpensAndGetsControlBack) {
    worldMap.LoadSprites();
    worldMap.currentWorld = 1;
    worldMap.Build();
    // World 1's shop node in the top row's right end.
    worldMap.cursorColumn = 6;
    worldMap.cursorRow = 0;
    worldMap.cursorX = 700;
    worldMap.cursorY = 76;
    worldMap.Enter();
    // Set nonzero, so the check after leaving shows the reset to 0.
    worldMap.sceneCounter = 10;
    // Only the world map updates here; the shop runs inside the map's Update.
    auto mapFrame = [&](uint16_t pressed) {
        pressedButtons = pressed;
        worldMap.Update();
        pressedButtons = 0;
    };
    mapFrame(kButtonMagic);
    ASSERT_EQ(worldMap.shopActive, 1);
    EXPECT_EQ(shop.shopId, 100);
    for (int i = 0; i < 100 && shop.state != 2; ++i) mapFrame(0);
    ASSERT_EQ(shop.state, 2);
    // The map's own input waits: no menu, no move.
    mapFrame(kButtonMenu);
    EXPECT_EQ(worldMap.menuOpen, 0);
    player.money = 100;
    // Row 1 of shop 100 is the save: it costs 20 and writes the slot file.
    mapFrame(kButtonDown);
    mapFrame(kButtonMagic);
    EXPECT_EQ(player.money, 80) << "the save";
    EXPECT_EQ(gameData.moneySpent, 20);
    ASSERT_TRUE(std::filesystem::exists(SlotFile()));
    // JUMP leaves the shop. The map gets its input back, and its track plays again.
    mapFrame(kButtonJump);
    EXPECT_EQ(worldMap.shopActive, 0);
    EXPECT_EQ(worldMap.sceneCounter, 0) << "reset by the leaving";
    EXPECT_EQ(bgmId, cWorldMap::kMapTrack);
    mapFrame(kButtonMagic);
    EXPECT_EQ(worldMap.shopActive, 0) << "the press right after leaving does not open it again";
}

TEST(ShopTexts, EveryMessageAndNameFitsItsPlace) {
    // 32 ids: 0, the reactions 23 to 26, 100, goods 1 to 22 and 27 to 30. Each is checked for the
    // first and the second clerk.
    std::vector<int32_t> ids = {0, 23, 24, 25, 26, 100};
    for (int32_t i = 1; i <= 22; ++i) ids.push_back(i);
    for (int32_t i = 27; i <= 30; ++i) ids.push_back(i);
    int texts = 0;
    for (int32_t id : ids) {
        for (bool second : {false, true}) {
            SCOPED_TRACE(std::to_string(id) + (second ? " second" : " first"));
            const char* utf8 = ShopMessage(id, second);
            ASSERT_NE(utf8, nullptr);
            // Counts each first-clerk text, plus the second clerk's only when it differs. 36 means
            // four of the 32 ids have their own second-clerk text.
            if (!second || std::string(utf8) != ShopMessage(id, false)) ++texts;
            std::string sjis;
            // Every text must convert, and the stored Shift-JIS copy must match the converted
            // bytes.
            ASSERT_TRUE(plat::text::TryUtf8ToSjis(utf8, &sjis)) << "every character has a font glyph";
            EXPECT_EQ(std::string(ShopMessageSjis(id, second)), sjis);
            // One to three sentences, each on one row of the window, an empty row between them.
            size_t start = 0;
            int sentences = 0;
            while (true) {
                const size_t end = sjis.find("\n\n", start);
                // When no blank line follows, npos as the length takes the rest of the text.
                const std::string row = sjis.substr(start, end == std::string::npos ? end : end - start);
                EXPECT_FALSE(row.empty());
                EXPECT_EQ(row.find('\n'), std::string::npos);
                // Each sentence must fit one window row of at most 58 bytes and hold no single
                // newline.
                EXPECT_LE(row.size(), 58u) << row.size();
                ++sentences;
                if (end == std::string::npos) break;
                start = end + 2;
            }
            EXPECT_GE(sentences, 1);
            EXPECT_LE(sentences, 3);
        }
    }
    EXPECT_EQ(texts, 36);
    // Ids past 30 and below 0 have no message.
    EXPECT_EQ(ShopMessage(31, false), nullptr);
    EXPECT_EQ(ShopMessage(-1, true), nullptr);

    // Goods have names; the reaction ids do not.
    for (int32_t i = 0; i <= 31; ++i) {
        // Only goods ids 1 to 22 and 27 to 30 have names. Ids 0, 23 to 26 and 31 return null in
        // both encodings.
        const bool goods = (i >= 1 && i <= 22) || (i >= 27 && i <= 30);
        EXPECT_EQ(ShopItemName(i) != nullptr, goods) << i;
        EXPECT_EQ(ShopItemNameSjis(i) != nullptr, goods) << i;
    }
}

}  // namespace
