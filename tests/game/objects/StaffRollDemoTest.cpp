// The demo world's dark area and staff roll played headless through the program's own frame, from the
// title's start: in stage 1-4 the screen is black round the heroine until she takes the light orb and
// the masks cross-fade; in stage 1-6 she goes through area 2's door into the staff roll, strikes the
// first credit picture with her staff and takes the orb it drops, the results show her counts, MAGIC
// saves the slot (read back line by line) and the title comes back. The frames looked at are left
// beside the test as "staffroll_*.png".
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "game/app/GameMain.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/SaveFolder.h"
#include "game/core/Scene.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "game/objects/items/MagicGet.h"
#include "game/objects/scene/Kurayami.h"
#include "game/objects/scene/StaffRoll01.h"
#include "game/objects/scene/StaffRollEnd.h"
#include "platform/gpu/Device.h"
#include "platform/gpu/PngIO.h"
#include "platform/input/Input.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/ProgramFrames.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/mkdata/AreaData.h"

namespace {

namespace fs = std::filesystem;

constexpr float StaffRollCell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }
constexpr int32_t kStagePlayScene = 5;
constexpr int32_t kTitleScene = 0;

struct Frame {
    std::vector<uint8_t> bytes;
    plat::gpu::RasterImage image{};
    // The mean of the three channels of a pixel, 0-255.
    int Brightness(int x, int y) const {
        uint32_t v = 0;
        std::memcpy(&v, image.bits + static_cast<size_t>(y) * image.pitch + static_cast<size_t>(x) * 4, 4);
        return static_cast<int>(((v >> 16 & 255) + (v >> 8 & 255) + (v & 255)) / 3);
    }
    // The brightest pixel of a 9 x 9 square round (x, y), cut to the screen.
    int Peak(int x, int y) const {
        int best = 0;
        for (int j = y - 4; j <= y + 4; ++j) {
            for (int i = x - 4; i <= x + 4; ++i) {
                if (i >= 0 && j >= 0 && i < static_cast<int>(image.width) && j < static_cast<int>(image.height))
                    best = std::max(best, Brightness(i, j));
            }
        }
        return best;
    }
};

class StaffRollDemo : public testsupport::ProgramFrames {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartAtTitle());
        texts_.clear();
    }
    void TearDown() override {
        program_.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
    }

    Frame Shot(const std::string& name) {
        Frame f;
        const std::string path = (program_.Saved() / name).string();
        EXPECT_TRUE(Vela3D::GetDevice()->SaveBackBufferPng(path.c_str()));
        EXPECT_TRUE(plat::gpu::PngIO::Read(path.c_str(), &f.bytes, &f.image)) << path;
        return f;
    }

    // From the title into stage play, then on to the stage chosen, started as the world map starts it.
    void EnterStage(int32_t stage) {
        while (!HasFatalFailure() && sceneId != kStagePlayScene && frame_ < gamehost::kTitleDecideFrame + 100) {
            Step();
        }
        ASSERT_EQ(sceneId, kStagePlayScene) << "the title's start leads into stage play";
        plat::input::ClearScript();
        areaInfo.world = 1;
        areaInfo.stage = stage;
        stagePlay.StartStage();
        ASSERT_EQ(areaInfo.area, 1);
    }

    // Runs on until no talk runs and no event picture shows, for at least `frames` frames: a talk met
    // on the way is read through (MAGIC on every second frame).
    void Settle(int frames) {
        for (int i = 0; !HasFatalFailure() && i < 3000 &&
                        (i < frames || stagePlay.talkMode || eventImages.alpha1 > 0 || eventImages.alpha2 > 0);
             ++i) {
            Step(stagePlay.talkMode && frame_ % 2 == 0 ? kButtonMagic : 0);
        }
        ASSERT_EQ(stagePlay.talkMode, 0);
    }

    static cEnemyObjectBase* FindKind(int32_t kind) {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind) return o;
        }
        return nullptr;
    }

    // The heroine's place on screen.
    static int ScreenX() { return static_cast<int>(player.lastX - gameCamera.x); }
    static int ScreenY() { return static_cast<int>(player.lastY - gameCamera.y); }

    struct Text {
        std::string text;
        int32_t x, y;
    };
    static std::string TextAt(int32_t y) {
        for (const Text& t : texts_) {
            if (t.y == y && t.x == StaffRollEnd::kTextX) return t.text;
        }
        return "(none)";
    }

    static inline std::vector<Text> texts_;
};

