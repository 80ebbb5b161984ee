// Where the music library finds a name: archives before folders, the lower slot first, names and
// files matched without regard to case, damaged archive directories refused entry by entry.
#include <gtest/gtest.h>

#include <cstring>

#include "kantrel/FileLookup.h"
#include "tests/kantrel/MusicFixtures.h"

using musictest::MakePack;
using testsupport::TempFolder;
using musictest::WriteFile;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// data2 (slot 0) and data (slot 1), each with a folder and an archive.
class LookupTree : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(dir / "data2.bin",
                  MakePack({{"bgm/both.ogg", Bytes("both-data2")}, {"bgm/arch2.ogg", Bytes("arch2")}}));
        WriteFile(dir / "data.bin", MakePack({{"bgm/both.ogg", Bytes("both-data")},
                                              {"bgm/archonly.ogg", Bytes("archonly")},
                                              {"bgm/shadow.ogg", Bytes("shadow-in-data-bin")}}));
        WriteFile(dir / "data2/bgm/shadow.ogg", Bytes("loose-data2"));
        WriteFile(dir / "data2/bgm/loose.ogg", Bytes("loose-data2"));
        WriteFile(dir / "data/bgm/loose.ogg", Bytes("loose-data"));
        WriteFile(dir / "data/BGM/Upper.OGG", Bytes("upper-on-disk"));
    }
    void Register(FileLookup& f, bool data2First) {
        if (data2First) {
            EXPECT_TRUE(f.RegisterRootPath(0, (dir / "data2").c_str(), (dir / "data2.bin").c_str()));
            EXPECT_TRUE(f.RegisterRootPath(1, (dir / "data").c_str(), (dir / "data.bin").c_str()));
        } else {
            EXPECT_TRUE(f.RegisterRootPath(1, (dir / "data").c_str(), (dir / "data.bin").c_str()));
            EXPECT_TRUE(f.RegisterRootPath(0, (dir / "data2").c_str(), (dir / "data2.bin").c_str()));
        }
    }
    TempFolder dir;
};

TEST_F(LookupTree, ArchivesFirstLowerSlotWinsThenFolders) {
    struct Case {
        const char* name;
        const char* where;  // file the entry points into, relative to the scratch folder
        bool member;
    };
    const Case cases[] = {
        {"BGM/both.ogg", "data2.bin", true},     // in both archives: slot 0
        {"bgm/archonly.ogg", "data.bin", true},  // only in slot 1's archive
        {"bgm/shadow.ogg", "data.bin", true},    // slot 1's archive beats slot 0's folder
        {"bgm/loose.ogg", "data2/bgm/loose.ogg", false},
        {"BGM\\BOTH.OGG", "data2.bin", true},            // upper case and backslashes
        {"bgm/upper.ogg", "data/BGM/Upper.OGG", false},  // found whatever its case on disk
    };
    for (bool data2First : {true, false}) {
        FileLookup f;
        Register(f, data2First);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (data2First ? " data2 first" : " data first"));
            PackIndexEntry e;
            ASSERT_TRUE(f.LocateFile(c.name, &e));
            EXPECT_EQ(std::filesystem::path(e.path), dir.Path() / c.where);
            if (c.member) {
                EXPECT_GT(e.offset, 0u);
                EXPECT_GT(e.size, 0u);
            } else {
                EXPECT_EQ(e.offset, 0u);
                EXPECT_EQ(e.size, 0u);
            }
        }
        PackIndexEntry e;
        EXPECT_FALSE(f.LocateFile("bgm/missing.ogg", &e));
        EXPECT_FALSE(f.LocateFile("", &e));
    }
}

