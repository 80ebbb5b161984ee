/*
 * Renders text straight into locked pixels. Create builds the platform font and a glyph buffer of
 * size x size x 4 bytes. BeginDraw and EndDraw bracket drawing: they select the font into a
 * context and decide, from the target texture's format, whether grey output is possible. Each draw
 * locks the target (a texture or the back buffer), fetches a glyph bitmap into the shared buffer,
 * clips its black box to the target and hands it to the blitter for the target's pixel format,
 * then unlocks. String drawing reads one character code at a time and moves a pen by fixed or
 * proportional widths, and control codes move the pen instead of drawing.
 */
#include "engine/graphics/CFont.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaChar.h"
#include "engine/graphics/CTexture.h"
#include "platform/gpu/GpuTypes.h"

using namespace plat::gpu;

namespace {

constexpr uint32_t kFullWidthSpace = 0x8140;

// 1-bit rows put the leftmost pixel in bit 7 of each byte: x = 10 reads byte 1, bit 5.
bool InkAt(const CFont::BlitRect& source, int32_t x, int32_t y) {
    const auto* row = static_cast<const uint8_t*>(source.bits) + static_cast<ptrdiff_t>(y) * source.pitch;
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

// Grey rows hold one byte per pixel.
uint32_t LevelAt(const CFont::BlitRect& source, int32_t x, int32_t y) {
    const auto* row = static_cast<const uint8_t*>(source.bits) + static_cast<ptrdiff_t>(y) * source.pitch;
    // A level outside 0-64 would read past the table: it is held to 64.
    return std::min<uint32_t>(row[x], 64);
}

// Walks the destination rectangle row by row, stepping rows by the byte pitch before typing the
// pointer as Pixel. Each destination offset is paired with the same offset from source.left and
// source.top, so after clipping both edges stay aligned.
template <class Pixel, class Fn>
void ForEachPixel(const CFont::BlitRect& dest, const CFont::BlitRect& source, Fn fn) {
    for (int32_t y = 0; y < dest.bottom - dest.top; ++y) {
        auto* row = reinterpret_cast<Pixel*>(static_cast<uint8_t*>(dest.bits) +
                                             static_cast<ptrdiff_t>(dest.top + y) * dest.pitch) +
                    dest.left;
        for (int32_t x = 0; x < dest.right - dest.left; ++x) fn(row + x, source.left + x, source.top + y);
    }
}

}  // namespace

// Level 1 gives 3, 32 gives 127 and 64 gives 255, so only an empty level is fully transparent.
uint8_t CFont::GreyAlpha(uint32_t level) {
    level = std::min<uint32_t>(level, 64);
    return level == 0 ? 0 : static_cast<uint8_t>(4 * level - 1);
}

CFont::~CFont() {
    VelaLog::PrintRed("CFont Destruct");
    VelaLog::NewLine();
    // Drawing ends first so the context gives back its previous font before the font it holds is
    // deleted.
    EndDraw();
    delete font_;
    delete[] glyphBuffer_;
    // Drops the reference held on a texture target.
    SetTarget(nullptr);
}

bool CFont::Create(const char* face, uint32_t size, bool italic, bool bold) {
    VelaLog::Print(" : フォントバッファ用メモリ確保 : ");
    // The old buffer goes first, so a failed Create leaves no buffer and a size of 0 for
    // GetGlyphOutline to report.
    delete[] glyphBuffer_;
    glyphBuffer_ = nullptr;
    glyphBufferSize_ = 0;
    // The buffer holds size x size x 4 bytes: sizes past 8,192 would overflow it.
    if (size == 0 || size > 8192) return false;
    // The product is taken in size_t; at the 8,192 limit it is 268,435,456 bytes, which still fits
    // the 32-bit size kept next.
    glyphBuffer_ = new (std::nothrow) uint8_t[size_t{size} * size * 4];
    if (!glyphBuffer_) {
        VelaLog::PrintRed("フォントバッファ用メモリの確保に失敗");
        VelaLog::NewLine();
        return false;
    }
    glyphBufferSize_ = size * size * 4;
    VelaLog::Print(" } ");
    // The font is replaced only after the buffer is in hand; a failed font leaves font_ null, and
    // glyph requests then answer kGdiError.
    delete font_;
    // Bold asks for weight 1000; otherwise weight 0 is passed.
    font_ = plat::gdi::Font::Create(face, static_cast<int32_t>(size), bold ? 1000 : 0, italic);
    if (!font_) return false;
    VelaLog::Print("FONT FACE [ %s ] : FONT SIZE [ %u ] : ", face ? face : "", size);
    size_ = size;
    // These metrics serve until BeginDraw reads them again from the context.
    metrics_ = font_->Metrics();
    return true;
}

uint32_t CFont::GetGlyphOutline(uint32_t code, plat::gdi::GlyphMetrics* metrics, bool grey) {
    if (!font_) return plat::gdi::kGdiError;
    return font_->GetGlyphOutline(code, grey ? plat::gdi::kGgoGray8Bitmap : plat::gdi::kGgoBitmap, metrics,
                                  glyphBufferSize_, glyphBuffer_);
}

// A texture target is locked whole (no rectangle); without one the back buffer is locked.
bool CFont::LockTarget(void** bits, uint32_t* pitch, uint32_t* format, uint32_t* width, uint32_t* height) {
    if (target_) return target_->Lock(nullptr, bits, pitch, width, height, format);
    return Vela3D::LockBackBuffer(bits, pitch, format, width, height);
}

void CFont::UnlockTarget() {
    if (target_) {
        target_->Unlock();
        // A texture is uploaded after each unlock only when BeginDraw was given update.
        if (update_) target_->UpdateTexture();
        return;
    }
    Vela3D::UnlockBackBuffer();
}

void CFont::BlitX1R5G5B5(const BlitRect& dest, const BlitRect& source, uint32_t color) {
    // Each channel keeps its top 5 bits and the top bit is set: 0x00FF8040 gives 0x8000 | 0x7C00 |
    // 0x0200 | 0x0008 = 0xFE08.
    const uint16_t v = static_cast<uint16_t>(0x8000 | ((color >> 19) & 0x1F) << 10 | ((color >> 11) & 0x1F) << 5 |
                                             ((color >> 3) & 0x1F));
    ForEachPixel<uint16_t>(dest, source, [&](uint16_t* p, int32_t x, int32_t y) {
        if (InkAt(source, x, y)) *p = v;
    });
}

void CFont::BlitR5G6B5(const BlitRect& dest, const BlitRect& source, uint32_t color) {
    const uint32_t r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    // Red and blue keep their top 5 bits and green its top 6, packed at bits 11, 5 and 0.
    const uint16_t v = static_cast<uint16_t>((r & 0xF8) << 8 | (g >> 2) << 5 | b >> 3);
    ForEachPixel<uint16_t>(dest, source, [&](uint16_t* p, int32_t x, int32_t y) {
        if (InkAt(source, x, y)) *p = v;
    });
}

void CFont::BlitA4R4G4B4(const BlitRect& dest, const BlitRect& source, uint32_t color) {
    // Each channel keeps its top 4 bits, under full alpha 0xF.
    const uint16_t v = static_cast<uint16_t>(0xF000 | ((color >> 20) & 0xF) << 8 | ((color >> 12) & 0xF) << 4 |
                                             ((color >> 4) & 0xF));
    ForEachPixel<uint16_t>(dest, source, [&](uint16_t* p, int32_t x, int32_t y) {
        if (InkAt(source, x, y)) *p = v;
    });
}

void CFont::BlitA8R8G8B8(const BlitRect& dest, const BlitRect& source, uint32_t color) {
    ForEachPixel<uint32_t>(dest, source, [&](uint32_t* p, int32_t x, int32_t y) {
        // The color's own alpha is replaced by full opacity.
        if (InkAt(source, x, y)) *p = color | 0xFF000000u;
    });
}

void CFont::BlitGrayA4R4G4B4(const BlitRect& dest, const BlitRect& source, uint32_t color) {
    const uint16_t rgb = static_cast<uint16_t>(((color >> 20) & 0xF) << 8 | ((color >> 12) & 0xF) << 4 |
                                               ((color >> 4) & 0xF));
    // Only the top nibble of the grey alpha is kept: level 32 gives 127, so alpha 7.
    ForEachPixel<uint16_t>(dest, source, [&](uint16_t* p, int32_t x, int32_t y) {
        *p = static_cast<uint16_t>((GreyAlpha(LevelAt(source, x, y)) & 0xF0) << 8 | rgb);
    });
}

void CFont::BlitGrayA8R8G8B8(const BlitRect& dest, const BlitRect& source, uint32_t color) {
    ForEachPixel<uint32_t>(dest, source, [&](uint32_t* p, int32_t x, int32_t y) {
        *p = static_cast<uint32_t>(GreyAlpha(LevelAt(source, x, y))) << 24 | (color & 0x00FFFFFF);
    });
}

bool CFont::ClipRect(BlitRect* dest, BlitRect* source, int32_t width, int32_t height) {
    // Each edge moved on the destination moves the matching source edge by the same amount: a left
    // of -3 becomes 0 and the source starts 3 pixels in.
    if (dest->left < 0) {
        source->left -= dest->left;
        dest->left = 0;
    }
    if (dest->top < 0) {
        source->top -= dest->top;
        dest->top = 0;
    }
    if (dest->right > width) {
        source->right -= dest->right - width;
        dest->right = width;
    }
    if (dest->bottom > height) {
        source->bottom -= dest->bottom - height;
        dest->bottom = height;
    }
    return dest->left < dest->right && dest->top < dest->bottom;
}

// The new target is referenced before the old one is released, so setting the same texture again
// cannot drop its last reference.
void CFont::SetTarget(CTexture* target) {
    if (target) target->AddRef();
    if (target_) target_->Release();
    target_ = target;
}

void CFont::DrawLocked(const Locked& target, int32_t x, int32_t y, uint32_t color, uint32_t code, bool grey) {
    plat::gdi::GlyphMetrics gm;
    const uint32_t size = GetGlyphOutline(code, &gm, grey);
    // No bitmap (a blank, an unknown code, one too large for the buffer) draws nothing; a black box
    // without height would divide by zero in the pitch.
    if (size == plat::gdi::kGdiError || size == 0 || gm.blackBoxY == 0) return;
    // The row pitch is the bitmap size over its rows, rounded down to 4 bytes: a grey glyph 20
    // wide and 16 high is 320 bytes, so its pitch is 20.
    const auto pitch = static_cast<int32_t>((size / gm.blackBoxY) & ~3u);
    // The glyph's origin row is placed on the baseline at y + ascent: with ascent 14 and originY
    // 10 the black box starts at y + 4.
    BlitRect dest{x, y + metrics_.ascent - gm.originY, 0, 0, static_cast<int32_t>(target.pitch), target.bits};
    dest.right = dest.left + static_cast<int32_t>(gm.blackBoxX);
    dest.bottom = dest.top + static_cast<int32_t>(gm.blackBoxY);
    BlitRect source{0, 0, static_cast<int32_t>(gm.blackBoxX), static_cast<int32_t>(gm.blackBoxY), pitch,
                    glyphBuffer_};
    if (!ClipRect(&dest, &source, static_cast<int32_t>(target.width), static_cast<int32_t>(target.height))) return;
    switch (target.format) {
        case kFmtA8R8G8B8:
        case kFmtX8R8G8B8:
            grey ? BlitGrayA8R8G8B8(dest, source, color) : BlitA8R8G8B8(dest, source, color);
            break;
        case kFmtA4R4G4B4:
        case kFmtX4R4G4B4:
            grey ? BlitGrayA4R4G4B4(dest, source, color) : BlitA4R4G4B4(dest, source, color);
            break;
        // The 16-bit formats without alpha have no grey blitter, so a grey request draws nothing
        // there; unlisted formats also draw nothing.
        case kFmtR5G6B5:
            if (!grey) BlitR5G6B5(dest, source, color);
            break;
        case kFmtX1R5G5B5:
        case kFmtA1R5G5B5:
            if (!grey) BlitX1R5G5B5(dest, source, color);
            break;
        default:
            break;
    }
}

bool CFont::DrawGlyph(int32_t x, int32_t y, uint32_t color, uint32_t code) {
    Locked t{};
    // Each glyph locks and unlocks the target on its own; a failed lock reports false and nothing
    // is drawn.
    if (!LockTarget(&t.bits, &t.pitch, &t.format, &t.width, &t.height)) return false;
    DrawLocked(t, x, y, color, code, false);
    UnlockTarget();
    return true;
}

bool CFont::DrawGlyphAntialias(int32_t x, int32_t y, uint32_t color, uint32_t code) {
    // Without a grey-capable target found at BeginDraw, the glyph is drawn in 1-bit.
    if (!greyCapable_) return DrawGlyph(x, y, color, code);
    Locked t{};
    if (!LockTarget(&t.bits, &t.pitch, &t.format, &t.width, &t.height)) return false;
    DrawLocked(t, x, y, color, code, true);
    UnlockTarget();
    return true;
}

// Clears the ABC widths so a missing font reports zeros. The second query passes no buffer, so it
// only measures the grey black box, and the larger of that width and B is returned.
int32_t CFont::CharWidth(uint32_t code, plat::gdi::AbcWidths* abc) {
    *abc = plat::gdi::AbcWidths{};
    if (!font_) return 0;
    font_->GetCharAbcWidths(code, abc);
    plat::gdi::GlyphMetrics gm;
    const uint32_t size = font_->GetGlyphOutline(code, plat::gdi::kGgoGray8Bitmap, &gm, 0, nullptr);
    const uint32_t box = size == plat::gdi::kGdiError ? 0 : gm.blackBoxX;
    return static_cast<int32_t>(std::max(box, abc->b));
}

int32_t CFont::DrawText(int32_t x, int32_t y, uint32_t color, const char* text, bool grey, bool proportional) {
    if (!text) return 0;
    Locked t{};
    // One lock covers the whole string; a failed lock returns 0.
    if (!LockTarget(&t.bits, &t.pitch, &t.format, &t.width, &t.height)) return 0;
    const int32_t h = metrics_.height;
    int32_t pen = x;
    for (const char* p = text; *p;) {
        uint16_t code = 0;
        p += VelaChar::Read(p, &code);
        plat::gdi::AbcWidths abc;
        const int32_t width = CharWidth(code, &abc);
        const int32_t start = pen;
        // In fixed pitch the A width shifts only where the glyph lands, because the advance after
        // a drawn glyph restarts from start.
        if (!proportional) pen += abc.a;
        switch (code) {
            case '\n':
            case '\r':
                pen = x;
                y += h;
                break;
            case '\t':
                pen += 4 * h;
                break;
            case ' ':
                pen += h / 2;
                break;
            case kFullWidthSpace:
                pen += h;
                break;
            case '\b':
                // In fixed pitch a backspace is drawn as a glyph rather than moving the pen.
                if (proportional) {
                    pen -= h;
                    break;
                }
                [[fallthrough]];
            default:
                DrawLocked(t, pen, y, color, code, grey);
                // Fixed pitch steps half a cell for single-byte codes and a full cell otherwise:
                // with h = 16 a pen at 10 moves to 18 for 'A' and to 26 for a double-byte code.
                // Proportional steps by the glyph's width.
                pen = proportional ? pen + width : start + (code <= 0xFF ? h / 2 : h);
                break;
        }
    }
    UnlockTarget();
    // After a line break the pen restarts at x, so the result is the width of the last line only.
    return pen - x;
}

int32_t CFont::DrawString(int32_t x, int32_t y, uint32_t color, const char* text) {
    return DrawText(x, y, color, text, false, false);
}

int32_t CFont::DrawStringAntialias(int32_t x, int32_t y, uint32_t color, const char* text) {
    // The antialiased forms draw grey only when BeginDraw found a grey-capable texture target; the
    // back buffer is always drawn in 1-bit.
    return DrawText(x, y, color, text, greyCapable_ != 0, false);
}

int32_t CFont::DrawStringProportional(int32_t x, int32_t y, uint32_t color, const char* text) {
    return DrawText(x, y, color, text, false, true);
}

int32_t CFont::DrawStringProportionalAntialias(int32_t x, int32_t y, uint32_t color, const char* text) {
    return DrawText(x, y, color, text, greyCapable_ != 0, true);
}

uint32_t CFont::GetGlyphMetrics(uint32_t code, int32_t* leftBearing, uint32_t* width, int32_t* rightBearing) {
    plat::gdi::AbcWidths abc;
    const int32_t w = CharWidth(code, &abc);
    plat::gdi::GlyphMetrics gm;
    const uint32_t size = font_ ? font_->GetGlyphOutline(code, plat::gdi::kGgoGray8Bitmap, &gm, 0, nullptr)
                                : plat::gdi::kGdiError;
    if (leftBearing) *leftBearing = abc.a;
    if (width) *width = static_cast<uint32_t>(w);
    if (rightBearing) *rightBearing = abc.c;
    // The returned width is the grey black box, 0 without a font or bitmap, while *width is the
    // larger of that and B.
    return size == plat::gdi::kGdiError ? 0 : gm.blackBoxX;
}

void CFont::BeginDraw(bool update) {
    // A second BeginDraw while drawing is ignored, keeping the first call's update flag and grey
    // capability.
    if (drawing_) return;
    drawing_ = 1;
    context_ = new (std::nothrow) plat::gdi::Context();
    // Without a context the font is not selected and the metrics from Create stay in use.
    if (context_) {
        previousFont_ = context_->Select(font_);
        context_->GetTextMetrics(&metrics_);
    }
    update_ = update ? 1 : 0;
    greyCapable_ = 0;
    // Grey capability is fixed here from the target's format; a target set later keeps this answer
    // until the next BeginDraw.
    if (target_) {
        const uint32_t f = target_->GetFormat();
        greyCapable_ = f == kFmtA8R8G8B8 || f == kFmtX8R8G8B8 || f == kFmtA4R4G4B4 || f == kFmtX4R4G4B4;
    }
}

void CFont::EndDraw() {
    if (!drawing_) return;
    // The previous font is put back before the context is deleted.
    if (context_) context_->Select(previousFont_);
    delete context_;
    context_ = nullptr;
    previousFont_ = nullptr;
    drawing_ = 0;
}

// Unlike DrawText, every drawn code advances by A + width + C: with A 1, B 10 and C 1 each glyph
// adds 12. A backspace always steps back one cell, and a line break resets the pen to 0, so the
// last line's end is returned.
int32_t CFont::MeasureString(const char* text) {
    if (!text) return 0;
    const int32_t h = metrics_.height;
    int32_t pen = 0;
    for (const char* p = text; *p;) {
        uint16_t code = 0;
        p += VelaChar::Read(p, &code);
        plat::gdi::AbcWidths abc;
        const int32_t width = CharWidth(code, &abc);
        pen += abc.a;
        switch (code) {
            case '\n':
            case '\r':
                pen = 0;
                break;
            case '\t':
                pen += 4 * h;
                break;
            case '\b':
                pen -= h;
                break;
            case ' ':
                pen += h / 2;
                break;
            case kFullWidthSpace:
                pen += h;
                break;
            default:
                pen += width + abc.c;
                break;
        }
    }
    return pen;
}
