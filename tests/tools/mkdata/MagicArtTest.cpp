// The magics as the HUD, the pause menu and the orbs in a stage show them: every one of the 30 has a
// name of its own, its explanation panel carries that name clear of the large icon that covers the
// panel's left end, and every icon, large and small, is an orb with a symbol of its own (no two alike
// but for their colour) and nothing else in its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/d3dx/ImageFile.h"
#include "tests/support/FamilyCache.h"
#include "tools/fonttool/FontLocator.h"
#include "tools/fonttool/GlyphRasterizer.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/MagicArt.h"

namespace {

using MagicImage = plat::d3dx::ArgbImage;

const mkdata::DataTree& MagicArtTree() {
    static const mkdata::DataTree tree = [] {
        mkdata::DataTree t;
        std::string error;
        EXPECT_TRUE(testsupport::BuildFamiliesOnce(t, {"images", "demoart"}, &error)) << error;
        return t;
    }();
    return tree;
}

MagicImage DecodeMagicArt(const std::string& name) {
    MagicImage image;
    const std::vector<uint8_t>* png = MagicArtTree().Find(name);
    EXPECT_NE(png, nullptr) << name;
    if (png != nullptr) {
        EXPECT_TRUE(plat::d3dx::DecodeImage(png->data(), static_cast<uint32_t>(png->size()), &image)) << name;
    }
    return image;
}

int Luma(uint32_t c) {
    return static_cast<int>((((c >> 16) & 255) * 2 + ((c >> 8) & 255) * 3 + (c & 255)) / 6);
}

// The icon's outlines: its pixels whose brightness (over black, by their alpha) steps by more than a
// quarter of the range to the right or below. A colour alone moves no outline; a shape does.
std::vector<bool> IconOutlines(const MagicImage& sheet, int x0, int y0, int size) {
    auto level = [&](int x, int y) {
        const uint32_t c = sheet.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
        return Luma(c) * static_cast<int>(c >> 24) / 255;
    };
    std::vector<bool> edge(static_cast<size_t>(size) * size);
    for (int y = 0; y + 1 < size; ++y) {
        for (int x = 0; x + 1 < size; ++x) {
            const int here = level(x0 + x, y0 + y);
            edge[static_cast<size_t>(y) * size + x] = std::abs(here - level(x0 + x + 1, y0 + y)) > 64 ||
                                                      std::abs(here - level(x0 + x, y0 + y + 1)) > 64;
        }
    }
    return edge;
}

TEST(MagicArt, EveryMagicHasANameOfItsOwn) {
    std::set<std::string> names;
    for (int m = 0; m < mkdata::kMagicCount; ++m) {
        const std::string name = mkdata::MagicName(m);
        SCOPED_TRACE(testing::Message() << "magic " << m << " \"" << name << "\"");
        EXPECT_FALSE(name.empty());
        // No stand-in made of a word and the magic's number ("MAGIC 1").
        for (char c : name) EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(c)));
        EXPECT_FALSE(mkdata::MagicUse(m).empty()) << "a line on how it is used";
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(mkdata::kMagicCount)) << "two magics share a name";
}

// The name's letters straight from the font (FreeType at the heading's size, hard-edged as the labels
// are drawn), laid out by their advances: what the panel must show, found without mkdata's text code.
struct Letters {
    std::vector<fontgen::RenderedGlyph> glyphs;
    // The ink's box, from the first letter's pen and the line top.
    int left = 1 << 20, right = -(1 << 20), top = 1 << 20;
};

Letters LettersOf(fontgen::GlyphRasterizer& font, const std::string& name) {
    Letters l;
    int pen = 0;
    for (char c : name) {
        fontgen::RenderedGlyph g;
        EXPECT_TRUE(font.Render(static_cast<char32_t>(c), &g)) << "'" << c << "'";
        for (int gy = 0; gy < g.height; ++gy) {
            for (int gx = 0; gx < g.width; ++gx) {
                uint8_t& cover = g.coverage[static_cast<size_t>(gy) * g.width + gx];
                cover = cover >= 100 ? 255 : 0;
                if (cover == 0) continue;
                l.left = std::min(l.left, pen + g.inkLeft + gx);
                l.right = std::max(l.right, pen + g.inkLeft + gx);
                l.top = std::min(l.top, g.inkTop + gy);
            }
        }
        pen += g.advance;
        l.glyphs.push_back(std::move(g));
    }
    return l;
}

