// Runs fonttool and reads its LFD font data and TGA sheets back with a reader written apart from the
// tool, checking what the engine's font sprites rely on: the file's limits, which code reaches which
// glyph, glyph pixels and the metrics the string layout reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

constexpr std::size_t kMapEntries = 12844;
constexpr std::size_t kNamesAt = 12 + 2 * kMapEntries;
constexpr int kSize = 16;

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    std::vector<std::uint8_t> d(f ? static_cast<std::size_t>(f.tellg()) : 0);
    f.seekg(0);
    f.read(reinterpret_cast<char*>(d.data()), static_cast<std::streamsize>(d.size()));
    return d;
}

std::uint16_t U16(const std::vector<std::uint8_t>& d, std::size_t at) {
    return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}

struct Glyph {
    int sheet, left, width, right, x1, y1, x2, y2;
};

struct Lfd {
    int size = 0, sheetW = 0, sheetH = 0;
    std::vector<std::string> names;
    std::vector<std::uint16_t> map;
    std::vector<Glyph> glyphs;

    // The map slot of a character code; codes outside the ranges have none.
    static std::optional<std::size_t> Slot(std::uint32_t code) {
        std::uint32_t i;
        if (code <= 0xFF)
            i = code;
        else if (code >= 0x8041 && code <= 0x9FFF)
            i = code - 0x8041;
        else if (code >= 0xC082 && code <= 0xEEFF)
            i = code - 0xC082;
        else if (code >= 0xEF00 && code <= 0xFC4F)
            i = code - 0xCA23;
        else
            return std::nullopt;
        if (i >= kMapEntries) return std::nullopt;
        return i;
    }
    // The glyph number of a code, or -1.
    int Find(std::uint32_t code) const {
        auto slot = Slot(code);
        if (!slot || map[*slot] == 0xFFFF) return -1;
        return map[*slot];
    }
};

// Parses and validates: magic, at most 32 sheets, the file long enough for map, names and records,
// every map entry below the glyph count or 0xFFFF, every sheet number below the count or 0xFF.
std::optional<Lfd> ParseLfd(const std::vector<std::uint8_t>& d, std::string* why) {
    auto bad = [&](const char* w) {
        *why = w;
        return std::optional<Lfd>{};
    };
    if (d.size() < kNamesAt) return bad("shorter than head and map");
    if (d[0] != 'L' || d[1] != 'F' || d[2] != 'D' || d[3] != 0) return bad("magic");
    Lfd f;
    f.size = d[4];
    const int sheets = d[5];
    f.sheetW = U16(d, 6);
    f.sheetH = U16(d, 8);
    const int count = U16(d, 10);
    if (sheets > 32) return bad("more than 32 sheets");
    if (d.size() != kNamesAt + 32u * sheets + 12u * count) return bad("length does not match the counts");
    for (std::size_t i = 0; i < kMapEntries; ++i) {
        f.map.push_back(U16(d, 12 + 2 * i));
        if (f.map.back() != 0xFFFF && f.map.back() >= count) return bad("map entry beyond the glyphs");
    }
    for (int s = 0; s < sheets; ++s) {
        const char* p = reinterpret_cast<const char*>(d.data() + kNamesAt + 32 * s);
        f.names.emplace_back(p, strnlen(p, 32));
    }
    for (int g = 0; g < count; ++g) {
        const std::size_t at = kNamesAt + 32u * sheets + 12u * g;
        Glyph r{d[at],          d[at + 1],      d[at + 2],      d[at + 3],
                U16(d, at + 4), U16(d, at + 6), U16(d, at + 8), U16(d, at + 10)};
        if (r.sheet != 0xFF && r.sheet >= sheets) return bad("sheet number beyond the sheets");
        f.glyphs.push_back(r);
    }
    return f;
}

struct Image {
    int w = 0, h = 0;
    std::vector<std::uint32_t> argb;  // top row first
    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * w + x]; }
};

