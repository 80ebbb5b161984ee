/*
 * Turns single characters of a font file into trimmed 8-bit coverage boxes, using FreeType. Open
 * must succeed before Render: it loads the face at the pixel size and works out the baseline that
 * every later Render uses to place rows against the line top. Render loads a glyph from its
 * outline, renders it in grey, records the rounded advance and cuts the bitmap down to its inked
 * rows and columns. Close releases the face and the library; Open calls it before reopening, and
 * the destructor calls it too.
 */
#include "tools/fonttool/GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace fontgen {

namespace {

// The members are stored as void*, so these casts restore the FreeType handle types.
FT_Library Lib(void* p) { return static_cast<FT_Library>(p); }
FT_Face Face(void* p) { return static_cast<FT_Face>(p); }

}  // namespace

GlyphRasterizer::GlyphRasterizer() = default;

GlyphRasterizer::~GlyphRasterizer() { Close(); }

// The face is released before the library that created it, and both are set to null, so a second
// Close does nothing.
void GlyphRasterizer::Close() {
    if (face_) FT_Done_Face(Face(face_));
    if (library_) FT_Done_FreeType(Lib(library_));
    face_ = nullptr;
    library_ = nullptr;
}

bool GlyphRasterizer::Open(const std::string& file, int faceIndex, int pixelSize, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Close();
        return false;
    };
    // Reopening releases the previous font first, and every failure below goes through `fail`,
    // which leaves the rasterizer closed.
    Close();
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return fail("FreeType cannot be initialised");
    library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), faceIndex, &face) != 0) return fail("cannot open font file " + file);
    face_ = face;
    if (!FT_IS_SCALABLE(face)) return fail("not a scalable font: " + file);
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) return fail("no Unicode character map in " + file);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
        return fail("cannot set pixel size " + std::to_string(pixelSize));
    size_ = pixelSize;

    // The line advances by the pixel size, so the em box (typographic ascender down to descender)
    // is what fills it; the hhea values of CJK fonts often reach beyond the em.
    double ascender = face->ascender;
    double descender = face->descender;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->sTypoAscender > os2->sTypoDescender) {
        ascender = os2->sTypoAscender;
        descender = os2->sTypoDescender;
    }
    // When neither table gives a usable pair, 0.88 em is placed above the baseline and 0.12 em
    // below it.
    if (ascender <= descender) {
        ascender = face->units_per_EM * 0.88;
        descender = ascender - face->units_per_EM;
    }
    // Example: size 24, ascender 880, descender -120 → 24 * 880 / 1000 = 21.12, so the baseline
    // lies 21 pixels below the line top.
    baseline_ = static_cast<int>(std::lround(pixelSize * ascender / (ascender - descender)));
    return true;
}

bool GlyphRasterizer::Render(char32_t unicode, RenderedGlyph* out) {
    *out = RenderedGlyph{};
    if (!face_) return false;
    FT_Face face = Face(face_);
    FT_UInt index = FT_Get_Char_Index(face, unicode);
    // Glyph index 0 means the font has no glyph for this character.
    if (index == 0) return false;
    // Outlines only: the embedded bitmaps some gothics carry are one-bit and exist for few sizes.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // The advance is in 26.6 fixed point, and adding 32 rounds it: 1568 + 32 = 1600, and 1600 >> 6
    // = 25 pixels.
    out->advance = static_cast<int>((slot->advance.x + 32) >> 6);
    // A space, an empty bitmap or a non-grey bitmap keeps its advance but has width 0.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return true;

    // Trim to the columns and rows that hold any coverage, and cut what rises above the line top.
    const int w = static_cast<int>(bm.width);
    const int h = static_cast<int>(bm.rows);
    // Example: baseline 21, bitmap_top 23 → top -2, so bitmap rows 0 and 1 lie above the line and
    // are skipped.
    const int top = baseline_ - slot->bitmap_top;  // line-relative y of bitmap row 0
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y) {
        if (top + y < 0) continue;
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < w; ++x) {
            if (row[x] == 0) continue;
            if (x < x0) x0 = x;
            if (x > x1) x1 = x;
            if (y < y0) y0 = y;
            if (y > y1) y1 = y;
        }
    }
    // Nothing inked in the kept rows: the result stays empty apart from the advance.
    if (x1 < 0) return true;
    // The box is pen-relative: bitmap_left 1 with the first inked column 2 gives inkLeft 3.
    out->inkLeft = slot->bitmap_left + x0;
    out->inkTop = top + y0;
    out->width = x1 - x0 + 1;
    out->height = y1 - y0 + 1;
    out->coverage.resize(static_cast<std::size_t>(out->width) * static_cast<std::size_t>(out->height));
    // Rows are copied tightly packed with stride `width`, not the bitmap's pitch.
    for (int y = 0; y < out->height; ++y) {
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y0 + y) * bm.pitch + x0;
        std::copy(row, row + out->width, out->coverage.begin() + static_cast<std::ptrdiff_t>(y) * out->width);
    }
    return true;
}

}  // namespace fontgen
