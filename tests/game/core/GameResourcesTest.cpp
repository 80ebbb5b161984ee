// The game's resource tables: the start-up load over the demo data, missing files, the slot helpers
// and their log lines, the stage sprites, the sound volumes, and the event pictures with their fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/VelaFile.h"
#include "engine/core/VelaSound.h"
#include "engine/graphics/CSprite2D.h"
#include "engine/graphics/CSprite2DManager.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/CTextureManager.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaTexture.h"
#include "game/core/GameInput.h"
#include "game/app/GameMain.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cEventImages.h"
#include "game/core/cObjectManager.h"
#include "game/core/cStageList.h"
#include "game/core/cWorldMap.h"
#include "game/core/Wipe.h"
#include "game/core/cGameData.h"
#include "platform/sound/SoundDevice.h"
#include "tests/engine/core/Vela3DFixture.h"
#include "tests/support/FamilyCache.h"
#include "tests/support/GameModules.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/PackFixture.h"
#include "tests/support/SoundCapture.h"
#include "tests/support/WavBuilder.h"
#include "tools/mkdata/DataSet.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// The demo data the game starts with, built once per test program: the stage list, the sounds and the
// pictures start-up and the stage load, and the fonts (the other pictures and the music play no part
// here). In full, and without the shop sheet, the coin sound and the stage font.
struct DemoData {
    testsupport::TempDir full;
    testsupport::TempDir damaged;
    DemoData() {
        mkdata::DataTree tree;
        std::string error;
        std::vector<std::string> pictures{"img/system/exstaffroll.png", "img/stageselect/stageselect.png",
                                          "img/talk/talksystem.png"};
        for (const SpriteFile& s : kCommonSprites) pictures.push_back(s.file);
        for (const SpriteFile& s : kStageSprites) pictures.push_back(s.file);
        for (const char* title : {"img/system/title.png", "img/system/config.png",
                                  "img/system/collection.png", "img/system/special.png", "img/hina.png"}) {
            pictures.push_back(title);
        }
        std::sort(pictures.begin(), pictures.end());
        pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
        EXPECT_TRUE(testsupport::BuildFamiliesOnce(tree, {"stage", "sounds", "fonts"}, &error)) << error;
        EXPECT_TRUE(mkdata::BuildImages(tree, pictures, &error)) << error;
        EXPECT_TRUE(mkdata::WriteDataSet(tree, full.path(), &error)) << error;
        mkdata::DataTree without;
        for (const auto& [name, bytes] : tree.Files()) {
            if (name != "img/system/shop.png" && name != "SE/coin.wav" && name != "font_stage.lfd") {
                EXPECT_TRUE(without.Add(name, bytes, &error));
            }
        }
        EXPECT_TRUE(mkdata::WriteDataSet(without, damaged.path(), &error)) << error;
    }
};
const DemoData& Demo() {
    static const DemoData data;
    return data;
}

// The engine's file system, device, texture, sprite and sound modules as the game starts them, with
// pack slot 0 on a private folder the test may fill and slot 1 on a data set of the test's choice.
class GameResourcesTest : public vela3dtest::Vela3DFixture {
  protected:
    void SetUp() override {
        Vela3DFixture::SetUp();
        setenv("XDG_DATA_HOME", (own / "home").c_str(), 1);
        gameData = cGameData{};
        ASSERT_TRUE(VelaFile::Initialize());
        UseData((own.Path() / "none").string());
        StartDevice();
        ASSERT_NO_FATAL_FAILURE(testsupport::StartGameModules());
        eventImages = cEventImages{};
        heldButtons = 0;
    }
    void TearDown() override {
        if (stageList) stageList->Clear();
        objectManager.DeleteAll();  // the shot and effect rings the start-up builds
        testsupport::StopGameModules();
        VelaFile::Uninitialize();
        Vela3DFixture::TearDown();
    }