TEST_F(StaffRollDemo, TheDarkAreaIsLitByTheLightMagic) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(4));
    ASSERT_NE(FindKind(Kurayami::kKind), nullptr) << "area 1 is dark";
    ASSERT_NO_FATAL_FAILURE(Settle(60));
    ASSERT_NO_FATAL_FAILURE(Settle(200));  // and the talk window gone
    ASSERT_EQ(player.magic, 0);
    const Frame dark = Shot("staffroll_dark.png");
    const int sx = ScreenX(), sy = ScreenY();
    // Her hole is small: a little way off her the screen is black, everywhere round.
    EXPECT_GT(dark.Peak(sx, sy), 60) << "she shows through the hole";
    for (const auto& [dx, dy] : {std::pair{-160, 0}, std::pair{160, 0}, std::pair{0, -160}, std::pair{200, 100}}) {
        EXPECT_LT(dark.Peak(sx + dx, sy + dy), 8) << dx << "," << dy;
    }

    // She walks right onto the light orb and takes it.
    const float orbX = StaffRollCell(mkdata::kDemoLightOrbColumn);
    while (!HasFatalFailure() && player.magic != Kurayami::kLightMagic && frame_ < 3000) {
        // The meeting's talk ends with its rabbit mid-boss (kind 250) coming out: it stays out of this.
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == 250) o->remove = 1;
        }
        if (stagePlay.talkMode) {
            Step(frame_ % 2 == 0 ? kButtonMagic : 0);  // a talk on the way: read it through
        } else {
            Step(player.lastX < orbX ? kButtonRight : kButtonLeft);
        }
    }
    ASSERT_EQ(player.magic, Kurayami::kLightMagic) << "she wears the light";
    ASSERT_NO_FATAL_FAILURE(Settle(140));
    auto* k = static_cast<Kurayami*>(FindKind(Kurayami::kKind));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->darkAlpha, 0);
    EXPECT_EQ(k->lightAlpha, 255);
    const Frame lit = Shot("staffroll_lit.png");
    const int lx = ScreenX(), ly = ScreenY();
    int shown = 0;
    for (const auto& [dx, dy] : {std::pair{-160, 0}, std::pair{160, 0}, std::pair{0, -160}, std::pair{200, 100}}) {
        shown += lit.Peak(lx + dx, ly + dy) > 40;
    }
    EXPECT_GE(shown, 3) << "the ground round her shows";
}

