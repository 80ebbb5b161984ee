/*
 * Drives VelaFile against real files in a temporary folder. Each slot pairs a loose-file root with
 * a PACK archive whose directory is read when SetPackFile registers it. Load, LoadHead, FileOpen
 * and GetFilePath search the slots in index order, and within a slot the loose folder before the
 * archive. Names match regardless of case and slash direction. Load and LoadHead decode
 * LZSS-wrapped content, while FileOpen hands members out raw. A damaged wrapper makes that copy
 * fall through to the next source. The search tests call GetPackKey and FindPackEntry directly on
 * hand-built directories.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/VelaChar.h"
#include "engine/core/VelaFile.h"
#include "tests/support/PackFixture.h"

namespace {

using testsupport::Bytes;
using testsupport::PackMember;

class VelaFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(VelaFile::Initialize()); }
    void TearDown() override { VelaFile::Uninitialize(); }

    // Registers slot 0 = data2 + data2.bin and slot 1 = data + data.bin under the temporary folder.
    void RegisterGameSlots() {
        // Slot 0 is searched first, so data2 shadows data.
        VelaFile::SetPackFile(0, (dir / "data2").c_str(), (dir / "data2.bin").c_str());
        VelaFile::SetPackFile(1, (dir / "data").c_str(), (dir / "data.bin").c_str());
    }
    void WritePack(const std::string& rel, const std::vector<PackMember>& members) {
        const auto bytes = testsupport::BuildPack(members);
        // An empty build means the members could not be packed, and writing it would test some
        // other failure.
        ASSERT_FALSE(bytes.empty());
        dir.Write(rel, bytes);
    }
    // Load as text; "<none>" when not found.
    static std::string LoadText(const char* name) {
        void* buffer = nullptr;
        uint32_t size = 0;
        // A failed Load must leave both outputs cleared; this is checked on every miss.
        if (!VelaFile::Load(name, &buffer, &size)) {
            EXPECT_EQ(buffer, nullptr);
            EXPECT_EQ(size, 0u);
            return "<none>";
        }
        EXPECT_NE(buffer, nullptr);
        std::string s(static_cast<const char*>(buffer), size);
        // The buffer from Load belongs to the caller and is released with Vela::MemoryFree.
        Vela::MemoryFree(buffer);
        return s;
    }
    static std::string ReadAll(FileRecord* rec) {
        // Asking for 16 bytes more than the size shows that FileRead stops at the end; the string
        // is cut to the count it returns.
        std::string s(VelaFile::FileGetSize(rec) + 16, '\0');
        s.resize(VelaFile::FileRead(rec, static_cast<uint32_t>(s.size()), s.data()));
        return s;
    }

    testsupport::TempFolder dir;
};

TEST_F(VelaFileTest, SlotsAreSearchedLooseThenArchiveInSlotOrder) {
    dir.Write("data2/img/x.png", "loose data2");
    WritePack("data2.bin", {{"img/x.png", Bytes("packed data2")}});
    dir.Write("data/img/x.png", "loose data");
    WritePack("data.bin", {{"img/x.png", Bytes("packed data")}});
    RegisterGameSlots();

    EXPECT_EQ(LoadText("img\\x.png"), "loose data2");
    std::filesystem::remove(dir / "data2/img/x.png");
    // With the loose copy gone, slot 0's archive comes next.
    EXPECT_EQ(LoadText("img\\x.png"), "packed data2");
    WritePack("data2.bin", {{"img/other.png", Bytes("other")}});
    RegisterGameSlots();  // re-registration reads the new directory
    // Slot 0 now holds neither copy, so slot 1's loose file is found.
    EXPECT_EQ(LoadText("img\\x.png"), "loose data");
    std::filesystem::remove(dir / "data/img/x.png");
    EXPECT_EQ(LoadText("img\\x.png"), "packed data");
    EXPECT_EQ(LoadText("img\\other.png"), "other");
    EXPECT_EQ(LoadText("img\\missing.png"), "<none>");

    // FileOpen follows the same order and hands out the member.
    FileRecord* rec = VelaFile::FileOpen("img/x.png", true);
    ASSERT_NE(rec, nullptr);
    // inPack is 1 for a record served from an archive member and 0 for a loose file.
    EXPECT_EQ(rec->inPack, 1u);
    EXPECT_EQ(ReadAll(rec), "packed data");
    VelaFile::FileClose(rec);
}

TEST_F(VelaFileTest, NamesMatchWhateverTheirCaseAndSlashes) {
    WritePack("data.bin", {{"img/bg/1_1_b.png", Bytes("member")}});
    dir.Write("data2/Stage/StageList.bin", "loose");
    RegisterGameSlots();
    // Lower case with slashes, upper case with backslashes, and a mix all reach the same member.
    for (const char* name : {"img/bg/1_1_b.png", "IMG\\BG\\1_1_B.PNG", "Img\\bg/1_1_B.png"}) {
        EXPECT_EQ(LoadText(name), "member") << name;
        FileRecord* rec = VelaFile::FileOpen(name, true);
        ASSERT_NE(rec, nullptr) << name;
        EXPECT_EQ(ReadAll(rec), "member");
        VelaFile::FileClose(rec);
    }
    // The loose file is found under other cases and separators too.
    for (const char* name : {"stage\\stagelist.bin", "STAGE/STAGELIST.BIN"}) {
        EXPECT_EQ(LoadText(name), "loose") << name;
        FileRecord* rec = VelaFile::FileOpen(name, true);
        ASSERT_NE(rec, nullptr) << name;
        EXPECT_EQ(rec->inPack, 0u);
        EXPECT_EQ(ReadAll(rec), "loose");
        VelaFile::FileClose(rec);
    }
}

TEST_F(VelaFileTest, ShiftJisTrailBytesStayInTheKey) {
    // 0x95 0x5C ends in "\\"; 0x83 0x61 ends in "a". Neither trail byte may be normalised.
    WritePack("data.bin", {{"\x95\x5C/\x83\x61.txt", Bytes("sjis")}});
    RegisterGameSlots();
    // Upper-casing touches only single-byte letters and separators, so this spelling gives the
    // stored key.
    EXPECT_EQ(LoadText("\x95\x5C\\\x83\x61.TXT"), "sjis");
    EXPECT_EQ(LoadText("\x95/\\\x83\x61.txt"), "<none>");    // "\x95/" is another character
    EXPECT_EQ(LoadText("\x95\x5C/\x83\x41.txt"), "<none>");  // trail "a" is not "A"
    char a[16], b[16];
    ASSERT_TRUE(VelaChar::NormalizePackPath(a, sizeof a, "\x83\x61"));
    ASSERT_TRUE(VelaChar::NormalizePackPath(b, sizeof b, "\x83\x41"));
    // The normalized trail bytes differ in case, and so do the keys.
    EXPECT_NE(VelaFile::GetPackKey(a), VelaFile::GetPackKey(b));
}

// A directory whose keys are given directly; only the keys matter to the search.
std::vector<VelaFile::PackEntry> Directory(const std::vector<uint32_t>& keys) {
    // Each offset is just the entry's index.
    std::vector<VelaFile::PackEntry> dir(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        dir[i].key = keys[i];
        dir[i].offset = static_cast<uint32_t>(i);
    }
    return dir;
}

TEST(VelaFileSearch, BinaryAndLinearSearch) {
    std::vector<std::string> names;
    std::vector<uint32_t> keys;
    for (int i = 0; i < 40; ++i) {
        names.push_back("F" + std::to_string(i));
        keys.push_back(VelaFile::GetPackKey(names.back().c_str()));
    }
    // Sorting makes every prefix a valid ordered directory.
    std::sort(keys.begin(), keys.end());
    // Sizes from 1 to 40 cover small and larger directories; every name is looked up, whether its
    // key is in the prefix or not.
    for (uint32_t count : {1u, 2u, 5u, 6u, 13u, 40u}) {
        std::vector<uint32_t> part(keys.begin(), keys.begin() + count);
        const auto dir = Directory(part);
        for (const auto& name : names) {
            const uint32_t key = VelaFile::GetPackKey(name.c_str());
            const bool present = std::find(part.begin(), part.end(), key) != part.end();
            // The lookup takes the name, and the test compares the entry's key with GetPackKey of
            // that name.
            const VelaFile::PackEntry* e = VelaFile::FindPackEntry(dir.data(), count, name.c_str());
            EXPECT_EQ(e != nullptr, present) << name << " in " << count;
            if (e) {
                EXPECT_EQ(e->key, key);
            }
        }
    }
    // A null directory with zero entries finds nothing.
    EXPECT_EQ(VelaFile::FindPackEntry(nullptr, 0, "F1"), nullptr);
}

TEST(VelaFileSearch, SmallDirectoriesAreScannedAndBoundsCheckedFirst) {
    const uint32_t a = VelaFile::GetPackKey("A");
    // The extreme keys serve as bounds; the asserts keep a strictly between them, so a + 1 and a -
    // 1 cannot wrap.
    const uint32_t lo = 0, hi = 0xFFFFFFFFu;
    ASSERT_NE(a, lo);
    ASSERT_NE(a, hi);
    // Five entries out of order between the bounds: a linear scan still finds the key.
    EXPECT_NE(VelaFile::FindPackEntry(Directory({lo, hi - 1, a, 7, hi}).data(), 5, "A"), nullptr);
    // A first key larger than the sought one answers "not found" even though the key is there.
    EXPECT_EQ(VelaFile::FindPackEntry(Directory({a + 1, a, hi}).data(), 3, "A"), nullptr);
    // The last key, a - 1, is below a, so the bound check refuses even though a is present.
    EXPECT_EQ(VelaFile::FindPackEntry(Directory({lo, a, a - 1}).data(), 3, "A"), nullptr);
}

TEST_F(VelaFileTest, WrappedFilesAreUnwrapped) {
    const std::string text(3000, 'q');
    dir.Write("data/loose.txt", testsupport::LzssWrap(Bytes(text)));
    // The true flag stores the member wrapped, as FileOpen's raw LZSS bytes below show.
    WritePack("data.bin", {{"packed.txt", Bytes(text), true}, {"empty.txt", {}, true}});
    RegisterGameSlots();
    EXPECT_EQ(LoadText("loose.txt"), text);
    EXPECT_EQ(LoadText("packed.txt"), text);
    // Decoded size 0: found, with an empty buffer of size 0.
    void* buffer = nullptr;
    uint32_t size = 123;
    ASSERT_TRUE(VelaFile::Load("empty.txt", &buffer, &size));
    EXPECT_NE(buffer, nullptr);
    EXPECT_EQ(size, 0u);
    Vela::MemoryFree(buffer);
    // FileOpen hands members out as stored.
    FileRecord* rec = VelaFile::FileOpen("packed.txt", true);
    ASSERT_NE(rec, nullptr);
    // The raw member starts with the LZSS signature; no decoding happens on this path.
    EXPECT_EQ(ReadAll(rec).substr(0, 4), "LZSS");
    VelaFile::FileClose(rec);
}

TEST_F(VelaFileTest, DamagedWrapperFallsThroughToTheArchiveThenTheNextSlot) {
    const auto good = testsupport::LzssWrap(Bytes(std::string(200, 'g') + "end"));
    // Cutting the last three bytes leaves a header that promises more than the stream yields.
    dir.Write("data2/a.txt", std::vector<uint8_t>(good.begin(), good.end() - 3));  // truncated stream
    WritePack("data2.bin", {{"a.txt", Bytes("archive copy")}});
    dir.Write("data2/b.txt", std::vector<uint8_t>(good.begin(), good.begin() + 6));  // truncated header
    dir.Write("data/b.txt", "next slot");
    // Claims 1 GiB from a stream of 2 bytes: refused before any allocation.
    dir.Write("data2/c.txt", std::vector<uint8_t>{'L', 'Z', 'S', 'S', 0, 0, 0, 0x40, 0x00, 0x00});
    RegisterGameSlots();
    // The broken loose copy in slot 0 falls through to slot 0's archive.
    EXPECT_EQ(LoadText("a.txt"), "archive copy");
    // Slot 0's archive has no b.txt, so slot 1's loose file is used.
    EXPECT_EQ(LoadText("b.txt"), "next slot");
    // The oversized claim is refused, and no other slot holds a copy.
    EXPECT_EQ(LoadText("c.txt"), "<none>");
    // Existence alone does not decode.
    EXPECT_TRUE(VelaFile::Load("c.txt", nullptr, nullptr));
}

TEST_F(VelaFileTest, AHeadIsTheStartOfWhatLoadGivesWithoutTheRest) {
    std::string text;
    // Varied letters mean a head taken from the wrong offset would not match by chance.
    for (int i = 0; i < 3000; ++i) text += static_cast<char>('a' + (i * 7 + i / 13) % 26);
    dir.Write("data2/plain.txt", text);
    dir.Write("data2/wrapped.txt", testsupport::LzssWrap(Bytes(text)));
    dir.Write("data/shadowed.txt", "slot 1");
    WritePack("data2.bin", {{"member.txt", Bytes(text), true}, {"shadowed.txt", Bytes("slot 0 archive")}});
    dir.Write("data2/short.txt", testsupport::LzssWrap(Bytes("tiny")));
    RegisterGameSlots();
    struct Case {
        const char* name;
        uint32_t want;
        std::string head;
        bool whole;
    };
    // whole is set only when want reaches the full decoded length. member.txt has 3000 bytes, so
    // 2999 is a head and 3000 is whole. Asking for 0 of a non-empty file is not whole.
    const Case cases[] = {
        {"plain.txt", 100, text.substr(0, 100), false},
        {"wrapped.txt", 100, text.substr(0, 100), false},  // only the stream's start is decoded
        {"member.txt", 2999, text.substr(0, 2999), false},
        {"member.txt", 3000, text, true},
        {"wrapped.txt", 5000, text, true},
        {"short.txt", 16, "tiny", true},
        {"shadowed.txt", 64, "slot 0 archive", true},  // found where Load finds it
        {"plain.txt", 0, "", false},
    };
    for (const Case& c : cases) {
        std::string head(c.want, '\0');
        uint32_t got = 99;
        // got and whole start away from their expected values, so each must actually be written.
        bool whole = !c.whole;
        ASSERT_TRUE(VelaFile::LoadHead(c.name, head.data(), c.want, &got, &whole)) << c.name;
        head.resize(got);
        EXPECT_EQ(head, c.head) << c.name << " " << c.want;
        EXPECT_EQ(whole, c.whole) << c.name << " " << c.want;
        // Each head must match the start of what Load returns for the same name.
        EXPECT_EQ(LoadText(c.name).substr(0, c.want), c.head) << c.name;
    }
    // Missing, and damaged within the head (a header that claims more than its stream can hold).
    dir.Write("data2/claims.txt", std::vector<uint8_t>{'L', 'Z', 'S', 'S', 0, 0, 0, 0x40, 0x00, 0x00});
    const auto good = testsupport::LzssWrap(Bytes(std::string(200, 'g') + "end"));
    dir.Write("data2/cut.txt", std::vector<uint8_t>(good.begin(), good.end() - 3));  // truncated stream
    char buffer[256];
    uint32_t got = 0;
    bool whole = false;
    EXPECT_FALSE(VelaFile::LoadHead("none.txt", buffer, sizeof buffer, &got, &whole));
    EXPECT_FALSE(VelaFile::LoadHead("claims.txt", buffer, sizeof buffer, &got, &whole));
    // The 203 wanted bytes reach into the missing end of the stream, so the head itself is damaged
    // and got is reset to 0.
    EXPECT_FALSE(VelaFile::LoadHead("cut.txt", buffer, 203, &got, &whole));
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(LoadText("cut.txt"), "<none>");
    // Damage past the head is Load's to find.
    ASSERT_TRUE(VelaFile::LoadHead("cut.txt", buffer, 10, &got, &whole));
    EXPECT_EQ(std::string(buffer, got), std::string(10, 'g'));
    EXPECT_FALSE(whole);
}

TEST_F(VelaFileTest, SeekAndReadStayInsideTheMember) {
    WritePack("data.bin", {{"a", Bytes("AAAA")}, {"b", Bytes("0123456789")}, {"c", Bytes("CCCC")}});
    RegisterGameSlots();
    FileRecord* rec = VelaFile::FileOpen("b", true);
    ASSERT_NE(rec, nullptr);
    // The size is the member's own 10 bytes, not the archive's.
    EXPECT_EQ(VelaFile::FileGetSize(rec), 10u);
    char buf[32] = {};
    EXPECT_EQ(VelaFile::FileRead(rec, 3, buf), 3u);
    EXPECT_EQ(std::string(buf, 3), "012");
    // 3 bytes read plus 2 puts the position at 5.
    EXPECT_TRUE(VelaFile::FileSeek(rec, 2, VelaFile::kSeekCurrent));
    EXPECT_EQ(VelaFile::FileRead(rec, 1, buf), 1u);
    EXPECT_EQ(buf[0], '5');

    EXPECT_TRUE(VelaFile::FileSeek(rec, 0, VelaFile::kSeekEnd));  // exactly the end
    EXPECT_EQ(VelaFile::FileRead(rec, 4, buf), 0u);
    // Seeking past the end, before the start, or 11 back from position 10 is refused.
    EXPECT_FALSE(VelaFile::FileSeek(rec, 1, VelaFile::kSeekEnd));
    EXPECT_FALSE(VelaFile::FileSeek(rec, -1, VelaFile::kSeekStart));
    EXPECT_FALSE(VelaFile::FileSeek(rec, -11, VelaFile::kSeekCurrent));
    // This succeeds only if the position is still 10 after the three refusals.
    EXPECT_TRUE(VelaFile::FileSeek(rec, -10, VelaFile::kSeekCurrent));  // refusals kept the position

    EXPECT_TRUE(VelaFile::FileSeek(rec, -2, VelaFile::kSeekEnd));
    EXPECT_TRUE(VelaFile::FileSeek(rec, 5, 7));               // unknown origin keeps the position
    // At position 8, asking for 32 bytes returns 2; member c is never read.
    EXPECT_EQ(VelaFile::FileRead(rec, sizeof buf, buf), 2u);  // never into the next member
    EXPECT_EQ(std::string(buf, 2), "89");
    VelaFile::FileClose(rec);

    // Null records give 0, false and 0, and closing one does nothing.
    EXPECT_EQ(VelaFile::FileRead(nullptr, 4, buf), 0u);
    EXPECT_FALSE(VelaFile::FileSeek(nullptr, 0, VelaFile::kSeekStart));
    EXPECT_EQ(VelaFile::FileGetSize(nullptr), 0u);
    VelaFile::FileClose(nullptr);
}

TEST_F(VelaFileTest, CloseLeavesTheFileTimesAsTheyWere) {
    const std::string path = dir.Write("data/t.txt", std::string(100, 't'));
    // An access time older than the write time: reading would move it forward (relatime).
    const plat::win::FileTime old = {0xD53E8000u, 0x01C8F7BAu};  // some day in 2008
    // The platform layer is used directly to set and read the times outside VelaFile.
    auto h = plat::win::OpenExistingFile(path.c_str(), plat::win::kGenericRead, plat::win::kFileShareRead);
    ASSERT_NE(h, plat::win::kInvalidFileHandle);
    ASSERT_TRUE(plat::win::SetFileTime(h, nullptr, &old, nullptr));
    plat::win::FileTime before[3];
    // before holds the creation, access and write times once the old access time is in place.
    ASSERT_TRUE(plat::win::GetFileTime(h, &before[0], &before[1], &before[2]));
    plat::win::CloseFile(h);

    RegisterGameSlots();
    FileRecord* rec = VelaFile::FileOpen("T.TXT", true);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(ReadAll(rec).size(), 100u);
    VelaFile::FileClose(rec);

    h = plat::win::OpenExistingFile(path.c_str(), plat::win::kGenericRead, plat::win::kFileShareRead);
    plat::win::FileTime after[3];
    ASSERT_TRUE(plat::win::GetFileTime(h, &after[0], &after[1], &after[2]));
    plat::win::CloseFile(h);
    // After close, the access time is back to the old value and the write time is unchanged.
    EXPECT_EQ(after[1].dwLowDateTime, old.dwLowDateTime);
    EXPECT_EQ(after[1].dwHighDateTime, old.dwHighDateTime);
    EXPECT_EQ(after[2].dwLowDateTime, before[2].dwLowDateTime);
    EXPECT_EQ(after[2].dwHighDateTime, before[2].dwHighDateTime);

    // Times that could not be read at open are not written back: the record's zero times would
    // otherwise stamp the file with the year 1601.
    rec = VelaFile::FileOpen("T.TXT", true);
    ASSERT_NE(rec, nullptr);
    EXPECT_TRUE(rec->timesRead);
    // Marks the times as unread at open and zeroes the saved copies.
    rec->timesRead = false;
    rec->lastAccessTime = rec->lastWriteTime = plat::win::FileTime{0, 0};
    VelaFile::FileClose(rec);
    h = plat::win::OpenExistingFile(path.c_str(), plat::win::kGenericRead, plat::win::kFileShareRead);
    ASSERT_TRUE(plat::win::GetFileTime(h, &after[0], &after[1], &after[2]));
    plat::win::CloseFile(h);
    // Nothing was written back: access and write times still match the earlier values.
    EXPECT_EQ(after[1].dwHighDateTime, old.dwHighDateTime);
    EXPECT_EQ(after[2].dwLowDateTime, before[2].dwLowDateTime);
    EXPECT_EQ(after[2].dwHighDateTime, before[2].dwHighDateTime);
}

TEST_F(VelaFileTest, GetFilePathTellsWhereTheNameWasFound) {
    dir.Write("data2/img/a.png", "a");
    WritePack("data.bin", {{"img/b.png", Bytes("b")}});
    const std::string bare = dir.Write("bare.txt", "bare");
    RegisterGameSlots();
    char path[VelaFile::kMaxPath];
    // A loose hit returns the slot root joined to the name with backslashes.
    ASSERT_TRUE(VelaFile::GetFilePath(path, "img\\a.png"));
    std::string expected = (dir / "data2") + "\\img\\a.png";
    std::replace(expected.begin(), expected.end(), '/', '\\');
    EXPECT_EQ(std::string(path), expected);
    ASSERT_TRUE(VelaFile::GetFilePath(path, "img\\b.png"));
    // An archive member has no path on disk, so the name comes back as given.
    EXPECT_STREQ(path, "img\\b.png");
    // An existing path outside every slot is returned unchanged.
    ASSERT_TRUE(VelaFile::GetFilePath(path, bare.c_str()));
    EXPECT_EQ(std::string(path), bare);
    EXPECT_FALSE(VelaFile::GetFilePath(path, "img\\none.png"));
    // A miss leaves an empty string in the buffer.
    EXPECT_STREQ(path, "");
    char small[8];
    // The full loose path cannot fit in 8 bytes, so the call fails.
    EXPECT_FALSE(VelaFile::GetFilePath(small, "img\\a.png", sizeof small));
}

TEST_F(VelaFileTest, DamagedArchivesAreRefusedWithoutHarm) {
    // Directory claims more entries than the file holds: the slot keeps serving loose files.
    auto bytes = testsupport::BuildPack({{"x", Bytes("x")}});
    // Bytes 4 and 5 belong to the entry count; the refused archive leaves the slot serving loose
    // files only.
    bytes[4] = 0xFF;
    bytes[5] = 0xFF;
    dir.Write("data2.bin", bytes);
    dir.Write("data2/loose.txt", "loose");
    // data.bin: one member points past the end, the other is intact.
    auto bad = testsupport::BuildPack({{"a", Bytes("aaaa")}, {"b", Bytes("bbbb")}});
    const uint32_t keyA = VelaFile::GetPackKey("A");
    // Directory entries are 80 bytes each, starting at offset 8; the key sits at 64, the data
    // offset at 72 and the size at 76.
    for (size_t at = 8; at < 8 + 2 * 80; at += 80) {
        uint32_t key;
        std::memcpy(&key, &bad[at + 64], 4);
        if (key == keyA) bad[at + 76] = 0xF0;  // size 240 runs beyond the file
    }
    dir.Write("data.bin", bad);
    RegisterGameSlots();
    EXPECT_EQ(LoadText("x"), "<none>");
    EXPECT_EQ(LoadText("loose.txt"), "loose");
    // Load and FileOpen both refuse the bad member a, while the intact b in the same archive is
    // still served.
    EXPECT_EQ(LoadText("a"), "<none>");
    EXPECT_EQ(VelaFile::FileOpen("a", true), nullptr);
    EXPECT_EQ(LoadText("b"), "bbbb");

    // A member that the archive no longer holds (file cut after registration): a short read fails.
    uint32_t offsetB = 0;
    const uint32_t keyB = VelaFile::GetPackKey("B");
    for (size_t at = 8; at < 8 + 2 * 80; at += 80) {
        uint32_t key;
        std::memcpy(&key, &bad[at + 64], 4);
        if (key == keyB) std::memcpy(&offsetB, &bad[at + 72], 4);
    }
    ASSERT_NE(offsetB, 0u);
    // Cutting the file two bytes into b's data leaves the registered member short.
    std::filesystem::resize_file(dir / "data.bin", offsetB + 2);
    // A short read fails the whole load instead of returning part of the member.
    EXPECT_EQ(LoadText("b"), "<none>");

    // Foreign and empty archives serve nothing.
    dir.Write("data.bin", "NOTAPACKFILE");
    // Re-registration after each rewrite reads the new contents.
    RegisterGameSlots();
    EXPECT_EQ(LoadText("b"), "<none>");
    // A PACK signature with a zero entry count is readable but holds nothing.
    dir.Write("data.bin", std::vector<uint8_t>{'P', 'A', 'C', 'K', 0, 0, 0, 0});
    RegisterGameSlots();
    EXPECT_EQ(LoadText("b"), "<none>");
}

TEST_F(VelaFileTest, AnArchiveThatCannotBeUsedIsNamedInOneLineOnStandardError) {
    auto cut = testsupport::BuildPack({{"a", Bytes("aaaa")}, {"b", Bytes("bbbb")}});
    // This keeps the 8-byte header, one whole 80-byte entry and 10 bytes of the second.
    cut.resize(8 + 80 + 10);
    auto pastEnd = testsupport::BuildPack({{"a", Bytes("aaaa")}});
    pastEnd[8 + 76] = 0xF0;  // the only member's size runs beyond the file
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;  // empty: no file at all
        const char* reason;          // null: nothing said
    };
    const Case cases[] = {
        {"missing", {}, "missing or unreadable"},
        {"short", Bytes("PAC"), "truncated: shorter than its header"},
        {"foreign", Bytes("NOTAPACKFILE"), "not a PACK archive"},
        {"cut directory", cut, "truncated or damaged directory"},
        {"member past the end", pastEnd, "damaged directory: members point past the end of the file"},
        {"sound", testsupport::BuildPack({{"a", Bytes("aaaa")}}), nullptr},
        {"empty but sound", std::vector<uint8_t>{'P', 'A', 'C', 'K', 0, 0, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        // Removing the file first makes the missing case an absent file.
        std::filesystem::remove(dir / "data.bin");
        if (!c.bytes.empty()) dir.Write("data.bin", c.bytes);
        ::testing::internal::CaptureStderr();
        // The diagnostic is written by registration itself, so only this call is captured.
        VelaFile::SetPackFile(1, (dir / "data").c_str(), (dir / "data.bin").c_str());
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (!c.reason) {
            EXPECT_EQ(said, "") << c.what;
            continue;
        }
        // Exactly one line: the archive path in quotes, the reason, then a newline.
        EXPECT_EQ(said, "data archive \"" + (dir / "data.bin") + "\" cannot be read: " + c.reason + "\n")
            << c.what;
    }
    // A slot without an archive says nothing.
    ::testing::internal::CaptureStderr();
    VelaFile::SetPackFile(2, (dir / "data").c_str(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(VelaFileTest, OverlongNamesAreRefused) {
    dir.Write("data/ok.txt", "ok");
    RegisterGameSlots();
    const std::string longName(400, 'n');
    // A 400-character name is refused by lookup, opening and path building alike.
    EXPECT_EQ(LoadText(longName.c_str()), "<none>");
    EXPECT_EQ(VelaFile::FileOpen(longName.c_str(), true), nullptr);
    char path[VelaFile::kMaxPath];
    EXPECT_FALSE(VelaFile::GetFilePath(path, longName.c_str()));
    // A root that cannot be held leaves its slot serving nothing; the others still work.
    VelaFile::SetPackFile(0, std::string(300, 'r').c_str(), "data2.bin");
    EXPECT_EQ(LoadText("ok.txt"), "ok");
    // Slots beyond the table are ignored.
    VelaFile::SetPackFile(16, (dir / "data").c_str(), "x.bin");
    EXPECT_EQ(LoadText("ok.txt"), "ok");
    // A null name fails even as a bare existence check.
    EXPECT_FALSE(VelaFile::Load(nullptr, nullptr, nullptr));
}

}  // namespace