    // Pack slot 1 = "<folder>/data" and "<folder>/data.bin".
    void UseData(const std::string& folder) {
        VelaFile::SetPackFile(0, (own / "data2").c_str(), (own / "data2.bin").c_str());
        VelaFile::SetPackFile(1, (fs::path(folder) / "data").c_str(),
                              (fs::path(folder) / "data.bin").c_str());
    }
    // A small picture of one colour in the private folder.
    void WritePng(const std::string& name, uint32_t w, uint32_t h, uint32_t argb = 0xFF336699) {
        own.Write("data2/" + name,
                  testsupport::BuildPngArgb(w, h, std::vector<uint32_t>(size_t{w} * h, argb)));
    }
    static uint32_t LiveTextures() { return VelaTexture::GetManager()->GetCount(); }
    size_t TextureBytes() { return Dev()->TextureBytes(); }
    // One quad of the slot drawn and presented through its sprite, as a scene draws it.
    static void DrawSlot(int32_t slot) {
        const SpriteRect r{0, 0, 64, 64};
        CSprite2D* sprite = spriteTable[static_cast<size_t>(slot)].sprite;
        VelaSprite::Begin(sprite);
        VelaSprite::DrawSquare(sprite, &r, 32767.0f, &r, 0xFFFFFFFF, 1);
        VelaSprite::End(sprite);
        ASSERT_TRUE(Vela3D::BeginScene());
        VelaSprite::Rendering(sprite);
        Vela3D::EndScene();
    }
    // Level 0 of a texture as 32-bit words, through Lock.
    static std::vector<uint32_t> Pixels(CTexture* t) {
        void* bits = nullptr;
        uint32_t pitch = 0, w = 0, h = 0;
        if (!t->Lock(nullptr, &bits, &pitch, &w, &h, nullptr)) {
            ADD_FAILURE() << "lock failed";
            return {};
        }
        std::vector<uint32_t> out;
        for (uint32_t y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(bits) + y * pitch);
            out.insert(out.end(), row, row + w);
        }
        t->Unlock();
        return out;
    }
    static const SpriteSlot& Slot(int32_t i) { return spriteTable[static_cast<size_t>(i)]; }

    testsupport::TempFolder own;
};

