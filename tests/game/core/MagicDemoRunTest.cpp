// Stage 1-2 of the demo world played headless through the program's own frame, with the demo data's
// row of magic orbs: she takes the fire orb and casts a fire shot that flies off; takes the ice, swaps
// back to the fire with CHANGEF, throws it away with REMOVE and takes it back; takes the stop, whose
// cast freezes the stage objects; and takes the invincibility, whose music replaces the stage's track
// and gives it back at the end. The music library is the real one, streaming into the engine's own
// sound device in manual mode, and what the mixer plays is compared with the two tracks' clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/VelaSound.h"
#include "game/app/GameMain.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/MagicCasts.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"
#include "platform/input/Input.h"
#include "platform/sound/SoundDevice.h"
#include "tests/kantrel/MusicFixtures.h"
#include "tests/support/CountingSoundDevice.h"
#include "tests/support/FamilyCache.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/PackFixture.h"
#include "tests/support/ProgramFrames.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DataSet.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace {

constexpr int32_t kOrbKind = 200;
constexpr int32_t kWaitingRailLiftKind = 23;
constexpr int32_t kWindKind = 135;
constexpr uint32_t kRate = 44100;
constexpr uint32_t kHeardFrames = kRate / 2;

// The demo data's orbs, by magic.
float OrbX(int32_t magicId) {
    for (size_t i = 0; i < mkdata::kDemoOrbMagics.size(); ++i) {
        if (mkdata::kDemoOrbMagics[i] == magicId) return 40.0f * static_cast<float>(mkdata::DemoOrbColumn(i)) - 20.0f;
    }
    ADD_FAILURE() << "no orb of magic " << magicId;
    return 0.0f;
}

class MagicDemoRun : public testsupport::ProgramFrames {
  protected:
    MagicDemoRun() : ProgramFrames(OnMiss::kFail) {}

    void SetUp() override {
        mkdata::DataTree tree;
        std::string error;
        ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"stage", "area", "mapimages", "fonts"}, &error)) << error;
        ASSERT_TRUE(mkdata::BuildImages(tree, {"img/system/main.png", "img/system/magic.png", "img/addeffect.png",
                                               "img/particle.png", "img/nuriha.png"},
                                        &error))
            << error;
        ASSERT_TRUE(mkdata::WriteDataSet(tree, dir_.Path().string(), &error)) << error;
        // The stage's track and the invincibility's, each a clip of our own.
        musictest::WriteFile(dir_ / "data/BGM/w1.ogg", StageClip().bytes);
        musictest::WriteFile(dir_ / "data/BGM/muteki.ogg", InvincibleClip().bytes);

        const std::string script = dir_ / "input.txt";
        std::ofstream(script) << "0\n";
        plat::sound::SetDefaultOutputMode(plat::sound::OutputMode::Manual);
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), script));
        program_.SkipUnseenFrames();  // the magics' state and sounds are checked, never their pixels
        plat::input::ClearScript();

        // The music library as the program binds it, over the engine's sound device.
        VelaSound::GetDirectSound(&device_);
        ASSERT_NE(device_, nullptr);
        counting_ = new test::CountingSoundDevice(device_);
        ASSERT_TRUE(LoadBgmLibrary());
        counting_->AddRef();
        StartBgmLibrary(counting_);
        gameData.bgmVolume = 100;
    }
    void TearDown() override {
        ReleaseBgmLibrary();
        if (counting_ != nullptr) {
            EXPECT_EQ(counting_->RefCount(), 1u) << "the library let the device go";
        }
        delete counting_;
        if (device_ != nullptr) device_->Release();
        program_.Stop();
        plat::sound::SetDefaultOutputMode(plat::sound::OutputMode::Device);
        bgmId = resumeBgmId = 0;
    }

    static const musictest::OggClip& StageClip() { return musictest::Clip(2, kRate, kRate, 31); }
    static const musictest::OggClip& InvincibleClip() { return musictest::Clip(2, kRate, kRate, 37); }

    // Logical buttons held through the key map from the next frame on.
    static void Hold(uint16_t buttons) {
        std::array<uint8_t, 256> keys{};
        for (int i = 0; i < kLogicalButtons; ++i) {
            if (buttons & (1u << i)) keys[keyCodes[i]] = 1;
        }
        plat::input::SetScriptedKeys(keys);
    }
    void HoldKeys(uint16_t buttons) override { Hold(buttons); }
    // One press: down for a frame, then up.
    void Press(uint16_t button) {
        Step(button);
        Step();
    }
    // Walks (DASH held: the slow walk) to take the orb of a magic, and waits out the pick-up.
    void TakeOrb(int32_t magicId) {
        const uint16_t toward = OrbX(magicId) > player.lastX ? kButtonRight : kButtonLeft;
        ASSERT_TRUE(StepUntil(toward | kButtonDash, 400, [&] { return player.magic == magicId; }))
            << "she reaches the orb of magic " << magicId << " at " << OrbX(magicId) << ", from " << player.lastX;
        ASSERT_TRUE(StepUntil(0, 60, [] { return stagePlay.eventLock == 0; }));
        ASSERT_TRUE(StepUntil(0, 60, [] { return player.vx == 0.0f; }));
    }

    // What the mixer plays next, once the current track's stream has filled its buffer.
    std::vector<uint8_t> Hear() {
        test::CountingSoundBuffer* buffer = counting_->LastBuffer();
        EXPECT_NE(buffer, nullptr);
        if (buffer == nullptr) return {};
        EXPECT_TRUE(buffer->WaitForUnlocks(2));
        std::vector<uint8_t> heard(kHeardFrames * 4);
        EXPECT_TRUE(plat::sound::MixManual(device_, heard.data(), kHeardFrames));
        return heard;
    }
    static bool Begins(const std::vector<uint8_t>& heard, const musictest::OggClip& clip) {
        const std::vector<uint8_t> ref = clip.DecodedBytes();
        return heard.size() <= ref.size() && !heard.empty() && std::equal(heard.begin(), heard.end(), ref.begin());
    }

    static const cPlayerBullet* ActiveShot(int32_t kind) {
        for (const cPlayerBullet* b : objectManager.playerBullets) {
            if (b->active && b->kind == kind) return b;
        }
        return nullptr;
    }
    static std::map<const cEnemyObjectBase*, int32_t> ActiveFrames() {
        std::map<const cEnemyObjectBase*, int32_t> out;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->active) out[o] = o->frame;
        }
        return out;
    }

    plat::sound::ISoundDevice* device_ = nullptr;
    test::CountingSoundDevice* counting_ = nullptr;
};

