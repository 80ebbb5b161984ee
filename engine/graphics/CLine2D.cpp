/*
 * Makes the 2-D line batch work: Push snaps each pair of ends, sends them through the 2-D
 * pipeline, cuts the line at the scissor rectangle and appends what is left. Begin empties the
 * store, End uploads it, and Rendering draws one line list of stored_ / 2 lines.
 */
#include "engine/graphics/CLine2D.h"

#include <cmath>

#include "engine/core/Vela.h"

namespace {

// One edge pass for a two-vertex line, which replaces an end outside the edge by the crossing
// point. Example: left edge 0 with ends at x -10 and 30 gives t = 10 / 40 = 0.25, so the new first
// end lies at x 0.
uint32_t ClipLineEdge(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count, bool alongX,
                      bool below, float edge) {
    // A 0 from an earlier pass carries through the later ones.
    if (count < 2) return 0;
    auto coord = [alongX](const PrimitiveVertex2D& v) { return alongX ? v.x : v.y; };
    const float ca = coord(in[0]);
    const float cb = coord(in[1]);
    const bool aOut = below ? ca < edge : ca > edge;
    const bool bOut = below ? cb < edge : cb > edge;
    if (aOut && bOut) return 0;
    if (!aOut && !bOut) {
        out[0] = in[0];
        out[1] = in[1];
        return 2;
    }
    // Exactly one end is outside here, so the two coordinates lie on opposite sides of the edge
    // and cb - ca is not zero.
    const float t = (edge - ca) / (cb - ca);
    if (bOut) {
        out[0] = in[0];
        CBasePrimitive2D::LerpVertex(in[0], in[1], &out[1], t);
    } else {
        CBasePrimitive2D::LerpVertex(in[0], in[1], &out[0], t);
        out[1] = in[1];
    }
    return 2;
}

}  // namespace

CLine2D::CLine2D(CBaseManager* manager) : CBasePrimitive2D(manager) {}

CLine2D::~CLine2D() { VelaLog::PrintRed("CLine2D Destruct"); }

bool CLine2D::Create(uint32_t capacity) { return CreatePlainBatch("CLine2D::Create", capacity); }

void CLine2D::Transform(PrimitiveVertex2D* dst, const PrimitiveVertex2D* src) {
    for (int i = 0; i < 2; ++i) {
        dst[i] = src[i];
        // Halves round up for non-negative coordinates (3.5 becomes 4, 3.4 becomes 3), but trunc
        // goes toward zero, so -1.7 becomes -1. The snap comes before the pipeline.
        dst[i].x = std::trunc(dst[i].x + 0.5f);
        dst[i].y = std::trunc(dst[i].y + 0.5f);
        TransformVertex(&dst[i]);
    }
}

uint32_t CLine2D::ClipLeft(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count) {
    return ClipLineEdge(in, out, count, true, true, scissorLeft_);
}

uint32_t CLine2D::ClipTop(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count) {
    return ClipLineEdge(in, out, count, false, true, scissorTop_);
}

uint32_t CLine2D::ClipRight(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count) {
    return ClipLineEdge(in, out, count, true, false, scissorRight_);
}

uint32_t CLine2D::ClipBottom(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count) {
    return ClipLineEdge(in, out, count, false, false, scissorBottom_);
}

uint32_t CLine2D::Clip(PrimitiveVertex2D* out, const PrimitiveVertex2D* line) {
    out[0] = line[0];
    out[1] = line[1];
    if (!scissor_) return 2;
    const PrimitiveVertex2D& a = line[0];
    const PrimitiveVertex2D& b = line[1];
    // When both ends lie beyond one edge, no part of the line can be inside.
    if ((a.x < scissorLeft_ && b.x < scissorLeft_) || (a.x > scissorRight_ && b.x > scissorRight_) ||
        (a.y < scissorTop_ && b.y < scissorTop_) || (a.y > scissorBottom_ && b.y > scissorBottom_)) {
        return 0;
    }
    PrimitiveVertex2D s1[2], s2[2];
    // The passes alternate between s1 and s2 and end in out.
    uint32_t n = ClipLeft(out, s1, 2);
    n = ClipRight(s1, s2, n);
    n = ClipTop(s2, s1, n);
    n = ClipBottom(s1, out, n);
    return n;
}

bool CLine2D::Push(const PrimitiveVertex2D* lines, uint32_t count) {
    if (!lines || !store_) return false;
    for (uint32_t i = 0; i < count; ++i) {
        PrimitiveVertex2D ends[2], clipped[2];
        Transform(ends, lines + 2 * i);
        const uint32_t produced = Clip(clipped, ends);
        // requested_ counts the clipped ends even when the line is then refused. A refusal drops
        // the rest of the call and keeps the lines already stored.
        requested_ += produced;
        if (stored_ + produced >= capacity_) return false;
        for (uint32_t k = 0; k < produced; ++k) AppendVertex(clipped[k]);
    }
    return true;
}

void CLine2D::Begin() {
    stored_ = 0;
    writeOffset_ = 0;
}

void CLine2D::End() { UploadStore(0, writeOffset_); }

void CLine2D::Rendering() {
    if (stored_ == 0) return;
    DrawStored(plat::gpu::kPtLineList, stored_ / 2);
}
