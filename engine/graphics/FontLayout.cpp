/*
 * Walks Shift-JIS text one character at a time through VelaChar::Read, moving a pen by the rules
 * of the mode and handing each drawable glyph to a sink as a quad. Run serves both screen drawing
 * and measuring, and its returned pen gives the measured extent. Run3D lays out world-space text
 * centred on its longest line, which MaxLineLength measures in bytes. Control codes, characters
 * without a glyph and glyphs on no sheet only move the pen.
 */
#include "engine/graphics/FontLayout.h"

#include "engine/core/VelaChar.h"
#include "engine/graphics/CBaseFontSprite.h"

namespace FontLayout {

namespace {

// The control codes the layout handles; any other code is looked up as a glyph.
constexpr uint16_t kBackspace = 0x08;
constexpr uint16_t kTab = 0x09;
constexpr uint16_t kLineFeed = 0x0A;
constexpr uint16_t kReturn = 0x0D;
constexpr uint16_t kSpace = 0x20;

}  // namespace

Pen Run(const CBaseFontSprite& font, const char* text, int32_t x, int32_t y, int32_t spacing,
        bool halfAdvance, Mode mode, QuadSink sink, void* context) {
    // The x is kept as a float because fixed-pitch half units can be fractional; lines step in
    // whole pixels.
    Pen pen{static_cast<float>(x), y};
    if (!text) return pen;
    const bool proportional = mode == Mode::kDrawProportional || mode == Mode::kMeasureProportional;
    const bool draw = (mode == Mode::kDraw || mode == Mode::kDrawProportional) && sink;
    const auto size = static_cast<int32_t>(font.FontSize());
    const int32_t unit = size + spacing;
    // Only kMeasure adds the spacing to a line step: at size 16 with spacing 2, kMeasure steps 18
    // and the other modes step 16.
    const int32_t lineStep = mode == Mode::kMeasure ? unit : size;

    for (const char* p = text; *p;) {
        uint16_t code = 0;
        // Moves past the one or two bytes the character took.
        p += VelaChar::Read(p, &code);
        if (code == kLineFeed || code == kReturn) {
            pen.x = static_cast<float>(x);
            pen.y += lineStep;
            continue;
        }
        if (proportional) {
            if (code == kTab) {
                pen.x += static_cast<float>(4 * size);
            } else if (code == kBackspace) {
                pen.x -= static_cast<float>(size);
            } else if (code == kSpace) {
                // Integer halving: at size 15 a space moves 7.
                pen.x += static_cast<float>(size / 2);
            } else if (const LfdGlyph* g = font.FindGlyph(code); !g) {
                pen.x += static_cast<float>(size / 2);
            } else if (g->sheet == CBaseFontSprite::kNoSheet) {
                pen.x += static_cast<float>(size);
            } else {
                if (draw) {
                    // The pen x is truncated to a whole pixel before the 1 is added; the
                    // destination keeps the cell's own size, unscaled.
                    const Quad q{g->sheet,
                                 static_cast<float>(static_cast<int32_t>(pen.x) + 1),
                                 static_cast<float>(pen.y),
                                 static_cast<float>(g->x2 - g->x1),
                                 static_cast<float>(g->y2 - g->y1),
                                 static_cast<float>(g->x1),
                                 static_cast<float>(g->y1),
                                 static_cast<float>(g->x2 - g->x1),
                                 static_cast<float>(g->y2 - g->y1)};
                    sink(context, q);
                }
                // The advance is the cell width plus 1, whatever the spacing.
                pen.x += static_cast<float>(g->cellWidth + 1);
            }
            continue;
        }
        if (code == kTab) {
            pen.x += static_cast<float>(4 * unit);
        } else if (code == kBackspace) {
            pen.x -= static_cast<float>(unit);
        } else if (code == kSpace) {
            // The fixed-pitch half unit is a float: a unit of 17 moves 8.5.
            pen.x += static_cast<float>(unit) / 2.0f;
        } else if (const LfdGlyph* g = font.FindGlyph(code); !g) {
            pen.x += static_cast<float>(unit);
        } else if (g->sheet == CBaseFontSprite::kNoSheet) {
            // A glyph on no sheet moves a unit in kMeasure, but only the font size without spacing
            // in kDraw.
            pen.x += static_cast<float>(mode == Mode::kMeasure ? unit : size);
        } else {
            if (draw) {
                const Quad q{g->sheet,
                             static_cast<float>(static_cast<int32_t>(pen.x) + g->leftBearing),
                             static_cast<float>(pen.y),
                             static_cast<float>(g->x2 - g->x1),
                             static_cast<float>(g->y2 - g->y1),
                             static_cast<float>(g->x1),
                             static_cast<float>(g->y1),
                             static_cast<float>(g->x2 - g->x1),
                             static_cast<float>(g->y2 - g->y1)};
                sink(context, q);
            }
            // At size 16 with no spacing, 'A' advances 8 when halfAdvance is set and a double-byte
            // character 16.
            const bool half = halfAdvance && code <= 0xFF;
            pen.x += half ? static_cast<float>(unit) / 2.0f : static_cast<float>(unit);
        }
    }
    return pen;
}

void Run3D(const CBaseFontSprite& font, const char* text, float height, bool proportional, Quad3DSink sink,
           void* context) {
    const auto size = static_cast<float>(font.FontSize());
    if (!text || size <= 0.0f) return;
    // The scale from font pixels to world units: height 2 at size 32 gives 0.0625.
    const float k = height / size;
    // Each byte is half a font size wide, so half the longest line is bytes x size / 4: 10 bytes
    // at size 16 start at -40.
    const float startX = -static_cast<float>(MaxLineLength(text)) * size / 4.0f;
    float penX = startX;
    float penY = size / 2.0f;

    for (const char* p = text; *p;) {
        uint16_t code = 0;
        p += VelaChar::Read(p, &code);
        if (code == kLineFeed || code == kReturn) {
            penX = startX;
            // World y points up, so the next line goes down.
            penY -= size;
        } else if (code == kTab) {
            penX += 4.0f * size;
        } else if (code == kBackspace) {
            penX += size;
        } else if (code == kSpace) {
            penX += size / 2.0f;
        } else if (const LfdGlyph* g = font.FindGlyph(code); !g) {
            penX += proportional ? size / 2.0f : size;
        } else {
            const auto w = static_cast<float>(g->x2 - g->x1);
            const auto cellH = static_cast<float>(g->y2 - g->y1);
            // A glyph on no sheet still advances the pen below; only its quad is skipped.
            if (g->sheet != CBaseFontSprite::kNoSheet && sink) {
                Quad3D q{
                    g->sheet, 0,    0, w * k, size * k, static_cast<float>(g->x1), static_cast<float>(g->y1),
                    w,        cellH};
                if (proportional) {
                    q.cx = (penX + w / 2.0f) * k;
                    q.cy = penY * k;
                } else {
                    // Fixed pitch adds the left bearing and centres on the cell's height;
                    // proportional centres on the pen line.
                    q.cx = (penX + static_cast<float>(g->leftBearing) + w / 2.0f) * k;
                    q.cy = (penY + cellH / 2.0f) * k;
                }
                sink(context, q);
            }
            // Advances are in font pixels; k scales only the centres.
            if (proportional)
                penX += static_cast<float>(g->cellWidth + 1);
            else
                penX += code <= 0xFF ? size / 2.0f : size;
        }
    }
}

uint32_t MaxLineLength(const char* text) {
    uint32_t longest = 0;
    uint32_t line = 0;
    // A null text gives 0.
    for (const char* p = text; p && *p;) {
        uint16_t code = 0;
        const uint32_t len = VelaChar::Read(p, &code);
        p += len;
        if (code == kLineFeed || code == kReturn) {
            line = 0;
            continue;
        }
        // Counts bytes, so a double-byte character counts 2.
        line += code == kTab ? 4 : len;
        if (line > longest) longest = line;
    }
    return longest;
}

}  // namespace FontLayout
