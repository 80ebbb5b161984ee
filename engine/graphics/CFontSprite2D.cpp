/*
 * Draws text from glyph sheets held by the base font sprite, which come from a loaded file or are
 * built from a string with a CFont. MakeSprites gives each sheet its own 2-D sprite batch,
 * textured with that sheet. Begin, End and Rendering are passed on to every batch in turn. String
 * drawing and measuring run FontLayout, which calls QueueQuad with each glyph's quad. The
 * single-character draws look up one glyph and draw it straight into its sheet's batch.
 */
#include "engine/graphics/CFontSprite2D.h"

#include "engine/core/Vela.h"
#include "engine/core/VelaChar.h"
#include "engine/graphics/CSprite2D.h"
#include "engine/graphics/FontLayout.h"
#include "engine/graphics/VelaSprite.h"

namespace {

// Carries the sprites, depth and color through FontLayout::Run as its opaque context.
struct DrawTarget {
    CSprite2D* const* sprites;
    float z;
    uint32_t color;
};

void QueueQuad(void* context, const FontLayout::Quad& q) {
    const auto* t = static_cast<const DrawTarget*>(context);
    CSprite2D* sprite = t->sprites[q.sheet];
    // A sheet without a sprite draws nothing for its glyphs.
    if (!sprite) return;
    const SpriteRect dst{q.x, q.y, q.w, q.h};
    const SpriteRect src{q.srcX, q.srcY, q.srcW, q.srcH};
    sprite->DrawSquare(&dst, t->z, &src, t->color, 1);
}

// The glyph's corners become a source rectangle: x1 16 and x2 32 give width 16.
SpriteRect Cell(const LfdGlyph& g) {
    return {static_cast<float>(g.x1), static_cast<float>(g.y1), static_cast<float>(g.x2 - g.x1),
            static_cast<float>(g.y2 - g.y1)};
}

}  // namespace

CFontSprite2D::CFontSprite2D(CBaseManager* manager) : CBaseFontSprite(manager) {}

CFontSprite2D::~CFontSprite2D() {
    VelaLog::PrintRed("CFontSprite2D Destruct [%s]", GetName());
    VelaLog::NewLine();
    ReleaseSprites();
}

// Each slot is nulled after release, so a rebuild starts from empty slots.
void CFontSprite2D::ReleaseSprites() {
    for (CSprite2D*& sprite : sprites_) {
        VelaSprite::Release(sprite);
        sprite = nullptr;
    }
}

bool CFontSprite2D::CreateFromFile(const char* fileName, const char* sheetSource, uint32_t vertexCount,
                                   bool sort, uint32_t kind) {
    VelaLog::Print(" : Texture {");
    VelaLog::NewLine();
    if (!LoadLFDFile(fileName, sheetSource, kind)) {
        VelaLog::PrintRed("Failed!");
        return false;
    }
    // Sprites are made only after the sheets exist, since each one takes its sheet as texture.
    MakeSprites(vertexCount, sort);
    return true;
}

bool CFontSprite2D::Create(const char* text, uint32_t vertexCount, CFont* font, bool sort, bool antialias) {
    VelaLog::Print(" : Texture {");
    VelaLog::NewLine();
    if (!BuildFromString(text, font, antialias)) {
        VelaLog::PrintRed("Failed!");
        return false;
    }
    MakeSprites(vertexCount, sort);
    return true;
}

bool CFontSprite2D::Rebuild(const char* text, uint32_t vertexCount) {
    if (!RebuildFromString(text)) return false;
    // A rebuild keeps the sort choice of the last make.
    MakeSprites(vertexCount, sort_ != 0);
    return true;
}

void CFontSprite2D::MakeSprites(uint32_t vertexCount, bool sort) {
    VelaLog::Print("} Sprite {");
    // Old sprites go first, so a rebuild never keeps batches for sheets that no longer exist.
    ReleaseSprites();
    for (uint32_t s = 0; s < GetSheetCount(); ++s) {
        sprites_[s] = VelaSprite::Create(vertexCount, 1, sort);
        VelaSprite::SetTexture(sprites_[s], 0, GetSheet(s));
    }
    // Stored for Rebuild.
    sort_ = sort ? 1 : 0;
    VelaLog::Print("} : SHEET COUNT [ %u ] : ", GetSheetCount());
}

// Clears the half-advance flag handed to every later layout run.
void CFontSprite2D::DisableHalfAdvance() { halfAdvance_ = 0; }

void CFontSprite2D::Resize(uint32_t vertexCount) {
    for (CSprite2D* sprite : sprites_) {
        if (sprite) sprite->Resize(vertexCount);
    }
}

