// The sound-effect module as the game uses it, heard through the manual mixer: the volume law, slots
// and handles, layers, one-shot play, files found through the pack file system, the device handed to
// the music library, and the optional decoder library.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/Vela.h"
#include "engine/core/VelaFile.h"
#include "engine/core/VelaSound.h"
#include "platform/sound/SoundDevice.h"
#include "platform/win/DynamicLibrary.h"
#include "tests/support/PackFixture.h"
#include "tests/support/SoundCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBuilder.h"
#include "tools/pack/PackWriter.h"

using testsupport::MixFrames;
using testsupport::Wav16;
using testsupport::WavBuilder;

namespace {

class VelaSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::sound::SetDefaultOutputMode(plat::sound::OutputMode::Manual);
        VelaFile::Initialize();
        VelaFile::SetPackFile(0, dir.path().c_str(), (dir / "data.bin").c_str());
    }
    void TearDown() override {
        if (device) device->Release();
        VelaSound::Uninitialize();
        VelaSound::SetMax(0);
        VelaSound::SetDecoderPath(".");
        VelaFile::Uninitialize();
    }
    void Start(uint32_t slots = 0) {
        VelaSound::SetMax(slots);
        ASSERT_TRUE(VelaSound::Initialize());
        VelaSound::GetDirectSound(&device);
        ASSERT_NE(device, nullptr);
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // A mono 44.1 kHz sound of `frames` frames, each holding `value`.
    std::string Constant(const std::string& name, int16_t value, size_t frames) {
        Write(name, Wav16(44100, 1, std::vector<int16_t>(frames, value)));
        return name;
    }
    VelaSound::SoundHandle Load(const std::string& name, uint32_t layers = 1) {
        return VelaSound::CreateFromFile(name.c_str(), 0, true, true, layers);
    }
    std::vector<int16_t> Mix(uint32_t frames) { return MixFrames(device, frames); }

    testsupport::TempDir dir;
    plat::sound::ISoundDevice* device = nullptr;
};

}  // namespace

TEST(VelaSoundVolume, PercentBecomesHundredthsOfADecibel) {
    const struct {
        float percent;
        int32_t level;
    } cases[] = {
        {100, 0},     {150, 0},      {99.5f, 0},
        {90, -100},   {50, -2500},   {0, -10000},
        {-5, -10000}, {0.5f, -9900}, {std::numeric_limits<float>::quiet_NaN(), -10000},
    };
    for (const auto& c : cases) EXPECT_EQ(VelaSound::PercentToHundredthsDb(c.percent), c.level) << c.percent;
}

