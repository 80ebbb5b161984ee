/*
 * Makes the world-space triangle batch work: triangles are appended as given, without clipping,
 * and drawn as one triangle list.
 */
#include "engine/graphics/CPrimitive3D.h"

#include "engine/core/Vela.h"

CPrimitive3D::CPrimitive3D(CBaseManager* manager) : CBasePrimitive3D(manager) {}

CPrimitive3D::~CPrimitive3D() { VelaLog::PrintRed("CPrimitive3D Destruct [%s]", GetName()); }

bool CPrimitive3D::Create(uint32_t capacity, uint32_t stages) {
    return CreateBatch("CPrimitive3D::Create", capacity, stages);
}

bool CPrimitive3D::Push(const PrimitiveVertex3D* triangles, uint32_t count) {
    if (!triangles || !store_) return false;
    for (uint32_t t = 0; t < count; ++t) {
        // The count goes up before the test. Unlike the 2-D line and point batches, this test lets
        // the last triangle fill the store to exactly capacity_.
        requested_ += 3;
        if (stored_ + 3 > capacity_) return false;
        for (int i = 0; i < 3; ++i) AppendVertex(triangles[3 * t + i]);
    }
    return true;
}

void CPrimitive3D::Begin() {
    stored_ = 0;
    writeOffset_ = 0;
    requested_ = 0;
}

void CPrimitive3D::End() { UploadStore(); }

void CPrimitive3D::Rendering() {
    if (stored_ == 0) return;
    DrawStored(plat::gpu::kPtTriangleList, stored_ / 3);
}
