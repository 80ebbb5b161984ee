// The texture stages of a sprite, screen-space or world-space alike: a reference on the texture of
// each of the four stages, bound to the device before the batch draws, and the texture coordinates
// of source rectangles on them. CSprite2D and CSprite3D are their triangle batch with these added.
#pragma once

#include <cstdint>

#include "engine/graphics/SpriteRect.h"

class CBaseManager;
class CTexture;

// Texture coordinates of one stage: left, top, right and bottom.
struct SpriteStageCoords {
    float uL, vT, uR, vB;
};

namespace SpriteStages {

constexpr uint32_t kCount = 4;

// Puts `texture` (or none) on `stage` of `textures`, holding a reference on it and dropping the one on
// the texture it replaces; stages of 4 and above are ignored.
void Set(CTexture* textures[kCount], uint32_t stage, CTexture* texture);
// Drops the reference on every stage's texture and empties the stages.
void ReleaseAll(CTexture* textures[kCount]);
// The coordinates of src[s] on each stage below `stages` that has a texture (zeros elsewhere), inset
// by the texel offset, with V pixels scaled by `vScale`.
void SourceCoords(CTexture* const textures[kCount], const SpriteRect* src, uint32_t stages, float vScale,
                  SpriteStageCoords out[kCount]);

// Told the name of the texture (the file it was loaded from) and the source rectangle in its pixels of
// every stage a drawer queues; for tests that audit what a frame shows. None by default, and with none
// the drawers do nothing more than test for it.
using SourceObserver = void (*)(const char* texture, const SpriteRect& src);
void SetSourceObserver(SourceObserver observer);

}  // namespace SpriteStages

template <class Batch>
class SpriteTextures : public Batch {
  public:
    static_assert(Batch::kMaxStages == SpriteStages::kCount);
    using StageCoords = SpriteStageCoords;

    explicit SpriteTextures(CBaseManager* manager) : Batch(manager) {}

    // Binds the four stages' textures (none where a stage has none), then draws the batch. An empty
    // batch binds nothing: binding asks a texture for its device texture, which makes one that waits to
    // be decoded (a font sheet no text of the frame used).
    void Rendering() override {
        if (this->GetStoredVertexCount() == 0) return;
        for (uint32_t s = 0; s < Batch::kMaxStages; ++s) this->CDeviceObject::SetTexture(s, textures_[s]);
        Batch::Rendering();
    }

    // Puts `texture` (or none) on `stage`, holding a reference on it and dropping the one on the
    // texture it replaces; stages of 4 and above are ignored. It shares the name and arguments of the
    // device object's binding of a texture to the device, which it therefore replaces for sprites;
    // Rendering binds through the device object's own operation.
    void SetTexture(uint32_t stage, CTexture* texture) override { SpriteStages::Set(textures_, stage, texture); }
    CTexture* GetTexture(uint32_t stage) const { return stage < Batch::kMaxStages ? textures_[stage] : nullptr; }

    // The coordinates of src[s] on each stage below `stages` that has a texture (zeros elsewhere),
    // inset by the texel offset, with V pixels scaled by `vScale`.
    void SourceCoords(const SpriteRect* src, uint32_t stages, float vScale,
                      StageCoords out[Batch::kMaxStages]) const {
        SpriteStages::SourceCoords(textures_, src, stages, vScale, out);
    }

  protected:
    // Drops the stages' textures after the sprite's own end.
    ~SpriteTextures() override { SpriteStages::ReleaseAll(textures_); }

    CTexture* textures_[Batch::kMaxStages] = {};
};
