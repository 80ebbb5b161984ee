/*
 * Parses a vertex element list into a declaration for stream 0 and unpacks vertices with it.
 * Create validates the elements and records the byte span they cover. Fetch copies each element
 * into its slot of a VertexInput.
 */
#include "platform/gpu/DeviceVertexDeclaration.h"

#include <algorithm>
#include <cstring>

namespace plat::gpu {

namespace {

// Byte size of an element type; 0 marks a type that Create refuses.
uint32_t TypeSize(uint8_t type) {
    switch (type) {
        case kDeclFloat1: return 4;
        case kDeclFloat2: return 8;
        case kDeclFloat3: return 12;
        case kDeclFloat4: return 16;
        case kDeclD3dColor:
        case kDeclUByte4: return 4;
        default: return 0;
    }
}

}  // namespace

Result DeviceVertexDeclaration::Create(const VertexElement* elements, DeviceVertexDeclaration** out) {
    if (!elements || !out) return kErrInvalidCall;
    *out = nullptr;
    auto* d = new DeviceVertexDeclaration();
    for (int i = 0;; ++i) {
        const VertexElement& e = elements[i];
        if (e.stream == 0xFF) break;
        // The end marker is tested before the count, so 64 elements plus the marker pass, and a
        // 65th element fails.
        if (i >= 64 || e.stream != 0 || TypeSize(e.type) == 0 || e.usageIndex > 1) {
            delete d;
            return kErrInvalidCall;
        }
        d->elements_.push_back(e);
        // The size is the furthest element end; for example, a FLOAT3 at 0 and a D3DCOLOR at 12
        // give 16.
        d->size_ = std::max(d->size_, uint32_t{e.offset} + TypeSize(e.type));
    }
    *out = d;
    return kOk;
}

uint32_t DeviceVertexDeclaration::Release() {
    const uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
}

void DeviceVertexDeclaration::Fetch(const uint8_t* data, VertexInput* out) const {
    std::memset(out, 0, sizeof *out);
    // Defaults for whatever the declaration lacks: a w of 1 and opaque white colour.
    out->position[0][3] = out->position[1][3] = 1.0f;
    out->color = 0xFFFFFFFFu;
    for (const VertexElement& e : elements_) {
        const uint8_t* p = data + e.offset;
        float f[4] = {0, 0, 0, 1};
        uint8_t bytes[4] = {0, 0, 0, 0};
        const uint32_t n = TypeSize(e.type);
        // Float types fill f over its 0, 0, 0, 1 default, so a FLOAT3 position keeps w = 1; the
        // other types are copied as four raw bytes.
        if (e.type <= kDeclFloat4) {
            std::memcpy(f, p, n);
        } else {
            std::memcpy(bytes, p, 4);
        }
        const int k = e.usageIndex;
        switch (e.usage) {
            case kUsagePosition: std::memcpy(out->position[k], f, 16); break;
            case kUsageNormal: std::memcpy(out->normal[k], f, 12); break;
            case kUsageBlendWeight:
                if (e.type <= kDeclFloat4) std::memcpy(out->blendWeight, f, n);
                break;
            case kUsageBlendIndices: std::memcpy(out->blendIndices, bytes, 4); break;
            case kUsageColor:
                // Only the first colour, and only when it is a D3DCOLOR, reaches the vertex.
                if (k == 0 && e.type == kDeclD3dColor) std::memcpy(&out->color, bytes, 4);
                break;
            case kUsageTexcoord: std::memcpy(out->texcoord[k], f, 16); break;
            default: break;
        }
    }
}

}  // namespace plat::gpu
