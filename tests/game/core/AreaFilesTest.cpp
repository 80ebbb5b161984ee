// The per-area object and map files: names, whole-file reading, and the two readers over tables of
// lines and values, including what damaged files hold.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "game/core/AreaFiles.h"
#include "tests/support/PackFixture.h"

namespace {

using AreaFiles::ObjectLine;

// Collects, in order, every line that ReadObjectLines accepts, so a test can check both how many
// lines made objects and what each one holds.
std::vector<ObjectLine> Objects(const std::string& text) {
    std::vector<ObjectLine> out;
    AreaFiles::ReadObjectLines(text, [&](const ObjectLine& o) { out.push_back(o); });
    return out;
}

// One value the map reader reports, with its column and row; the defaulted equality lets whole
// vectors of them be compared at once.
struct Chip {
    int32_t value, column, row;
    bool operator==(const Chip&) const = default;
};
// Passes the width w and height h to ReadMapValues and gathers each (value, column, row) that its
// callback receives.
std::vector<Chip> Chips(std::string_view text, int32_t w, int32_t h) {
    std::vector<Chip> out;
    AreaFiles::ReadMapValues(text, w, h, [&](int32_t v, int32_t c, int32_t r) { out.push_back({v, c, r}); });
    return out;
}

// World, stage and area are written in plain decimal with no padding, so 10, 12, 100 gives
// "10_12_100".
TEST(AreaFileNames, WorldStageAndAreaInDecimal) {
    EXPECT_EQ(AreaFiles::ObjectFileName(2, 3, 1), "./data/stage/2_3_1Enemy.dat");
    EXPECT_EQ(AreaFiles::MapFileName(2, 3, 1), "./data/stage/2_3_1Map.dat");
    EXPECT_EQ(AreaFiles::MapFileName(10, 12, 100), "./data/stage/10_12_100Map.dat");
}

// The buffer starts with one 'x', so a failing read has to empty it rather than leave old bytes
// behind.
TEST(AreaFileBuffer, HoldsTheFileAndANulOrNothing) {
    testsupport::TempFolder dir;
    std::vector<char> buf{'x'};
    ASSERT_TRUE(AreaFiles::ReadFileToBuffer(dir.Write("a.dat", std::string("1 2\0 3", 6)), &buf));
    // An embedded NUL is kept as data, and one NUL is added at the end: 6 bytes in, 7 out.
    EXPECT_EQ(std::string(buf.data(), buf.size()), std::string("1 2\0 3\0", 7));
    EXPECT_FALSE(AreaFiles::ReadFileToBuffer(dir / "missing.dat", &buf));
    EXPECT_TRUE(buf.empty());
    ASSERT_TRUE(AreaFiles::ReadFileToBuffer(dir.Write("empty.dat", ""), &buf));
    // An empty file still succeeds, holding only the added NUL.
    EXPECT_EQ(buf.size(), 1u);
    // A folder where the file should be opens but cannot be read.
    std::filesystem::create_directories(dir / "folder.dat");
    EXPECT_FALSE(AreaFiles::ReadFileToBuffer(dir / "folder.dat", &buf));
    EXPECT_TRUE(buf.empty());
    // More than one read's worth.
    const std::string big(200000, '7');
    ASSERT_TRUE(AreaFiles::ReadFileToBuffer(dir.Write("big.dat", big), &buf));
    // std::string(buf.data()) stops at the first NUL, so this passes only when all 200000 bytes
    // arrived and the NUL comes right after them.
    EXPECT_EQ(std::string(buf.data()), big);
}

TEST(AreaObjectFile, SevenFieldsMakeAnObjectAndEverythingElseNothing) {
    const std::string text =
        "# comment 1 1 100 0 0 0 0\n"
        "\n"
        "\r\n"
        "1 1 100 2 1.5 3 4\n"
        "2.5\t3   101 -7 -0.25 0 9 trailing words\r\n"
        "3 3 0 0 0 0 0\n"       // kind 0
        "3 3 -4 0 0 0 0\n"      // negative kind
        "4 4 102 1 0\n"         // five fields
        "4 4 102 1 0 0\n"       // six fields
        " # 5 5 103 0 0 0 0\n"  // not a comment: the blank comes first, and it does not parse
        "5 5 1.9 0 0 0 0\n"     // kind read as 1, then ".9" is not an integer
        "abc\n"
        "6 6 103 99999999999 0 -99999999999 0";  // last line without a line break
    // Three lines make objects: the plain seven-field line, the one with tabs and trailing words,
    // and the last line without a break; every other line is skipped.
    const auto objects = Objects(text);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_FLOAT_EQ(objects[0].x, 1.0f);
    EXPECT_FLOAT_EQ(objects[0].y, 1.0f);
    EXPECT_EQ(objects[0].kind, 100);
    EXPECT_EQ(objects[0].p1, 2);
    EXPECT_FLOAT_EQ(objects[0].p2, 1.5f);
    EXPECT_EQ(objects[0].p3, 3);
    EXPECT_EQ(objects[0].p4, 4);

    EXPECT_FLOAT_EQ(objects[1].x, 2.5f);
    EXPECT_EQ(objects[1].kind, 101);
    EXPECT_EQ(objects[1].p1, -7);
    EXPECT_FLOAT_EQ(objects[1].p2, -0.25f);
    EXPECT_EQ(objects[1].p4, 9);

    // Integers beyond 32 bits saturate instead of wrapping into another kind or parameter.
    EXPECT_EQ(objects[2].kind, 103);
    // 99999999999 becomes INT32_MAX, and -99999999999 becomes INT32_MIN.
    EXPECT_EQ(objects[2].p1, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(objects[2].p3, std::numeric_limits<int32_t>::min());
}

// A NaN, an infinity, or 1e40 (too large for a float) read as 0 in a float field, and the line
// still makes its object.
TEST(AreaObjectFile, NumbersThatAreNotFiniteReadAsZero) {
    const auto objects = Objects(
        "nan 2 100 0 nan 0 0\n"
        "3 inf 100 0 -inf 0 0\n"
        "4 4 100 0 1e40 0 0\n"
        "5 5 100 0 -2.5 0 0\n");
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0].x, 0.0f);
    EXPECT_EQ(objects[0].p2, 0.0f);
    EXPECT_EQ(objects[1].y, 0.0f);
    EXPECT_EQ(objects[1].p2, 0.0f);
    EXPECT_EQ(objects[2].p2, 0.0f) << "beyond the float range";
    EXPECT_EQ(objects[3].p2, -2.5f) << "finite numbers stay as they are";
}

