/*
 * Makes the 2-D point batch work: each pushed point is snapped, sent through the 2-D pipeline and,
 * when the scissor is on, dropped if it lies outside. The rest are appended and drawn as one point
 * list.
 */
#include "engine/graphics/CPoint2D.h"

#include <cmath>

#include "engine/core/Vela.h"

CPoint2D::CPoint2D(CBaseManager* manager) : CBasePrimitive2D(manager) {}

CPoint2D::~CPoint2D() { VelaLog::PrintRed("CPoint2D Destruct [%s]", GetName()); }

bool CPoint2D::Create(uint32_t capacity) { return CreatePlainBatch("CPoint2D::Create", capacity); }

void CPoint2D::Transform(PrimitiveVertex2D* dst, const PrimitiveVertex2D* src) {
    *dst = *src;
    // This is the same snap as the lines use: 2.5 becomes 3 and -0.7 becomes 0.
    dst->x = std::trunc(dst->x + 0.5f);
    dst->y = std::trunc(dst->y + 0.5f);
    TransformVertex(dst);
}

bool CPoint2D::Push(const PrimitiveVertex2D* points, uint32_t count) {
    if (!points || !store_) return false;
    for (uint32_t i = 0; i < count; ++i) {
        PrimitiveVertex2D v;
        Transform(&v, points + i);
        if (scissor_ &&
            (v.x < scissorLeft_ || v.x > scissorRight_ || v.y < scissorTop_ || v.y > scissorBottom_)) {
            continue;
        }
        // Culled points are not counted, and a counted point may still be refused when the batch
        // is full.
        ++requested_;
        if (stored_ + 1 >= capacity_) return false;
        AppendVertex(v);
    }
    return true;
}

void CPoint2D::Begin() {
    stored_ = 0;
    writeOffset_ = 0;
}

void CPoint2D::End() { UploadStore(0, writeOffset_); }

void CPoint2D::Rendering() {
    if (stored_ == 0) return;
    DrawStored(plat::gpu::kPtPointList, stored_);
}
