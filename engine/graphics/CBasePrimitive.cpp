/*
 * Builds a batch's vertex layout, its dynamic vertex buffer and its system-memory store, and draws
 * the buffer. CreateStore runs SetLayout, then CreateVertexBuffer, then allocates a store of the
 * same byte size. The lost-device hook drops the buffer; the reset hook makes it again and calls
 * the derived End to refill it from the store. UploadStore and DrawBuffer are the per-frame steps
 * a derived batch calls.
 */
#include "engine/graphics/CBasePrimitive.h"

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "platform/gpu/Device.h"
#include "platform/win/TextCodec.h"

namespace {
std::string Sjis(const char* utf8) { return plat::text::Utf8ToSjis(utf8); }
}  // namespace

CBasePrimitive::CBasePrimitive(CBaseManager* manager, uint32_t positionBytes, uint32_t positionFormat)
    : CDeviceObject(manager), positionBytes_(positionBytes), positionFormat_(positionFormat) {}

CBasePrimitive::~CBasePrimitive() {
    ReleaseVertexBuffer();
    if (store_) Vela::MemoryFree(store_);
    store_ = nullptr;
}

void CBasePrimitive::SetLayout(uint32_t stages, uint32_t capacity) {
    stages_ = stages;
    fvf_ = LayoutFormat(positionFormat_, stages);
    vertexSize_ = LayoutSize(positionBytes_, stages);
    capacity_ = capacity;
    // For example, a 20-byte screen-space vertex with two stages takes 36 bytes, so a capacity of
    // 1000 asks for 36000 bytes.
    bufferBytes_ = vertexSize_ * capacity;
}

plat::gpu::Result CBasePrimitive::CreateVertexBuffer() {
    plat::gpu::Device* device = GetDevicePointer();
    if (!device) return plat::gpu::kErrInvalidCall;
    // The buffer is made in the default pool, and the hooks below drop it on a lost device and
    // make it again on reset.
    return device->CreateVertexBuffer(bufferBytes_, plat::gpu::kUsageDynamic | plat::gpu::kUsageWriteOnly,
                                      fvf_, plat::gpu::kPoolDefault, &vertexBuffer_);
}

void CBasePrimitive::ReleaseVertexBuffer() {
    if (vertexBuffer_) vertexBuffer_->Release();
    vertexBuffer_ = nullptr;
}

bool CBasePrimitive::CreateStore(uint32_t capacity, uint32_t stages) {
    SetLayout(stages, capacity);
    VelaLog::Print("%s", Sjis("描画用頂点バッファ生成 : ").c_str());
    const plat::gpu::Result r = CreateVertexBuffer();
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
    // The store matches the buffer's byte size, so it can be copied whole. If this allocation
    // fails, the buffer made above stays and the destructor releases it.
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

void CBasePrimitive::OnLostDevice() { ReleaseVertexBuffer(); }

void CBasePrimitive::OnResetDevice() {
    if (!store_) return;
    // A reset that failed runs the hooks again on the next frame; the buffer is never made twice.
    ReleaseVertexBuffer();
    const plat::gpu::Result r = CreateVertexBuffer();
    if (plat::gpu::Failed(r)) {
        vertexBuffer_ = nullptr;
        VelaLog::PrintRed("%s", Sjis("頂点バッファのリストアに失敗 [ ").c_str());
        VelaLog::PrintRed("%s ]", GetErrorText(r));
        VelaLog::NewLine();
        return;
    }
    // End refills the new buffer from the store, so the batch draws again without new pushes.
    End();
}

uint32_t CBasePrimitive::GetRequestedVertexCount() { return requested_; }

void CBasePrimitive::UploadStore(uint32_t lockBytes, uint32_t bytes) {
    if (!vertexBuffer_) return;
    void* data = nullptr;
    // When the lock fails nothing is copied and Unlock is not called.
    if (plat::gpu::Failed(vertexBuffer_->Lock(0, lockBytes, &data, plat::gpu::kLockDiscard))) return;
    if (bytes) std::memcpy(data, store_, bytes);
    vertexBuffer_->Unlock();
}

bool CBasePrimitive::DrawBuffer(plat::gpu::PrimitiveType type, uint32_t count, const plat::gpu::Matrix* world) {
    plat::gpu::Device* device = GetDevicePointer();
    if (!device || !vertexBuffer_) return false;
    Vela3D::SelectVertexProcessing(0, 0);
    if (world) device->SetTransform(plat::gpu::kTsWorld, world);
    device->SetFVF(fvf_);
    // The stride is the vertex size set by SetLayout, so it matches the format given to SetFVF.
    device->SetStreamSource(0, vertexBuffer_, 0, vertexSize_);
    // The draw's own result is not checked, so true means only that the draw was issued.
    device->DrawPrimitive(type, 0, count);
    return true;
}
