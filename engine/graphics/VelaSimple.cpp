/*
 * Keeps one dynamic, write-only vertex buffer with room for kMaxVertices vertices and draws a
 * caller's fan through it. Initialize registers the device hooks and makes the buffer. A device
 * loss releases it through Uninitialize, and a reset makes it again. Draw converts the caller's
 * vertices in place, copies them into the buffer under a discarding lock, then binds textures and
 * states and draws.
 */
#include "engine/graphics/VelaSimple.h"

#include <cstring>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/graphics/Vela3DBinding.h"
#include "engine/graphics/VelaTexture.h"
#include "platform/gpu/Device.h"
#include "platform/win/TextCodec.h"

namespace VelaSimple {

namespace {

// Null while creation has failed or the device is lost; Draw and HasBuffer test it.
plat::gpu::DeviceVertexBuffer* buffer = nullptr;

// Returns kErrInvalidCall when there is no device, leaving the buffer null.
plat::gpu::Result CreateBuffer() {
    plat::gpu::Device* device = Vela3D::GetDevice();
    if (!device) return plat::gpu::kErrInvalidCall;
    return device->CreateVertexBuffer(kBufferBytes, plat::gpu::kUsageDynamic | plat::gpu::kUsageWriteOnly,
                                      kFvf, plat::gpu::kPoolDefault, &buffer);
}

void LogBufferFailure(plat::gpu::Result r) {
    VelaLog::PrintRed("%s", plat::text::Utf8ToSjis("頂点バッファの生成に失敗 [ ").c_str());
    VelaLog::PrintRed("%s ]", Vela3D::GetErrorText(r));
    VelaLog::NewLine();
}

}  // namespace

bool Initialize() {
    // A lost device takes the buffer; a reset makes it again.
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kSimple, Uninitialize, OnResetDevice);
    VelaLog::PrintTitle("%s", plat::text::Utf8ToSjis("VelaSimpleクラスの初期化").c_str());
    // Releases a buffer from an earlier call first, so a second Initialize does not hold two.
    Uninitialize();
    const plat::gpu::Result r = CreateBuffer();
    if (plat::gpu::Failed(r)) {
        LogBufferFailure(r);
        return false;
    }
    return true;
}

void Uninitialize() {
    if (buffer) buffer->Release();
    buffer = nullptr;
}

void OnResetDevice() {
    // Safe to repeat: a reset that failed runs the hooks again on the next frame.
    Uninitialize();
    const plat::gpu::Result r = CreateBuffer();
    if (plat::gpu::Failed(r)) LogBufferFailure(r);
}

bool HasBuffer() { return buffer != nullptr; }

void Draw(Vertex* vertices, uint32_t count, CTexture* const* textures, uint32_t textureCount) {
    // A fan needs three vertices; the buffer holds 256.
    if (!buffer || !vertices || count < 3 || count > kMaxVertices) return;
    // Stages beyond kStages are ignored, and a null texture array counts as no textures.
    if (textureCount > Vela3D::kStages) textureCount = Vela3D::kStages;
    if (textureCount > 0 && !textures) textureCount = 0;
    void* data = nullptr;
    // A failed lock draws nothing and leaves the caller's vertices unconverted.
    if (plat::gpu::Failed(buffer->Lock(0, 0, &data, plat::gpu::kLockDiscard))) return;
    for (uint32_t i = 0; i < count; ++i) {
        Vertex& v = vertices[i];
        for (uint32_t s = 0; s < textureCount; ++s) {
            v.uv[s][0] = VelaTexture::PixelToTexelU(textures[s], v.uv[s][0]);
            v.uv[s][1] = VelaTexture::PixelToTexelV(textures[s], v.uv[s][1]);
        }
        // The half-pixel shift follows the conversion to real pixels; e.g. a position converting
        // to 100.0 is sent as 99.5.
        v.x = Vela::VirtualToRealX(v.x) - 0.5f;
        v.y = Vela::VirtualToRealY(v.y) - 0.5f;
    }
    std::memcpy(data, vertices, sizeof(Vertex) * count);
    buffer->Unlock();
    // Every stage is set, the unused ones to null, so a texture bound by an earlier draw is not
    // left on a stage this fan does not use.
    for (uint32_t s = 0; s < Vela3D::kStages; ++s)
        Vela3D::SetTexture(s, s < textureCount ? textures[s] : nullptr);
    Vela3D::SetRenderState(plat::gpu::kRsZEnable, plat::gpu::kZbFalse);
    Vela3D::SetRenderState(plat::gpu::kRsCullMode, plat::gpu::kCullNone);
    Vela3D::SelectVertexProcessing(0, 0);
    plat::gpu::Device* device = Vela3D::GetDevice();
    device->SetStreamSource(0, buffer, 0, sizeof(Vertex));
    device->SetFVF(kFvf);
    // A fan of n vertices holds n - 2 triangles; e.g. 4 vertices give 2, which is also the count
    // added to the polygon total.
    device->DrawPrimitive(plat::gpu::kPtTriangleFan, 0, count - 2);
    Vela::AddPolygonCount(count - 2);
}

}  // namespace VelaSimple
