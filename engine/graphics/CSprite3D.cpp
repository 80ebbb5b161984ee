#include "engine/graphics/CSprite3D.h"

#include "engine/core/CMatrix.h"
#include "engine/core/CStyle.h"
#include "engine/core/CVector3.h"
#include "engine/core/Vela.h"
#include "engine/core/VelaMath.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/VelaTexture.h"

namespace {

using Coords = CSprite3D::StageCoords;

int32_t SegmentAngle(int32_t i, int32_t n) {
    return static_cast<int32_t>(static_cast<int64_t>(i) * 65536 / n) - 16384;
}

float Cos(int32_t a) { return VelaMath::Cos(static_cast<uint16_t>(a)); }
float Sin(int32_t a) { return VelaMath::Sin(static_cast<uint16_t>(a)); }

PrimitiveVertex3D Vertex(const CVector3& p, uint32_t color) {
    PrimitiveVertex3D v{};
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
    v.color = color;
    return v;
}

void SetCorner(PrimitiveVertex3D* v, const Coords* c, bool right, bool bottom) {
    for (uint32_t s = 0; s < CSprite3D::kMaxStages; ++s) {
        v->uv[s][0] = right ? c[s].uR : c[s].uL;
        v->uv[s][1] = bottom ? c[s].vB : c[s].vT;
    }
}

// A local point turned by the 3 x 3 part of `m` and moved to the centre.
CVector3 Oriented(float x, float y, float z, const CMatrix& m, float cx, float cy, float cz) {
    CVector3 p(x, y, z);
    p.TransformNormal(m);
    return CVector3(p.x + cx, p.y + cy, p.z + cz);
}

}  // namespace

CSprite3D::CSprite3D(CBaseManager* manager) : CPrimitive3D(manager) {}

CSprite3D::~CSprite3D() {
    VelaLog::PrintRed("CSprite3D Destruct");
    for (CTexture*& t : textures_) {
        if (t) t->Release();
        t = nullptr;
    }
}

bool CSprite3D::Create(uint32_t capacity, uint32_t stages) {
    VelaLog::PrintBlue("CSprite3D::Create");
    VelaLog::Print(" : ");
    if (!CPrimitive3D::Create(capacity, stages)) return false;
    VelaLog::Print(" : ");
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return true;
}

void CSprite3D::SetTexture(uint32_t stage, CTexture* texture) {
    if (stage >= kMaxStages) return;
    if (texture) texture->AddRef();
    if (textures_[stage]) textures_[stage]->Release();
    textures_[stage] = texture;
}

void CSprite3D::Rendering() {
    for (uint32_t s = 0; s < kMaxStages; ++s) CDeviceObject::SetTexture(s, textures_[s]);
    CPrimitive3D::Rendering();
}

void CSprite3D::SourceCoords(const SpriteRect* src, uint32_t stages, float vScale,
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

void CSprite3D::DrawSquare(const CStyle* style, float x, float y, float z, float w, float h,
                           const SpriteRect* src, uint32_t color, uint32_t stages) {
    if (!style) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, 1.0f, c);
    auto corner = [&](float ox, float oy) {
        CVector3 p(ox, oy, 0.0f);
        p.TransformCoord(style->world);
        return Vertex(CVector3(p.x + x, p.y + y, p.z + z), color);
    };
    PrimitiveVertex3D q[4] = {corner(w / 2, h / 2), corner(-w / 2, h / 2), corner(-w / 2, -h / 2),
                              corner(w / 2, -h / 2)};
    SetCorner(&q[0], c, false, false);
    SetCorner(&q[1], c, true, false);
    SetCorner(&q[2], c, true, true);
    SetCorner(&q[3], c, false, true);
    const PrimitiveVertex3D v[6] = {q[0], q[1], q[2], q[2], q[3], q[0]};
    Push(v, 2);
}