TEST(AreaObjectFile, AnOverLongLineEndsTheFile) {
    const std::string ok = "1 1 100 0 0 0 0";
    // 255 characters followed by "\r\n" still count as one line. At 256 characters reading stops,
    // so the ok line after tooLong is lost and only the first one counts.
    const std::string longest = ok + std::string(255 - ok.size(), ' ');  // 255 characters: still a line
    const std::string tooLong = ok + std::string(256 - ok.size(), ' ');
    EXPECT_EQ(Objects(longest + "\r\n" + ok + "\n").size(), 2u);
    EXPECT_EQ(Objects(ok + "\n" + tooLong + "\n" + ok + "\n").size(), 1u);
    // Length is checked before the comment is recognised, so an over-long comment also ends the
    // file, and the ok line after it is never read.
    EXPECT_EQ(Objects("# " + std::string(300, 'x') + "\n" + ok).size(), 0u);  // even a comment
}

TEST(AreaObjectFile, AnEmbeddedNulEndsTheLineNotTheFile) {
    // The NUL after "100" ends the first line with only three fields, so that line makes nothing;
    // reading resumes on the next line, which gives kind 101.
    const std::string text = std::string("1 1 100\0 0 0 0 0\n", 17) + "2 2 101 0 0 0 0\n";
    const auto objects = Objects(text);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].kind, 101);
}

