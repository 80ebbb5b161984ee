// The Ogg decoder adapter: a byte window of a file decoded through libvorbisfile, exact seeks by
// byte position, and damaged input ending the data rather than the program.
#include <gtest/gtest.h>

#include <cstring>

#include "kantrel/OggDecoder.h"
#include "kantrel/SubFile.h"
#include "tests/kantrel/MusicFixtures.h"

using musictest::Clip;
using musictest::MakePack;
using musictest::OggClip;
using testsupport::TempFolder;
using musictest::WriteFile;

namespace {

std::vector<uint8_t> ReadAll(OggDecoder& d, uint32_t limit) {
    std::vector<uint8_t> out(limit + 4096);
    const uint32_t got = d.Read(out.data(), static_cast<uint32_t>(out.size()));
    out.resize(got);
    return out;
}

TEST(OggDecoder, FormatAndSizeOfTwoSecondsStereo) {
    TempFolder dir;
    const OggClip& clip = Clip(2, 44100, 88200);
    WriteFile(dir / "a.ogg", clip.bytes);
    OggDecoder d;
    ASSERT_TRUE(d.Open((dir / "a.ogg").c_str(), 0, 0));
    EXPECT_EQ(d.GetSize(), 352800u);
    plat::sound::WaveFormat f;
    d.GetFormat(&f);
    EXPECT_EQ(f.formatTag, 1);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.samplesPerSec, 44100u);
    EXPECT_EQ(f.blockAlign, 4);
    EXPECT_EQ(f.avgBytesPerSec, 176400u);
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_EQ(d.GetLoopStart(), 0u);
    EXPECT_EQ(d.GetLoopLength(), 0u);
    // A loose file opened with size 0 reads to its end.
    EXPECT_EQ(ReadAll(d, d.GetSize()), clip.DecodedBytes());
}

TEST(OggDecoder, ArchiveMemberIsDecodedFromItsWindowOnly) {
    TempFolder dir;
    const OggClip& first = Clip(1, 8000, 12000, 3);
    const OggClip& second = Clip(1, 8000, 9000, 4);
    const std::vector<uint8_t> pack = MakePack({{"first.ogg", first.bytes}, {"second.ogg", second.bytes}});
    WriteFile(dir / "data.bin", pack);
    const uint32_t offset = 8 + 2 * 80;
    OggDecoder d;
    ASSERT_TRUE(d.Open((dir / "data.bin").c_str(), offset, static_cast<uint32_t>(first.bytes.size())));
    EXPECT_EQ(d.GetSize(), 24000u);
    EXPECT_EQ(ReadAll(d, d.GetSize()), first.DecodedBytes());
    EXPECT_EQ(ReadAll(d, 100).size(), 0u);  // the end of the member is the end of the stream
    // Seeking to the member's end answers as its end too.
    d.Seek(d.GetSize());
    EXPECT_EQ(ReadAll(d, 100).size(), 0u);

    OggDecoder second2;
    ASSERT_TRUE(second2.Open((dir / "data.bin").c_str(), offset + static_cast<uint32_t>(first.bytes.size()),
                             static_cast<uint32_t>(second.bytes.size())));
    EXPECT_EQ(ReadAll(second2, second2.GetSize()), second.DecodedBytes());
}

TEST(OggDecoder, SeekByBytePositionIsFrameExact) {
    TempFolder dir;
    const OggClip& clip = Clip(2, 44100, 100000, 5);
    WriteFile(dir / "a.ogg", clip.bytes);
    const std::vector<uint8_t> ref = clip.DecodedBytes();
    OggDecoder d;
    ASSERT_TRUE(d.Open((dir / "a.ogg").c_str(), 0, 0));
    for (uint32_t frame : {0u, 1u, 15u, 46u, 333u, 4095u, 44101u, 66150u, 99999u}) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(d.Seek(frame * 4), 0);
        std::vector<uint8_t> got(400);
        got.resize(d.Read(got.data(), 400));
        const size_t n = std::min<size_t>(400, ref.size() - frame * 4);
        ASSERT_EQ(got.size(), n);
        EXPECT_EQ(0, std::memcmp(got.data(), ref.data() + frame * 4, n));
    }
}

