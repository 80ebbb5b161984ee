#include "engine/graphics/CBasePrimitive3D.h"

#include "engine/core/Vela.h"
#include "platform/win/TextCodec.h"

CBasePrimitive3D::CBasePrimitive3D(CBaseManager* manager)
    : CBasePrimitive(manager, kPositionBytes, kPositionFormat) {}

CBasePrimitive3D::~CBasePrimitive3D() = default;

bool CBasePrimitive3D::CreateBatch(const char* title, uint32_t capacity, uint32_t stages) {
    VelaLog::PrintBlue("%s", title);
    // A stage count beyond the four pairs of a vertex record, or a byte size beyond 32 bits, would
    // make a store smaller than what pushes write into it.
    if (stages > kMaxStages || static_cast<uint64_t>(capacity) * VertexSizeFor(stages) > UINT32_MAX) {
        VelaLog::PrintRed("%s", plat::text::Utf8ToSjis("頂点バッファの生成に失敗 [ ").c_str());
        VelaLog::PrintRed("%u x %u ]", capacity, stages);
        VelaLog::NewLine();
        return false;
    }
    return CreateStore(capacity, stages);
}

void CBasePrimitive3D::UploadStore() {
    if (store_) CBasePrimitive::UploadStore(writeOffset_, writeOffset_);
}

void CBasePrimitive3D::DrawStored(plat::gpu::PrimitiveType type, uint32_t count) {
    const plat::gpu::Matrix world = style_.world.ToDevice();
    if (DrawBuffer(type, count, &world)) Vela::AddPolygonCount3D(count);
}
