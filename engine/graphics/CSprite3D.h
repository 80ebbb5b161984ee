// The world-space sprite: a 3-D triangle batch with up to four textures, one per stage, and the
// drawers that turn rectangles, rings, tubes and ribbons into textured world-space triangles. A
// transform object handed to a drawer orients its shape (a camera's gives a billboard); the sprite's
// own transform object applies when it is drawn.
#pragma once

#include <cstdint>

#include "engine/graphics/CPrimitive3D.h"
#include "engine/graphics/SpriteRect.h"
#include "engine/graphics/SpriteTextures.h"

class CStyle;
class CTexture;

// The texture stages (SetTexture, GetTexture, SourceCoords and the binding in Rendering) are the
// screen-space sprite's.
class CSprite3D : public SpriteTextures<CPrimitive3D> {
  public:
    explicit CSprite3D(CBaseManager* manager);

    bool Create(uint32_t capacity, uint32_t stages) override;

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

  protected:
    // Ends at its last release.
    ~CSprite3D() override;

  private:
    enum class Plane { kXY, kZY, kXZ };
    void Ribbon(Plane plane, const float* xs, const float* ys, const float* zs, const float* halfWidths,
                const int32_t* angles, const uint32_t* colors, int32_t count, const SpriteRect* src);
};
