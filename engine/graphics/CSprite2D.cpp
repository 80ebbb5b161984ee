/*
 * Builds screen-space triangles for the sprite's drawers and queues them with Push, two triangles
 * per quad and one for a lone triangle. Each drawer first turns its source rectangles into
 * per-stage coordinates with SourceCoords. It then makes corner vertices with the local Vertex
 * helper and hands them to QuadTriangles or to the shared SpriteShapes builders for rings, tubes
 * and ribbons. Rotated variants either turn corner offsets with VelaMath::RotateXY by one 16-bit
 * angle, or build a CMatrix from three angles and apply it through Turned. The private Ring and
 * Tube helpers hold the shared work for their public Draw variants, which differ only in start
 * angle or matrix.
 */
#include "engine/graphics/CSprite2D.h"

#include "engine/core/CMatrix.h"
#include "engine/core/CVector3.h"
#include "engine/core/Vela.h"
#include "engine/core/VelaMath.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/SpriteShapes.h"

namespace {

using Coords = CSprite2D::StageCoords;
using SpriteShapes::Cos;
using SpriteShapes::SegmentAngle;
using SpriteShapes::SetCorner;
using SpriteShapes::Sin;

// Screen-space vertex at (x, y, z) with rhw fixed at 1; the value-initialisation leaves the
// texture coordinates for SetCorner or the triangle drawer to fill.
PrimitiveVertex2D Vertex(float x, float y, float z, uint32_t color) {
    PrimitiveVertex2D v{};
    v.x = x;
    v.y = y;
    v.z = z;
    v.rhw = 1.0f;
    v.color = color;
    return v;
}

// The four corners TL, TR, BR, BL with their coordinates, as the two triangles (TL, TR, BR) and
// (BR, BL, TL).
void QuadTriangles(PrimitiveVertex2D out[6], PrimitiveVertex2D tl, PrimitiveVertex2D tr, PrimitiveVertex2D br,
                   PrimitiveVertex2D bl, const Coords* c) {
    // The flag pairs follow the corner: top-left takes neither flag, top-right the first,
    // bottom-right both and bottom-left the second, so each stage's source rectangle is spread
    // over the whole quad.
    SetCorner(&tl, c, false, false);
    SetCorner(&tr, c, true, false);
    SetCorner(&br, c, true, true);
    SetCorner(&bl, c, false, true);
    // The diagonal TL-BR is shared, so out[2] and out[3], and out[5] and out[0], repeat a vertex;
    // Push(v, 2) reads these six as two triangles.
    out[0] = tl;
    out[1] = tr;
    out[2] = br;
    out[3] = br;
    out[4] = bl;
    out[5] = tl;
}

// TransformCoord applies the whole matrix, translation included, so DrawSquareMatrix can place its
// quad through the matrix alone.
CVector3 Turned(float x, float y, float z, const CMatrix& m) {
    CVector3 p(x, y, z);
    p.TransformCoord(m);
    return p;
}

}  // namespace

CSprite2D::CSprite2D(CBaseManager* manager) : SpriteTextures(manager) {}

CSprite2D::~CSprite2D() { VelaLog::PrintRed("CSprite2D Destruct"); }

void CSprite2D::DrawSquare(const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                           uint32_t stages) {
    // A null destination draws nothing; src is not checked here but handed to SourceCoords as it
    // is.
    if (!dst) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, 1.0f, c);
    PrimitiveVertex2D v[6];
    // Corners come straight from dst: for x 10, y 20, w 30, h 40 they are (10,20), (40,20),
    // (40,60) and (10,60), all at depth z and in one colour.
    QuadTriangles(v, Vertex(dst->x, dst->y, z, color), Vertex(dst->x + dst->w, dst->y, z, color),
                  Vertex(dst->x + dst->w, dst->y + dst->h, z, color),
                  Vertex(dst->x, dst->y + dst->h, z, color), c);
    Push(v, 2);
}

