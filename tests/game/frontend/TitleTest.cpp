// The title scene frame by frame on the real device, sprite and sound modules: the menu cross, the
// decide guards, the sub-screens, the start into stage play, the second title picture and the sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/VelaFile.h"
#include "engine/core/VelaSound.h"
#include "engine/graphics/CSprite2D.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaTexture.h"
#include "game/core/GameInput.h"
#include "game/app/GameMain.h"
#include "game/core/GameRandom.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/AchievementStates.h"
#include "game/frontend/TitleServices.h"
#include "game/core/Wipe.h"
#include "game/core/cGameData.h"
#include "game/frontend/cTitle.h"
#include "platform/sound/SoundDevice.h"
#include "tests/engine/core/Vela3DFixture.h"
#include "tests/support/GameModules.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/PackFixture.h"
#include "tests/support/SoundCapture.h"
#include "tests/support/WavBuilder.h"

namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// The engine's modules as the game starts them (no window), pack slot 0 on a private folder, the
// effect ring built, and the title's and stage play's neighbours recorded instead of run.
class TitleTest : public vela3dtest::Vela3DFixture {
  protected:
    void SetUp() override {
        Vela3DFixture::SetUp();
        setenv("XDG_DATA_HOME", (own / "home").c_str(), 1);
        ASSERT_TRUE(VelaFile::Initialize());
        VelaFile::SetPackFile(0, (own / "data2").c_str(), (own / "data2.bin").c_str());
        VelaFile::SetPackFile(1, (own / "data").c_str(), (own / "data.bin").c_str());
        StartDevice();
        ASSERT_NO_FATAL_FAILURE(testsupport::StartGameModules());
        objectManager.BuildEffectPool();
        GameRandom::Seed(1);
        gameData = cGameData{};
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        pressedButtons = 0;
        sceneId = 0;

        titleServices.Reset();
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        titleServices.updateOptions = record("updateOptions");
        titleServices.drawOptions = record("drawOptions");
        titleServices.openOptions = record("openOptions");
        titleServices.updateKeyConfig = record("updateKeyConfig");
        titleServices.drawKeyConfig = record("drawKeyConfig");
        titleServices.resetAchievementsCursor = record("resetAchievementsCursor");
        titleServices.evaluateAchievements = record("evaluateAchievements");
        titleServices.updateAchievements = record("updateAchievements");
        titleServices.drawAchievements = record("drawAchievements");
        titleServices.openArchive = record("openArchive");
        titleServices.updateArchive = record("updateArchive");
        titleServices.drawArchive = record("drawArchive");
        titleServices.loadWorldMapSprites = record("loadWorldMapSprites");
        titleServices.exitProgram = record("exitProgram");
        stageServices.Reset();
        stageServices.loadArea = record("loadArea");

        titleScreen = cTitle{};
        titleScreen.Reset();
        calls.clear();
    }
    void TearDown() override {
        titleServices.Reset();
        stageServices.Reset();
        objectManager.DeleteAll();
        pressedButtons = 0;
        testsupport::StopGameModules();
        VelaFile::Uninitialize();
        Vela3DFixture::TearDown();
    }