TEST_F(VelaSoundTest, VolumeSetsTheMixedAmplitude) {
    Start();
    const VelaSound::SoundHandle h = Load(Constant("tone.wav", 20000, 4096));
    ASSERT_NE(h, VelaSound::kNoSound);
    const struct {
        float percent;
        double amplitude;
    } cases[] = {{100, 1.0}, {90, std::pow(10.0, -0.05)}, {50, std::pow(10.0, -1.25)}, {0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        VelaSound::Stop(h, 0);
        VelaSound::SetVolume(h, c.percent, 0);
        VelaSound::Play(h, 0);
        const std::vector<int16_t> out = Mix(4);
        EXPECT_NEAR(out[0], 20000 * c.amplitude, 1.0);
        EXPECT_NEAR(out[1], 20000 * c.amplitude, 1.0);
    }
}

TEST_F(VelaSoundTest, LayersOverlapAndAPlayingLayerIsNotRestarted) {
    Start();
    std::vector<int16_t> ramp(64);
    for (int i = 0; i < 64; ++i) ramp[i] = static_cast<int16_t>(100 * (i + 1));
    Write("ramp.wav", Wav16(44100, 1, ramp));
    const VelaSound::SoundHandle h = Load("ramp.wav", 2);
    ASSERT_NE(h, VelaSound::kNoSound);

    VelaSound::Play(h, 0);
    EXPECT_EQ(Mix(10)[0], 100);
    // Playing layer 0 again does not restart it; layer 1 starts from the beginning on top of it.
    VelaSound::Play(h, 0);
    VelaSound::Play(h, 1);
    EXPECT_EQ(Mix(1)[0], 1100 + 100);
    // Only the layer named stops (and rewinds); the other plays on.
    VelaSound::Stop(h, 1);
    EXPECT_EQ(Mix(1)[0], 1200);
    // A restart is a stop then a play.
    VelaSound::Stop(h, 0);
    VelaSound::Play(h, 0);
    EXPECT_EQ(Mix(1)[0], 100);
    // After its natural end a layer plays again from the start.
    Mix(100);
    VelaSound::Play(h, 0);
    EXPECT_EQ(Mix(1)[0], 100);
    // A layer beyond the count does nothing.
    VelaSound::Stop(h, 0);
    VelaSound::Play(h, 2);
    VelaSound::SetVolume(h, 0, 2);
    EXPECT_EQ(Mix(1)[0], 0);
}

TEST_F(VelaSoundTest, LayerCountsAreClampedAndZeroLayersPlayNothing) {
    Start();
    const std::string name = Constant("c.wav", 1000, 256);
    const VelaSound::SoundHandle many = Load(name, 40);
    const VelaSound::SoundHandle none = Load(name, 0);
    ASSERT_NE(many, VelaSound::kNoSound);
    ASSERT_NE(none, VelaSound::kNoSound);
    VelaSound::Play(many, 31);
    VelaSound::Play(many, 32);
    VelaSound::Play(none, 0);
    EXPECT_EQ(Mix(1)[0], 1000);
    for (uint32_t layer = 0; layer < 31; ++layer) VelaSound::Play(many, layer);
    EXPECT_EQ(Mix(1)[0], 32000);
}

TEST_F(VelaSoundTest, SlotsAreTakenInOrderAndEveryHandleIsChecked) {
    Start(3);
    const std::string name = Constant("c.wav", 1000, 256);
    EXPECT_EQ(Load(name), 0u);
    EXPECT_EQ(Load(name), 1u);
    EXPECT_EQ(Load(name), 2u);
    EXPECT_EQ(Load(name), VelaSound::kNoSound);
    // Release frees the slot for the next load.
    VelaSound::Release(1);
    EXPECT_EQ(Load(name), 1u);
    for (VelaSound::SoundHandle bad : {VelaSound::kNoSound, 3u, 1000000u}) {
        VelaSound::Play(bad, 0);
        VelaSound::Stop(bad, 0);
        VelaSound::SetVolume(bad, 50, 0);
        VelaSound::Release(bad);
    }
    // A released slot is no longer played.
    VelaSound::Release(2);
    VelaSound::Play(2, 0);
    EXPECT_EQ(Mix(1)[0], 0);
    VelaSound::Play(0, 0);
    EXPECT_EQ(Mix(1)[0], 1000);
}

TEST_F(VelaSoundTest, RefusedFilesLeaveNoSlotUsed) {
    Start(1);
    Write("float.wav", WavBuilder().Fmt(3, 1, 44100, 32).Data({1, 2, 3, 4}).Bytes());
    Write("nofmt.wav", WavBuilder().Data({1, 2, 3, 4}).Bytes());
    Write("wide.wav", WavBuilder().Fmt(1, 1, 44100, 24).Data({1, 2, 3, 4, 5, 6}).Bytes());
    Write("junk.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
    for (const char* name : {"missing.wav", "float.wav", "nofmt.wav", "wide.wav", "junk.wav"}) {
        EXPECT_EQ(Load(name), VelaSound::kNoSound) << name;
    }
    EXPECT_EQ(VelaSound::CreateFromFile(nullptr, 0, true, true, 1), VelaSound::kNoSound);
    EXPECT_EQ(Load(Constant("ok.wav", 1, 16)), 0u);
}

TEST_F(VelaSoundTest, SoundsAreFoundInTheArchiveAndOtherRatesAreResampled) {
    Start();
    // An 8-bit stereo sound at 22,050 Hz, packed: every source frame lasts two output frames.
    const std::vector<uint8_t> wav =
        WavBuilder().Fmt(1, 2, 22050, 8).Data({0x80 + 10, 0x80 - 10, 0x80 + 20, 0x80 - 20}).Bytes();
    pack::PackWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Add("se/packed.wav", wav, &error)) << error;
    ASSERT_TRUE(writer.Write(dir / "data.bin", &error)) << error;
    VelaFile::SetPackFile(0, dir.path().c_str(), (dir / "data.bin").c_str());
    const VelaSound::SoundHandle h = Load("SE\\PACKED.WAV");
    ASSERT_NE(h, VelaSound::kNoSound);
    VelaSound::Play(h, 0);
    const std::vector<int16_t> out = Mix(5);
    const int16_t expected[] = {2560, -2560, 3840, -3840, 5120, -5120, 5120, -5120, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i], expected[i]) << i;
}

