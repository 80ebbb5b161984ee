// The string layout of the font sprites: where each glyph of a Shift-JIS text goes, how the pen
// advances and where it ends. The screen-space font sprite queues the quads it hands out on its sheet
// sprites; the world-space one turns them into its transform; measuring runs the same rules without
// drawing.
#pragma once

#include <cstdint>

class CBaseFontSprite;

namespace FontLayout {

enum class Mode {
    kDraw,                 // fixed pitch: a unit of font size + spacing, half of it for single bytes
    kDrawProportional,     // each glyph by its cell width, no spacing
    kMeasure,              // kDraw's rules; a line break adds font size + spacing, a blank glyph a unit
    kMeasureProportional,  // kDrawProportional's rules
};

// One glyph to draw: the destination in screen pixels and the glyph's cell in its sheet.
struct Quad {
    uint32_t sheet;
    float x, y, w, h;
    float srcX, srcY, srcW, srcH;
};
using QuadSink = void (*)(void* context, const Quad& quad);

// The pen where a layout ends.
struct Pen {
    float x;
    int32_t y;
};

// Lays out `text` from (x, y): line feed and carriage return each start a new line at x, a tab moves
// four units, a backspace one unit back, a space half a unit, a character without glyph one unit (half
// a font size when proportional), a glyph on no sheet the font size without drawing. Each glyph drawn
// goes to `sink` (never in the measure modes; a null sink draws nothing).
Pen Run(const CBaseFontSprite& font, const char* text, int32_t x, int32_t y, int32_t spacing,
        bool halfAdvance, Mode mode, QuadSink sink, void* context);

// One glyph of world-space text: the centre and size of its quad in the text's own plane (x to the
// right, y up, already scaled to the height asked), and the glyph's cell in its sheet.
struct Quad3D {
    uint32_t sheet;
    float cx, cy, w, h;
    float srcX, srcY, srcW, srcH;
};
using Quad3DSink = void (*)(void* context, const Quad3D& quad);

// Lays out world-space text `height` units per font size, centred across its longest line: the pen
// starts at -(longest line x font size) / 4 and half a font size up, lines go one font size down.
// Nothing for a font of size 0.
void Run3D(const CBaseFontSprite& font, const char* text, float height, bool proportional, Quad3DSink sink,
           void* context);

// The largest number of bytes on one line of `text`, a tab counting 4.
uint32_t MaxLineLength(const char* text);

}  // namespace FontLayout
