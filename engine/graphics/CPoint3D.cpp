#include "engine/graphics/CPoint3D.h"

#include "engine/core/Vela.h"

CPoint3D::CPoint3D(CBaseManager* manager) : CBasePrimitive3D(manager) {}

CPoint3D::~CPoint3D() { VelaLog::PrintRed("CPoint3D Destruct [%s]", GetName()); }

bool CPoint3D::Create(uint32_t capacity) { return CreateBatch("CPoint3D::Create", capacity, 0); }

bool CPoint3D::Push(const PrimitiveVertex3D* vertices, uint32_t count) {
    if (!vertices || !store_) return false;
    for (uint32_t i = 0; i < count; ++i) {
        ++requested_;
        if (stored_ + 1 >= capacity_) return false;
        AppendVertex(vertices[i]);
    }
    return true;
}

void CPoint3D::Begin() {
    stored_ = 0;
    writeOffset_ = 0;
}

void CPoint3D::End() { UploadStore(); }

void CPoint3D::Rendering() {
    if (stored_ == 0) return;
    DrawStored(plat::gpu::kPtPointList, stored_, style_.world.ToDevice());
}