TEST_F(VelaSoundTest, SoundsAreReadRawAndAWrappedOneIsRefused) {
    Start();
    const std::vector<uint8_t> wav = Wav16(44100, 1, std::vector<int16_t>(8, 700));
    const std::vector<uint8_t> archive = testsupport::BuildPack({{"se/plain.wav", wav, false},
                                                                 {"se/wrapped.wav", wav, true}});
    ASSERT_FALSE(archive.empty());
    Write("data.bin", archive);
    VelaFile::SetPackFile(0, dir.path().c_str(), (dir / "data.bin").c_str());
    // The whole-file loader would unwrap the member; sounds take the bytes as they are stored.
    void* unwrapped = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(VelaFile::Load("se/wrapped.wav", &unwrapped, &size));
    EXPECT_EQ(size, wav.size());
    Vela::MemoryFree(unwrapped);
    EXPECT_EQ(Load("se/wrapped.wav"), VelaSound::kNoSound);
    const VelaSound::SoundHandle h = Load("se/plain.wav");
    ASSERT_EQ(h, 0u) << "the refused sound left its slot free";
    VelaSound::Play(h, 0);
    EXPECT_EQ(Mix(1)[0], 700);
    // A loose file that ends before its header says is refused the same way.
    std::vector<uint8_t> cut = wav;
    cut.resize(20);
    Write("cut.wav", cut);
    EXPECT_EQ(Load("cut.wav"), VelaSound::kNoSound);
}

TEST_F(VelaSoundTest, TheMusicLibraryGetsTheDeviceWithAReferenceOfItsOwn) {
    plat::sound::ISoundDevice* before = reinterpret_cast<plat::sound::ISoundDevice*>(1);
    VelaSound::GetDirectSound(&before);
    EXPECT_EQ(before, nullptr);

    Start();
    plat::sound::ISoundDevice* music = nullptr;
    VelaSound::GetDirectSound(&music);
    EXPECT_EQ(music, device);
    VelaSound::Uninitialize();
    // The module's references are gone; the receivers' keep the device usable until they release.
    const plat::sound::WaveFormat f = testsupport::PcmFormat(44100, 2, 16);
    plat::sound::BufferDesc desc;
    desc.bufferBytes = 1024;
    desc.format = &f;
    plat::sound::ISoundBuffer* buffer = nullptr;
    ASSERT_EQ(music->CreateSoundBuffer(&desc, &buffer), plat::sound::kOk);
    buffer->Release();
    EXPECT_EQ(music->Release(), 1u);
    EXPECT_EQ(device->Release(), 0u);
    device = nullptr;
}

TEST_F(VelaSoundTest, WithoutADeviceEveryHandleStaysNone) {
    // Initialize never ran: nothing loads and every call is ignored.
    EXPECT_EQ(Load(Constant("c.wav", 1, 16)), VelaSound::kNoSound);
    VelaSound::Play(0, 0);
    VelaSound::SetVolume(0, 10, 0);
    VelaSound::Stop(0, 0);
    VelaSound::Release(0);
}

