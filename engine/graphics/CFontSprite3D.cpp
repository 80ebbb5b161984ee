/*
 * Queues world-space text and drives its sheet sprites. Draw prepares a turned copy of the
 * caller's transform, then FontLayout::Run3D lays the text out and calls QueueQuad for each glyph
 * quad; QueueQuad places the quad in the world and adds it to its sheet's sprite. MakeSprites
 * makes those sprites once the atlas has been loaded or rendered, and Begin, End and Rendering
 * pass each frame on to them.
 */
#include "engine/graphics/CFontSprite3D.h"

#include "engine/core/CStyle.h"
#include "engine/core/Vela.h"
#include "engine/graphics/CSprite3D.h"
#include "engine/graphics/FontLayout.h"
#include "engine/graphics/VelaSprite3D.h"

namespace {

// Everything QueueQuad needs, passed through Run3D's untyped context pointer. It points at Draw's
// locals, so it is valid only while Run3D runs.
struct DrawTarget {
    CSprite3D* const* sprites;
    const CStyle* turned;    // the style without its position, turned half a turn about its up axis
    const CVector3* origin;  // the style's position
    uint32_t color;
};

void QueueQuad(void* context, const FontLayout::Quad3D& q) {
    const auto* t = static_cast<const DrawTarget*>(context);
    CSprite3D* sprite = t->sprites[q.sheet];
    // A sheet whose sprite could not be made has a null slot, and its glyphs are skipped.
    if (!sprite) return;
    CVector3 at;
    // The turned style has no position, so its matrix only rotates the quad's centre within the
    // text plane; the style's own position is added afterwards.
    at.TransformCoord(CVector3(q.cx, q.cy, 0.0f), t->turned->world);
    at.Add(*t->origin);
    const SpriteRect src{q.srcX, q.srcY, q.srcW, q.srcH};
    sprite->DrawSquare(t->turned, at.x, at.y, at.z, q.w, q.h, &src, t->color, 1);
}

}  // namespace

CFontSprite3D::CFontSprite3D(CBaseManager* manager) : CBaseFontSprite(manager) {}

CFontSprite3D::~CFontSprite3D() {
    VelaLog::PrintRed("CFontSprite3D Destruct [%s]", GetName());
    VelaLog::NewLine();
    ReleaseSprites();
}

void CFontSprite3D::ReleaseSprites() {
    // Each slot is nulled after release. MakeSprites calls this before making new sprites, so
    // Rebuild leaves none of the old ones behind.
    for (CSprite3D*& sprite : sprites_) {
        if (sprite) sprite->Release();
        sprite = nullptr;
    }
}

uint32_t CFontSprite3D::GetMaxLineLength(const char* text) { return FontLayout::MaxLineLength(text); }

bool CFontSprite3D::CreateFromFile(const char* fileName, const char* sheetSource, uint32_t vertexCount,
                                   uint32_t kind) {
    VelaLog::PrintBlue("CFontSprite3D::CreateFromFile");
    if (!LoadLFDFile(fileName, sheetSource, kind)) {
        VelaLog::PrintRed("Failed!");
        return false;
    }
    MakeSprites(vertexCount);
    return true;
}

bool CFontSprite3D::Create(const char* text, uint32_t vertexCount, CFont* font, bool antialias) {
    VelaLog::PrintBlue("CFontSprite3D::Create");
    if (!BuildFromString(text, font, antialias)) {
        VelaLog::PrintRed("Failed!");
        return false;
    }
    MakeSprites(vertexCount);
    return true;
}

bool CFontSprite3D::Rebuild(const char* text, uint32_t vertexCount) {
    if (!RebuildFromString(text)) return false;
    MakeSprites(vertexCount);
    return true;
}

void CFontSprite3D::MakeSprites(uint32_t vertexCount) {
    ReleaseSprites();
    for (uint32_t s = 0; s < GetSheetCount(); ++s) {
        sprites_[s] = VelaSprite3D::Create(vertexCount, 1);
        // A sprite that cannot be made leaves its slot null; the per-frame loops and QueueQuad
        // pass such slots by.
        if (sprites_[s]) sprites_[s]->SetTexture(0, GetSheet(s));
    }
    VelaLog::Print(" : SHEET COUNT [ %u ] : ", GetSheetCount());
    VelaLog::PrintGreen("Success!");
}

void CFontSprite3D::Begin() {
    for (CSprite3D* sprite : sprites_) {
        if (sprite) sprite->Begin();
    }
}

void CFontSprite3D::End() {
    for (CSprite3D* sprite : sprites_) {
        if (sprite) sprite->End();
    }
}

void CFontSprite3D::Rendering() {
    for (CSprite3D* sprite : sprites_) {
        if (sprite) sprite->Rendering();
    }
}

void CFontSprite3D::Draw(const char* text, const CStyle* style, float height, uint32_t color,
                         bool proportional) {
    if (!text || !style) return;
    CStyle turned = *style;
    turned.SetPosition(0.0f, 0.0f, 0.0f);
    // 32768 on the 16-bit angle scale is half a turn. TransformUpdate must follow these edits so
    // that world reflects them before QueueQuad reads it.
    turned.LocalRotationY(32768);
    turned.TransformUpdate();
    DrawTarget target{sprites_, &turned, &style->position, color};
    FontLayout::Run3D(*this, text, height, proportional, &QueueQuad, &target);
}

void CFontSprite3D::DrawString(const char* text, const CStyle* style, float height, uint32_t color) {
    Draw(text, style, height, color, false);
}

void CFontSprite3D::DrawStringProportional(const char* text, const CStyle* style, float height,
                                           uint32_t color) {
    Draw(text, style, height, color, true);
}