void CSprite2D::DrawSquareRotate(const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                                 int32_t angle, uint32_t stages, float pivotX, float pivotY) {
    if (!dst) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, 1.0f, c);
    // The pivot is the centre plus the offset: dst {0, 0, 100, 50} with pivot (0, 0) gives (50,
    // 25), and pivot (-50, -25) turns the quad about its top-left corner.
    const float px = dst->x + dst->w / 2 + pivotX;
    const float py = dst->y + dst->h / 2 + pivotY;
    // Each corner is taken relative to the pivot, rotated in place and moved back; the uint16_t
    // cast wraps the angle, so 65536 acts as 0 and -16384 as 49152.
    auto corner = [&](float x, float y) {
        float d[2] = {x - px, y - py};
        VelaMath::RotateXY(d, static_cast<uint16_t>(angle));
        return Vertex(px + d[0], py + d[1], z, color);
    };
    PrimitiveVertex2D v[6];
    QuadTriangles(v, corner(dst->x, dst->y), corner(dst->x + dst->w, dst->y),
                  corner(dst->x + dst->w, dst->y + dst->h), corner(dst->x, dst->y + dst->h), c);
    Push(v, 2);
}

void CSprite2D::DrawSquareRotateXYZ(const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                                    int32_t angleX, int32_t angleY, int32_t angleZ, uint32_t stages) {
    if (!dst) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, 1.0f, c);
    CMatrix m;
    // The matrix comes from the three angles only, so it turns without moving; the corners are
    // therefore centred on the origin first and the rectangle's centre is added after.
    m.Rotation(static_cast<uint32_t>(angleX), static_cast<uint32_t>(angleY), static_cast<uint32_t>(angleZ));
    const float cx = dst->x + dst->w / 2;
    const float cy = dst->y + dst->h / 2;
    const float hw = dst->w / 2;
    const float hh = dst->h / 2;
    auto corner = [&](float ox, float oy) {
        const CVector3 p = Turned(ox, oy, 0.0f, m);
        // Turns about x or y give the corner a nonzero p.z, which is added to the base depth z, so
        // a tilted quad's corners sit at different depths.
        return Vertex(p.x + cx, p.y + cy, p.z + z, color);
    };
    PrimitiveVertex2D v[6];
    QuadTriangles(v, corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh), c);
    Push(v, 2);
}

void CSprite2D::DrawSquareMatrix(const CMatrix* m, const SpriteRect* src, uint32_t color, uint32_t stages) {
    // Both pointers are required: with no destination rectangle the quad's size comes from src[0],
    // and m alone gives position and depth.
    if (!m || !src) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, 1.0f, c);
    // Half of src[0]'s pixel size: a 64 x 32 source gives corners at x of -32 or 32 and y of -16
    // or 16 before m scales and moves them.
    const float hw = src[0].w / 2;
    const float hh = src[0].h / 2;
    auto corner = [&](float ox, float oy) {
        const CVector3 p = Turned(ox, oy, 0.0f, *m);
        return Vertex(p.x, p.y, p.z, color);
    };
    PrimitiveVertex2D v[6];
    QuadTriangles(v, corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh), c);
    Push(v, 2);
}

void CSprite2D::Ring(float cx, float cy, float z, const SpriteRect* src, float innerRadius, float outerRadius,
                     uint32_t innerColor, uint32_t outerColor, int32_t segments, int32_t startAngle,
                     const CMatrix* turn, float vScale, uint32_t stages) {
    // Zero or negative segment counts draw nothing.
    if (segments <= 0) return;
    Coords c[kMaxStages];
    // vScale goes into the stage coordinates, so it scales the source's V pixels before any
    // segment is built.
    SourceCoords(src, stages, vScale, c);
    // SpriteShapes::Ring calls this for each point at angle a on the inner or outer edge; without
    // a matrix the point lies on the flat circle, and with one the circle offset is turned before
    // the centre is added, so the ring tilts about its own centre.
    auto point = [&](int32_t a, bool outer) {
        const float r = outer ? outerRadius : innerRadius;
        const uint32_t color = outer ? outerColor : innerColor;
        if (!turn) return Vertex(cx + Cos(a) * r, cy + Sin(a) * r, z, color);
        const CVector3 p = Turned(Cos(a) * r, Sin(a) * r, 0.0f, *turn);
        return Vertex(p.x + cx, p.y + cy, p.z + z, color);
    };
    // Each group of six vertices the builder hands back is pushed as two triangles.
    SpriteShapes::Ring(segments, startAngle, c, point, [this](const PrimitiveVertex2D* v) { Push(v, 2); });
}