// 32-bit true-colour TGA, raw (type 2) or run-length (type 10), either row order.
std::optional<Image> ReadTga(const std::string& path) {
    std::vector<std::uint8_t> d = ReadAll(path);
    if (d.size() < 18 || d[1] != 0 || (d[2] != 2 && d[2] != 10) || d[16] != 32) return std::nullopt;
    Image im;
    im.w = U16(d, 12);
    im.h = U16(d, 14);
    const bool topFirst = d[17] & 0x20;
    std::size_t at = 18 + d[0];
    std::vector<std::uint32_t> px;
    const std::size_t total = static_cast<std::size_t>(im.w) * im.h;
    px.reserve(total);
    auto next = [&]() -> std::optional<std::uint32_t> {
        if (at + 4 > d.size()) return std::nullopt;
        std::uint32_t v =
            d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
        at += 4;
        return v;
    };
    if (d[2] == 2) {
        if (d.size() != at + 4 * total) return std::nullopt;
        for (std::size_t i = 0; i < total; ++i, at += 4)
            px.push_back(d[at] | d[at + 1] << 8 | d[at + 2] << 16 |
                         static_cast<std::uint32_t>(d[at + 3]) << 24);
    }
    while (px.size() < total) {
        int n = 1;
        bool run = false;
        if (d[2] == 10) {
            if (at >= d.size()) return std::nullopt;
            run = d[at] & 0x80;
            n = (d[at++] & 0x7F) + 1;
        }
        std::optional<std::uint32_t> v = next();
        for (int i = 0; i < n && v; ++i) {
            px.push_back(*v);
            if (!run && i + 1 < n) v = next();
        }
        if (!v) return std::nullopt;
    }
    if (px.size() != total || at != d.size()) return std::nullopt;
    im.argb.resize(total);
    for (int y = 0; y < im.h; ++y) {
        const int src = topFirst ? y : im.h - 1 - y;
        std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(src) * im.w, im.w,
                    im.argb.begin() + static_cast<std::ptrdiff_t>(y) * im.w);
    }
    return im;
}

struct Font {
    Lfd lfd;
    std::vector<Image> sheets;
};

testsupport::RunResult RunTool(const std::vector<std::string>& args) {
    return testsupport::RunProgram("fonttool", args, {});
}

// Runs the tool and loads everything it wrote.
std::unique_ptr<Font> MakeFont(const std::string& dir, const std::string& name,
                               std::vector<std::string> extra) {
    std::vector<std::string> args = {"--size", std::to_string(kSize), "--out", dir, "--name", name};
    args.insert(args.end(), extra.begin(), extra.end());
    testsupport::RunResult r = RunTool(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::string why;
    std::optional<Lfd> lfd = ParseLfd(ReadAll(dir + "/" + name + ".lfd"), &why);
    EXPECT_TRUE(lfd) << why;
    if (!lfd) return nullptr;
    auto font = std::make_unique<Font>();
    font->lfd = *lfd;
    for (const std::string& sheet : lfd->names) {
        std::optional<Image> im = ReadTga(dir + "/" + sheet + ".tga");
        EXPECT_TRUE(im) << sheet;
        if (!im) return nullptr;
        font->sheets.push_back(*im);
    }
    return font;
}

class FontToolTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir;
        font_ = MakeFont(dir_->path(), "font", {}).release();
    }
    static void TearDownTestSuite() {
        delete font_;
        delete dir_;
        font_ = nullptr;
        dir_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(font_, nullptr); }

    static const Lfd& lfd() { return font_->lfd; }
    static const Glyph& GlyphOf(std::uint32_t code) { return font_->lfd.glyphs.at(font_->lfd.Find(code)); }
    // Pixels of a glyph's cell with any coverage.
    static int InkPixels(const Glyph& g) {
        if (g.sheet == 0xFF) return 0;
        int n = 0;
        for (int y = g.y1; y < g.y2; ++y)
            for (int x = g.x1; x < g.x2; ++x) n += (font_->sheets[g.sheet].At(x, y) >> 24) != 0;
        return n;
    }

    static testsupport::TempDir* dir_;
    static Font* font_;
};

testsupport::TempDir* FontToolTest::dir_ = nullptr;
Font* FontToolTest::font_ = nullptr;

TEST_F(FontToolTest, HeadAndSheetsAgree) {
    EXPECT_EQ(lfd().size, kSize);
    EXPECT_EQ(lfd().sheetW, 1024);
    EXPECT_EQ(lfd().sheetH, 1024);
    ASSERT_GE(lfd().names.size(), 1u);
    for (std::size_t i = 0; i < lfd().names.size(); ++i) {
        EXPECT_EQ(lfd().names[i], "font_" + std::to_string(i));
        EXPECT_EQ(font_->sheets[i].w, lfd().sheetW);
        EXPECT_EQ(font_->sheets[i].h, lfd().sheetH);
    }
    // Every cell lies inside its sheet and no two cells share a pixel.
    std::vector<std::vector<std::uint8_t>> used(
        lfd().names.size(), std::vector<std::uint8_t>(static_cast<std::size_t>(lfd().sheetW) * lfd().sheetH));
    for (const Glyph& g : lfd().glyphs) {
        if (g.sheet == 0xFF) continue;
        ASSERT_LT(g.x1, g.x2);
        ASSERT_LT(g.y1, g.y2);
        ASSERT_LE(g.x2, lfd().sheetW);
        ASSERT_LE(g.y2, lfd().sheetH);
        for (int y = g.y1; y < g.y2; ++y)
            for (int x = g.x1; x < g.x2; ++x) {
                std::uint8_t& cell = used[g.sheet][static_cast<std::size_t>(y) * lfd().sheetW + x];
                ASSERT_EQ(cell, 0) << "cells overlap at " << x << "," << y;
                cell = 1;
            }
    }
}