TEST_F(MagicDemoRun, FireChangeRemoveStopAndInvincibilityOnStageOneTwo) {
    testsupport::StageHarness fresh;  // stage play's globals as at a fresh start
    LoadStageSprites();
    player.lives = 2;
    areaInfo.world = 1;
    areaInfo.stage = 2;
    stagePlay.StartStage();
    sceneId = 5;
    ASSERT_EQ(areaInfo.area, 1);
    ASSERT_EQ(bgmId, 1) << "stage 1-2 plays track 1";
    EXPECT_TRUE(Begins(Hear(), StageClip())) << "the stage's track on the mixer";
    // The breezy hill's wind would keep her from ever standing still; the casts are tried without it.
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == kWindKind) o->remove = 1;
    }
    ASSERT_TRUE(StepUntil(0, 60, [] { return player.onGround != 0; }));

    // The fire: taken, cast, and its shot flies off ahead of her.
    ASSERT_NO_FATAL_FAILURE(TakeOrb(magic::kFire));
    ASSERT_EQ(player.stockMagic, magic::kNone);
    ASSERT_TRUE(player.FacingRight());
    Step(kButtonMagic);
    const cPlayerBullet* fire = ActiveShot(cPlayerBullet::kFire);
    ASSERT_NE(fire, nullptr) << "MAGIC casts the fire";
    const float from = fire->x;
    for (int i = 0; i < 12; ++i) Step();
    ASSERT_TRUE(fire->active && fire->kind == cPlayerBullet::kFire);
    EXPECT_GT(fire->x, from + 80.0f) << "it flies";
    EXPECT_GT(fire->x, player.lastX + 80.0f) << "it leaves her";

    // The ice: the fire moves into the stock; CHANGEF brings it back.
    ASSERT_NO_FATAL_FAILURE(TakeOrb(magic::kIce));
    EXPECT_EQ(player.stockMagic, magic::kFire);
    Press(kButtonChangeF);
    EXPECT_EQ(player.magic, magic::kFire);
    EXPECT_EQ(player.stockMagic, magic::kIce);

    // REMOVE throws the fire behind her as an orb; she takes it back once it may be taken.
    const size_t objects = objectManager.objects.size();
    Press(kButtonRemove);
    EXPECT_EQ(player.magic, magic::kNone);
    ASSERT_EQ(objectManager.objects.size(), objects + 1);
    const cEnemyObjectBase* thrown = objectManager.objects.back();
    EXPECT_EQ(thrown->kind, kOrbKind);
    EXPECT_EQ(thrown->dir, magic::kFire);
    for (int i = 0; i < 25; ++i) Step();
    EXPECT_LT(thrown->x, player.lastX - 30.0f) << "it flew off behind her";
    ASSERT_TRUE(StepUntil(kButtonLeft | kButtonDash, 200, [] { return player.magic == magic::kFire; }));
    EXPECT_EQ(player.stockMagic, magic::kIce);
    ASSERT_TRUE(StepUntil(0, 60, [] { return stagePlay.eventLock == 0; }));

    // The stop: after its second of gathering, the stage objects stand still while time stands.
    ASSERT_NO_FATAL_FAILURE(TakeOrb(magic::kStop));
    Step(kButtonMagic);
    ASSERT_TRUE(StepUntil(0, 80, [] { return stagePlay.timeStopFrames > 0; }));
    const auto frozen = ActiveFrames();
    ASSERT_FALSE(frozen.empty());
    for (int i = 0; i < 100; ++i) Step();
    EXPECT_EQ(ActiveFrames(), frozen) << "no object moved";
    EXPECT_GT(stagePlay.timeStopFrames, 0);
    ASSERT_TRUE(StepUntil(0, 300, [] { return stagePlay.timeStopFrames == 0; }));
    Step();
    for (const auto& [object, f] : frozen) {
        // The rail lift that waits for her holds its frame at 0 whether time runs or not.
        if (object->kind == kWaitingRailLiftKind) continue;
        EXPECT_GT(object->frame, f) << "time runs again";
    }

    // The invincibility: track 50 on the mixer, then at its end the stage's track again.
    ASSERT_NO_FATAL_FAILURE(TakeOrb(magic::kInvincible));
    ASSERT_TRUE(StepUntil(0, 10, [] { return bgmId == kInvincibleTrack; }));
    EXPECT_EQ(player.invincible, 1);
    EXPECT_EQ(resumeBgmId, 1);
    EXPECT_TRUE(Begins(Hear(), InvincibleClip())) << "the invincibility's track on the mixer";
    ASSERT_TRUE(StepUntil(0, 800, [] { return player.magic != magic::kInvincible; }));
    EXPECT_EQ(player.invincible, 0);
    EXPECT_EQ(bgmId, 1);
    EXPECT_TRUE(Begins(Hear(), StageClip())) << "the stage's track again, from its start";
}

}  // namespace