    // One title frame with these buttons pressed this frame.
    static void Frame(uint16_t pressed = 0) {
        pressedButtons = pressed;
        titleScreen.Update();
        pressedButtons = 0;
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    // Effects of the cursor sparks' kind that run.
    static int Sparks() {
        return static_cast<int>(
            std::count_if(objectManager.effects.begin(), objectManager.effects.end(),
                          [](const cEffectObjectBase* e) { return e->active && e->kind == 28; }));
    }
    static const SpriteSlot& Slot(int32_t i) { return spriteTable[static_cast<size_t>(i)]; }

    testsupport::TempFolder own;
    std::vector<std::string> calls;
};

TEST_F(TitleTest, TheCursorFollowsTheCrossAndBothButtonsOfAPairMakeBothMoves) {
    constexpr uint16_t U = kButtonUp, D = kButtonDown, L = kButtonLeft, R = kButtonRight;
    struct Case {
        int32_t from;
        uint16_t buttons;
        int32_t to;
        int moves;
    };
    const Case cases[] = {
        // DOWN: 0 -> 4 -> 1 -> 0; from the side items to quit.
        {0, D, 4, 1},
        {4, D, 1, 1},
        {1, D, 0, 1},
        {2, D, 4, 1},
        {3, D, 4, 1},
        // UP: 0 -> 1 -> 4 -> 0; from the side items to options.
        {0, U, 1, 1},
        {1, U, 4, 1},
        {4, U, 0, 1},
        {2, U, 1, 1},
        {3, U, 1, 1},
        // DOWN is taken before UP.
        {0, D | U, 0, 2},
        {1, D | U, 1, 2},
        {4, D | U, 4, 2},
        {2, D | U, 0, 2},
        {3, D | U, 0, 2},
        // LEFT and RIGHT reach the side items from start only, and the opposite button comes back.
        {0, L, 2, 1},
        {0, R, 3, 1},
        {2, R, 0, 1},
        {3, L, 0, 1},
        {2, L, 2, 0},
        {3, R, 3, 0},
        {1, L, 1, 0},
        {1, R, 1, 0},
        {4, L, 4, 0},
        {4, R, 4, 0},
        {0, L | R, 0, 2},
    };
    for (const Case& c : cases) {
        titleScreen.Reset();
        for (cEffectObjectBase* e : objectManager.effects) e->active = 0;
        titleScreen.menuCursor = c.from;
        Frame(c.buttons);
        EXPECT_EQ(titleScreen.menuCursor, c.to) << "from " << c.from << " buttons " << c.buttons;
        // Every move sends 14 sparks up from the item reached.
        EXPECT_EQ(Sparks(), 14 * c.moves) << "from " << c.from << " buttons " << c.buttons;
    }
}

TEST_F(TitleTest, CursorSparksDrawFromTheGamesOneGenerator) {
    for (cEffectObjectBase* e : objectManager.effects) e->active = 0;
    titleScreen.menuCursor = 4;  // quit: sparks from x 398 - 90
    GameRandom::Seed(1);
    titleScreen.SpawnCursorParticles();
    std::multiset<float> xs;
    for (const cEffectObjectBase* e : objectManager.effects) {
        if (e->active && e->kind == 28) xs.insert(e->x);
    }
    // The first fourteen draws after seed 1, each mod 160 above 308; the fifteenth is left for
    // whoever draws next (stage play included: the whole game shares the one sequence).
    const std::multiset<float> want = {349, 375, 402, 408, 437, 352, 426, 386, 390, 452, 413, 453, 389, 335};
    EXPECT_EQ(xs, want);
    EXPECT_EQ(GameRandom::Next(), 9961);
}

TEST_F(TitleTest, StartAndQuitActOnTheFirstFrameTheOtherItemsOnlyAfterFrameTwo) {
    struct Case {
        int32_t item;
        int actsOnFrame;   // the first frame whose press acts
        const char* call;  // what acting calls
    };
    achievementStates[20] = kAchievementAchieved;  // the archive room is open
    const Case cases[] = {{0, 1, nullptr},
                          {4, 1, "exitProgram"},
                          {1, 3, "openOptions"},
                          {2, 3, "evaluateAchievements"},
                          {3, 3, "openArchive"}};
    for (const Case& c : cases) {
        titleScreen.Reset();
        titleScreen.menuCursor = c.item;
        calls.clear();
        for (int frame = 1; frame <= c.actsOnFrame; ++frame) {
            Frame(kButtonMagic);
            const bool acted = titleScreen.startChosen || titleScreen.optionsOpen ||
                               titleScreen.achievementsOpen || titleScreen.archiveOpen ||
                               Count("exitProgram") > 0;
            EXPECT_EQ(acted, frame == c.actsOnFrame) << "item " << c.item << " frame " << frame;
        }
        if (c.call) {
            EXPECT_EQ(Count(c.call), 1) << "item " << c.item;
        }
        if (c.item != 4) {
            EXPECT_EQ(titleScreen.frameCounter, 0) << "item " << c.item;
        }
    }
    EXPECT_EQ(titleScreen.archiveOpen, 1);
    // Without the normal scenario cleared the archive room stays shut.
    achievementStates[20] = kAchievementHint;
    titleScreen.Reset();
    titleScreen.menuCursor = 3;
    for (int frame = 1; frame <= 10; ++frame) Frame(kButtonMagic);
    EXPECT_EQ(titleScreen.archiveOpen, 0);
    EXPECT_EQ(titleScreen.frameCounter, 10);
}

TEST_F(TitleTest, AnOpenSubScreenRunsInsteadOfTheMenuUntilItClosesItself) {
    titleScreen.menuCursor = 1;
    Frame(kButtonDown);  // to start, with sparks
    Frame(kButtonUp);    // back to options
    ASSERT_EQ(titleScreen.menuCursor, 1);
    Frame(kButtonMagic);
    ASSERT_EQ(titleScreen.optionsOpen, 1);
    EXPECT_EQ(Count("openOptions"), 1);
    EXPECT_EQ(Count("updateOptions"), 0);  // the press that opened the screen does not reach it

    // The menu takes no input and its sparks stand still; the screen draws and updates every frame.
    const cEffectObjectBase* spark = objectManager.effects[1];
    ASSERT_TRUE(spark->active);
    const int32_t sparkFrame = spark->frame;
    calls.clear();
    Frame(kButtonDown);
    Frame(kButtonMagic);
    EXPECT_EQ(titleScreen.menuCursor, 1);
    EXPECT_EQ(spark->frame, sparkFrame);
    EXPECT_EQ(Count("drawOptions"), 2);
    EXPECT_EQ(Count("updateOptions"), 2);
    EXPECT_EQ(titleScreen.subScreenSlide, -50.0f);  // the screens slide their arrow in from here

    // The options hand over to the key configuration, whose first frame waits out the press.
    titleScreen.optionsOpen = 0;
    titleScreen.keyConfigOpen = 1;
    titleScreen.frameCounter = 0;
    calls.clear();
    Frame(kButtonMagic);
    EXPECT_EQ(Count("updateKeyConfig"), 0);
    EXPECT_EQ(Count("drawKeyConfig"), 1);
    Frame();
    EXPECT_EQ(Count("updateKeyConfig"), 1);
    EXPECT_EQ(Count("updateOptions"), 0);

    // Closing returns to the menu, whose sparks move again; the closing press does not reopen.
    titleScreen.keyConfigOpen = 0;
    titleScreen.frameCounter = 0;
    Frame(kButtonMagic);
    EXPECT_EQ(titleScreen.optionsOpen, 0);
    EXPECT_GT(spark->frame, sparkFrame);
    Frame(kButtonDown);
    EXPECT_EQ(titleScreen.menuCursor, 0);
}

// Each sub-screen closes on the cancel button (the archive room once its first two frames are over)
// and gives the menu back with the cursor where it was.
TEST_F(TitleTest, EverySubScreenClosesOnCancel) {
    titleServices.Reset();
    titleServices.exitProgram = [] {};
    struct Case {
        int32_t item;
        uint8_t cTitle::*open;
    };
    for (const Case& c :
         {Case{1, &cTitle::optionsOpen}, Case{2, &cTitle::achievementsOpen}, Case{3, &cTitle::archiveOpen}}) {
        titleScreen.Reset();
        titleScreen.menuCursor = c.item;
        titleScreen.frameCounter = 3;
        titleScreen.*c.open = 1;
        titleServices.openArchive();
        Frame();
        Frame();
        EXPECT_EQ(titleScreen.*c.open, 1) << c.item;
        Frame(kButtonJump);
        EXPECT_EQ(titleScreen.*c.open, 0) << c.item;
        EXPECT_EQ(titleScreen.menuCursor, c.item);
    }
}

TEST_F(TitleTest, StartGrowsTheWipeForSixtyFourFramesThenStartsTheStage) {
    CaptureStdout();
    titleScreen.LoadSprites();
    Frame(kButtonMagic);
    const bool chosen = titleScreen.startChosen == 1 && wipeMode == kWipeGrow;
    int32_t startedAt = 0;
    for (int frame = 1; frame < cTitle::kStartFrames && startedAt == 0; ++frame) {
        Frame(frame % 2 ? kButtonDown : kButtonMagic);  // the menu is deaf while the wipe runs
        if (sceneId != 0 || wipeMode != kWipeGrow) startedAt = frame;
    }
    const int32_t cursor = titleScreen.menuCursor;
    const float grown = wipeOffsetX;
    const int areaLoads = Count("loadArea");
    const bool titleShown = Slot(0).sprite != nullptr;
    mapBase.backWidth = mapBase.frontHeight = 1.0f;
    Frame();
    const std::string log = GetCapturedStdout();

    EXPECT_TRUE(chosen);
    EXPECT_EQ(startedAt, 0) << "the stage started before its frame";
    EXPECT_EQ(cursor, 0);
    EXPECT_FLOAT_EQ(grown, 63.0f);  // the shape grew once a frame since the decision
    EXPECT_EQ(areaLoads, 0);
    EXPECT_TRUE(titleShown);

    EXPECT_EQ(sceneId, 5);
    EXPECT_EQ(Count("loadArea"), 1);
    EXPECT_EQ(Count("loadWorldMapSprites"), 1);
    // A new game (no slot file): the first area of the first stage, the stage fading in.
    EXPECT_EQ(areaInfo.world, 1);
    EXPECT_EQ(areaInfo.stage, 1);
    EXPECT_EQ(areaInfo.area, 1);
    EXPECT_EQ(player.lives, 999);
    EXPECT_EQ(wipeMode, kWipeFadeIn);
    EXPECT_EQ(mapBase.backWidth, 2048.0f);
    EXPECT_EQ(mapBase.frontHeight, 1024.0f);
    // The title's slots went and the stage's came.
    for (int32_t slot : {0, 1, 2, 3, 4, 42}) EXPECT_EQ(Slot(slot).sprite, nullptr) << "slot " << slot;
    for (const SpriteFile& s : kStageSprites) EXPECT_NE(Slot(s.slot).sprite, nullptr) << "slot " << s.slot;
    EXPECT_NE(
        log.find(
            "【releaseSprite】\n【releaseSprite】\n【releaseSprite】\n【releaseSprite】\n"
            "【releaseSprite】\n【releaseSprite】\n【loadSprite】 filename: img/mapchip/comon_mapchip.png"),
        std::string::npos)
        << log;
}

TEST_F(TitleTest, TheSecondTitlePictureShowsOnceTheHighestWorldIsAboveSeven) {
    own.Write("data2/img/system/title.png", testsupport::BuildPngArgb(16, 8, std::vector<uint32_t>(128)));
    own.Write("data2/img/system/title02.png", testsupport::BuildPngArgb(32, 8, std::vector<uint32_t>(256)));
    for (int32_t highest : {7, 8}) {
        gameData.highestWorld = highest;
        CaptureStdout();
        titleScreen.LoadSprites();
        GetCapturedStdout();
        ASSERT_NE(Slot(0).texture, nullptr);
        ASSERT_NE(Slot(1).texture, nullptr);
        EXPECT_FLOAT_EQ(Slot(0).texture->PixelToTexelU(highest == 8 ? 32.0f : 16.0f), 1.0f) << highest;
        EXPECT_FLOAT_EQ(Slot(1).texture->PixelToTexelU(16.0f), 1.0f) << highest;  // the glow keeps the first
        EXPECT_EQ(Slot(0).sprite->GetCapacity(), 600u);
        for (int32_t slot : {2, 3, 4, 42}) EXPECT_NE(Slot(slot).sprite, nullptr) << slot;
    }
}

TEST_F(TitleTest, MovesAndDecisionsSoundThroughTheSoundTable) {
    own.Write("data2/move.wav", testsupport::Wav16(22050, 1, std::vector<int16_t>(50, 2000)));
    own.Write("data2/decide.wav", testsupport::Wav16(22050, 1, std::vector<int16_t>(50, 5000)));
    seHandles[kSeSubMenuOpen] = VelaSound::CreateFromFile("move.wav", 0, true, true, 1);
    seHandles[kSeTitleDecide] = VelaSound::CreateFromFile("decide.wav", 0, true, true, 1);
    plat::sound::ISoundDevice* device = nullptr;
    VelaSound::GetDirectSound(&device);
    ASSERT_NE(device, nullptr);
    auto loudest = [&] {
        const std::vector<int16_t> heard = testsupport::MixFrames(device, 400);
        return *std::max_element(heard.begin(), heard.end());
    };

    Frame(kButtonDown);  // to quit
    EXPECT_EQ(loudest(), 2000);
    Frame(kButtonMagic);  // quit plays nothing
    EXPECT_EQ(Count("exitProgram"), 1);
    EXPECT_EQ(loudest(), 0);
    Frame(kButtonUp);  // back to start
    loudest();
    Frame(kButtonMagic);
    EXPECT_EQ(loudest(), 5000);
    device->Release();
}

}  // namespace