TEST_F(GameResourcesTest, StartUpFillsEveryStartUpSlotAndHandleFromTheDemoData) {
    UseData(Demo().full.path());
    CaptureStdout();
    const bool result = LoadGameResources();
    const std::string log = GetCapturedStdout();
    EXPECT_TRUE(result);
    EXPECT_EQ(sceneId, 0);
    EXPECT_EQ(objectManager.playerBullets.size(), static_cast<size_t>(objectManager.bulletCount));
    EXPECT_EQ(objectManager.effects.size(), static_cast<size_t>(objectManager.effectCount));
    ASSERT_NE(stageList, nullptr);
    EXPECT_EQ(stageList->Count(), mkdata::DemoStages().size());

    // The shared sheets, in loading order, each with its two line breaks; nothing failed.
    EXPECT_NE(
        log.find(
            "【loadSprite】 filename: img/system/wipe.png\n\n【loadSprite】 filename: img/addeffect.png\n\n"
            "【loadSprite】 filename: img/system/shop.png\n\n【loadSprite】 filename: img/nuriha.png\n\n"),
        std::string::npos)
        << log;
    EXPECT_EQ(log.find("Failed"), std::string::npos) << log;
    EXPECT_NE(
        log.find(
            "【loadFontSprite】 FontFileName: font.lfd\n【loadFontSprite】 FontFileName: font_stage.lfd\n"
            "【loadFontSprite】 FontFileName: font_shop.lfd\n"),
        std::string::npos)
        << log;
    ASSERT_EQ(fontTable.size(), static_cast<size_t>(kFontCount));
    for (CFontSprite2D* font : fontTable) {
        uint32_t width = 0;
        EXPECT_NE(VelaFontSprite::GetGlyph(font, "\x82\xA0", nullptr, &width, nullptr), 0u);  // "あ"
        EXPECT_GT(width, 0u);
    }
    ASSERT_EQ(spriteTable.size(), static_cast<size_t>(kSpriteCount));
    for (int32_t i = 0; i < kSpriteCount; ++i) {
        // The title's slots (start-up lands on the title) and the shared sheets.
        const bool loaded = (i >= 0 && i <= 4) || i == 42 || i == 9 || i == 35 || i == 10 || i == 24;
        EXPECT_EQ(Slot(i).texture != nullptr, loaded) << "slot " << i;
        EXPECT_EQ(Slot(i).sprite != nullptr, loaded) << "slot " << i;
        if (loaded) {
            EXPECT_EQ(Slot(i).sprite->GetTexture(0), Slot(i).texture) << "slot " << i;
            EXPECT_EQ(Slot(i).sprite->GetStageCount(), 1u);
        }
    }
    // The heroine's sheet keeps its image size for the drawers' texel arithmetic.
    EXPECT_FLOAT_EQ(Slot(24).texture->PixelToTexelU(1984.0f), 1.0f);
    EXPECT_EQ(Slot(9).sprite->GetCapacity(), 1200u);  // the capacity goes to the sprite as asked
    EXPECT_FALSE(Slot(9).sprite->IsSorted());
    EXPECT_EQ(WipeSprite(), Slot(9).sprite);  // every scene's wipe draws into the shared sheet

    for (int32_t i = 0; i < kSeCount; ++i) EXPECT_NE(seHandles[i], VelaSound::kNoSound) << "SE " << i;
    for (int32_t i = 0; i < kVoiceCount; ++i)
        EXPECT_EQ(voiceHandles[i] != VelaSound::kNoSound, kVoiceFiles[i] != nullptr) << "voice " << i;
    // Spots of the voice table: the runs and the gaps the bosses fill.
    const std::pair<int32_t, const char*> voices[] = {
        {19, "voice/nr_ochiru.wav"},
        {21, nullptr},
        {27, "voice/nr_get01.wav"},
        {42, "voice/nr_get16.wav"},
        {43, nullptr},
        {44, "voice/nr_get18.wav"},
        {50, "voice/nr_get22_b.wav"},
        {54, "voice/nr_get26.wav"},
        {55, "voice/tu_eishou01.wav"},
        {65, "voice/tu_damage03.wav"},
        {82, "voice/a_damage02.wav"},
        {86, "voice/h_magic02.wav"},
        {87, nullptr},
        {115, nullptr},
    };
    for (const auto& [i, file] : voices) EXPECT_STREQ(kVoiceFiles[i], file) << "voice " << i;
}

TEST_F(GameResourcesTest, AMissingImageLeavesASpriteWithoutTextureAndAMissingSoundNoHandle) {
    UseData(Demo().damaged.path());
    CaptureStdout();
    EXPECT_TRUE(LoadGameResources());
    const std::string log = GetCapturedStdout();
    EXPECT_NE(log.find("【loadSprite】 filename: img/system/shop.png\n\n【 ! loadSprite Failed】"),
              std::string::npos)
        << log;
    EXPECT_EQ(Slot(10).texture, nullptr);
    ASSERT_NE(Slot(10).sprite, nullptr);
    EXPECT_EQ(Slot(10).sprite->GetTexture(0), nullptr);
    EXPECT_NE(Slot(24).texture, nullptr);  // the loads after it go on
    EXPECT_EQ(seHandles[3], VelaSound::kNoSound);
    EXPECT_NE(seHandles[4], VelaSound::kNoSound);
    EXPECT_NE(fontTable[0], nullptr);
    EXPECT_EQ(fontTable[1], nullptr);  // text drawn with it is dropped
    EXPECT_NE(fontTable[2], nullptr);
    DrawFontText(1, "A", 0, 0, 32767.0f, 0xFFFFFFFF);
    EXPECT_EQ(sceneId, 0);
    // Playing and drawing the empty entries does nothing.
    PlaySe(3);
    const SpriteRect r{0, 0, 10, 10};
    DrawSpriteRotate(10, &r, 32767.0f, &r, 0xFFFFFFFF, 0, 0, 0);
}