TEST(OggDecoder, CorruptPageEndsTheReadWithWhatWasDecoded) {
    TempFolder dir;
    const OggClip& clip = Clip(1, 8000, 40000, 6);
    std::vector<uint8_t> bytes = clip.bytes;
    // Flip bytes in the middle of the stream: that page fails its checksum.
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) bytes[i] ^= 0x5A;
    WriteFile(dir / "bad.ogg", bytes);
    OggDecoder d;
    ASSERT_TRUE(d.Open((dir / "bad.ogg").c_str(), 0, 0));
    const std::vector<uint8_t> ref = clip.DecodedBytes();
    const std::vector<uint8_t> got = ReadAll(d, static_cast<uint32_t>(ref.size()));
    ASSERT_GT(got.size(), 0u);
    ASSERT_LT(got.size(), ref.size());
    EXPECT_EQ(0, std::memcmp(got.data(), ref.data(), got.size() / 2));
}

// A stream whose headers parse but one of whose codebooks cannot be built: the library reports that
// on the first read and would decode with the half-built codebooks on the next.
TEST(OggDecoder, CodebookTheLibraryCannotBuildEndsTheStream) {
    const std::string path = std::string(NURIHA_SOURCE_DIR) + "/tests/kantrel/corpus/ogg/stereo-bad-codebook.ogg";
    OggDecoder d;
    ASSERT_TRUE(d.Open(path.c_str(), 0, 0));
    ASSERT_GT(d.GetFormatPointer()->blockAlign, 0);
    std::vector<uint8_t> buf(8192);
    EXPECT_EQ(d.Read(buf.data(), static_cast<uint32_t>(buf.size())), 0u);
    EXPECT_EQ(d.Read(buf.data(), static_cast<uint32_t>(buf.size())), 0u);
    EXPECT_NE(d.Seek(0), 0);
    EXPECT_EQ(d.Read(buf.data(), static_cast<uint32_t>(buf.size())), 0u);
    // The format stays what the headers said: the mixer divides by it.
    EXPECT_EQ(d.GetFormatPointer()->channels, 2);
}

TEST(OggDecoder, NotOggOrMissingLeavesItEmpty) {
    TempFolder dir;
    WriteFile(dir / "text.ogg", std::vector<uint8_t>(5000, 'x'));
    for (const std::string& path : {dir / "text.ogg", dir / "missing.ogg"}) {
        OggDecoder d;
        EXPECT_FALSE(d.Open(path.c_str(), 0, 0));
        EXPECT_EQ(d.GetSize(), 0u);
        EXPECT_EQ(d.GetFormatPointer()->avgBytesPerSec, 0u);
        uint8_t buf[64];
        EXPECT_EQ(d.Read(buf, sizeof buf), 0u);
    }
    // A window that starts past the end of the file is refused instead of read as a huge window.
    OggDecoder d;
    EXPECT_FALSE(d.Open((dir / "text.ogg").c_str(), 6000, 0));
}

TEST(SubFile, ReadsAndSeeksStayInsideTheWindow) {
    TempFolder dir;
    std::vector<uint8_t> bytes(100);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
    WriteFile(dir / "w.bin", bytes);
    SubFile* s = SubFileOpen((dir / "w.bin").c_str(), 10, 20);
    ASSERT_NE(s, nullptr);
    uint8_t buf[64] = {};
    // Items of 3 bytes: only 6 whole items fit in the 20-byte window.
    EXPECT_EQ(SubFileRead(buf, 3, 100, s), 6u);
    EXPECT_EQ(buf[0], 10);
    EXPECT_EQ(buf[17], 27);
    EXPECT_EQ(SubFileTell(s), 18);
    EXPECT_EQ(SubFileRead(buf, 0, 10, s), 0u);  // item size 0
    EXPECT_EQ(SubFileRead(nullptr, 1, 10, s), 0u);

    struct SeekCase {
        int64_t offset;
        int whence;
        int result;
        long position;
    };
    const SeekCase cases[] = {
        {5, SEEK_SET, 0, 5},  {-3, SEEK_CUR, 0, 2},  {-1, SEEK_SET, -1, 0},  // before the start
        {0, SEEK_END, 0, 20}, {4, SEEK_END, -1, 20},                         // past the end
        {7, SEEK_SET, 0, 7},  {1, 99, -1, 7},                                // unknown origin
    };
    for (const SeekCase& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(SubFileSeek(s, c.offset, c.whence), c.result);
        EXPECT_EQ(SubFileTell(s), c.position);
    }
    ASSERT_EQ(SubFileRead(buf, 1, 1, s), 1u);
    EXPECT_EQ(buf[0], 17);
    SubFileSeek(s, 0, SEEK_END);
    EXPECT_EQ(SubFileRead(buf, 1, 10, s), 0u);
    EXPECT_EQ(SubFileClose(s), 0);

    // Size 0 takes the rest of the file.
    s = SubFileOpen((dir / "w.bin").c_str(), 90, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SubFileRead(buf, 1, 64, s), 10u);
    SubFileClose(s);
}

}  // namespace