void CSprite2D::DrawRing(float cx, float cy, float z, const SpriteRect* src, float innerRadius,
                         float outerRadius, uint32_t innerColor, uint32_t outerColor, int32_t segments,
                         float vScale, uint32_t stages) {
    Ring(cx, cy, z, src, innerRadius, outerRadius, innerColor, outerColor, segments, 0, nullptr, vScale,
         stages);
}

void CSprite2D::DrawRingRotate(float cx, float cy, float z, const SpriteRect* src, float innerRadius,
                               float outerRadius, uint32_t innerColor, uint32_t outerColor, int32_t segments,
                               int32_t startAngle, float vScale, uint32_t stages) {
    Ring(cx, cy, z, src, innerRadius, outerRadius, innerColor, outerColor, segments, startAngle, nullptr,
         vScale, stages);
}

void CSprite2D::DrawRingRotateXYZ(float cx, float cy, float cz, const SpriteRect* src, float innerRadius,
                                  float outerRadius, uint32_t innerColor, uint32_t outerColor,
                                  int32_t segments, int32_t angleX, int32_t angleY, int32_t angleZ,
                                  float vScale, uint32_t stages) {
    CMatrix m;
    m.Rotation(static_cast<uint32_t>(angleX), static_cast<uint32_t>(angleY), static_cast<uint32_t>(angleZ));
    // The tilted ring always starts at angle 0, and cz serves as its base depth.
    Ring(cx, cy, cz, src, innerRadius, outerRadius, innerColor, outerColor, segments, 0, &m, vScale, stages);
}

void CSprite2D::Tube(float cx, float cy, float z, const SpriteRect* src, float radius, float depth,
                     uint32_t color, int32_t segments, int32_t startAngle, float vScale, uint32_t stages) {
    if (segments <= 0) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, vScale, c);
    // The band spans depth evenly about z: z 10 with depth 4 puts the near edge at 8 and the far
    // edge at 12, both on the same screen circle.
    const float nearZ = z - depth / 2;
    const float farZ = z + depth / 2;
    auto corner = [&](int32_t a, bool far) {
        return Vertex(cx + Cos(a) * radius, cy + Sin(a) * radius, far ? farZ : nearZ, color);
    };
    SpriteShapes::Tube(segments, startAngle, c, corner, [this](const PrimitiveVertex2D* v) { Push(v, 2); });
}

void CSprite2D::DrawTube(float cx, float cy, float z, const SpriteRect* src, float radius, float depth,
                         uint32_t color, int32_t segments, float vScale, uint32_t stages) {
    Tube(cx, cy, z, src, radius, depth, color, segments, 0, vScale, stages);
}

void CSprite2D::DrawTubeRotate(float cx, float cy, float z, const SpriteRect* src, float radius, float depth,
                               uint32_t color, int32_t segments, int32_t startAngle, float vScale,
                               uint32_t stages) {
    Tube(cx, cy, z, src, radius, depth, color, segments, startAngle, vScale, stages);
}

void CSprite2D::DrawTubeRotateXYZ(float cx, float cy, float cz, const SpriteRect* src, float radius,
                                  float depth, uint32_t color, int32_t segments, int32_t angleX,
                                  int32_t angleY, int32_t angleZ, float vScale, uint32_t stages) {
    // The depth offset goes through the matrix together with the circle point, so the tube's axis
    // tilts with the turn; the loop therefore builds each segment itself instead of using the
    // bool-edge corner of SpriteShapes::Tube.
    if (segments <= 0) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, vScale, c);
    CMatrix m;
    m.Rotation(static_cast<uint32_t>(angleX), static_cast<uint32_t>(angleY), static_cast<uint32_t>(angleZ));
    auto corner = [&](int32_t a, float d) {
        const CVector3 p = Turned(Cos(a) * radius, Sin(a) * radius, d, m);
        return Vertex(p.x + cx, p.y + cy, p.z + cz, color);
    };
    for (int32_t i = 0; i < segments; ++i) {
        // Segment i spans from boundary i to boundary i + 1.
        const int32_t a = SegmentAngle(i, segments);
        const int32_t b = SegmentAngle(i + 1, segments);
        PrimitiveVertex2D na = corner(a, -depth / 2);
        PrimitiveVertex2D nb = corner(b, -depth / 2);
        PrimitiveVertex2D fb = corner(b, depth / 2);
        PrimitiveVertex2D fa = corner(a, depth / 2);
        // The first flag separates the near edge (false) from the far edge (true), and the second
        // is set at angle a and clear at angle b, so each segment shows the whole source.
        SetCorner(&na, c, false, true);
        SetCorner(&nb, c, false, false);
        SetCorner(&fb, c, true, false);
        SetCorner(&fa, c, true, true);
        // Triangles (na, nb, fb) and (fb, fa, na) share the diagonal from na to fb.
        const PrimitiveVertex2D v[6] = {na, nb, fb, fb, fa, na};
        Push(v, 2);
    }
}

