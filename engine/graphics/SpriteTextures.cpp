/*
 * Keeps the four texture stages of a sprite: Set and ReleaseAll manage one reference per stage,
 * and SourceCoords turns per-stage source rectangles into texture coordinates, first reporting
 * each to the observer when one is installed.
 */
#include "engine/graphics/SpriteTextures.h"

#include "engine/graphics/CTexture.h"
#include "engine/graphics/VelaTexture.h"

namespace SpriteStages {

namespace {
// Shared by every sprite in the process; null means nothing is reported.
SourceObserver sourceObserver = nullptr;
}  // namespace

void SetSourceObserver(SourceObserver observer) { sourceObserver = observer; }

void Set(CTexture* textures[kCount], uint32_t stage, CTexture* texture) {
    if (stage >= kCount) return;
    // The new reference first: setting the texture a stage already has must not let it go.
    if (texture) texture->AddRef();
    if (textures[stage]) textures[stage]->Release();
    textures[stage] = texture;
}

void ReleaseAll(CTexture* textures[kCount]) {
    for (uint32_t s = 0; s < kCount; ++s) {
        if (textures[s]) textures[s]->Release();
        textures[s] = nullptr;
    }
}

void SourceCoords(CTexture* const textures[kCount], const SpriteRect* src, uint32_t stages, float vScale,
                  SpriteStageCoords out[kCount]) {
    const float o = VelaTexture::GetTexelOffset();
    for (uint32_t s = 0; s < kCount; ++s) {
        CTexture* t = textures[s];
        if (!src || s >= stages || !t) {
            out[s] = SpriteStageCoords{0.0f, 0.0f, 0.0f, 0.0f};
            continue;
        }
        // Example: with a texel offset of 0.5 and r = {10, 4, 20, 8}, U runs from pixel 10.5 to
        // 29.5 and V from 4.5 to 11.5 (times vScale) before conversion to texels.
        const SpriteRect& r = src[s];
        if (sourceObserver) sourceObserver(t->GetName(), r);
        out[s].uL = t->PixelToTexelU(r.x + o);
        out[s].vT = t->PixelToTexelV((r.y + o) * vScale);
        out[s].uR = t->PixelToTexelU(r.x + r.w - o);
        out[s].vB = t->PixelToTexelV((r.y + r.h - o) * vScale);
    }
}

}  // namespace SpriteStages
