/*
 * Draws short labels from glyph bitmaps that are rendered once. Open rasterizes the 95 printable
 * ASCII characters and thresholds them to all-or-nothing coverage. Glyph maps any byte onto that
 * table, Measure sums the advances, and Draw stamps each glyph through Blend, first as a halo and
 * then as ink. LineHeight stays 0 until Open succeeds, because pixelSize_ is set only after every
 * glyph is rendered.
 */
#include "tools/mkdata/PictureText.h"

#include "tools/fonttool/FontLocator.h"

namespace mkdata {
namespace {

// Coverage over a colour: the colour's own alpha scaled by the coverage, blended over what is there.
void Blend(Picture& p, int x, int y, uint32_t colour, uint8_t coverage) {
    if (x < 0 || y < 0 || x >= static_cast<int>(p.width) || y >= static_cast<int>(p.height) || coverage == 0)
        return;
    uint32_t& dst = p.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    // Because Open leaves every coverage value at 0 or 255, `a` is either skipped or equal to the
    // colour's own alpha.
    const uint32_t a = ((colour >> 24) * coverage + 127) / 255;
    auto mix = [&](int shift) {
        const uint32_t s = (colour >> shift) & 0xFF;
        const uint32_t d = (dst >> shift) & 0xFF;
        // Each channel is weighted by the source alpha alone, not by the destination's alpha.
        return ((s * a + d * (255 - a) + 127) / 255) << shift;
    };
    const uint32_t da = dst >> 24;
    // Source-over alpha. For example, a = 128 over da = 255 gives 255, and over da = 0 it gives
    // 128.
    const uint32_t outA = a + (da * (255 - a) + 127) / 255;
    dst = (outA << 24) | mix(16) | mix(8) | mix(0);
}

}  // namespace

bool PictureText::Open(int pixelSize, std::string* error) {
    fontgen::FontLocation font;
    if (!fontgen::FontLocator::Find("IPAGothic", &font, error)) return false;
    fontgen::GlyphRasterizer rasterizer;
    if (!rasterizer.Open(font.file, font.index, pixelSize, error)) return false;
    // Glyph i holds code point 0x20 + i, so the 95 slots cover ' ' to '~'.
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        // A character the font lacks keeps an empty glyph; the pen still advances half an em.
        if (!rasterizer.Render(static_cast<char32_t>(0x20 + i), &glyphs_[i]))
            glyphs_[i].advance = pixelSize / 2;
        // Hard edges: a label adds two colours to a picture, which then stays a small palette file.
        for (uint8_t& c : glyphs_[i].coverage) c = c >= 100 ? 255 : 0;
    }
    pixelSize_ = pixelSize;
    return true;
}

const fontgen::RenderedGlyph& PictureText::Glyph(char c) const {
    const unsigned char u = static_cast<unsigned char>(c);
    // Byte 'A' (0x41) maps to slot 33. Any byte outside 0x20..0x7E, such as a UTF-8 lead byte,
    // maps to the '?' slot, 31.
    return glyphs_[(u >= 0x20 && u <= 0x7E) ? u - 0x20 : '?' - 0x20];
}

int PictureText::Measure(std::string_view text) const {
    int width = 0;
    // Only advances are summed. The one-pixel halo, and any ink reaching past the last advance,
    // are not counted.
    for (char c : text) width += Glyph(c).advance;
    return width;
}

void PictureText::Draw(Picture& picture, int x, int y, std::string_view text, uint32_t ink,
                       uint32_t halo) const {
    // All halos are drawn before any ink, so a glyph's halo can never cover ink that a
    // neighbouring glyph drew earlier.
    for (int pass = 0; pass < 2; ++pass) {
        int pen = x;
        for (char c : text) {
            const fontgen::RenderedGlyph& g = Glyph(c);
            for (int gy = 0; gy < g.height; ++gy) {
                for (int gx = 0; gx < g.width; ++gx) {
                    const uint8_t cover = g.coverage[static_cast<size_t>(gy) * g.width + gx];
                    if (cover == 0) continue;
                    const int px = pen + g.inkLeft + gx;
                    const int py = y + g.inkTop + gy;
                    if (pass == 0) {
                        // A 3x3 stamp around each inked pixel gives the one-pixel ring.
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) Blend(picture, px + dx, py + dy, halo, cover);
                    } else {
                        Blend(picture, px, py, ink, cover);
                    }
                }
            }
            pen += g.advance;
        }
    }
}

}  // namespace mkdata