TEST_F(GameResourcesTest, LoadingOverAFilledSlotReleasesWhatItHeld) {
    WritePng("img/a.png", 8, 8);
    WritePng("img/b.png", 4, 4);
    CaptureStdout();
    loadSpriteById("img/a.png", 5, 100);
    CTexture* first = Slot(5).texture;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LiveTextures(), 1u);
    // The same file again shares its texture: the slot keeps one reference, no copy is left behind.
    loadSpriteById("img/a.png", 5, 100);
    EXPECT_EQ(Slot(5).texture, first);
    EXPECT_EQ(first->GetReferenceCount(), 2u);  // the slot's and its sprite's
    EXPECT_EQ(VelaSprite::GetManager()->GetCount(), 1u);
    loadSpriteById("img/b.png", 5, 100);
    EXPECT_NE(Slot(5).texture, first);
    EXPECT_EQ(LiveTextures(), 1u);
    EXPECT_EQ(VelaSprite::GetManager()->GetCount(), 1u);

    releaseSprite(5);
    releaseSprite(6);  // empty: only the log line
    const std::string log = GetCapturedStdout();
    EXPECT_EQ(Slot(5).texture, nullptr);
    EXPECT_EQ(Slot(5).sprite, nullptr);
    EXPECT_EQ(LiveTextures(), 0u);
    EXPECT_EQ(VelaSprite::GetManager()->GetCount(), 0u);
    EXPECT_NE(log.find("【loadSprite】 filename: img/b.png\n\n【releaseSprite】\n【releaseSprite】\n"),
              std::string::npos)
        << log;
    // Ids outside the table are ignored.
    CaptureStdout();
    loadSpriteById("img/a.png", kSpriteCount, 100);
    loadSpriteById("img/a.png", -1, 100);
    GetCapturedStdout();
    EXPECT_EQ(LiveTextures(), 0u);
}

TEST_F(GameResourcesTest, StageSpritesFillTheirSlotsAndAllGoWhenThePlayerLeaves) {
    UseData(Demo().full.path());
    CaptureStdout();
    LoadStageSprites();
    loadSpriteById("img/system/exstaffroll.png", 68, 600);
    std::string log = GetCapturedStdout();
    for (const SpriteFile& s : kStageSprites) {
        EXPECT_NE(Slot(s.slot).texture, nullptr) << s.file;
        EXPECT_EQ(Slot(s.slot).sprite->GetCapacity(), static_cast<uint32_t>(s.capacity)) << s.file;
    }
    EXPECT_EQ(log.find("Failed"), std::string::npos) << log;
    // Three slots show the effects sheet: one texture, shared.
    EXPECT_EQ(Slot(34).texture, Slot(36).texture);
    int cleared = 0;
    stageServices.Reset();
    stageServices.clearStageObjects = [&] { ++cleared; };
    // Where the stage left its view and its effect ring.
    gameCamera.x = 1234.0f;
    gameCamera.y = 321.0f;
    objectManager.effectIndex = 77;
    CaptureStdout();
    ReleaseStageSprites();
    log = GetCapturedStdout();
    stageServices.Reset();
    EXPECT_EQ(cleared, 1);  // the objects drawn from the sheets go with them
    EXPECT_EQ(objectManager.effectIndex, 0);
    EXPECT_EQ(gameCamera.x, 0.0f);
    EXPECT_EQ(gameCamera.y, 0.0f);
    for (int32_t i = 0; i < kSpriteCount; ++i) EXPECT_EQ(Slot(i).sprite, nullptr) << "slot " << i;
    EXPECT_EQ(LiveTextures(), 0u);
    size_t lines = 0;
    for (size_t at = log.find("【releaseSprite】"); at != std::string::npos;
         at = log.find("【releaseSprite】", at + 1))
        ++lines;
    EXPECT_EQ(lines, std::size(kStageSprites) + 1);
}