void CSprite3D::DrawRing(const CStyle* style, float cx, float cy, float cz, const SpriteRect* src,
                         float innerRadius, float outerRadius, uint32_t innerColor, uint32_t outerColor,
                         int32_t segments, float vScale, uint32_t stages) {
    if (!style || segments <= 0) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, vScale, c);
    const CMatrix& m = style->world;
    auto point = [&](int32_t a, float r, uint32_t color) {
        return Vertex(Oriented(Cos(a) * r, Sin(a) * r, 0.0f, m, cx, cy, cz), color);
    };
    for (int32_t i = 0; i < segments; ++i) {
        const int32_t a = SegmentAngle(i, segments);
        const int32_t b = SegmentAngle(i + 1, segments);
        PrimitiveVertex3D oa = point(a, outerRadius, outerColor);
        PrimitiveVertex3D ob = point(b, outerRadius, outerColor);
        PrimitiveVertex3D ib = point(b, innerRadius, innerColor);
        PrimitiveVertex3D ia = point(a, innerRadius, innerColor);
        SetCorner(&oa, c, false, true);
        SetCorner(&ob, c, false, false);
        SetCorner(&ib, c, true, false);
        SetCorner(&ia, c, true, true);
        const PrimitiveVertex3D v[6] = {oa, ob, ib, ib, ia, oa};
        Push(v, 2);
    }
}

void CSprite3D::DrawTube(const CStyle* style, float cx, float cy, float cz, const SpriteRect* src,
                         float radius, float depth, uint32_t color, int32_t segments, float vScale,
                         uint32_t stages) {
    if (!style || segments <= 0) return;
    Coords c[kMaxStages];
    SourceCoords(src, stages, vScale, c);
    const CMatrix& m = style->world;
    auto corner = [&](int32_t a, float d) {
        return Vertex(Oriented(Cos(a) * radius, Sin(a) * radius, d, m, cx, cy, cz), color);
    };
    for (int32_t i = 0; i < segments; ++i) {
        const int32_t a = SegmentAngle(i, segments);
        const int32_t b = SegmentAngle(i + 1, segments);
        PrimitiveVertex3D na = corner(a, -depth / 2);
        PrimitiveVertex3D fa = corner(a, depth / 2);
        PrimitiveVertex3D fb = corner(b, depth / 2);
        PrimitiveVertex3D nb = corner(b, -depth / 2);
        SetCorner(&na, c, true, false);
        SetCorner(&fa, c, false, false);
        SetCorner(&fb, c, false, true);
        SetCorner(&nb, c, true, true);
        const PrimitiveVertex3D v[6] = {na, fa, fb, fb, nb, na};
        Push(v, 2);
    }
}

void CSprite3D::Ribbon(Plane plane, const float* xs, const float* ys, const float* zs,
                       const float* halfWidths, const int32_t* angles, const uint32_t* colors, int32_t count,
                       const SpriteRect* src) {
    if (count < 2 || !xs || !ys || !zs || !halfWidths || !angles || !colors) return;
    Coords c[kMaxStages];
    SourceCoords(src, 1, 1.0f, c);
    const float span = static_cast<float>(count - 1);
    auto edge = [&](int32_t k, PrimitiveVertex3D* a, PrimitiveVertex3D* b) {
        float o[2] = {0.0f, -halfWidths[k]};
        VelaMath::RotateXY(o, static_cast<uint16_t>(angles[k]));
        float dx = 0.0f, dy = 0.0f, dz = 0.0f;
        switch (plane) {
            case Plane::kXY:
                dx = o[0], dy = o[1];
                break;
            case Plane::kZY:
                dz = o[0], dy = o[1];
                break;
            case Plane::kXZ:
                dx = o[0], dz = o[1];
                break;
        }
        *a = Vertex(CVector3(xs[k] + dx, ys[k] + dy, zs[k] + dz), colors[k]);
        *b = Vertex(CVector3(xs[k] - dx, ys[k] - dy, zs[k] - dz), colors[k]);
        const float v = c[0].vT + (c[0].vB - c[0].vT) * static_cast<float>(k) / span;
        a->uv[0][0] = c[0].uL;
        a->uv[0][1] = v;
        b->uv[0][0] = c[0].uR;
        b->uv[0][1] = v;
    };
    PrimitiveVertex3D a0, b0, a1, b1;
    edge(0, &a0, &b0);
    for (int32_t k = 0; k + 1 < count; ++k) {
        edge(k + 1, &a1, &b1);
        const PrimitiveVertex3D v[6] = {a0, b0, a1, a1, b1, b0};
        Push(v, 2);
        a0 = a1;
        b0 = b1;
    }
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