void CSprite2D::Triangle(const SpriteVertex* const p[3], const CMatrix& turn) {
    for (int i = 0; i < 3; ++i) {
        // Any null corner aborts the whole triangle before anything is pushed.
        if (!p[i]) return;
    }
    const float third = 1.0f / 3.0f;
    // The centroid is taken in x and y only: corners (0,0), (30,0) and (0,30) turn about (10,10),
    // and each corner keeps its own z plus whatever the turn adds.
    const float gx = (p[0]->x + p[1]->x + p[2]->x) * third;
    const float gy = (p[0]->y + p[1]->y + p[2]->y) * third;
    // Only stage 0 is read; with no texture there the u and v stay at the zero Vertex leaves.
    CTexture* t = textures_[0];
    PrimitiveVertex2D v[3];
    for (int i = 0; i < 3; ++i) {
        const CVector3 q = Turned(p[i]->x - gx, p[i]->y - gy, 0.0f, turn);
        v[i] = Vertex(q.x + gx, q.y + gy, q.z + p[i]->z, p[i]->color);
        // Image pixels, as every other drawer uses them (no texel inset here).
        if (t) {
            v[i].uv[0][0] = t->PixelToTexelU(p[i]->u);
            v[i].uv[0][1] = t->PixelToTexelV(p[i]->v);
        }
    }
    // Three vertices, pushed as one triangle.
    Push(v, 1);
}

void CSprite2D::DrawTriangleRotate(const SpriteVertex* p1, const SpriteVertex* p2, const SpriteVertex* p3,
                                   int32_t angle, uint32_t) {
    CMatrix m;
    // A turn about z alone keeps the triangle flat at its corners' own depths, since every turned
    // offset has p.z of 0.
    m.Rotation(0, 0, static_cast<uint32_t>(angle));
    const SpriteVertex* const p[3] = {p1, p2, p3};
    Triangle(p, m);
}

void CSprite2D::DrawTriangleRotateXYZ(const SpriteVertex* p1, const SpriteVertex* p2, const SpriteVertex* p3,
                                      int32_t angleX, int32_t angleY, int32_t angleZ, uint32_t) {
    CMatrix m;
    m.Rotation(static_cast<uint32_t>(angleX), static_cast<uint32_t>(angleY), static_cast<uint32_t>(angleZ));
    const SpriteVertex* const p[3] = {p1, p2, p3};
    Triangle(p, m);
}

void CSprite2D::DrawRibbon(const float* xs, const float* ys, const float* zs, const float* halfWidths,
                           const int32_t* angles, const uint32_t* colors, int32_t count,
                           const SpriteRect* src) {
    Coords c[kMaxStages];
    // A ribbon uses one stage: only c[0] is filled from src and handed to the builder.
    SourceCoords(src, 1, 1.0f, c);
    // The builder supplies each edge point's across-offset (ox, oy); on screen it simply adds to x
    // and y, and the depth stays at the point's z.
    auto place = [](float x, float y, float z, float ox, float oy, uint32_t color) {
        return Vertex(x + ox, y + oy, z, color);
    };
    SpriteShapes::Ribbon(xs, ys, zs, halfWidths, angles, colors, count, c[0], place,
                         [this](const PrimitiveVertex2D* v) { Push(v, 2); });
}