TEST_F(GameResourcesTest, MenuSheetsWaitForTheirFirstDrawAndThenShowTheSamePixels) {
    UseData(Demo().full.path());
    CaptureStdout();
    ASSERT_TRUE(LoadGameResources());
    LoadStageSprites();
    std::string log = GetCapturedStdout();
    EXPECT_EQ(log.find("Failed"), std::string::npos) << log;
    // The sheets only the shop, the pause menu, the game over (and no scene yet) draw wait for their
    // first draw, and the stage objects' sheets (with the bosses' gauges) for the start of a stage that
    // needs them; every other sheet drawn in play (the checkpoint's sheet, the shots' and effects')
    // and every start-up sheet the title shows is decoded at load.
    const std::vector<int32_t> waiting = {10, 28, 31, 33, 37, 48, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 29, 49};
    auto waits = [&](int32_t slot) { return std::find(waiting.begin(), waiting.end(), slot) != waiting.end(); };
    for (const auto& table : {std::vector<SpriteFile>(std::begin(kCommonSprites), std::end(kCommonSprites)),
                              std::vector<SpriteFile>(std::begin(kStageSprites), std::end(kStageSprites))}) {
        for (const SpriteFile& s : table) {
            ASSERT_NE(Slot(s.slot).texture, nullptr) << s.file;
            EXPECT_EQ(Slot(s.slot).texture->IsDecodePending(), waits(s.slot)) << s.file;
        }
    }

    // The game's start loads the map's sheets too: the map's own waits, the talk window (talks in
    // stages draw it) does not.
    CaptureStdout();
    worldMap.LoadSprites();
    GetCapturedStdout();
    ASSERT_NE(Slot(cWorldMap::kSheetSlot).texture, nullptr);
    EXPECT_TRUE(Slot(cWorldMap::kSheetSlot).texture->IsDecodePending());
    ASSERT_NE(Slot(cWorldMap::kTalkSlot).texture, nullptr);
    EXPECT_FALSE(Slot(cWorldMap::kTalkSlot).texture->IsDecodePending());

    // The shop's sheet: its sizes at once, its pixels with the first draw, the same as an eager load's.
    CTexture* shop = Slot(10).texture;
    const uint32_t width = shop->GetWidth(), height = shop->GetHeight();
    const uint32_t imageWidth = shop->GetImageWidth(), imageHeight = shop->GetImageHeight();
    EXPECT_EQ(width, 2048u);
    EXPECT_GT(imageWidth, 1024u);
    const size_t before = TextureBytes();
    ASSERT_NO_FATAL_FAILURE(DrawSlot(10));
    EXPECT_FALSE(shop->IsDecodePending());
    EXPECT_EQ(TextureBytes(), before + size_t{width} * height * 4);
    const std::vector<uint32_t> drawn = Pixels(shop);
    CaptureStdout();
    releaseSprite(10);
    loadSpriteById("img/system/shop.png", 10, 600);
    log = GetCapturedStdout();
    EXPECT_EQ(log.find("Failed"), std::string::npos) << log;
    ASSERT_NE(Slot(10).texture, nullptr);
    EXPECT_FALSE(Slot(10).texture->IsDecodePending());
    EXPECT_EQ(Slot(10).texture->GetWidth(), width);
    EXPECT_EQ(Slot(10).texture->GetHeight(), height);
    EXPECT_EQ(Slot(10).texture->GetImageWidth(), imageWidth);
    EXPECT_EQ(Slot(10).texture->GetImageHeight(), imageHeight);
    EXPECT_TRUE(Pixels(Slot(10).texture) == drawn) << "the eager load's pixels differ";

    // A waiting sheet loaded again into its slot (the next stage's load) shares the texture and keeps
    // waiting; a slot that asks for the same file at load decodes it for both.
    CTexture* over = Slot(31).texture;
    CaptureStdout();
    LoadStageSprites();
    EXPECT_EQ(Slot(31).texture, over);
    EXPECT_TRUE(over->IsDecodePending());
    loadSpriteById("img/system/gameover.png", 70, 300);
    GetCapturedStdout();
    EXPECT_EQ(Slot(70).texture, over);
    EXPECT_FALSE(over->IsDecodePending());
}