TEST_F(StaffRollDemo, CreditsStrikeResultsSaveAndTheTitle) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(mkdata::kDemoStaffRollStage));
    stageServices.queueText = [](int32_t font, const char* text, int32_t x, int32_t y, uint32_t color) {
        texts_.push_back({text, x, y});
        DrawFontText(font, text, x, y, 32767.0f, color);
    };
    // Into area 2 as its entrance would take her, then through its door by her own keys.
    areaInfo.targetArea = mkdata::kDemoStaffRollArea - 1;
    areaInfo.targetX = 40 * 3;
    areaInfo.targetY = 40 * 13;
    stagePlay.enterDoor = 1;
    while (!HasFatalFailure() && areaInfo.area != 2 && frame_ < 400) Step();
    ASSERT_EQ(areaInfo.area, 2);
    const float doorX = StaffRollCell(mkdata::kDemoStaffRollDoorColumn);
    int upFrames = 0;
    while (!HasFatalFailure() && areaInfo.area == 2 && frame_ < 1400) {
        uint16_t b = 0;
        if (stagePlay.enterDoor) {
            b = 0;
        } else if (player.lastX < doorX - 12.0f) {
            b = kButtonRight;
        } else if (player.lastX > doorX + 12.0f) {
            b = kButtonLeft;
        } else if (player.vx == 0.0f && player.onGround) {
            b = (upFrames++ % 2 == 0) ? kButtonUp : 0;
        }
        Step(b);
        ASSERT_EQ(stagePlay.miss, 0);
    }
    ASSERT_EQ(areaInfo.area, mkdata::kDemoStaffRollArea) << "through the door into the staff roll";
    EXPECT_EQ(stagePlay.stageClear, 0);

    // The first credit picture hangs low ahead: walk under it and swing the staff until it gives up
    // its magic, then take the orb.
    const int32_t pictureMagic = StaffRoll01::Pictures()[0].magic;
    const int start = frame_;
    bool struck = false;
    Frame struckShot;
    while (!HasFatalFailure() && player.magic != pictureMagic && frame_ < start + 400) {
        uint16_t b = 0;
        const cEnemyObjectBase* picture = FindKind(StaffRoll01::kKind);
        const cEnemyObjectBase* orb = FindKind(MagicGet::kKind);
        if (orb != nullptr) {
            struck = true;
            if (orb->frame > MagicGet::kUntouchableFrames && std::fabs(orb->x - player.lastX) > 10.0f)
                b = orb->x > player.lastX ? kButtonRight : kButtonLeft;
        } else if (picture != nullptr && player.lastX < picture->x - 60.0f) {
            b = kButtonRight;
        } else {
            b = (frame_ % 4 == 0) ? kButtonMagic : 0;
        }
        Step(b);
        EXPECT_EQ(player.invincible, 1) << "the keeper holds her invincible";
        if (struck && struckShot.bytes.empty()) struckShot = Shot("staffroll_struck.png");
    }
    EXPECT_TRUE(struck) << "the staff knocked the picture's magic out";
    ASSERT_EQ(player.magic, pictureMagic) << "she took the picture's orb";

    // The results: her counts at their places once the results object has been in view 420 frames.
    const cEnemyObjectBase* results = FindKind(StaffRollEnd::kKind);
    ASSERT_NE(results, nullptr);
    while (!HasFatalFailure() && results->frame < StaffRollEnd::kResultsFrame + 60 && frame_ < start + 1200) {
        texts_.clear();
        Step();
    }
    ASSERT_GE(results->frame, StaffRollEnd::kResultsFrame + 60);
    Shot("staffroll_results.png");
    EXPECT_EQ(TextAt(StaffRollEnd::kLivesY), std::to_string(player.lives));
    EXPECT_EQ(TextAt(StaffRollEnd::kMoneyY), std::to_string(player.money));
    EXPECT_EQ(TextAt(StaffRollEnd::kMissesY), std::to_string(gameData.slotMisses));
    EXPECT_EQ(TextAt(StaffRollEnd::kSpentY), std::to_string(gameData.moneySpent));
    char time[32];
    StaffRollEnd::FormatPlayTime(gameData.slotPlayTime[0], time, sizeof time);
    EXPECT_EQ(TextAt(StaffRollEnd::kTimeY), time);

    // MAGIC saves the slot and leaves for the title.
    const fs::path slotFile = fs::path(GetSaveFolder()) / "save00.dat";
    fs::remove(slotFile);
    Step(kButtonMagic);
    EXPECT_EQ(stagePlay.toTitle, 1);
    ASSERT_TRUE(fs::exists(slotFile));
    {
        std::ifstream in(slotFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_GT(lines.size(), 6u);
        EXPECT_EQ(lines[2], std::to_string(player.lives)) << "lives";
        EXPECT_EQ(lines[3], std::to_string(player.money)) << "money";
        EXPECT_EQ(lines[4], std::to_string(gameData.slotMisses)) << "misses";
        EXPECT_EQ(lines[5], std::to_string(gameData.slotPlayTime[0])) << "play time";
    }
    const int leave = frame_;
    while (!HasFatalFailure() && sceneId == kStagePlayScene && frame_ < leave + 400) Step();
    EXPECT_EQ(sceneId, kTitleScene) << "the title comes back";
}

}  // namespace
