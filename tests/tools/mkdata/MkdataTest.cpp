/*
 * Tests the mkdata tool at three levels: its parts, the data set it writes, and the running
 * program. The parts are how a file name is placed (loose file, plain archive member or
 * LZSS-wrapped member), how the data tree refuses names, and how named families are built. The
 * written data set is a data folder, a data.bin archive and an empty data2.bin. The program is
 * checked for its output, its exit codes and how it reads its arguments. Archives are read back
 * through Members, which opens a pack with PackReader and unwraps LZSS members, so tests compare
 * original bytes. Tests write into temporary folders, so each run starts from an empty directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/VelaLzss.h"
#include "tests/support/PackFixture.h"
#include "tests/support/RunProgram.h"
#include "tools/mkdata/DataSet.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Placement.h"
#include "tools/pack/PackReader.h"
#include "tools/pack/PackWriter.h"

namespace {

namespace fs = std::filesystem;
using mkdata::Placement;
using testsupport::Bytes;

// A file that cannot be opened gives an empty vector, because the stream then yields no
// characters.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The members of an archive, LZSS-wrapped ones unwrapped, with whether they were wrapped.
struct Member {
    std::vector<uint8_t> data;
    bool wrapped;
};
// Keyed by member name, so a name repeated in the archive keeps only its last entry. Failures are
// EXPECTs because gtest's ASSERT can only return from a void function. A bad archive still returns
// what was read, and the caller's own checks report the rest.
std::map<std::string, Member> Members(const fs::path& archive) {
    pack::PackReader reader;
    std::string error;
    EXPECT_TRUE(reader.Open(archive.string(), &error)) << error;
    std::map<std::string, Member> members;
    for (const auto& e : reader.Entries()) {
        std::vector<uint8_t> raw;
        EXPECT_TRUE(reader.ReadMember(e, &raw, &error)) << error;
        const uint32_t n = static_cast<uint32_t>(raw.size());
        // The member starts as the raw bytes. Only when VelaLzss recognises its wrapping is data
        // replaced by the decoded output.
        Member m{raw, VelaLzss::IsWrapped(raw.data(), n)};
        if (m.wrapped) {
            // Decode writes into a buffer the caller provides, so data is first zero-filled to the
            // decoded size the wrapping records.
            m.data.assign(VelaLzss::GetDecodedSize(raw.data(), n), 0);
            EXPECT_TRUE(VelaLzss::Decode(raw.data(), n, m.data.data())) << e.name;
        }
        members[e.name] = m;
    }
    return members;
}

TEST(MkdataPlacement, EachFileGoesWhereTheGameLooksForIt) {
    // The cases cover case and depth. An upper-case folder and extension still count as loose,
    // while a map in a subfolder of stage goes into the archive.
    const std::pair<const char*, Placement> cases[] = {
        {"stage/1_1_1Enemy.dat", Placement::kLoose},
        {"stage/12_3_10Map.dat", Placement::kLoose},
        {"STAGE/1_2_1map.DAT", Placement::kLoose},
        {"stage/sub/1_1_1Map.dat", Placement::kArchive},  // not in the folder the loader reads
        {"stage/stagelist.bin", Placement::kArchiveLzss},
        {"stage/1_1Root.bml", Placement::kArchiveLzss},
        {"BGM/w1.ogg", Placement::kArchive},
        {"SE/jump.wav", Placement::kArchive},
        {"img/nuriha.png", Placement::kArchive},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(mkdata::PlacementOf(name), expected) << name;
}

TEST(MkdataTree, RefusesBadAndRepeatedNames) {
    mkdata::DataTree tree;
    std::string error;
    ASSERT_TRUE(tree.Add("img/a.png", Bytes("a"), &error)) << error;
    // Each of these is refused: empty, absolute, a backslash, a parent step, an empty segment, a
    // dot step, a trailing slash, an exact repeat, and a repeat differing only in letter case. So
    // the tree compares names regardless of case.
    for (const char* bad : {"", "/abs.png", "img\\b.png", "img/../b.png", "img//b.png", "./b.png", "img/",
                            "img/a.png", "IMG/A.PNG"}) {
        EXPECT_FALSE(tree.Add(bad, Bytes("x"), &error)) << bad;
    }
    // After all the refusals the first file is still the only one and its bytes are unchanged, so
    // a failed Add leaves the tree as it was.
    ASSERT_NE(tree.Find("img/a.png"), nullptr);
    EXPECT_EQ(*tree.Find("img/a.png"), Bytes("a"));
    EXPECT_EQ(tree.Files().size(), 1u);
}

TEST(MkdataDataSet, WritesLooseFilesAndBothArchives) {
    testsupport::TempFolder dir;
    mkdata::DataTree tree;
    std::string error;
    // 5000 equal bytes would shrink under LZSS, so the check that music is not wrapped would catch
    // any wrapping.
    const std::vector<uint8_t> music(5000, 0x41);  // compresses well: wrapping would show
    ASSERT_TRUE(tree.Add("stage/1_1_1Map.dat", Bytes("1 2 3"), &error));
    ASSERT_TRUE(tree.Add("stage/1_1Root.bml", Bytes("BML root"), &error));
    ASSERT_TRUE(tree.Add("BGM/w1.ogg", music, &error));
    ASSERT_TRUE(tree.Add("img/ねこ.png", Bytes("png"), &error));
    // This file is in data2 before writing, and the test checks that WriteDataSet leaves it
    // intact.
    dir.Write("data2/img/override.png", "a person's own file");
    ASSERT_TRUE(mkdata::WriteDataSet(tree, dir.Path().string(), &error)) << error;

    // The stage map is written only as a loose file under data/ and is absent from data.bin. The
    // root .bml goes only into the archive, wrapped.
    EXPECT_EQ(ReadFile(dir / "data/stage/1_1_1Map.dat"), Bytes("1 2 3"));
    auto members = Members(dir / "data.bin");
    EXPECT_EQ(members.size(), 3u);
    EXPECT_EQ(members.count("stage/1_1_1Map.dat"), 0u);
    EXPECT_TRUE(members["stage/1_1Root.bml"].wrapped);
    EXPECT_EQ(members["stage/1_1Root.bml"].data, Bytes("BML root"));
    EXPECT_FALSE(members["BGM/w1.ogg"].wrapped);
    EXPECT_EQ(members["BGM/w1.ogg"].data, music);
    EXPECT_EQ(members["img/\x82\xcb\x82\xb1.png"].data, Bytes("png"));  // stored in Shift-JIS

    // The override slot: an archive without members, and the folder left as it was.
    EXPECT_TRUE(Members(dir / "data2.bin").empty());
    EXPECT_EQ(ReadFile(dir / "data2/img/override.png"), Bytes("a person's own file"));
    EXPECT_FALSE(fs::exists(dir / "data/stage/1_1Root.bml"));
}

TEST(MkdataFamilies, StageFamilyIsRegisteredAndUnknownNamesFail) {
    bool stage = false;
    // The registry is scanned by name rather than by position, so the families may come in any
    // order.
    for (const auto& f : mkdata::Families()) stage = stage || f.name == "stage";
    EXPECT_TRUE(stage);
    mkdata::DataTree tree;
    std::string error;
    // One unknown name fails the whole call even though "stage" is listed first, and the tree
    // stays empty, so a failing call leaves no partial output.
    EXPECT_FALSE(mkdata::BuildFamilies(tree, {"stage", "nonesuch"}, &error));
    EXPECT_NE(error.find("nonesuch"), std::string::npos);
    EXPECT_TRUE(tree.Files().empty());
    ASSERT_TRUE(mkdata::BuildFamilies(tree, {"stage"}, &error)) << error;
    EXPECT_NE(tree.Find("stage/stagelist.bin"), nullptr);
    EXPECT_NE(tree.Find("stage/1_1Root.bml"), nullptr);
}

TEST(MkdataProgram, WritesTheFoldersAndArchivesIntoTheFolderGiven) {
    testsupport::TempDir dir;
    const std::string out = dir / "bin";
    // Two quick families stand for all: what is checked here is the program, not the data.
    auto r = testsupport::RunProgram("mkdata", {out, "stage", "sounds"}, {});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* folder : {"data", "data2"})
        EXPECT_TRUE(fs::is_directory(fs::path(out) / folder)) << folder;
    auto members = Members(fs::path(out) / "data.bin");
    EXPECT_TRUE(members.count("stage/stagelist.bin"));
    EXPECT_TRUE(Members(fs::path(out) / "data2.bin").empty());

    // Running again over its own output succeeds and changes nothing.
    const auto before = ReadFile(fs::path(out) / "data.bin");
    r = testsupport::RunProgram("mkdata", {out, "stage", "sounds"}, {});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(ReadFile(fs::path(out) / "data.bin"), before);

    // Exit code 1 means an unknown family; exit code 2 means the folder argument is missing.
    EXPECT_EQ(testsupport::RunProgram("mkdata", {out, "nonesuch"}, {}).exitCode, 1);
    EXPECT_EQ(testsupport::RunProgram("mkdata", {}, {}).exitCode, 2);
}

TEST(MkdataProgram, AnOptionIsNeverTakenForTheFolder) {
    testsupport::TempDir dir;
    // The program runs inside an empty temporary directory, so any folder wrongly made from an
    // option shows up in the final emptiness check.
    auto r = testsupport::RunProgram("mkdata", {"--help"}, {}, dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("usage: mkdata FOLDER"), std::string::npos) << r.output;
    // "-o" is not an option the program accepts, so it exits with 2, and neither "-o" nor "stage"
    // may be taken as the output folder.
    EXPECT_EQ(testsupport::RunProgram("mkdata", {"-o", "stage"}, {}, dir.path()).exitCode, 2);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