TEST_F(FontToolTest, CodesReachGlyphsAtRangeBoundaries) {
    enum Want { kNone, kBlank, kInk };
    struct Case {
        std::uint32_t code;
        Want want;
    };
    const Case cases[] = {
        {0x00, kNone},   {0x1F, kNone},    {0x20, kBlank}, {0x21, kInk},    {0x7E, kInk},    {0x7F, kNone},
        {0x80, kNone},   {0xA0, kNone},    {0xA1, kInk},   {0xDF, kInk},    {0xE0, kNone},   {0xFD, kNone},
        {0x8040, kNone}, {0x8140, kBlank}, {0x8141, kInk}, {0x817F, kNone}, {0x81AD, kNone}, {0x84BE, kInk},
        {0x84BF, kNone}, {0x8540, kNone},  {0x8740, kInk}, {0x889F, kInk},  {0x9FFC, kInk},  {0x9FFD, kNone},
        {0xA040, kNone}, {0xE040, kInk},   {0xEAA4, kInk}, {0xEAA5, kNone}, {0xED40, kInk},  {0xEEFC, kInk},
        {0xEEFD, kNone}, {0xFA40, kInk},   {0xFC4B, kInk}, {0xFC4C, kNone}, {0xFC4F, kNone}, {0xFCFC, kNone},
        {0xFFFF, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "code 0x" << c.code);
        const int g = lfd().Find(c.code);
        if (c.want == kNone) {
            EXPECT_EQ(g, -1);
            continue;
        }
        ASSERT_GE(g, 0);
        if (c.want == kBlank) {
            EXPECT_EQ(InkPixels(lfd().glyphs[g]), 0);
        } else {
            EXPECT_GT(InkPixels(lfd().glyphs[g]), 0);
        }
    }
    EXPECT_EQ(*Lfd::Slot(0xFC4B), 12840u);
    EXPECT_FALSE(Lfd::Slot(0xFC4F));
}

TEST_F(FontToolTest, CodesOfOneCharacterShareAGlyphAcrossRanges) {
    // The code page gives some characters two or three codes (NEC, NEC-selected IBM and IBM rows);
    // sharing proves that each range's codes land in the right slots.
    const std::vector<std::vector<std::uint32_t>> same = {
        {0x81E0, 0x8790},          // ≒
        {0x8754, 0xFA4A},          // Ⅰ
        {0x81CA, 0xEEF9, 0xFA54},  // ￢
        {0xED40, 0xFA5C},          // 纊
    };
    for (const auto& codes : same) {
        const int first = lfd().Find(codes[0]);
        ASSERT_GE(first, 0);
        for (std::uint32_t c : codes) EXPECT_EQ(lfd().Find(c), first) << std::hex << c;
    }
    // Different characters never share.
    EXPECT_NE(lfd().Find(0x82A0), lfd().Find(0x82A2));  // あ い
    EXPECT_NE(lfd().Find(0xE040), lfd().Find(0xE041));
}

TEST_F(FontToolTest, KnownCharactersHaveInkAndSpacesHaveNone) {
    for (std::uint32_t code : {0x41u /*A*/, 0x82A0u /*あ*/, 0x8ABFu /*漢*/, 0xB1u /*ｱ*/}) {
        SCOPED_TRACE(testing::Message() << std::hex << code);
        const Glyph& g = GlyphOf(code);
        ASSERT_NE(g.sheet, 0xFF);
        EXPECT_GT(InkPixels(g), 8);
        // White everywhere, so filtering never darkens an edge; the outer columns stay clear.
        const Image& sheet = font_->sheets[g.sheet];
        for (int y = g.y1; y < g.y2; ++y) {
            for (int x = g.x1; x < g.x2; ++x) EXPECT_EQ(sheet.At(x, y) & 0xFFFFFF, 0xFFFFFFu);
            EXPECT_EQ(sheet.At(g.x1, y) >> 24, 0u);
            EXPECT_EQ(sheet.At(g.x2 - 1, y) >> 24, 0u);
        }
    }
    EXPECT_EQ(GlyphOf(0x20).sheet, 0xFF);
    EXPECT_EQ(GlyphOf(0x8140).sheet, 0xFF);
}

