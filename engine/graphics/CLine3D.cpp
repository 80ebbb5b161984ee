#include "engine/graphics/CLine3D.h"

#include "engine/core/Vela.h"

CLine3D::CLine3D(CBaseManager* manager) : CBasePrimitive3D(manager) {}

CLine3D::~CLine3D() { VelaLog::PrintRed("CLine3D Destruct"); }

bool CLine3D::Create(uint32_t capacity) { return CreateBatch("CLine3D::Create", capacity, 0); }

bool CLine3D::Push(const PrimitiveVertex3D* vertices, uint32_t count) {
    if (!vertices || !store_) return false;
    for (uint32_t i = 0; i < count; ++i) {
        requested_ += 2;
        if (stored_ + 2 >= capacity_) return false;
        for (uint32_t k = 0; k < 2; ++k) AppendVertex(vertices[2 * i + k]);
    }
    return true;
}

void CLine3D::Begin() {
    stored_ = 0;
    writeOffset_ = 0;
}

void CLine3D::End() { UploadStore(); }

void CLine3D::Rendering() {
    if (stored_ == 0) return;
    DrawStored(plat::gpu::kPtLineList, stored_ / 2, style_.world.ToDevice());
}