namespace {

std::string TakeDecoderLog(const char* folder) {
    const std::string lib = std::string(folder) + "\\Suzuran.dll";
    plat::win::LibraryHandle h = plat::win::LoadLibrary(lib.c_str());
    if (!h) return "(not loaded)";
    auto take = reinterpret_cast<const char* (*)()>(plat::win::GetProcAddress(h, "FakeDecoder_TakeLog"));
    std::string log = take ? take() : "(no log)";
    plat::win::FreeLibrary(h);
    // File names may come back in the file system's normalised case.
    for (char& c : log) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return log;
}

}  // namespace

TEST_F(VelaSoundTest, ThePresentDecoderLibraryGetsEveryFileWindowAndPlaysTheSounds) {
    pack::PackWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Add("first.bin", std::vector<uint8_t>(100, 1), &error));
    ASSERT_TRUE(writer.Add("voice/v.ogg", std::vector<uint8_t>(37, 2), &error));
    ASSERT_TRUE(writer.Write(dir / "data.bin", &error)) << error;
    VelaFile::SetPackFile(0, dir.path().c_str(), (dir / "data.bin").c_str());
    Write("refuse.wav", {1, 2, 3});

    VelaSound::SetDecoderPath(FAKE_DECODER_DIR "/");
    Start();
    // Keep the library loaded across the module's own unloading, so its log survives.
    plat::win::LibraryHandle keep = plat::win::LoadLibrary(FAKE_DECODER_DIR "\\Suzuran.dll");
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(TakeDecoderLog(FAKE_DECODER_DIR), "init 0 device;");

    const VelaSound::SoundHandle h = VelaSound::CreateFromFile("voice/v.ogg", 7, true, true, 1);
    ASSERT_EQ(h, 0u);
    std::string log = TakeDecoderLog(FAKE_DECODER_DIR);
    // The archive's path with the member's window: never the bytes themselves.
    const std::string expectedWindow = " 37 7;";
    EXPECT_NE(log.find("create "), std::string::npos) << log;
    EXPECT_NE(log.find("data.bin"), std::string::npos) << log;
    EXPECT_EQ(log.substr(log.size() - expectedWindow.size()), expectedWindow) << log;

    VelaSound::Play(h, 5);
    VelaSound::SetVolume(h, 42.9f, 9);
    VelaSound::Stop(h, 0);
    VelaSound::Release(h);
    EXPECT_EQ(TakeDecoderLog(FAKE_DECODER_DIR), "play 0 0;volume 42;stop;stop;release;");

    // A refusal frees the slot and asks for the reason.
    EXPECT_EQ(VelaSound::CreateFromFile("refuse.wav", 0, true, true, 1), VelaSound::kNoSound);
    log = TakeDecoderLog(FAKE_DECODER_DIR);
    EXPECT_NE(log.find("refuse.wav"), std::string::npos) << log;
    EXPECT_NE(log.find("error;"), std::string::npos) << log;
    EXPECT_EQ(VelaSound::CreateFromFile("voice/v.ogg", 0, true, true, 1), 0u);
    TakeDecoderLog(FAKE_DECODER_DIR);

    // Asked not to use the decoder, a WAV goes to the mixer.
    const VelaSound::SoundHandle wav =
        VelaSound::CreateFromFile(Constant("c.wav", 500, 64).c_str(), 0, false, true, 1);
    ASSERT_EQ(wav, 1u);
    VelaSound::Play(wav, 0);
    EXPECT_EQ(Mix(1)[0], 500);

    VelaSound::Uninitialize();
    EXPECT_EQ(TakeDecoderLog(FAKE_DECODER_DIR), "stop;release;uninit;");
    plat::win::FreeLibrary(keep);
}

TEST_F(VelaSoundTest, ADecoderWithoutItsCreateFunctionLeavesSoundsToTheMixer) {
    VelaSound::SetDecoderPath(FAKE_DECODER_NOCREATE_DIR);
    Start();
    // Not all five exports: the library is not initialised, and WAV files play as usual.
    EXPECT_EQ(TakeDecoderLog(FAKE_DECODER_NOCREATE_DIR), "");
    const VelaSound::SoundHandle h = Load(Constant("c.wav", 700, 64));
    ASSERT_NE(h, VelaSound::kNoSound);
    VelaSound::Play(h, 0);
    EXPECT_EQ(Mix(1)[0], 700);
}