TEST(AreaMapFile, ValuesFillRowsOfTheAreaWidth) {
    struct Case {
        const char* name;
        std::string text;
        int32_t w, h;
        std::vector<Chip> chips;
    };
    // Each token takes one cell whether or not it is reported. In the table case, 208, -1 and the
    // saturated numbers use columns 3 to 7 without being reported, which is why the final 207
    // lands in column 8.
    const Case cases[] = {
        {"full grid",
         "1 2 3\n4 5 6\n",
         3,
         2,
         {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 0, 1}, {5, 1, 1}, {6, 2, 1}}},
        {"line breaks do not matter",
         "1 2\r\n3 4\t5 6",
         3,
         2,
         {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 0, 1}, {5, 1, 1}, {6, 2, 1}}},
        {"fewer values leave cells empty", "0 0 0 7", 3, 2, {{7, 0, 1}}},
        {"extra values are ignored",
         "1 1 1 1 1 1 9 9 9",
         3,
         2,
         {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}}},
        {"chip values at and beyond the table",
         "0 1 207 208 -1 2147483647 99999999999 -99999999999 207",
         9,
         1,
         {{1, 1, 0}, {207, 2, 0}, {207, 8, 0}}},
        {"values without chips still fill cells",
         "14 49 199 22",
         4,
         1,
         {{14, 0, 0}, {49, 1, 0}, {199, 2, 0}, {22, 3, 0}}},
        {"a token that is no number is an empty cell",
         "x 5 -- 6 7abc +8",
         6,
         1,
         {{5, 1, 0}, {6, 3, 0}, {7, 4, 0}, {8, 5, 0}}},
        {"a NUL ends the text", std::string("1 2\0 3", 6), 3, 1, {{1, 0, 0}, {2, 1, 0}}},
        {"zero width", "1 2 3", 0, 5, {}},
        {"zero height", "1 2 3", 3, 0, {}},
        {"negative size", "1 2 3", -3, -1, {}},
        {"only blanks", " \r\n\t ", 3, 3, {}},
    };
    // The reader reports every value of 1-207; which of them make a chip is the chip table's.
    for (const Case& c : cases) EXPECT_EQ(Chips(c.text, c.w, c.h), c.chips) << c.name;
}

// Each token that is not a number is still read once and used up, so garbage cannot make the
// reader loop without moving forward.
TEST(AreaMapFile, ATextOfOnlyGarbageEndsWithoutASpin) {
    // One token a cell: a megabyte of letters over a 1 x 1 area is read in one pass and gives nothing.
    std::string junk;
    for (int i = 0; i < 200000; ++i) junk += "ab ";
    EXPECT_TRUE(Chips(junk, 1, 1).empty());
    // Over a huge grid the 200000 letter tokens take 200000 cells, and the trailing 5 is still
    // reported; reading stops when the text runs out, not when the grid is full.
    EXPECT_EQ(Chips(junk + "5", 1000000, 1000000).size(), 1u);
}

TEST(AreaCoordinates, CellsBecomeCentresWithinTheCoordinateRange) {
    // Cell n maps to n*40-20, the centre of the cell: 1 gives 20, 0 gives -20, and 2.5 gives 80.
    EXPECT_FLOAT_EQ(AreaFiles::CellToMapPixel(1.0f), 20.0f);
    EXPECT_FLOAT_EQ(AreaFiles::CellToMapPixel(0.0f), -20.0f);
    EXPECT_FLOAT_EQ(AreaFiles::CellToMapPixel(2.5f), 80.0f);
    // NaN becomes 0, and values beyond the range, infinities included, clamp to plus or minus
    // kCoordinateLimit.
    EXPECT_FLOAT_EQ(AreaFiles::CellToMapPixel(std::nanf("")), 0.0f);
    EXPECT_FLOAT_EQ(AreaFiles::CellToMapPixel(1e30f), AreaFiles::kCoordinateLimit);
    EXPECT_FLOAT_EQ(AreaFiles::CellToMapPixel(-std::numeric_limits<float>::infinity()),
                    -AreaFiles::kCoordinateLimit);

    // Multiplies by 40, and the int32 extremes are first limited to plus or minus kMaxMapCells so
    // the product does not overflow.
    EXPECT_EQ(AreaFiles::CellsToPixels(60), 2400);
    EXPECT_EQ(AreaFiles::CellsToPixels(-1), -40);
    EXPECT_EQ(AreaFiles::CellsToPixels(std::numeric_limits<int32_t>::max()), AreaFiles::kMaxMapCells * 40);
    EXPECT_EQ(AreaFiles::CellsToPixels(std::numeric_limits<int32_t>::min()), -AreaFiles::kMaxMapCells * 40);
}

}  // namespace
