/*
 * Builds GDI-style fonts on FreeType. Create turns a Shift-JIS face name into UTF-8 and asks
 * Lookup for a font file; Lookup serialises fontconfig and caches one answer per name and style.
 * Create then opens the file with a FreeType library of the font's own and scales it so the
 * requested height equals the face's ascent plus descent. Render converts a Shift-JIS code to
 * Unicode, loads the outline unhinted, adds synthetic bold or slant when the face lacked the
 * style, and rasterises into the face's glyph slot. GetCharAbcWidths and GetGlyphOutline both call
 * Render first and then read that slot, so the slot only ever holds the last glyph asked for.
 */
#include "platform/gdi/GdiFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <tuple>
#include <strings.h>

#include "platform/win/TextCodec.h"

namespace plat::gdi {

namespace {

// The font stores its FreeType handles as void pointers; these two casts turn them back into the
// handle types.
FT_Library Lib(void* p) { return static_cast<FT_Library>(p); }
FT_Face Face(void* p) { return static_cast<FT_Face>(p); }

// Font lookups are serialised: fontconfig's configuration objects are not to be shared between
// threads while in use.
std::mutex& ConfigLock() {
    // A function-local static is constructed on first use, so Lookup can lock it however early it
    // runs.
    static std::mutex lock;
    return lock;
}

// One fontconfig answer: the file and face index to open, the family actually matched, and its
// weight and slant. Create compares the weight and slant with the request to decide on synthetic
// bold or slant, and the defaults stand for any field the match lacks.
struct Match {
    std::string file;
    int index = 0;
    std::string family;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
};

// Builds a pattern from the family, a bold or regular weight, an italic or roman slant, scalable
// outlines and Japanese coverage. The configuration and the defaults fill it out, and fontconfig's
// best match is taken. It returns false only when there is no configuration, pattern or match, or
// the match has no file; a different family still counts as success, so callers must compare the
// family themselves.
bool FindFont(FcConfig* config, const std::string& family, bool bold, bool italic, Match* out) {
    if (!config) return false;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return false;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcLangSet* japanese = FcLangSetCreate();
    FcLangSetAdd(japanese, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, japanese);
    // The pattern keeps its own copy of the language set, so the local one is destroyed straight
    // away.
    FcLangSetDestroy(japanese);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    FcChar8* found = nullptr;
    const bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (ok) {
        out->file = reinterpret_cast<const char*>(file);
        // The strings read from the match belong to it, so they are copied into std::strings
        // before the match is destroyed below.
        FcPatternGetInteger(match, FC_INDEX, 0, &out->index);
        if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch)
            out->family = reinterpret_cast<const char*>(found);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &out->weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &out->slant);
    }
    FcPatternDestroy(match);
    return ok;
}

// The face for a wanted name and style. The configuration is read for a lookup and given back whole
// (a configuration kept for the process would leave fontconfig's own allocations behind at exit); the
// answers are kept instead, since reading it costs milliseconds and the fonts a process was started
// with are the ones it draws with.
bool Lookup(const std::string& wanted, bool bold, bool italic, Match* out) {
    std::lock_guard<std::mutex> hold(ConfigLock());
    // Keyed by UTF-8 name, bold and italic. A failed lookup stays cached as an empty optional, so
    // fontconfig is read at most once for each key, whether or not that read succeeds.
    static std::map<std::tuple<std::string, bool, bool>, std::optional<Match>> answers;
    const auto [it, added] = answers.try_emplace({wanted, bold, italic});
    if (added) {
        Match match;
        FcConfig* config = FcInitLoadConfigAndFonts();
        // An empty name goes straight to the default face. The case-insensitive family comparison
        // tells a real hit from fontconfig's substitute: a name it lacks comes back as some other
        // family and fails here.
        const bool named = !wanted.empty() && FindFont(config, wanted, bold, italic, &match) &&
                           strcasecmp(match.family.c_str(), wanted.c_str()) == 0;
        // A name fontconfig does not know gets whatever it likes best; the default gothic is asked
        // for instead, and the best Japanese face when even that is missing.
        const bool found = named || FindFont(config, kDefaultFace, bold, italic, &match);
        // The configuration is freed on every path before the answer is stored, because the match
        // already holds copies of everything used later.
        if (config) FcConfigDestroy(config);
        if (found) it->second = std::move(match);
    }
    if (!it->second) return false;
    *out = *it->second;
    return true;
}

// Coverage 0-255 as GDI's grey levels 0-64.
uint8_t Level(uint8_t coverage) { return static_cast<uint8_t>((coverage * 64 + 127) / 255); }

}  // namespace