TEST_F(GameResourcesTest, SoundVolumesFollowTheGameData) {
    own.Write("data2/SE/jump.wav", testsupport::Wav16(22050, 1, std::vector<int16_t>(2000, 12000)));
    own.Write("data2/voice/ac_01.wav", testsupport::Wav16(22050, 1, std::vector<int16_t>(2000, 12000)));
    seHandles[0] = VelaSound::CreateFromFile("SE/jump.wav", 0, true, true, 1);
    voiceHandles[0] = VelaSound::CreateFromFile("voice/ac_01.wav", 0, true, true, 1);
    plat::sound::ISoundDevice* device = nullptr;
    VelaSound::GetDirectSound(&device);
    ASSERT_NE(device, nullptr);
    // The loudest sample of one sound played alone.
    auto loudest = [&](VelaSound::SoundHandle h) {
        VelaSound::Stop(seHandles[0], 0);
        VelaSound::Stop(voiceHandles[0], 0);
        VelaSound::Play(h, 0);
        int peak = 0;
        for (int16_t s : testsupport::MixFrames(device, 1000)) peak = std::max(peak, std::abs(int{s}));
        return peak;
    };
    gameData.seVolume = 0;
    gameData.voiceVolume = 100;
    EXPECT_TRUE(ApplySoundVolumes());
    EXPECT_EQ(loudest(seHandles[0]), 0);  // -100 dB
    EXPECT_GT(loudest(voiceHandles[0]), 5000);
    gameData.seVolume = 100;
    gameData.voiceVolume = 0;
    ApplySoundVolumes();
    EXPECT_GT(loudest(seHandles[0]), 5000);
    EXPECT_EQ(loudest(voiceHandles[0]), 0);
    device->Release();
}

TEST_F(GameResourcesTest, StagePlayReachesTheSlotsAndSoundsThroughItsServices) {
    stageServices.Reset();
    WritePng("img/a.png", 8, 8);
    CaptureStdout();
    loadSpriteById("img/a.png", 5, 60);
    loadSpriteById("img/a.png", 26, 60);
    loadSpriteById("img/a.png", 65, 60);
    GetCapturedStdout();
    // A background layer's batch is its sprite slot's.
    const SpriteRect r{0, 0, 8, 8};
    Slot(5).sprite->Begin();
    Slot(5).sprite->DrawSquare(&r, 32767.0f, &r, 0xFFFFFFFF, 1);
    ASSERT_EQ(Slot(5).sprite->GetRequestedVertexCount(), 6u);
    stageServices.beginBatch(kBatchBackgroundBack);
    EXPECT_EQ(Slot(5).sprite->GetRequestedVertexCount(), 0u);
    stageServices.beginBatch(26);
    StageQuad q;
    q.slot = 26;
    q.dst = {10, 10, 20, 20};
    q.src = {0, 0, 8, 8};
    stageServices.queueQuad(q);
    q.angle = 16384;
    stageServices.queueQuad(q);
    EXPECT_EQ(Slot(26).sprite->GetRequestedVertexCount(), 12u);

    // A file that fills two entries plays from the first.
    own.Write("data2/a.wav", testsupport::Wav16(22050, 1, std::vector<int16_t>(2000, 3000)));
    own.Write("data2/b.wav", testsupport::Wav16(22050, 1, std::vector<int16_t>(2000, 9000)));
    seHandles[22] = VelaSound::CreateFromFile("a.wav", 0, true, true, 1);  // both "SE/stardust.wav"
    seHandles[34] = VelaSound::CreateFromFile("b.wav", 0, true, true, 1);
    plat::sound::ISoundDevice* device = nullptr;
    VelaSound::GetDirectSound(&device);
    ASSERT_NE(device, nullptr);
    stageServices.playSe("SE/stardust.wav");
    const std::vector<int16_t> heard = testsupport::MixFrames(device, 100);
    EXPECT_EQ(*std::max_element(heard.begin(), heard.end()), 3000);
    device->Release();

    CaptureStdout();
    stageServices.releaseEventImages();
    GetCapturedStdout();
    EXPECT_EQ(Slot(65).sprite, nullptr);
}

