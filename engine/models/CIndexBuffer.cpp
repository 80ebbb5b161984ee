/*
 * Keeps a device index buffer in step with the system-memory copy. Create releases any old buffer,
 * records the shader version, creates a 16-bit write-only buffer and copies the whole copy into
 * it. OnLostDevice drops that buffer, and OnResetDevice calls Create again with the recorded
 * version.
 */
#include "engine/models/CIndexBuffer.h"

#include <cstring>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "platform/win/TextCodec.h"

namespace LibModel {

CIndexBuffer::CIndexBuffer(uint32_t count) : indices_(count, 0) {}

CIndexBuffer::~CIndexBuffer() { ReleaseDeviceBuffer(); }

void CIndexBuffer::ReleaseDeviceBuffer() {
    if (buffer_) buffer_->Release();
    buffer_ = nullptr;
}

void CIndexBuffer::OnLostDevice() { ReleaseDeviceBuffer(); }

void CIndexBuffer::OnResetDevice() { Create(vsMajor_, vsMinor_); }

bool CIndexBuffer::Create(uint16_t vsMajor, uint16_t vsMinor) {
    using namespace plat::gpu;
    ReleaseDeviceBuffer();
    // The version is stored before any check that can fail, so a later reset retries with it even
    // when this attempt found no device or no indices.
    vsMajor_ = vsMajor;
    vsMinor_ = vsMinor;
    Device* device = Vela3D::GetDevice();
    if (!device || indices_.empty()) return false;
    const Pool pool = Vela3D::NeedSoftwareVertexShader(vsMajor, vsMinor) ? kPoolSystemMem : kPoolDefault;
    // Two bytes per index: 300 indices give 600 bytes, the size of both the buffer and the copy.
    const auto bytes = static_cast<uint32_t>(indices_.size() * sizeof(uint16_t));
    Result r = device->CreateIndexBuffer(bytes, kUsageWriteOnly, kFmtIndex16, pool, &buffer_);
    if (Failed(r)) {
        buffer_ = nullptr;
        VelaLog::PrintRed("%s [ %s ]", plat::text::Utf8ToSjis("インデックスバッファの生成に失敗").c_str(),
                          Vela3D::GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    void* data = nullptr;
    r = buffer_->Lock(0, 0, &data, 0);
    if (Failed(r)) {
        VelaLog::PrintRed("%s [ %s ]", plat::text::Utf8ToSjis("インデックスバッファのロックに失敗").c_str(),
                          Vela3D::GetErrorText(r));
        VelaLog::NewLine();
        // A buffer that cannot be locked is released, so Bind never sets an unfilled buffer.
        ReleaseDeviceBuffer();
        return false;
    }
    std::memcpy(data, indices_.data(), bytes);
    buffer_->Unlock();
    return true;
}

void CIndexBuffer::Bind() {
    if (!buffer_) return;
    if (plat::gpu::Device* device = Vela3D::GetDevice()) device->SetIndices(buffer_);
}

}  // namespace LibModel