// Codes below 0x80 pass through unchanged, codes up to 0xFF are one byte, and codes up to 0xFFFF
// are a high lead byte and a low trail byte, so 0x82A0 becomes the bytes 0x82, 0xA0. The UTF-8
// result is decoded by hand and must be exactly one character whose length matches its lead byte.
// Anything else, a failed conversion or a code above 0xFFFF gives 0.
char32_t SjisCodeToUnicode(uint32_t code) {
    if (code < 0x80) return code;
    char bytes[2];
    std::string_view sjis;
    if (code <= 0xFF) {
        bytes[0] = static_cast<char>(code);
        sjis = std::string_view(bytes, 1);
    } else if (code <= 0xFFFF) {
        bytes[0] = static_cast<char>(code >> 8);
        bytes[1] = static_cast<char>(code & 0xFF);
        sjis = std::string_view(bytes, 2);
    } else {
        return 0;
    }
    std::string utf8;
    if (!text::TrySjisToUtf8(sjis, &utf8) || utf8.empty()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    if (p[0] < 0x80) return n == 1 ? p[0] : 0;
    if ((p[0] & 0xE0) == 0xC0 && n == 2) return (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu);
    if ((p[0] & 0xF0) == 0xE0 && n == 3) return (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
    if ((p[0] & 0xF8) == 0xF0 && n == 4)
        return (p[0] & 0x07u) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
    return 0;
}

Font* Font::Create(const char* face, int32_t height, int32_t weight, bool italic) {
    // Only heights from 1 to 2048 pixels are accepted; zero and negative GDI heights are refused
    // here. Weights of 600 and up count as bold.
    if (height <= 0 || height > 2048) return nullptr;
    const bool bold = weight >= 600;
    const std::string wanted = text::SjisToUtf8(face ? face : "");
    Match match;
    if (!Lookup(wanted, bold, italic, &match)) return nullptr;

    Font* font = new Font();
    FT_Library lib = nullptr;
    // Each font gets a FreeType library of its own, which the destructor frees.
    if (FT_Init_FreeType(&lib) != 0) {
        delete font;
        return nullptr;
    }
    // Each handle is stored as soon as it exists, so every later failure can simply delete the
    // font and let the destructor free what was opened.
    font->library_ = lib;
    FT_Face ftFace = nullptr;
    // The face must be scalable and carry a Unicode charmap, since Render looks glyphs up by
    // Unicode character.
    if (FT_New_Face(lib, match.file.c_str(), match.index, &ftFace) != 0 || !FT_IS_SCALABLE(ftFace) ||
        FT_Select_Charmap(ftFace, FT_ENCODING_UNICODE) != 0) {
        if (ftFace) FT_Done_Face(ftFace);
        delete font;
        return nullptr;
    }
    font->face_ = ftFace;
    font->family_ = match.family;
    // Synthesis covers only what the matched face lacks: bold is added when its weight is below
    // demibold, and slant when it is upright. A real italic or oblique face is used as it is.
    font->emboldenOutline_ = bold && match.weight < FC_WEIGHT_DEMIBOLD;
    font->slantOutline_ = italic && match.slant == FC_SLANT_ROMAN;

    // A positive GDI height is the cell height: the face's Windows ascent and descent together.
    double ascender = ftFace->ascender, descender = -ftFace->descender;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_OS2)); os2 && os2->usWinAscent) {
        ascender = os2->usWinAscent;
        descender = os2->usWinDescent;
    }
    // A face with no usable vertical metrics falls back to its em square as the ascent.
    if (ascender + descender <= 0) {
        ascender = ftFace->units_per_EM;
        descender = 0;
    }
    // Worked example: height 16, 1000 units per em, Windows ascent 880 and descent 120 give em =
    // 16. The char size is then 16 x 64 in 26.6 units at 72 dpi, which is 16 pixels per em; ascent
    // = round(16 x 880 / 1000) = 14 and descent = 2.
    const double em = height * ftFace->units_per_EM / (ascender + descender);
    if (FT_Set_Char_Size(ftFace, 0, static_cast<FT_F26Dot6>(std::lround(em * 64)), 72, 72) != 0) {
        delete font;
        return nullptr;
    }
    font->metrics_.height = height;
    font->metrics_.ascent = static_cast<int32_t>(std::lround(height * ascender / (ascender + descender)));
    font->metrics_.descent = height - font->metrics_.ascent;
    return font;
}