// One frame of the pictures with CHANGEF held or not; the alphas afterwards.
void EventImagesFrame(bool hurry) {
    heldButtons = hurry ? kButtonChangeF : 0;
    DrawEventImages();
}

TEST_F(GameResourcesTest, EventPicturesFadeInAndOutAtTheirPace) {
    struct Case {
        bool hurry;
        int frames;  // to full alpha from 0
    };
    for (const Case c : {Case{false, 64}, Case{true, 5}}) {
        eventImages = cEventImages{};
        eventImages.show1 = 1;
        for (int f = 1; f < c.frames; ++f) {
            EventImagesFrame(c.hurry);
            EXPECT_LT(eventImages.alpha1, 255);
            EXPECT_EQ(eventImages.fading1, 1);
        }
        EventImagesFrame(c.hurry);
        EXPECT_EQ(eventImages.alpha1, 255) << c.frames;  // the last step clamps
        EXPECT_EQ(eventImages.fading1, 0);
        EXPECT_EQ(eventImages.alpha2, 0);  // the second picture stays hidden
        EXPECT_EQ(eventImages.fading2, 0);
    }
    // Switched off while fading in, a picture turns back from where it stands.
    eventImages = cEventImages{};
    eventImages.show2 = 1;
    for (int f = 0; f < 10; ++f) EventImagesFrame(false);
    EXPECT_EQ(eventImages.alpha2, 40);
    eventImages.show2 = 0;
    EventImagesFrame(false);
    EXPECT_EQ(eventImages.alpha2, 36);
    for (int f = 0; f < 9; ++f) EventImagesFrame(false);
    EXPECT_EQ(eventImages.alpha2, 0);
    EXPECT_EQ(eventImages.fading2, 0);
}

TEST_F(GameResourcesTest, EventPicturesLoadByIdAndDrawWhileVisible) {
    WritePng("img/event/exend.png", 16, 12);
    WritePng("img/event/nurihina.png", 16, 12);
    WritePng("img/event/tou.png", 16, 12);
    CaptureStdout();
    LoadEventImage2(14);  // the second picture has none for 14
    EXPECT_EQ(Slot(66).sprite, nullptr);
    LoadEventImage(14);
    CTexture* exend = Slot(65).texture;
    ASSERT_NE(exend, nullptr);
    LoadEventImage(20);  // no picture: the first one stays
    EXPECT_EQ(Slot(65).texture, exend);
    LoadEventImage(10);  // a new picture replaces it
    EXPECT_NE(Slot(65).texture, exend);
    LoadEventImage2(10);  // the second picture's own file for 10
    EXPECT_EQ(LiveTextures(), 2u);
    GetCapturedStdout();

    // Only a picture whose alpha is above 0 is queued: one quad over the whole screen.
    eventImages.show1 = 1;
    VelaSprite::Begin(Slot(65).sprite);
    VelaSprite::Begin(Slot(66).sprite);
    EventImagesFrame(false);
    EXPECT_EQ(Slot(65).sprite->GetRequestedVertexCount(), 6u);
    EXPECT_EQ(Slot(66).sprite->GetRequestedVertexCount(), 0u);

    CaptureStdout();
    ReleaseEventImages();
    const std::string log = GetCapturedStdout();
    EXPECT_EQ(log, "【releaseSprite】\n【releaseSprite】\n【releaseSprite】\n");
    EXPECT_EQ(Slot(65).sprite, nullptr);
    EXPECT_EQ(Slot(66).sprite, nullptr);
    EXPECT_EQ(LiveTextures(), 0u);
    EXPECT_EQ(eventImages.alpha1, 0);
    EXPECT_EQ(eventImages.show1, 0);
    EXPECT_EQ(eventImages.fading1, 0);
}

}  // namespace
