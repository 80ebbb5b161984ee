#include "engine/graphics/CSprite2D.h"

#include "engine/core/CMatrix.h"
#include "engine/core/CVector3.h"
#include "engine/core/Vela.h"
#include "engine/core/VelaMath.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/VelaTexture.h"

namespace {

using Coords = CSprite2D::StageCoords;

// The start of segment i of n around a circle, straight up for i = 0 (a 16-bit angle; the whole-number
// division truncates toward zero).
int32_t SegmentAngle(int32_t i, int32_t n) {
    return static_cast<int32_t>(static_cast<int64_t>(i) * 65536 / n) - 16384;
}

float Cos(int32_t a) { return VelaMath::Cos(static_cast<uint16_t>(a)); }
float Sin(int32_t a) { return VelaMath::Sin(static_cast<uint16_t>(a)); }

PrimitiveVertex2D Vertex(float x, float y, float z, uint32_t color) {
    PrimitiveVertex2D v{};
    v.x = x;
    v.y = y;
    v.z = z;
    v.rhw = 1.0f;
    v.color = color;
    return v;
}

// Gives every stage the coordinate pair of one corner of its source: right or left, bottom or top.
void SetCorner(PrimitiveVertex2D* v, const Coords* c, bool right, bool bottom) {
    for (uint32_t s = 0; s < CSprite2D::kMaxStages; ++s) {
        v->uv[s][0] = right ? c[s].uR : c[s].uL;
        v->uv[s][1] = bottom ? c[s].vB : c[s].vT;
    }
}

// The four corners TL, TR, BR, BL with their coordinates, as the two triangles (TL, TR, BR) and
// (BR, BL, TL).
void QuadTriangles(PrimitiveVertex2D out[6], PrimitiveVertex2D tl, PrimitiveVertex2D tr, PrimitiveVertex2D br,
                   PrimitiveVertex2D bl, const Coords* c) {
    SetCorner(&tl, c, false, false);
    SetCorner(&tr, c, true, false);
    SetCorner(&br, c, true, true);
    SetCorner(&bl, c, false, true);
    out[0] = tl;
    out[1] = tr;
    out[2] = br;
    out[3] = br;
    out[4] = bl;
    out[5] = tl;
}

CVector3 Turned(float x, float y, float z, const CMatrix& m) {
    CVector3 p(x, y, z);
    p.TransformCoord(m);
    return p;
}

}  // namespace

CSprite2D::CSprite2D(CBaseManager* manager) : CPrimitive2D(manager) {}

CSprite2D::~CSprite2D() {
    VelaLog::PrintRed("CSprite2D Destruct");
    for (CTexture*& t : textures_) {
        if (t) t->Release();
        t = nullptr;
    }
}

void CSprite2D::SetTexture(uint32_t stage, CTexture* texture) {
    if (stage >= kMaxStages) return;
    // The new reference first: setting the texture a stage already has must not let it go.
    if (texture) texture->AddRef();
    if (textures_[stage]) textures_[stage]->Release();
    textures_[stage] = texture;
}

void CSprite2D::Rendering() {
    for (uint32_t s = 0; s < kMaxStages; ++s) CDeviceObject::SetTexture(s, textures_[s]);
    CPrimitive2D::Rendering();
}

void CSprite2D::SourceCoords(const SpriteRect* src, uint32_t stages, float vScale,
                             Coords out[kMaxStages]) const {
    const float o = VelaTexture::GetTexelOffset();
    for (uint32_t s = 0; s < kMaxStages; ++s) {
        CTexture* t = textures_[s];
        if (!src || s >= stages || !t) {
            out[s] = Coords{0.0f, 0.0f, 0.0f, 0.0f};
            continue;
        }
        const SpriteRect& r = src[s];
        out[s].uL = t->PixelToTexelU(r.x + o);
        out[s].vT = t->PixelToTexelV((r.y + o) * vScale);
        out[s].uR = t->PixelToTexelU(r.x + r.w - o);
        out[s].vB = t->PixelToTexelV((r.y + r.h - o) * vScale);
    }
}

void CSprite2D::DrawSquare(const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                           uint32_t stages) {
    if (!dst) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, 1.0f, c);
    PrimitiveVertex2D v[6];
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
    const float px = dst->x + dst->w / 2 + pivotX;
    const float py = dst->y + dst->h / 2 + pivotY;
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
    m.Rotation(static_cast<uint32_t>(angleX), static_cast<uint32_t>(angleY), static_cast<uint32_t>(angleZ));
    const float cx = dst->x + dst->w / 2;
    const float cy = dst->y + dst->h / 2;
    const float hw = dst->w / 2;
    const float hh = dst->h / 2;
    auto corner = [&](float ox, float oy) {
        const CVector3 p = Turned(ox, oy, 0.0f, m);
        return Vertex(p.x + cx, p.y + cy, p.z + z, color);
    };
    PrimitiveVertex2D v[6];
    QuadTriangles(v, corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh), c);
    Push(v, 2);
}