TEST(MagicArt, EachPanelCarriesItsMagicsNameClearOfTheIcon) {
    const MagicImage sheet = DecodeMagicArt("img/system/magic_explain.png");
    ASSERT_EQ(sheet.width, 2000u);
    fontgen::FontLocation location;
    std::string error;
    ASSERT_TRUE(fontgen::FontLocator::Find("IPAGothic", &location, &error)) << error;
    fontgen::GlyphRasterizer font;
    ASSERT_TRUE(font.Open(location.file, location.index, 24, &error)) << error;
    // The heading's band of each panel: the name's ink (and its one-pixel halo) is what differs from the
    // panel's own fill.
    constexpr int kTop = 12, kBottom = 48, kLeft = 8, kRight = 392;
    for (int m = 0; m < mkdata::kMagicCount; ++m) {
        const std::string name = mkdata::MagicName(m);
        SCOPED_TRACE(testing::Message() << "magic " << m << " " << name);
        const int x0 = m % 5 * 400, y0 = m / 5 * 150;
        const uint32_t fill = sheet.At(static_cast<uint32_t>(x0 + 200), static_cast<uint32_t>(y0 + 140));
        auto inked = [&](int x, int y) {
            return x >= x0 + kLeft && x < x0 + kRight && y >= y0 + kTop && y < y0 + kBottom &&
                   sheet.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) != fill;
        };
        int left = 400, right = -1, top = 150, ink = 0;
        for (int y = y0 + kTop; y < y0 + kBottom; ++y) {
            for (int x = x0 + kLeft; x < x0 + kRight; ++x) {
                if (!inked(x, y)) continue;
                ++ink;
                left = std::min(left, x - x0);
                right = std::max(right, x - x0);
                top = std::min(top, y - y0);
            }
        }
        ASSERT_GT(ink, 40) << "no name on the panel";
        // In the pause menu the large icon covers the panel from its left end to x 74 (and down to y
        // 77): the name starts right of it.
        EXPECT_GE(left, 76);

        // Every letter of this name stands on the panel where the font puts it, the line anchored at the
        // ink's top left corner (inside the halo), and the ink ends where the last letter does.
        const Letters letters = LettersOf(font, name);
        ASSERT_FALSE(letters.glyphs.empty());
        const int start = x0 + left + 1 - letters.left;
        const int line = y0 + top + 1 - letters.top;
        int pen = start, missing = 0, cells = 0;
        for (const fontgen::RenderedGlyph& g : letters.glyphs) {
            for (int gy = 0; gy < g.height; ++gy) {
                for (int gx = 0; gx < g.width; ++gx) {
                    if (g.coverage[static_cast<size_t>(gy) * g.width + gx] == 0) continue;
                    ++cells;
                    missing += !inked(pen + g.inkLeft + gx, line + g.inkTop + gy);
                }
            }
            pen += g.advance;
        }
        EXPECT_EQ(missing, 0) << "of " << cells << " pixels of the name's letters, not on the panel";
        EXPECT_EQ(right, start + letters.right + 1 - x0)
            << "the heading's ink ends where the name's last letter does";
    }
}

TEST(MagicArt, EveryIconIsAnOrbWithASymbolOfItsOwn) {
    const MagicImage sheet = DecodeMagicArt("img/system/magic.png");
    ASSERT_GE(sheet.width, 860u);
    for (const int size : {86, 66}) {
        SCOPED_TRACE(testing::Message() << (size == 86 ? "large" : "small") << " icons");
        const int top = size == 86 ? 0 : 258;
        std::vector<std::vector<bool>> outlines;
        for (int m = 0; m < mkdata::kMagicCount; ++m) {
            SCOPED_TRACE(testing::Message() << "magic " << m << " " << mkdata::MagicName(m));
            const int x0 = m % 10 * size, y0 = top + m / 10 * size;
            // Nothing beside the orb: its corners are clear (no number or label left in them).
            int stray = 0;
            const double c = size / 2.0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const double dx = x + 0.5 - c, dy = y + 0.5 - c;
                    if (dx * dx + dy * dy <= (c - 1) * (c - 1)) continue;
                    stray +=
                        (sheet.At(static_cast<uint32_t>(x0 + x), static_cast<uint32_t>(y0 + y)) >> 24) != 0;
                }
            }
            EXPECT_EQ(stray, 0) << "pixels outside the orb";
            // A symbol on the orb: outlines inside its inner part, where a plain disc has none.
            outlines.push_back(IconOutlines(sheet, x0, y0, size));
            int inner = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const double dx = x + 0.5 - c, dy = y + 0.5 - c;
                    inner += dx * dx + dy * dy < (0.55 * c) * (0.55 * c) &&
                             outlines.back()[static_cast<size_t>(y) * size + x];
                }
            }
            EXPECT_GT(inner, size) << "a plain orb";
        }
        // No two symbols alike: their outlines part in many pixels, not only in the colour of the orb.
        for (int a = 0; a < mkdata::kMagicCount; ++a) {
            for (int b = a + 1; b < mkdata::kMagicCount; ++b) {
                int differ = 0;
                for (size_t i = 0; i < outlines[static_cast<size_t>(a)].size(); ++i) {
                    differ += outlines[static_cast<size_t>(a)][i] != outlines[static_cast<size_t>(b)][i];
                }
                EXPECT_GT(differ, size * 3) << "magics " << a << " and " << b << " look alike";
            }
        }
    }
}

}  // namespace
