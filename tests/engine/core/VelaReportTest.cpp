// Damaged data told on standard error: a damaged member or loose file, an archive whose directory is
// out of order, and a damaged sound each give one line naming the file and the reason, once per file,
// while what the engine does with them stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/VelaFile.h"
#include "engine/core/VelaReport.h"
#include "engine/core/VelaSound.h"
#include "platform/sound/SoundDevice.h"
#include "tests/support/PackFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBuilder.h"

namespace {

using testsupport::Bytes;

// Each test gets its own temporary folder and a freshly initialized file layer, which is torn down
// afterwards.
class DamageReport : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(VelaFile::Initialize()); }
    void TearDown() override { VelaFile::Uninitialize(); }
    // What loading the name twice says on standard error, and whether it loaded.
    std::string LoadTwice(const char* name, bool* loaded) {
        ::testing::internal::CaptureStderr();
        *loaded = false;
        // Loading twice checks the once-per-file rule: the second load must add nothing to the
        // captured text. *loaded ends up holding the second load's result.
        for (int i = 0; i < 2; ++i) {
            void* buffer = nullptr;
            uint32_t size = 0;
            *loaded = VelaFile::Load(name, &buffer, &size);
            Vela::MemoryFree(buffer);
        }
        return ::testing::internal::GetCapturedStderr();
    }
    testsupport::TempFolder dir;
};

TEST(DamageReportLine, OneLinePerFile) {
    ::testing::internal::CaptureStderr();
    VelaReport::DamagedFile("once/a.png", "first reason");
    // The second reason for the same file is dropped: only the first line per file name is
    // printed.
    VelaReport::DamagedFile("once/a.png", "second reason");
    VelaReport::DamagedFile("once/b.png", "other");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "data file \"once/a.png\": first reason\ndata file \"once/b.png\": other\n");
}

TEST_F(DamageReport, DamagedPackingOfALooseFileOrAMember) {
    // 303 bytes are LZSS-wrapped, and then four bytes are cut from the end so that unpacking
    // fails.
    const auto wrapped = testsupport::LzssWrap(Bytes(std::string(300, 'x') + "end"));
    const std::vector<uint8_t> cut(wrapped.begin(), wrapped.end() - 4);
    dir.Write("data/loose.txt", cut);
    // The archive holds the same damaged bytes as one member, plus an intact member that must load
    // silently.
    dir.Write("data.bin", testsupport::BuildPack({{"member.txt", cut}, {"fine.txt", Bytes("fine")}}));
    // Slot 0 pairs the loose folder "data" with the archive "data.bin".
    VelaFile::SetPackFile(0, (dir / "data").c_str(), (dir / "data.bin").c_str());
    struct Case {
        const char* name;
        std::string line;  // empty: nothing said
    };
    const Case cases[] = {
        {"loose.txt", "data file \"" + (dir / "data") + "/loose.txt\": its LZSS packing is damaged\n"},
        {"member.txt", "data file \"" + (dir / "data.bin") + ":member.txt\": its LZSS packing is damaged\n"},
        {"fine.txt", ""},
    };
    for (const Case& c : cases) {
        bool loaded = false;
        const std::string said = LoadTwice(c.name, &loaded);
        // A file loads exactly when nothing is said about it.
        EXPECT_EQ(loaded, c.line.empty()) << c.name;
        EXPECT_EQ(said, c.line) << c.name;
    }
}

TEST_F(DamageReport, AnArchiveWhoseDirectoryIsOutOfOrder) {
    std::vector<uint8_t> pack = testsupport::BuildPack({{"a.txt", Bytes("aaaa")}, {"b.txt", Bytes("bbbb")}});
    ASSERT_FALSE(pack.empty());
    // Swap the two 80-byte directory entries that follow the 8-byte head.
    std::swap_ranges(pack.begin() + 8, pack.begin() + 88, pack.begin() + 88);
    dir.Write("swapped.bin", pack);
    ::testing::internal::CaptureStderr();
    // The out-of-order directory is reported when the archive is attached, before any load.
    VelaFile::SetPackFile(0, (dir / "none").c_str(), (dir / "swapped.bin").c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "data file \"" + (dir / "swapped.bin") +
                  "\": its directory is not sorted by key, so its members may not be found\n");
    // A sorted directory says nothing.
    dir.Write("sorted.bin", testsupport::BuildPack({{"a.txt", Bytes("aaaa")}, {"b.txt", Bytes("bbbb")}}));
    ::testing::internal::CaptureStderr();
    // A second slot is used, so the check is made for a newly attached archive.
    VelaFile::SetPackFile(1, (dir / "none").c_str(), (dir / "sorted.bin").c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(DamageReport, ADamagedSoundIsNamedAndStillRefused) {
    plat::sound::SetDefaultOutputMode(plat::sound::OutputMode::Manual);
    VelaFile::SetPackFile(0, (dir / "data").c_str(), "");
    std::vector<uint8_t> wav = testsupport::Wav16(44100, 1, std::vector<int16_t>(100, 5));
    dir.Write("data/good.wav", wav);
    wav[8] = 'X';  // no longer "WAVE"
    dir.Write("data/bad.wav", wav);
    ASSERT_TRUE(VelaSound::Initialize());
    ::testing::internal::CaptureStderr();
    // bad.wav is asked for twice and still refused both times, but it is reported only once; the
    // good file must load.
    const auto bad = VelaSound::CreateFromFile("bad.wav", 0, true, true, 1);
    const auto again = VelaSound::CreateFromFile("bad.wav", 0, true, true, 1);
    const auto good = VelaSound::CreateFromFile("good.wav", 0, true, true, 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(bad, VelaSound::kNoSound);
    EXPECT_EQ(again, VelaSound::kNoSound);
    EXPECT_NE(good, VelaSound::kNoSound);
    // The line names the file as passed to CreateFromFile, without the folder path.
    EXPECT_EQ(said, "data file \"bad.wav\": not a WAV sound this program can play, or damaged\n");
    VelaSound::Uninitialize();
}

}  // namespace