void CSprite2D::DrawSquareMatrix(const CMatrix* m, const SpriteRect* src, uint32_t color, uint32_t stages) {
    if (!m || !src) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, 1.0f, c);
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
    if (segments <= 0) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, vScale, c);
    auto point = [&](int32_t a, float r, uint32_t color) {
        if (!turn) return Vertex(cx + Cos(a) * r, cy + Sin(a) * r, z, color);
        const CVector3 p = Turned(Cos(a) * r, Sin(a) * r, 0.0f, *turn);
        return Vertex(p.x + cx, p.y + cy, p.z + z, color);
    };
    for (int32_t i = 0; i < segments; ++i) {
        const int32_t a = SegmentAngle(i, segments) + startAngle;
        const int32_t b = SegmentAngle(i + 1, segments) + startAngle;
        PrimitiveVertex2D oa = point(a, outerRadius, outerColor);
        PrimitiveVertex2D ob = point(b, outerRadius, outerColor);
        PrimitiveVertex2D ib = point(b, innerRadius, innerColor);
        PrimitiveVertex2D ia = point(a, innerRadius, innerColor);
        SetCorner(&oa, c, false, true);
        SetCorner(&ob, c, false, false);
        SetCorner(&ib, c, true, false);
        SetCorner(&ia, c, true, true);
        const PrimitiveVertex2D v[6] = {oa, ob, ib, ib, ia, oa};
        Push(v, 2);
    }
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
    Ring(cx, cy, cz, src, innerRadius, outerRadius, innerColor, outerColor, segments, 0, &m, vScale, stages);
}

void CSprite2D::Tube(float cx, float cy, float z, const SpriteRect* src, float radius, float depth,
                     uint32_t color, int32_t segments, int32_t startAngle, float vScale, uint32_t stages) {
    if (segments <= 0) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, vScale, c);
    const float nearZ = z - depth / 2;
    const float farZ = z + depth / 2;
    for (int32_t i = 0; i < segments; ++i) {
        const int32_t a = SegmentAngle(i, segments) + startAngle;
        const int32_t b = SegmentAngle(i + 1, segments) + startAngle;
        const float ax = cx + Cos(a) * radius, ay = cy + Sin(a) * radius;
        const float bx = cx + Cos(b) * radius, by = cy + Sin(b) * radius;
        PrimitiveVertex2D na = Vertex(ax, ay, nearZ, color);
        PrimitiveVertex2D fa = Vertex(ax, ay, farZ, color);
        PrimitiveVertex2D fb = Vertex(bx, by, farZ, color);
        PrimitiveVertex2D nb = Vertex(bx, by, nearZ, color);
        SetCorner(&na, c, true, false);
        SetCorner(&fa, c, false, false);
        SetCorner(&fb, c, false, true);
        SetCorner(&nb, c, true, true);
        const PrimitiveVertex2D v[6] = {na, fa, fb, fb, nb, na};
        Push(v, 2);
    }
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
        const int32_t a = SegmentAngle(i, segments);
        const int32_t b = SegmentAngle(i + 1, segments);
        PrimitiveVertex2D na = corner(a, -depth / 2);
        PrimitiveVertex2D nb = corner(b, -depth / 2);
        PrimitiveVertex2D fb = corner(b, depth / 2);
        PrimitiveVertex2D fa = corner(a, depth / 2);
        SetCorner(&na, c, false, true);
        SetCorner(&nb, c, false, false);
        SetCorner(&fb, c, true, false);
        SetCorner(&fa, c, true, true);
        const PrimitiveVertex2D v[6] = {na, nb, fb, fb, fa, na};
        Push(v, 2);
    }
}

void CSprite2D::Triangle(const SpriteVertex* const p[3], const CMatrix& turn) {
    for (int i = 0; i < 3; ++i) {
        if (!p[i]) return;
    }
    const float third = 1.0f / 3.0f;
    const float gx = (p[0]->x + p[1]->x + p[2]->x) * third;
    const float gy = (p[0]->y + p[1]->y + p[2]->y) * third;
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
    Push(v, 1);
}

void CSprite2D::DrawTriangleRotate(const SpriteVertex* p1, const SpriteVertex* p2, const SpriteVertex* p3,
                                   int32_t angle, uint32_t) {
    CMatrix m;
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
    if (count < 2 || !xs || !ys || !zs || !halfWidths || !angles || !colors) return;
    Coords c[kMaxStages];
    SourceCoords(src, 1, 1.0f, c);
    const float span = static_cast<float>(count - 1);
    auto edge = [&](int32_t k, PrimitiveVertex2D* a, PrimitiveVertex2D* b) {
        float o[2] = {0.0f, -halfWidths[k]};
        VelaMath::RotateXY(o, static_cast<uint16_t>(angles[k]));
        *a = Vertex(xs[k] + o[0], ys[k] + o[1], zs[k], colors[k]);
        *b = Vertex(xs[k] - o[0], ys[k] - o[1], zs[k], colors[k]);
        const float v = c[0].vT + (c[0].vB - c[0].vT) * static_cast<float>(k) / span;
        a->uv[0][0] = c[0].uL;
        a->uv[0][1] = v;
        b->uv[0][0] = c[0].uR;
        b->uv[0][1] = v;
    };
    PrimitiveVertex2D a0, b0, a1, b1;
    edge(0, &a0, &b0);
    for (int32_t k = 0; k + 1 < count; ++k) {
        edge(k + 1, &a1, &b1);
        const PrimitiveVertex2D v[6] = {a0, b0, a1, a1, b1, b0};
        Push(v, 2);
        a0 = a1;
        b0 = b1;
    }
}
