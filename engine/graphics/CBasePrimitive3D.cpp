#include "engine/graphics/CBasePrimitive3D.h"

#include <cstring>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "platform/gpu/Device.h"
#include "platform/win/TextCodec.h"

namespace {
std::string Sjis(const char* utf8) { return plat::text::Utf8ToSjis(utf8); }
}  // namespace

CBasePrimitive3D::CBasePrimitive3D(CBaseManager* manager) : CDeviceObject(manager) {}

CBasePrimitive3D::~CBasePrimitive3D() {
    if (vertexBuffer_) vertexBuffer_->Release();
    if (store_) Vela::MemoryFree(store_);
}

bool CBasePrimitive3D::CreateBatch(const char* title, uint32_t capacity, uint32_t stages) {
    VelaLog::PrintBlue("%s", title);
    // A stage count beyond the four pairs of a vertex record, or a byte size beyond 32 bits, would
    // make a store smaller than what pushes write into it.
    if (stages > kMaxStages || static_cast<uint64_t>(capacity) * VertexSizeFor(stages) > UINT32_MAX) {
        VelaLog::PrintRed("%s", Sjis("頂点バッファの生成に失敗 [ ").c_str());
        VelaLog::PrintRed("%u x %u ]", capacity, stages);
        VelaLog::NewLine();
        return false;
    }
    stages_ = stages;
    fvf_ = FvfFor(stages);
    vertexSize_ = VertexSizeFor(stages);
    capacity_ = capacity;
    bufferBytes_ = vertexSize_ * capacity;
    VelaLog::Print("%s", Sjis("描画用頂点バッファ生成 : ").c_str());
    plat::gpu::Device* device = GetDevicePointer();
    const plat::gpu::Result r =
        device
            ? device->CreateVertexBuffer(bufferBytes_, plat::gpu::kUsageDynamic | plat::gpu::kUsageWriteOnly,
                                         fvf_, plat::gpu::kPoolDefault, &vertexBuffer_)
            : plat::gpu::kErrInvalidCall;
    if (plat::gpu::Failed(r)) {
        vertexBuffer_ = nullptr;
        VelaLog::PrintRed("%s", Sjis("頂点バッファの生成に失敗 [ ").c_str());
        VelaLog::PrintRed("%s ]", GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    VelaLog::Print("%s", Sjis("頂点保存用バッファ生成 { ").c_str());
    VelaLog::NewLine();
    VelaLog::Print("%s", Sjis("　　").c_str());
    store_ = static_cast<uint8_t*>(Vela::MemoryAlloc(bufferBytes_));
    if (!store_) {
        VelaLog::Print(" } ");
        VelaLog::PrintRed("%s", Sjis("頂点用メモリの確保に失敗").c_str());
        VelaLog::NewLine();
        return false;
    }
    VelaLog::Print(" } ");
    stored_ = 0;
    writeOffset_ = 0;
    VelaLog::Print(" VERTEX COUNT [ %4d ] : VERTEX SIZE [ %3dBYTE ] : ", static_cast<int>(capacity_),
                   static_cast<int>(vertexSize_));
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return true;
}

void CBasePrimitive3D::OnLostDevice() {
    if (vertexBuffer_) vertexBuffer_->Release();
    vertexBuffer_ = nullptr;
}

void CBasePrimitive3D::OnResetDevice() {
    // A reset that failed runs the hooks again on the next frame; the buffer is never made twice.
    OnLostDevice();
    plat::gpu::Device* device = GetDevicePointer();
    const plat::gpu::Result r =
        device
            ? device->CreateVertexBuffer(bufferBytes_, plat::gpu::kUsageDynamic | plat::gpu::kUsageWriteOnly,
                                         fvf_, plat::gpu::kPoolDefault, &vertexBuffer_)
            : plat::gpu::kErrInvalidCall;
    if (plat::gpu::Failed(r)) {
        vertexBuffer_ = nullptr;
        VelaLog::PrintRed("%s", Sjis("頂点バッファのリストアに失敗 [ ").c_str());
        VelaLog::PrintRed("%s ]", GetErrorText(r));
        VelaLog::NewLine();
        return;
    }
    End();
}

uint32_t CBasePrimitive3D::GetRequestedVertexCount() { return requested_; }

void CBasePrimitive3D::AppendVertex(const PrimitiveVertex3D& v) {
    std::memcpy(store_ + writeOffset_, &v, vertexSize_);
    writeOffset_ += vertexSize_;
    ++stored_;
}

void CBasePrimitive3D::UploadStore() {
    if (!vertexBuffer_ || !store_) return;
    void* data = nullptr;
    if (plat::gpu::Failed(vertexBuffer_->Lock(0, writeOffset_, &data, plat::gpu::kLockDiscard))) return;
    if (writeOffset_) std::memcpy(data, store_, writeOffset_);
    vertexBuffer_->Unlock();
}

void CBasePrimitive3D::DrawStored(plat::gpu::PrimitiveType type, uint32_t count,
                                  const plat::gpu::Matrix& world) {
    plat::gpu::Device* device = GetDevicePointer();
    if (!device || !vertexBuffer_) return;
    Vela3D::SelectVertexProcessing(0, 0);
    device->SetTransform(plat::gpu::kTsWorld, &world);
    device->SetFVF(fvf_);
    device->SetStreamSource(0, vertexBuffer_, 0, vertexSize_);
    device->DrawPrimitive(type, 0, count);
    Vela::AddPolygonCount3D(count);
}