TEST_F(LookupTree, MemberOffsetAndSizeNameTheStoredBytes) {
    FileLookup f;
    Register(f, true);
    PackIndexEntry e;
    ASSERT_TRUE(f.LocateFile("bgm/arch2.ogg", &e));
    FILE* file = std::fopen(e.path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string got(e.size, '\0');
    std::fseek(file, static_cast<long>(e.offset), SEEK_SET);
    ASSERT_EQ(std::fread(got.data(), 1, got.size(), file), got.size());
    std::fclose(file);
    EXPECT_EQ(got, "arch2");
}

TEST(FileLookupRegister, ResultsForMissingFolderOrArchive) {
    TempFolder dir;
    WriteFile(dir / "only.bin", MakePack({{"a.ogg", Bytes("a")}}));
    std::filesystem::create_directories(dir.Path() / "folder");
    FileLookup f;
    // No folder, an archive: indexed, true.
    EXPECT_TRUE(f.RegisterRootPath(0, (dir / "nofolder").c_str(), (dir / "only.bin").c_str()));
    PackIndexEntry e;
    EXPECT_TRUE(f.LocateFile("A.OGG", &e));
    // A folder, no archive: true (the folder); neither: false.
    EXPECT_TRUE(f.RegisterRootPath(1, (dir / "folder").c_str(), (dir / "none.bin").c_str()));
    EXPECT_FALSE(f.RegisterRootPath(2, (dir / "nofolder").c_str(), (dir / "none.bin").c_str()));
    EXPECT_FALSE(f.RegisterRootPath(3, nullptr, nullptr));
}

TEST(FileLookupRegister, EqualPriorityLaterRegistrationWins) {
    TempFolder dir;
    WriteFile(dir / "one.bin", MakePack({{"x.ogg", Bytes("one")}}));
    WriteFile(dir / "two.bin", MakePack({{"x.ogg", Bytes("two!")}}));
    FileLookup f;
    f.RegisterRootPath(4, "", (dir / "one.bin").c_str());
    f.RegisterRootPath(4, "", (dir / "two.bin").c_str());
    PackIndexEntry e;
    ASSERT_TRUE(f.LocateFile("x.ogg", &e));
    EXPECT_EQ(std::filesystem::path(e.path), dir.Path() / "two.bin");
    EXPECT_EQ(e.size, 4u);
}

TEST(FileLookupRegister, DamagedDirectoryEntriesAreRefusedOneByOne) {
    TempFolder dir;
    std::vector<uint8_t> pack = MakePack({{"good.ogg", Bytes("good")},
                                          {"past-end.ogg", Bytes("xx")},
                                          {"empty.ogg", Bytes("e")},
                                          {std::string(64, 'n'), Bytes("long")}});
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) pack[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    put(8 + 80 * 1 + 76, 1000);  // past-end.ogg: size beyond the archive
    put(8 + 80 * 2 + 76, 0);     // empty.ogg: size 0 would mean "the rest of the archive"
    // The 64-byte name has no NUL; its field runs straight into the key.
    put(8 + 80 * 3 + 64, 0x41414141);
    put(4, 9);  // more entries claimed than the directory holds
    WriteFile(dir / "bad.bin", pack);

    FileLookup f;
    EXPECT_TRUE(f.RegisterRootPath(0, "", (dir / "bad.bin").c_str()));
    PackIndexEntry e;
    EXPECT_TRUE(f.LocateFile("good.ogg", &e));
    EXPECT_FALSE(f.LocateFile("past-end.ogg", &e));
    EXPECT_FALSE(f.LocateFile("empty.ogg", &e));
    EXPECT_TRUE(f.LocateFile(std::string(64, 'N').c_str(), &e));
    EXPECT_FALSE(f.LocateFile((std::string(64, 'n') + "aaaa").c_str(), &e));
}

TEST(NormalizePath, LowersAndTurnsBackslashes) {
    EXPECT_EQ(NormalizePath("BGM\\W1.OGG"), "bgm/w1.ogg");
    EXPECT_EQ(NormalizePath("Data2\\Sub/\x83\x5C.ogg"), "data2/sub/\x83/.ogg");
    EXPECT_EQ(NormalizePath(nullptr), "");
}

}  // namespace
