/*
 * Holds the screen-space batch's 2-D pipeline state and the helpers its derived batches use. The
 * setters record scissor, zoom and perspective for later pushes. TransformVertex applies
 * perspective (or plain depth scaling), then zoom, then the move to real pixels. LerpVertex blends
 * two vertices field by field.
 */
#include "engine/graphics/CBasePrimitive2D.h"

#include <cmath>

#include "engine/core/Vela.h"
#include "platform/win/TextCodec.h"

namespace {

// The smallest magnitude a divisor of the pseudo-perspective may have: at a depth where the scale's
// denominator (or the scaled depth) is 0, the division would give infinities that poison every later
// step of the pipeline and the rasterizer.
constexpr float kMinDivisor = 1.0e-4f;

// For example, 0.00005 becomes 0.0001, and -0.0 becomes +0.0001 because -0.0 is not below zero.
float GuardDivisor(float d) {
    if (std::fabs(d) >= kMinDivisor) return d;
    return d < 0.0f ? -kMinDivisor : kMinDivisor;  // also a NaN becomes the small positive value
}

uint32_t LerpChannel(uint32_t a, uint32_t b, int shift, float t) {
    const float ca = static_cast<float>((a >> shift) & 0xFFu);
    const float cb = static_cast<float>((b >> shift) & 0xFFu);
    // For example, alpha 0xFF blended towards 0x00 at t 0.5 gives 127.5, which is truncated to 127
    // and gives 0x7F000000.
    float c = ca + (cb - ca) * t;
    // t lies in 0..1 for every clip, so c stays a channel value; the clamp only keeps a stray t from
    // spilling into the neighbouring channel.
    if (!(c >= 0.0f)) c = 0.0f;
    if (c > 255.0f) c = 255.0f;
    return static_cast<uint32_t>(c) << shift;
}

}  // namespace

CBasePrimitive2D::CBasePrimitive2D(CBaseManager* manager)
    : CBasePrimitive(manager, kPositionBytes, kPositionFormat) {}

CBasePrimitive2D::~CBasePrimitive2D() { FreeStorage(); }

void CBasePrimitive2D::FreeStorage() {
    if (store_) Vela::MemoryFree(store_);
    if (bucketHeads_) Vela::MemoryFree(bucketHeads_);
    // Nulling store_ lets the base destructor, which runs next, skip freeing it.
    store_ = nullptr;
    bucketHeads_ = nullptr;
}

bool CBasePrimitive2D::CreatePlainBatch(const char* title, uint32_t capacity) {
    VelaLog::PrintBlue("%s", title);
    // The product is taken in 64 bits: 214748365 vertices of 20 bytes pass 32 bits and are
    // refused, while 214748364 pass.
    if (static_cast<uint64_t>(capacity) * VertexSizeFor(0) > UINT32_MAX) {
        VelaLog::PrintRed("%s", plat::text::Utf8ToSjis("頂点バッファの生成に失敗 [ ").c_str());
        VelaLog::PrintRed("%u ]", capacity);
        VelaLog::NewLine();
        return false;
    }
    sort_ = 0;
    return CreateStore(capacity, 0);
}

void CBasePrimitive2D::SetScissoring(const plat::gpu::Rect* rect) {
    if (!rect) {
        scissor_ = 0;
        return;
    }
    scissor_ = 1;
    scissorLeft_ = static_cast<float>(rect->left);
    scissorTop_ = static_cast<float>(rect->top);
    scissorRight_ = static_cast<float>(rect->right);
    scissorBottom_ = static_cast<float>(rect->bottom);
}

void CBasePrimitive2D::SetPerspective(bool on, float centerX, float centerY, float strength) {
    perspective_ = on ? 1 : 0;
    perspectiveX_ = centerX;
    perspectiveY_ = centerY;
    perspectiveStrength_ = strength;
}

void CBasePrimitive2D::SetZoom(bool on, float centerX, float centerY, float scale) {
    zoom_ = on ? 1 : 0;
    zoomX_ = centerX;
    zoomY_ = centerY;
    zoomScale_ = scale;
}

void CBasePrimitive2D::LerpVertex(const PrimitiveVertex2D& a, const PrimitiveVertex2D& b,
                                  PrimitiveVertex2D* out, float t) {
    out->x = a.x + (b.x - a.x) * t;
    out->y = a.y + (b.y - a.y) * t;
    out->z = a.z + (b.z - a.z) * t;
    out->rhw = a.rhw + (b.rhw - a.rhw) * t;
    // All four pairs are blended whatever the stage count, since the record holds four.
    for (int s = 0; s < 4; ++s) {
        out->uv[s][0] = a.uv[s][0] + (b.uv[s][0] - a.uv[s][0]) * t;
        out->uv[s][1] = a.uv[s][1] + (b.uv[s][1] - a.uv[s][1]) * t;
    }
    out->color = LerpChannel(a.color, b.color, 24, t) | LerpChannel(a.color, b.color, 16, t) |
                 LerpChannel(a.color, b.color, 8, t) | LerpChannel(a.color, b.color, 0, t);
}

void CBasePrimitive2D::TransformVertex(PrimitiveVertex2D* v) const {
    if (perspective_) {
        // With strength 1, depth 32767 gives d = 1 and leaves x and y alone. Depth 65535 gives
        // about 1.5 and pulls points a third of the way towards the centre. Depth 0 gives about
        // 0.5 and doubles their distance from it.
        const float d =
            GuardDivisor((((v->z - 32767.0f) * perspectiveStrength_) + 65535.0f) * (1.0f / 65535.0f));
        const float s = 1.0f / d;
        v->x = (v->x - perspectiveX_) * s + perspectiveX_;
        v->y = (v->y - perspectiveY_) * s + perspectiveY_;
        // z is scaled to 0..1 and multiplied by d. A depth of 0 stays 0, and the guard then gives
        // it an rhw of 10000.
        v->z = (v->z / 65535.0f) / s;
        v->rhw = 1.0f / GuardDivisor(v->z);
    } else {
        v->z = v->z / 65535.0f;
    }
    // Zoom follows perspective, so its centre is in the virtual coordinates after the perspective
    // move.
    if (zoom_) {
        v->x = (v->x - zoomX_) * zoomScale_ + zoomX_;
        v->y = (v->y - zoomY_) * zoomScale_ + zoomY_;
    }
    // The move to real pixels comes last, so every centre above is given in virtual pixels.
    v->x = Vela::VirtualToRealX(v->x) - 0.5f;
    v->y = Vela::VirtualToRealY(v->y) - 0.5f;
}

void CBasePrimitive2D::DrawStored(plat::gpu::PrimitiveType type, uint32_t count) {
    // The polygon count grows only when the draw was issued.
    if (DrawBuffer(type, count, nullptr)) Vela::AddPolygonCount(count);
}