TEST_F(FontToolTest, MetricsFitTheFixedAndProportionalLayouts) {
    for (std::uint32_t slot = 0; slot < kMapEntries; ++slot) {
        if (lfd().map[slot] == 0xFFFF) continue;
        const Glyph& g = lfd().glyphs[lfd().map[slot]];
        if (g.sheet == 0xFF) continue;
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        // The proportional layout advances by the cell width, the quad is the cell.
        ASSERT_EQ(g.width, g.x2 - g.x1);
        // The fixed layout advances half the size for single bytes, the size for pairs: the quad, placed
        // at the left bearing, stays in that box but for its clear column.
        const int advance = slot < 256 ? kSize / 2 : kSize;
        ASSERT_LE(g.left + g.width, advance + 2);
        ASSERT_LE(g.y2 - g.y1, kSize + 2);
    }
    // Half-width katakana are narrower than their full-width forms; a long bar is wide and flat, a
    // vertical bar tall and narrow.
    EXPECT_LT(GlyphOf(0xB1).width, GlyphOf(0x8341).width);  // ｱ ア
    const Glyph& one = GlyphOf(0x88EA);                     // 一
    EXPECT_GT(one.width, 2 * kSize / 3);
    EXPECT_LT(one.y2 - one.y1, kSize);
    const Glyph& bar = GlyphOf(0x8162);  // ｜
    EXPECT_LT(bar.width, kSize / 2);
    EXPECT_GE(bar.y2 - bar.y1, kSize * 3 / 4);
    // Ink below the baseline reaches lower than a letter without descender.
    EXPECT_GT(GlyphOf('g').y2 - GlyphOf('g').y1, GlyphOf('a').y2 - GlyphOf('a').y1);
}

TEST(FontToolOutput, RunLengthSheetsHoldTheSamePixels) {
    testsupport::TempDir dir;
    auto raw = MakeFont(dir.path(), "raw", {"--charset", "ascii,kana", "--sheet", "256"});
    auto rle = MakeFont(dir.path(), "rle", {"--charset", "ascii,kana", "--sheet", "256", "--rle"});
    ASSERT_TRUE(raw && rle);
    EXPECT_GT(ReadAll(dir / "raw_0.tga").size(), ReadAll(dir / "rle_0.tga").size());
    ASSERT_EQ(raw->sheets.size(), rle->sheets.size());
    for (std::size_t i = 0; i < raw->sheets.size(); ++i) EXPECT_EQ(raw->sheets[i].argb, rle->sheets[i].argb);
    // Only ASCII and half-width katakana were asked for.
    EXPECT_GE(raw->lfd.Find(0xDF), 0);
    EXPECT_EQ(raw->lfd.Find(0x82A0), -1);
}

TEST(FontToolOutput, BadRequestsFailWithoutWritingFontData) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--out", "@", "--name", "f"}, "--size is required"},
        {{"--size", "16", "--name", "f"}, "--out is required"},
        {{"--size", "5", "--out", "@", "--name", "f"}, "size must be"},
        {{"--size", "16x", "--out", "@", "--name", "f"}, "bad size"},
        {{"--size", "16", "--out", "@", "--name", "a/b"}, "name must be"},
        {{"--size", "16", "--out", "@", "--name", std::string(30, 'n')}, "name must be"},
        {{"--size", "16", "--out", "@", "--name", "f", "--charset", "ascii,latin"}, "unknown character set"},
        {{"--size", "16", "--out", "@", "--name", "f", "--font", "/nonexistent.ttf"}, "cannot open font"},
        {{"--size", "16", "--out", "@", "--name", "f", "--sheet", "64"}, "more than 32 sheets"},
        {{"--size", "16", "--out", "@", "--name", "f", "--bogus", "1"}, "unknown option"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        std::vector<std::string> args = c.args;
        for (std::string& a : args)
            if (a == "@") a = dir.path();
        testsupport::RunResult r = RunTool(args);
        EXPECT_NE(r.exitCode, 0) << c.message;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_FALSE(std::ifstream(dir / "f.lfd").good()) << c.message;
    }
}

}  // namespace