void CFontSprite2D::Begin(int32_t spacing) {
    // The spacing is kept for every later string draw and measure until the next Begin.
    spacing_ = spacing;
    for (CSprite2D* sprite : sprites_) VelaSprite::Begin(sprite);
}

void CFontSprite2D::End() {
    for (CSprite2D* sprite : sprites_) VelaSprite::End(sprite);
}

void CFontSprite2D::Rendering() {
    for (CSprite2D* sprite : sprites_) VelaSprite::Rendering(sprite);
}

void CFontSprite2D::DrawString(const char* text, int32_t x, int32_t y, float z, uint32_t color) {
    DrawTarget target{sprites_, z, color};
    FontLayout::Run(*this, text, x, y, spacing_, halfAdvance_ != 0, FontLayout::Mode::kDraw, &QueueQuad,
                    &target);
}

void CFontSprite2D::DrawStringProportional(const char* text, int32_t x, int32_t y, float z, uint32_t color) {
    DrawTarget target{sprites_, z, color};
    FontLayout::Run(*this, text, x, y, spacing_, halfAdvance_ != 0, FontLayout::Mode::kDrawProportional,
                    &QueueQuad, &target);
}

// Reads one character code. Returns the bytes it takes, or 0 for null text or a code without a
// glyph. The sprite stays null when the glyph's sheet index is kMaxSheets or more.
uint32_t CFontSprite2D::CharGlyph(const char* text, const LfdGlyph** glyph, CSprite2D** sprite) const {
    *glyph = nullptr;
    *sprite = nullptr;
    if (!text) return 0;
    uint16_t code = 0;
    const uint32_t length = VelaChar::Read(text, &code);
    const LfdGlyph* g = FindGlyph(code);
    if (!g) return 0;
    *glyph = g;
    if (g->sheet < kMaxSheets) *sprite = sprites_[g->sheet];
    return length;
}

uint32_t CFontSprite2D::DrawChar(const char* text, const SpriteRect* dst, float z, uint32_t color) {
    const LfdGlyph* g = nullptr;
    CSprite2D* sprite = nullptr;
    const uint32_t length = CharGlyph(text, &g, &sprite);
    if (sprite && dst) {
        const SpriteRect src = Cell(*g);
        sprite->DrawSquare(dst, z, &src, color, 1);
    }
    // The length is returned even when nothing is drawn for a null rectangle or a missing sprite,
    // so a caller can step through the text; 0 means no glyph.
    return length;
}

uint32_t CFontSprite2D::DrawCharRotate(const char* text, const SpriteRect* dst, float z, uint32_t color,
                                       int32_t angle) {
    const LfdGlyph* g = nullptr;
    CSprite2D* sprite = nullptr;
    const uint32_t length = CharGlyph(text, &g, &sprite);
    if (sprite && dst) {
        const SpriteRect src = Cell(*g);
        // Rotation is passed with no pivot offset (0, 0).
        sprite->DrawSquareRotate(dst, z, &src, color, angle, 1, 0.0f, 0.0f);
    }
    return length;
}

uint32_t CFontSprite2D::DrawCharRotateXYZ(const char* text, const SpriteRect* dst, float z, uint32_t color,
                                          int32_t angleX, int32_t angleY, int32_t angleZ) {
    const LfdGlyph* g = nullptr;
    CSprite2D* sprite = nullptr;
    const uint32_t length = CharGlyph(text, &g, &sprite);
    if (sprite && dst) {
        const SpriteRect src = Cell(*g);
        sprite->DrawSquareRotateXYZ(dst, z, &src, color, angleX, angleY, angleZ, 1);
    }
    return length;
}

// Runs the layout in measure mode with no callback, so nothing is queued. The pen's end x
// (converted to int) and y go to out[0] and out[1]; a null out still runs the layout.
void CFontSprite2D::MeasureString(int32_t* out, const char* text, int32_t x, int32_t y) {
    const FontLayout::Pen pen = FontLayout::Run(*this, text, x, y, spacing_, halfAdvance_ != 0,
                                                FontLayout::Mode::kMeasure, nullptr, nullptr);
    if (!out) return;
    out[0] = static_cast<int32_t>(pen.x);
    out[1] = pen.y;
}

// As MeasureString, but with proportional advances.
void CFontSprite2D::MeasureStringProportional(int32_t* out, const char* text, int32_t x, int32_t y) {
    const FontLayout::Pen pen = FontLayout::Run(*this, text, x, y, spacing_, halfAdvance_ != 0,
                                                FontLayout::Mode::kMeasureProportional, nullptr, nullptr);
    if (!out) return;
    out[0] = static_cast<int32_t>(pen.x);
    out[1] = pen.y;
}