Font::~Font() {
    if (face_) FT_Done_Face(Face(face_));
    if (library_) FT_Done_FreeType(Lib(library_));
}

bool Font::Render(uint32_t code) {
    FT_Face face = Face(face_);
    // Code 0 maps to character 0 and is looked up like any other code; a non-zero code with no
    // character fails here.
    const char32_t unicode = SjisCodeToUnicode(code);
    if (unicode == 0 && code != 0) return false;
    const FT_UInt index = FT_Get_Char_Index(face, unicode);
    if (index == 0) return false;
    // Embedded bitmaps are skipped and hinting is off, so every glyph comes from the outline and
    // can be emboldened or slanted below.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The strength is in 26.6 units: x_ppem / 24 pixels, with half a pixel (32) as the
        // minimum. At 48 pixels per em it is 128, which is two pixels.
        if (emboldenOutline_) FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(face->size->metrics.x_ppem * 64 / 24, 32));
        if (slantOutline_) {
            // The matrix is in FreeType's 16.16 fixed point. The diagonal is 1.0, and the
            // upper-right term adds a fraction of each point's y to its x, which leans points
            // above the baseline to the right.
            FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0;
}

bool Font::GetCharAbcWidths(uint32_t code, AbcWidths* out) {
    if (!out || !Render(code)) return false;
    const FT_GlyphSlot slot = Face(face_)->glyph;
    // The advance is in 26.6 units, and adding 32 before the shift rounds to the nearest pixel:
    // 600 gives 632 >> 6 = 9.
    const int32_t advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
    // An empty bitmap, such as a space, has no black box, so the whole advance goes into b.
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) {
        *out = AbcWidths{0, static_cast<uint32_t>(std::max(advance, 0)), 0};
        return true;
    }
    out->a = slot->bitmap_left;
    out->b = slot->bitmap.width;
    // c is what remains of the advance: left 1, width 7 and advance 9 give c = 1. It goes negative
    // when the ink overhangs the next pen position.
    out->c = advance - out->a - static_cast<int32_t>(out->b);
    return true;
}

uint32_t Font::GetGlyphOutline(uint32_t code, uint32_t format, GlyphMetrics* metrics, uint32_t bufferSize,
                               void* buffer) {
    if (format != kGgoBitmap && format != kGgoGray8Bitmap) return kGdiError;
    if (!Render(code)) return kGdiError;
    const FT_GlyphSlot slot = Face(face_)->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    GlyphMetrics m;
    m.cellIncX = static_cast<int16_t>((slot->advance.x + 32) >> 6);
    // A bitmap that is not 8-bit grey is reported as blank, the same as an empty one: 0 bytes and
    // the origin left at 0.
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) {
        // A blank glyph: a one-pixel box and no bitmap, as GDI gives for a space.
        m.blackBoxX = m.blackBoxY = 1;
        if (metrics) *metrics = m;
        return 0;
    }
    m.blackBoxX = bm.width;
    m.blackBoxY = bm.rows;
    m.originX = slot->bitmap_left;
    m.originY = slot->bitmap_top;
    if (metrics) *metrics = m;
    // Rows are padded to 32 bits. A glyph 10 pixels wide takes (10 + 31) / 32 x 4 = 4 bytes a row
    // as bits, and (10 + 3) & ~3 = 12 bytes as grey levels.
    const uint32_t pitch = format == kGgoBitmap ? (bm.width + 31) / 32 * 4 : (bm.width + 3) & ~3u;
    const uint32_t size = pitch * bm.rows;
    // With no buffer the call only reports the size, so callers ask twice: once for the size, then
    // with a buffer at least that large.
    if (!buffer || bufferSize == 0) return size;
    if (bufferSize < size) return kGdiError;
    auto* out = static_cast<uint8_t*>(buffer);
    // Zeroing first lets the 1-bit path only set bits, and it keeps the row padding zero.
    std::memset(out, 0, size);
    for (uint32_t y = 0; y < bm.rows; ++y) {
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        uint8_t* row = out + y * pitch;
        for (uint32_t x = 0; x < bm.width; ++x) {
            if (format == kGgoGray8Bitmap) {
                // Level rounds to nearest: coverage 255 gives (16320 + 127) / 255 = 64, 128 gives
                // 8319 / 255 = 32, and 0 gives 0.
                row[x] = Level(src[x]);
            } else if (src[x] >= 128) {
                // Coverage of 128 or more becomes a set bit. Pixel x lives in byte x / 8, and the
                // leftmost pixel of each byte is its top bit.
                row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
            }
        }
    }
    return size;
}

}  // namespace plat::gdi
