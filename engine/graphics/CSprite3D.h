// The world-space sprite: a 3-D triangle batch with up to four textures, one per stage, and the
// drawers that turn rectangles, rings, tubes and ribbons into textured world-space triangles. A
// transform object handed to a drawer orients its shape (a camera's gives a billboard); the sprite's
// own transform object applies when it is drawn.
#pragma once

#include <cstdint>

#include "engine/graphics/CPrimitive3D.h"
#include "engine/graphics/SpriteRect.h"

class CStyle;
class CTexture;

class CSprite3D : public CPrimitive3D {
  public:
    explicit CSprite3D(CBaseManager* manager);

    // Binds the four stages' textures (none where a stage has none), then draws the batch.
    void Rendering() override;
    bool Create(uint32_t capacity, uint32_t stages) override;

    // Puts `texture` (or none) on `stage`, holding a reference on it and dropping the one on the
    // texture it replaces; stages of 4 and above are ignored. It shares the name and arguments of the
    // device object's binding of a texture to the device, which it therefore replaces for sprites;
    // Rendering binds through the device object's own operation.
    void SetTexture(uint32_t stage, CTexture* texture) override;
    CTexture* GetTexture(uint32_t stage) const { return stage < kMaxStages ? textures_[stage] : nullptr; }

    // A w x h quad oriented by `style` (its whole world matrix) and moved by (x, y, z).
    virtual void DrawSquare(const CStyle* style, float x, float y, float z, float w, float h,
                            const SpriteRect* src, uint32_t color, uint32_t stages);
    // The ring of the 2-D sprite, oriented by the turn (not the position) of `style`.
    virtual void DrawRing(const CStyle* style, float cx, float cy, float cz, const SpriteRect* src,
                          float innerRadius, float outerRadius, uint32_t innerColor, uint32_t outerColor,
                          int32_t segments, float vScale, uint32_t stages);
    // The tube of the 2-D sprite, oriented by the turn (not the position) of `style`.
    virtual void DrawTube(const CStyle* style, float cx, float cy, float cz, const SpriteRect* src,
                          float radius, float depth, uint32_t color, int32_t segments, float vScale,
                          uint32_t stages);
    // The ribbon of the 2-D sprite with its across-offset in the x-y, z-y or x-z plane.
    virtual void DrawRibbonXY(const float* xs, const float* ys, const float* zs, const float* halfWidths,
                              const int32_t* angles, const uint32_t* colors, int32_t count,
                              const SpriteRect* src);
    virtual void DrawRibbonZY(const float* xs, const float* ys, const float* zs, const float* halfWidths,
                              const int32_t* angles, const uint32_t* colors, int32_t count,
                              const SpriteRect* src);
    virtual void DrawRibbonXZ(const float* xs, const float* ys, const float* zs, const float* halfWidths,
                              const int32_t* angles, const uint32_t* colors, int32_t count,
                              const SpriteRect* src);

    struct StageCoords {
        float uL, vT, uR, vB;
    };
    // As for the 2-D sprite: src[s] on each textured stage below `stages`, inset by the texel offset.
    void SourceCoords(const SpriteRect* src, uint32_t stages, float vScale,
                      StageCoords out[kMaxStages]) const;

  protected:
    // Ends at its last release.
    ~CSprite3D() override;

    CTexture* textures_[kMaxStages] = {};

  private:
    enum class Plane { kXY, kZY, kXZ };
    void Ribbon(Plane plane, const float* xs, const float* ys, const float* zs, const float* halfWidths,
                const int32_t* angles, const uint32_t* colors, int32_t count, const SpriteRect* src);
};
