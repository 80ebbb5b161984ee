// The screen-space sprite: a triangle batch with up to four textures, one per stage, and the drawers
// that turn rectangles, rings, tubes, triangles and ribbons into textured triangles. Every picture of
// the game is queued through one of these. Source rectangles are in the pixels of each stage's image;
// the drawers turn them into texture coordinates, inset by the texture manager's texel offset.
#pragma once

#include <cstdint>

#include "engine/graphics/CPrimitive2D.h"
#include "engine/graphics/SpriteRect.h"
#include "engine/graphics/SpriteTextures.h"

class CMatrix;
class CTexture;

// The texture stages (SetTexture, GetTexture, SourceCoords and the binding in Rendering) are the
// ones the world-space sprite has too.
class CSprite2D : public SpriteTextures<CPrimitive2D> {
  public:
    explicit CSprite2D(CBaseManager* manager);

    // The rectangle `dst` at depth `z`, showing src[s] on each of the first `stages` stages.
    virtual void DrawSquare(const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                            uint32_t stages);
    // As DrawSquare, turned by `angle` (16-bit, clockwise on the screen) about the rectangle's centre
    // moved by (pivotX, pivotY).
    virtual void DrawSquareRotate(const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                                  int32_t angle, uint32_t stages, float pivotX, float pivotY);
    // As DrawSquare, turned about its centre by three angles; turns about x and y move the depths.
    virtual void DrawSquareRotateXYZ(const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                                     int32_t angleX, int32_t angleY, int32_t angleZ, uint32_t stages);
    // A quad of the size of src[0] about the origin, placed by `m` (position, depth, turn and scale).
    virtual void DrawSquareMatrix(const CMatrix* m, const SpriteRect* src, uint32_t color, uint32_t stages);
    // A ring of `segments` quads from straight up, clockwise; each shows the whole source, U running
    // from the outer to the inner edge; `vScale` scales the source's V pixels.
    virtual void DrawRing(float cx, float cy, float z, const SpriteRect* src, float innerRadius,
                          float outerRadius, uint32_t innerColor, uint32_t outerColor, int32_t segments,
                          float vScale, uint32_t stages);
    virtual void DrawRingRotate(float cx, float cy, float z, const SpriteRect* src, float innerRadius,
                                float outerRadius, uint32_t innerColor, uint32_t outerColor, int32_t segments,
                                int32_t startAngle, float vScale, uint32_t stages);
    virtual void DrawRingRotateXYZ(float cx, float cy, float cz, const SpriteRect* src, float innerRadius,
                                   float outerRadius, uint32_t innerColor, uint32_t outerColor,
                                   int32_t segments, int32_t angleX, int32_t angleY, int32_t angleZ,
                                   float vScale, uint32_t stages);
    // A band around a circle reaching from depth z - depth/2 to z + depth/2; it looks like a tube with
    // the pseudo-perspective on.
    virtual void DrawTube(float cx, float cy, float z, const SpriteRect* src, float radius, float depth,
                          uint32_t color, int32_t segments, float vScale, uint32_t stages);
    virtual void DrawTubeRotate(float cx, float cy, float z, const SpriteRect* src, float radius, float depth,
                                uint32_t color, int32_t segments, int32_t startAngle, float vScale,
                                uint32_t stages);
    virtual void DrawTubeRotateXYZ(float cx, float cy, float cz, const SpriteRect* src, float radius,
                                   float depth, uint32_t color, int32_t segments, int32_t angleX,
                                   int32_t angleY, int32_t angleZ, float vScale, uint32_t stages);
    // One triangle turned about its centroid; the corners' u, v are image pixels of stage 0. The last
    // argument is accepted and not read.
    virtual void DrawTriangleRotate(const SpriteVertex* p1, const SpriteVertex* p2, const SpriteVertex* p3,
                                    int32_t angle, uint32_t unused);
    virtual void DrawTriangleRotateXYZ(const SpriteVertex* p1, const SpriteVertex* p2, const SpriteVertex* p3,
                                       int32_t angleX, int32_t angleY, int32_t angleZ, uint32_t unused);
    // A strip through `count` points, each with its half width across the direction `angles[k]`,
    // textured from stage 0, V running from the source's top to its bottom along the strip.
    virtual void DrawRibbon(const float* xs, const float* ys, const float* zs, const float* halfWidths,
                            const int32_t* angles, const uint32_t* colors, int32_t count,
                            const SpriteRect* src);

  protected:
    // Ends at its last release.
    ~CSprite2D() override;

  private:
    void Ring(float cx, float cy, float z, const SpriteRect* src, float innerRadius, float outerRadius,
              uint32_t innerColor, uint32_t outerColor, int32_t segments, int32_t startAngle,
              const CMatrix* turn, float vScale, uint32_t stages);
    void Tube(float cx, float cy, float z, const SpriteRect* src, float radius, float depth, uint32_t color,
              int32_t segments, int32_t startAngle, float vScale, uint32_t stages);
    void Triangle(const SpriteVertex* const p[3], const CMatrix& turn);
};
