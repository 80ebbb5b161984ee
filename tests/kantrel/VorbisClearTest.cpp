// Every stream the Ogg decoder opens in libvorbisfile is cleared by the time the decoder is gone: on
// a reopen, on a failed reopen, on destruction, and after damaged input. The leak checker cannot
// tell a stream the decoder forgot from the bytes the library itself loses in a failed open of a
// damaged stream (tests/kantrel/lsan.supp), so the streams are counted here.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kantrel/OggDecoder.h"
#include "tests/kantrel/MusicFixtures.h"
#include "tests/kantrel/VorbisOpenCount.h"

namespace {

using musictest::Clip;
using musictest::WriteFile;
using testsupport::TempFolder;

std::string Corpus(const char* name) {
    return std::string(NURIHA_SOURCE_DIR) + "/tests/kantrel/corpus/ogg/" + name;
}

void ReadAndSeek(OggDecoder& d) {
    std::vector<uint8_t> buf(8192);
    for (int i = 0; i < 8 && d.Read(buf.data(), static_cast<uint32_t>(buf.size())) != 0; ++i) {
    }
    d.Seek(d.GetSize() / 2);
    d.Read(buf.data(), 4096);
}

struct Case {
    const char* name;
    std::function<void(const TempFolder&)> run;
    size_t opens;  // the successful opens it makes
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class VorbisClear : public testing::TestWithParam<Case> {};

TEST_P(VorbisClear, NoStreamOutlivesItsDecoder) {
    const Case& c = GetParam();
    TempFolder dir;
    WriteFile(dir / "mono.ogg", Clip(1, 8000, 20000).bytes);
    WriteFile(dir / "stereo.ogg", Clip(2, 22050, 30000).bytes);
    const size_t before = vorbiscount::Opened();
    c.run(dir);
    // The count is live (the decoder's calls reach it), so a case cannot pass by counting nothing.
    EXPECT_EQ(vorbiscount::Opened() - before, c.opens) << "streams opened";
    EXPECT_EQ(vorbiscount::StillOpen(), 0u) << "streams left open in libvorbisfile";
}

void OpenOnce(const std::string& path) {
    OggDecoder d;
    if (d.Open(path.c_str(), 0, 0)) ReadAndSeek(d);
}

Case CorpusCase(const char* name, const char* file, size_t opens) {
    return Case{name, [file](const TempFolder&) { OpenOnce(Corpus(file)); }, opens};
}

INSTANTIATE_TEST_SUITE_P(
    Decoders, VorbisClear,
    testing::Values(
        Case{"OpenedAndDestroyed", [](const TempFolder& dir) { OpenOnce(dir / "stereo.ogg"); }, 1},
        Case{"ReopenedOnTheSameDecoder",
             [](const TempFolder& dir) {
                 OggDecoder d;
                 ASSERT_TRUE(d.Open((dir / "mono.ogg").c_str(), 0, 0));
                 ReadAndSeek(d);
                 ASSERT_TRUE(d.Open((dir / "stereo.ogg").c_str(), 0, 0));
                 ReadAndSeek(d);
             },
             2},
        Case{"ReopenFailsOnAMissingFile",
             [](const TempFolder& dir) {
                 OggDecoder d;
                 ASSERT_TRUE(d.Open((dir / "mono.ogg").c_str(), 0, 0));
                 EXPECT_FALSE(d.Open((dir / "none.ogg").c_str(), 0, 0));
             },
             1},
        // Damaged input: a stream that opens is cleared with its decoder, one that does not leaves none
        // open (the chained one is the library's own failed open, the one leak lsan.supp lets pass).
        CorpusCase("StereoDamaged", "stereo-damaged.ogg", 1), CorpusCase("Truncated", "truncated.ogg", 0),
        CorpusCase("BadCodebook", "stereo-bad-codebook.ogg", 1),
        CorpusCase("ChainedLinkWithoutHeaders", "chained-link-without-headers.ogg", 0)),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
