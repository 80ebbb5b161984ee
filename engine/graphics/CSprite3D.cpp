/*
 * Builds world-space triangles for the 3-D sprite's drawers and queues them with Push, two
 * triangles per quad. Each drawer fills the per-stage coordinates with SourceCoords and makes
 * corners through the local Vertex helper. It then either pairs four corners itself, in
 * DrawSquare, or hands point callbacks to the ring, tube and ribbon builders in SpriteShapes,
 * which the screen-space sprite also uses. A style's world matrix orients the square fully, but
 * rings and tubes take only its turn, through Oriented. The three ribbon drawers differ only in
 * the plane their offsets lie in.
 */
#include "engine/graphics/CSprite3D.h"

#include "engine/core/CMatrix.h"
#include "engine/core/CStyle.h"
#include "engine/core/CVector3.h"
#include "engine/core/Vela.h"
#include "engine/core/VelaMath.h"
#include "engine/graphics/SpriteShapes.h"

namespace {

using Coords = CSprite3D::StageCoords;
using SpriteShapes::Cos;
using SpriteShapes::SetCorner;
using SpriteShapes::Sin;

// World-space vertex with no rhw; the texture coordinates are left for SetCorner.
PrimitiveVertex3D Vertex(const CVector3& p, uint32_t color) {
    PrimitiveVertex3D v{};
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
    v.color = color;
    return v;
}

// A local point turned by the 3 x 3 part of `m` and moved to the centre.
CVector3 Oriented(float x, float y, float z, const CMatrix& m, float cx, float cy, float cz) {
    CVector3 p(x, y, z);
    // TransformNormal skips the translation, so the style's position is ignored and only (cx, cy,
    // cz) places the point.
    p.TransformNormal(m);
    return CVector3(p.x + cx, p.y + cy, p.z + cz);
}

}  // namespace

CSprite3D::CSprite3D(CBaseManager* manager) : SpriteTextures(manager) {}

CSprite3D::~CSprite3D() { VelaLog::PrintRed("CSprite3D Destruct"); }

bool CSprite3D::Create(uint32_t capacity, uint32_t stages) {
    VelaLog::PrintBlue("CSprite3D::Create");
    VelaLog::Print(" : ");
    // On failure the opened log line gets no success mark and false is returned.
    if (!CPrimitive3D::Create(capacity, stages)) return false;
    VelaLog::Print(" : ");
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return true;
}

void CSprite3D::DrawSquare(const CStyle* style, float x, float y, float z, float w, float h,
                           const SpriteRect* src, uint32_t color, uint32_t stages) {
    if (!style) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, 1.0f, c);
    auto corner = [&](float ox, float oy) {
        CVector3 p(ox, oy, 0.0f);
        // TransformCoord applies the full world matrix, translation included, and (x, y, z) is
        // added after, so the style's position and the arguments both move the quad.
        p.TransformCoord(style->world);
        return Vertex(CVector3(p.x + x, p.y + y, p.z + z), color);
    };
    // Corner (+w/2, +h/2) gets the texture corner the screen sprite gives its top-left, and the
    // others follow round to (+w/2, -h/2).
    PrimitiveVertex3D q[4] = {corner(w / 2, h / 2), corner(-w / 2, h / 2), corner(-w / 2, -h / 2),
                              corner(w / 2, -h / 2)};
    SetCorner(&q[0], c, false, false);
    SetCorner(&q[1], c, true, false);
    SetCorner(&q[2], c, true, true);
    SetCorner(&q[3], c, false, true);
    // Two triangles over the diagonal from q[0] to q[2].
    const PrimitiveVertex3D v[6] = {q[0], q[1], q[2], q[2], q[3], q[0]};
    Push(v, 2);
}

void CSprite3D::DrawRing(const CStyle* style, float cx, float cy, float cz, const SpriteRect* src,
                         float innerRadius, float outerRadius, uint32_t innerColor, uint32_t outerColor,
                         int32_t segments, float vScale, uint32_t stages) {
    // A missing style or a non-positive segment count draws nothing; the ring always starts at
    // angle 0.
    if (!style || segments <= 0) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, vScale, c);
    const CMatrix& m = style->world;
    auto point = [&](int32_t a, bool outer) {
        const float r = outer ? outerRadius : innerRadius;
        return Vertex(Oriented(Cos(a) * r, Sin(a) * r, 0.0f, m, cx, cy, cz), outer ? outerColor : innerColor);
    };
    SpriteShapes::Ring(segments, 0, c, point, [this](const PrimitiveVertex3D* v) { Push(v, 2); });
}

void CSprite3D::DrawTube(const CStyle* style, float cx, float cy, float cz, const SpriteRect* src,
                         float radius, float depth, uint32_t color, int32_t segments, float vScale,
                         uint32_t stages) {
    if (!style || segments <= 0) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, vScale, c);
    const CMatrix& m = style->world;
    auto corner = [&](int32_t a, bool far) {
        // The depth offset is turned with the circle point, so the tube's axis follows the style's
        // turn; depth 4 puts the edges at -2 and +2 along that axis.
        const float d = far ? depth / 2 : -depth / 2;
        return Vertex(Oriented(Cos(a) * radius, Sin(a) * radius, d, m, cx, cy, cz), color);
    };
    SpriteShapes::Tube(segments, 0, c, corner, [this](const PrimitiveVertex3D* v) { Push(v, 2); });
}

void CSprite3D::Ribbon(Plane plane, const float* xs, const float* ys, const float* zs,
                       const float* halfWidths, const int32_t* angles, const uint32_t* colors, int32_t count,
                       const SpriteRect* src) {
    Coords c[kMaxStages];
    // Ribbons use only stage 0.
    SourceCoords(src, 1, 1.0f, c);
    // Maps the builder's across-offset onto two world axes: with ox 2 and oy 3, kXY adds (2, 3,
    // 0), kZY adds (0, 3, 2) and kXZ adds (2, 0, 3).
    auto place = [plane](float x, float y, float z, float ox, float oy, uint32_t color) {
        float dx = 0.0f, dy = 0.0f, dz = 0.0f;
        switch (plane) {
            case Plane::kXY:
                dx = ox, dy = oy;
                break;
            case Plane::kZY:
                dz = ox, dy = oy;
                break;
            case Plane::kXZ:
                dx = ox, dz = oy;
                break;
        }
        return Vertex(CVector3(x + dx, y + dy, z + dz), color);
    };
    SpriteShapes::Ribbon(xs, ys, zs, halfWidths, angles, colors, count, c[0], place,
                         [this](const PrimitiveVertex3D* v) { Push(v, 2); });
}

void CSprite3D::DrawRibbonXY(const float* xs, const float* ys, const float* zs, const float* halfWidths,
                             const int32_t* angles, const uint32_t* colors, int32_t count,
                             const SpriteRect* src) {
    Ribbon(Plane::kXY, xs, ys, zs, halfWidths, angles, colors, count, src);
}

void CSprite3D::DrawRibbonZY(const float* xs, const float* ys, const float* zs, const float* halfWidths,
                             const int32_t* angles, const uint32_t* colors, int32_t count,
                             const SpriteRect* src) {
    Ribbon(Plane::kZY, xs, ys, zs, halfWidths, angles, colors, count, src);
}

void CSprite3D::DrawRibbonXZ(const float* xs, const float* ys, const float* zs, const float* halfWidths,
                             const int32_t* angles, const uint32_t* colors, int32_t count,
                             const SpriteRect* src) {
    Ribbon(Plane::kXZ, xs, ys, zs, halfWidths, angles, colors, count, src);
}
