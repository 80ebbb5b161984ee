/*
 * Drives packtool in-process through pack::RunPackTool and checks its create, list and extract
 * commands against files written into a per-test temporary folder. Listings are parsed as
 * tab-separated rows of name, hex key, offset, size and kind. Extracted folders are compared file
 * by file with their sources. Other tests check that the engine's VelaFile loads what the tool
 * writes, and that bad names, damaged archives and bad command lines end with status 1 or 2 and a
 * specific message. The last test checks that the built program prints the same listing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

#include "engine/core/Vela.h"
#include "engine/core/VelaChar.h"
#include "engine/core/VelaFile.h"
#include "tests/support/PackFixture.h"
#include "tools/pack/PackTool.h"
#include "tools/pack/PackWriter.h"

namespace fs = std::filesystem;

namespace {

using testsupport::Bytes;

// Outcome of one tool run: the status plus everything written to the output and error streams.
struct ToolRun {
    int rc;
    std::string out;
    std::string err;
};

// Captures both streams in memory, so a test can search the messages without starting a process.
ToolRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int rc = pack::RunPackTool(args, out, err);
    return {rc, out.str(), err.str()};
}

// Maps each regular file under root to its bytes, keyed by its relative path with forward slashes.
// Two trees compare equal with == only when they hold the same paths with the same contents.
// Directories themselves, even empty ones, are not compared.
std::map<std::string, std::vector<uint8_t>> Tree(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().lexically_relative(root).generic_string()] =
            std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

struct Listed {
    uint32_t key;
    uint32_t offset;
    uint32_t size;
    std::string kind;
};

// Splits each line at tabs in the order name, key, offset and size, then kind. The key is read as
// hex and offset and size as decimal. std::stoul throws on an empty or non-numeric field, so this
// suits only well-formed listings.
std::vector<std::pair<std::string, Listed>> ParseList(const std::string& text) {
    std::vector<std::pair<std::string, Listed>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, key, offset, size, kind;
        std::getline(fields, name, '\t');
        std::getline(fields, key, '\t');
        std::getline(fields, offset, '\t');
        std::getline(fields, size, '\t');
        std::getline(fields, kind, '\t');
        rows.push_back({name, Listed{static_cast<uint32_t>(std::stoul(key, nullptr, 16)),
                                     static_cast<uint32_t>(std::stoul(offset)),
                                     static_cast<uint32_t>(std::stoul(size)), kind}});
    }
    return rows;
}

class PackToolTest : public ::testing::Test {
  protected:
    // A fresh folder for each test. Paths are joined onto it with /.
    testsupport::TempFolder dir;
};

TEST_F(PackToolTest, CreateListExtractRoundTrip) {
    // A fixed seed keeps the 6000 noise bytes the same on every run.
    std::mt19937 rng(3);
    std::vector<uint8_t> noise(6000);
    for (auto& b : noise) b = static_cast<uint8_t>(rng());
    std::string text;
    // 300 lines built from only 9 distinct names, repetitive enough that the compressed size
    // checked below is smaller than the text.
    for (int i = 0; i < 300; ++i) text += "1_" + std::to_string(i % 9) + "Root.bml\n";
    dir.Write("src/img/bg/1_1_b.png", noise);
    dir.Write("src/stage/stagelist.txt", text);
    dir.Write("src/stage/Empty.txt", "");
    dir.Write("src/BGM/w1.ogg", "OggS music");
    dir.Write("src/se/hit.wav", "RIFF sound");
    dir.Write("src/\xE8\xA1\xA8.txt", "sjis name");  // stored as 0x95 0x5C
    const std::string archive = dir / "data.bin";

    // Three patterns are asked for, yet only the .txt members come out as lzss below; the .ogg and
    // .wav members stay plain, and the error stream names the music file.
    const ToolRun made =
        Tool({"create", archive, dir / "src", "--lzss", "*.txt", "--lzss", "*.OGG", "--lzss", "*.wav"});
    ASSERT_EQ(made.rc, 0) << made.err;
    EXPECT_NE(made.err.find("BGM/w1.ogg"), std::string::npos);  // told why music stays plain

    const ToolRun listed = Tool({"list", archive});
    ASSERT_EQ(listed.rc, 0) << listed.err;
    const auto rows = ParseList(listed.out);
    // One row per source file, the empty file included.
    ASSERT_EQ(rows.size(), 6u);
    std::map<std::string, Listed> byName;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            // Strictly increasing, so no two members share a key.
            EXPECT_LT(rows[i - 1].second.key, rows[i].second.key);  // sorted by key
        }
        byName[rows[i].first] = rows[i].second;
    }
    EXPECT_EQ(byName.at("stage/stagelist.txt").kind, "lzss");
    // An empty file still gets the lzss kind.
    EXPECT_EQ(byName.at("stage/Empty.txt").kind, "lzss");
    EXPECT_EQ(byName.at("\xE8\xA1\xA8.txt").kind, "lzss");
    EXPECT_EQ(byName.at("BGM/w1.ogg").kind, "plain");
    EXPECT_EQ(byName.at("se/hit.wav").kind, "plain");
    EXPECT_EQ(byName.at("img/bg/1_1_b.png").kind, "plain");
    // For a plain member the listed size is the file's own size; for the stagelist it is the
    // stored size, which must be below the text's length.
    EXPECT_EQ(byName.at("img/bg/1_1_b.png").size, noise.size());
    EXPECT_LT(byName.at("stage/stagelist.txt").size, text.size());
    char normalized[64];
    // The engine derives a key from an upper-case, backslash path. It must equal the tool's key
    // for the lower-case, slash name, or engine lookups would miss the member.
    ASSERT_TRUE(VelaChar::NormalizePackPath(normalized, sizeof normalized, "IMG\\BG\\1_1_B.PNG"));
    EXPECT_EQ(byName.at("img/bg/1_1_b.png").key, VelaFile::GetPackKey(normalized));
    // The UTF-8 name on disk is keyed as its Shift-JIS bytes.
    EXPECT_EQ(byName.at("\xE8\xA1\xA8.txt").key, pack::PackWriter::KeyOf("\x95\x5C.txt"));

    const ToolRun extracted = Tool({"extract", archive, dir / "out"});
    ASSERT_EQ(extracted.rc, 0) << extracted.err;
    // Unwrapped extraction reproduces the source exactly, including the empty file and the
    // non-ASCII name.
    EXPECT_EQ(Tree(dir.Path() / "out"), Tree(dir.Path() / "src"));

    // With --raw the stored bytes are written: the wrapped member starts with the LZSS tag and the
    // plain one is unchanged.
    ASSERT_EQ(Tool({"extract", archive, dir / "raw", "--raw"}).rc, 0);
    const auto raw = Tree(dir.Path() / "raw");
    EXPECT_EQ(std::string(raw.at("stage/stagelist.txt").begin(), raw.at("stage/stagelist.txt").begin() + 4),
              "LZSS");
    EXPECT_EQ(raw.at("BGM/w1.ogg"), Bytes("OggS music"));
}

TEST_F(PackToolTest, TheEngineReadsWhatTheToolWrites) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\n";
    dir.Write("src/a/Text.txt", text);
    dir.Write("src/b.bin", std::string("\0\1\2\3", 4));
    dir.Write("src/\xE8\xA1\xA8.txt", "hyou");
    // "*" wraps every member.
    ASSERT_EQ(Tool({"create", dir / "p.bin", dir / "src", "--lzss", "*"}).rc, 0);

    ASSERT_TRUE(VelaFile::Initialize());
    // The archive is registered in slot 0 of the engine's pack table, so the loads below can find
    // its members.
    VelaFile::SetPackFile(0, (dir / "none").c_str(), (dir / "p.bin").c_str());
    // The names are given upper-case, with a backslash, or as Shift-JIS bytes, and each must reach
    // the member the tool stored under its lower-case, slash, UTF-8 name.
    const std::pair<const char*, std::string> cases[] = {
        {"A\\TEXT.TXT", text}, {"b.bin", std::string("\0\1\2\3", 4)}, {"\x95\x5C.TXT", "hyou"}};
    for (const auto& [name, expected] : cases) {
        void* buffer = nullptr;
        uint32_t size = 0;
        ASSERT_TRUE(VelaFile::Load(name, &buffer, &size)) << name;
        EXPECT_EQ(std::string(static_cast<char*>(buffer), size), expected) << name;
        // Load hands back an engine allocation, released with the engine's own free.
        Vela::MemoryFree(buffer);
    }
    VelaFile::Uninitialize();
}

TEST_F(PackToolTest, CreateRefusesNamesThatCannotBeStored) {
    // "sub/" plus 59 bytes is 63, the longest accepted; one byte more is refused.
    dir.Write("ok/sub/" + std::string(59, 'n'), "x");  // member "sub/nnn...": 63 bytes
    EXPECT_EQ(Tool({"create", dir / "ok.bin", dir / "ok"}).rc, 0);

    dir.Write("long/sub/" + std::string(60, 'n'), "x");  // 64 bytes
    const ToolRun tooLong = Tool({"create", dir / "long.bin", dir / "long"});
    EXPECT_EQ(tooLong.rc, 1);
    EXPECT_NE(tooLong.err.find("too long"), std::string::npos) << tooLong.err;
    // A refused create leaves no partial archive behind.
    EXPECT_FALSE(fs::exists(dir / "long.bin"));

    // These names differ only in case, so they get one key.
    dir.Write("twin/Readme.txt", "1");
    dir.Write("twin/README.TXT", "2");
    const ToolRun twin = Tool({"create", dir / "twin.bin", dir / "twin"});
    EXPECT_EQ(twin.rc, 1);
    EXPECT_NE(twin.err.find("key collision"), std::string::npos) << twin.err;
    EXPECT_FALSE(fs::exists(dir / "twin.bin"));
}

TEST_F(PackToolTest, CreateLeavesItsOwnArchiveOut) {
    dir.Write("src/a.txt", "a");
    // The archive sits inside the folder it packs. The second run must skip the first run's
    // self.bin, which is why the listing shows one member.
    ASSERT_EQ(Tool({"create", dir / "src/self.bin", dir / "src"}).rc, 0);
    ASSERT_EQ(Tool({"create", dir / "src/self.bin", dir / "src"}).rc, 0);
    EXPECT_EQ(ParseList(Tool({"list", dir / "src/self.bin"}).out).size(), 1u);
}

TEST_F(PackToolTest, ExtractRefusesNamesThatLeaveTheFolder) {
    // Covered: a parent step, an absolute path, an empty segment, a dot segment and backslash
    // parent steps. The target is out/inner, so an escape by one or two levels would land where
    // the checks below look.
    for (const std::string name :
         {"../evil.txt", "/abs.txt", "a//b.txt", "a/./b.txt", "a\\..\\..\\evil.txt"}) {
        // BuildPack stores the names verbatim, past create's own checks.
        dir.Write("bad.bin", testsupport::BuildPack({{name, Bytes("evil")}}));
        const ToolRun r = Tool({"extract", dir / "bad.bin", dir / "out/inner"});
        EXPECT_EQ(r.rc, 1) << name;
        EXPECT_NE(r.err.find("refusing"), std::string::npos) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "out/evil.txt"));
    EXPECT_FALSE(fs::exists(dir / "evil.txt"));
    EXPECT_FALSE(fs::exists("/abs.txt"));

    auto bytes = testsupport::BuildPack({{"x", Bytes("x")}});
    // Fills the first entry's 64-byte name field, which follows the 8-byte header.
    std::fill(bytes.begin() + 8, bytes.begin() + 8 + 64, 'n');  // no NUL in the name field
    dir.Write("unterminated.bin", bytes);
    EXPECT_EQ(Tool({"extract", dir / "unterminated.bin", dir / "out"}).rc, 1);
    const ToolRun listed = Tool({"list", dir / "unterminated.bin"});
    EXPECT_EQ(listed.rc, 1);
    // The listing still prints all 64 bytes followed by a tab, yet it ends with status 1.
    EXPECT_NE(listed.out.find(std::string(64, 'n') + "\t"), std::string::npos);

    // Control characters in a name cannot break the listing's lines or fields.
    bytes = testsupport::BuildPack({{"abcdef", Bytes("x")}});
    // Replaces 'b' and 'd'. The listing escapes them as \x09 and \x0A, so the 13-character prefix
    // is a, \x09, c, \x0A, ef and a tab.
    bytes[8 + 1] = '\t';
    bytes[8 + 3] = '\n';
    dir.Write("control.bin", bytes);
    const ToolRun control = Tool({"list", dir / "control.bin"});
    EXPECT_EQ(std::count(control.out.begin(), control.out.end(), '\n'), 1) << control.out;
    EXPECT_EQ(control.out.substr(0, 13), "a\\x09c\\x0Aef\t") << control.out;
}

TEST_F(PackToolTest, DamagedArchivesGiveClearErrors) {
    auto bytes = testsupport::BuildPack(
        {{"a", Bytes("aaaa")}, {"w", testsupport::LzssWrap(Bytes(std::string(100, 'w')))}});
    auto huge = bytes;
    huge[7] = 0x10;  // count far beyond the file
    dir.Write("huge.bin", huge);
    const ToolRun r = Tool({"list", dir / "huge.bin"});
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.err.find("does not fit"), std::string::npos) << r.err;

    auto beyond = bytes;
    // The first entry's offset begins 72 bytes into it; this sets the offset's top byte.
    beyond[8 + 72 + 3] = 0x7F;  // first entry's offset far past the end
    dir.Write("beyond.bin", beyond);
    const ToolRun l = Tool({"list", dir / "beyond.bin"});
    EXPECT_EQ(l.rc, 1);
    // list reports the damage in its output, while extract reports it on the error stream.
    EXPECT_NE(l.out.find("damaged"), std::string::npos);
    const ToolRun x = Tool({"extract", dir / "beyond.bin", dir / "x"});
    EXPECT_EQ(x.rc, 1);
    EXPECT_NE(x.err.find("beyond the end"), std::string::npos) << x.err;

    // A wrapped member cut short: extraction fails unless the stored bytes are asked for.
    auto cut = testsupport::BuildPack({{"w", testsupport::LzssWrap(Bytes(std::string(100, 'w')))}});
    // Drops the archive's last byte and lowers the low byte of the member's size field (76 bytes
    // into the entry) by one. The entry still fits the file, but its LZSS data is cut short.
    cut.pop_back();
    cut[8 + 76] = static_cast<uint8_t>(cut[8 + 76] - 1);
    dir.Write("cut.bin", cut);
    const ToolRun c = Tool({"extract", dir / "cut.bin", dir / "c"});
    EXPECT_EQ(c.rc, 1);
    EXPECT_NE(c.err.find("damaged LZSS"), std::string::npos) << c.err;
    // Raw extraction does not decode, so the short member is written as stored.
    EXPECT_EQ(Tool({"extract", dir / "cut.bin", dir / "c", "--raw"}).rc, 0);

    dir.Write("foreign.bin", "NOTPACK!");
    EXPECT_EQ(Tool({"list", dir / "foreign.bin"}).rc, 1);
    EXPECT_EQ(Tool({"list", dir / "missing.bin"}).rc, 1);
}

TEST_F(PackToolTest, CommandLineForms) {
    dir.Write("src/a.txt", "a");
    // No command, too few arguments, an option that belongs to another command, an unknown option
    // and an unknown command: each ends with status 2 and the usage text.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"create", dir / "x.bin"},
        {"create", dir / "x.bin", dir / "src", "--raw"},
        {"list"},
        {"list", dir / "x.bin", "--lzss", "*"},
        {"extract", dir / "x.bin"},
        {"extract", dir / "x.bin", dir / "o", "--bogus"},
        {"pack", dir / "x.bin", dir / "src"},
    };
    for (const auto& args : bad) {
        const ToolRun r = Tool(args);
        EXPECT_EQ(r.rc, 2);
        EXPECT_NE(r.err.find("usage: packtool"), std::string::npos);
    }
    // A well-formed command that fails at work gives 1, not 2.
    EXPECT_EQ(Tool({"create", dir / "x.bin", dir / "missing"}).rc, 1);
}

TEST_F(PackToolTest, TheProgramRunsTheSameCommands) {
    dir.Write("src/a.txt", "a");
    ASSERT_EQ(Tool({"create", dir / "x.bin", dir / "src"}).rc, 0);
    // The path is wrapped in single quotes for the shell.
    const std::string command = std::string(NURIHA_BIN_DIR) + "/packtool list '" + (dir / "x.bin") + "'";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // pclose returns the program's wait status, 0 only for a normal exit with status 0.
    EXPECT_EQ(pclose(p), 0);
    EXPECT_EQ(out, Tool({"list", dir / "x.bin"}).out);
}

}  // namespace
