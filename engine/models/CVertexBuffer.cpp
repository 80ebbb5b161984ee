/*
 * Turns each system-memory record into the packed layout of one of eight vertex kinds and keeps a
 * device buffer filled that way. One kind table decides, per kind, whether the morph pair and the
 * skin weights and indices are present; it drives both the element declarations and PackVertex, so
 * declared offsets and packed bytes stay in step. Create builds buffer and declaration from the
 * copy, Bind sets them on stream 0, and the lost and reset hooks drop and rebuild them from the
 * version and kind the last Create stored.
 */
#include "engine/models/CVertexBuffer.h"

#include <cstring>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "platform/win/TextCodec.h"

namespace LibModel {

namespace {

using namespace plat::gpu;

// What each kind takes from the record: the morph set, how many weights, the index bytes.
struct KindLayout {
    bool morph;
    // Number of blend weights, zero to three; read only when skinned is set.
    int weights;
    bool skinned;
};
// Indexed by kind: 0 static, 1 morph, 2 to 4 skinned with one to three weights, 5 to 7 the same
// with morph. The sizes add up to kVertexKindStride, e.g. kind 6: 36 base + 24 morph + 8 weights +
// 4 indices = 72.
constexpr KindLayout kLayouts[kVertexKindCount] = {{false, 0, false}, {true, 0, false}, {false, 1, true},
                                                   {false, 2, true},  {false, 3, true}, {true, 1, true},
                                                   {true, 2, true},   {true, 3, true}};

// Declarations built once from the layouts: position, normal, [position 1, normal 1], [weights,
// indices], colour, texture coordinate.
struct Declarations {
    // Nine slots: eight elements at most (kind 7 uses all eight) plus the end marker.
    VertexElement elements[kVertexKindCount][9];
    Declarations() {
        for (uint32_t k = 0; k < kVertexKindCount; ++k) {
            const KindLayout& l = kLayouts[k];
            int n = 0;
            uint16_t off = 0;
            auto add = [&](uint8_t type, uint8_t usage, uint8_t index, uint16_t size) {
                elements[k][n++] = VertexElement{0, off, type, 0, usage, index};
                off = static_cast<uint16_t>(off + size);
            };
            add(kDeclFloat3, kUsagePosition, 0, 12);
            add(kDeclFloat3, kUsageNormal, 0, 12);
            if (l.morph) {
                add(kDeclFloat3, kUsagePosition, 1, 12);
                add(kDeclFloat3, kUsageNormal, 1, 12);
            }
            if (l.skinned) {
                // Picks the float type with as many components as there are weights, relying on
                // the one- to three-float types following one another.
                add(static_cast<uint8_t>(kDeclFloat1 + (l.weights - 1)), kUsageBlendWeight, 0,
                    static_cast<uint16_t>(4 * l.weights));
                add(kDeclD3dColor, kUsageBlendIndices, 0, 4);
            }
            add(kDeclD3dColor, kUsageColor, 0, 4);
            add(kDeclFloat2, kUsageTexcoord, 0, 8);
            elements[k][n] = kDeclEnd;
        }
    }
};

const Declarations& Decls() {
    // Built on first use; a function-local static is initialised once, even with concurrent first
    // callers.
    static const Declarations d;
    return d;
}

void LogRed(const char* utf8, Result r) {
    VelaLog::PrintRed("%s [ %s ]", plat::text::Utf8ToSjis(utf8).c_str(), Vela3D::GetErrorText(r));
    VelaLog::NewLine();
}

}  // namespace

const VertexElement* VertexKindElements(uint32_t kind) {
    return kind < kVertexKindCount ? Decls().elements[kind] : nullptr;
}

void PackVertex(const MeshVertex& v, uint32_t kind, uint8_t* out) {
    // The kind is not range-checked here: it must be below kVertexKindCount, and out must hold
    // kVertexKindStride[kind] bytes.
    const KindLayout& l = kLayouts[kind];
    size_t off = 0;
    auto put = [&](const void* p, size_t n) {
        std::memcpy(out + off, p, n);
        off += n;
    };
    put(v.position, 12);
    put(v.normal, 12);
    if (l.morph) {
        put(v.position2, 12);
        put(v.normal2, 12);
    }
    if (l.skinned) {
        put(v.weights, static_cast<size_t>(4 * l.weights));
        put(v.indices, 4);  // the index bytes unchanged
    }
    put(&v.color, 4);
    put(v.texcoord, 8);
}

CVertexBuffer::CVertexBuffer(uint32_t count) : vertices_(count, MeshVertex{}) {}

CVertexBuffer::~CVertexBuffer() { ReleaseDeviceObjects(); }

void CVertexBuffer::ReleaseDeviceObjects() {
    if (buffer_) buffer_->Release();
    if (declaration_) declaration_->Release();
    buffer_ = nullptr;
    declaration_ = nullptr;
}

void CVertexBuffer::OnLostDevice() { ReleaseDeviceObjects(); }

void CVertexBuffer::OnResetDevice() { Create(vsMajor_, vsMinor_, kind_); }

bool CVertexBuffer::Create(uint16_t vsMajor, uint16_t vsMinor, uint32_t kind) {
    // Old device objects go first, and version and kind are stored before any check, so
    // OnResetDevice retries with the same values even after a failed call.
    ReleaseDeviceObjects();
    vsMajor_ = vsMajor;
    vsMinor_ = vsMinor;
    kind_ = kind;
    Device* device = Vela3D::GetDevice();
    if (!device || kind >= kVertexKindCount || vertices_.empty()) return false;
    const bool software = Vela3D::NeedSoftwareVertexShader(vsMajor, vsMinor);
    // When the version needs software vertex processing the buffer lives in system memory;
    // otherwise it is dynamic in the default pool.
    const uint32_t usage = software ? (kUsageWriteOnly | 0x10u) : (kUsageDynamic | kUsageWriteOnly);
    const Pool pool = software ? kPoolSystemMem : kPoolDefault;
    const uint32_t stride = kVertexKindStride[kind];
    // One stride per record: 100 records of kind 2 take 100 × 44 = 4400 bytes.
    Result r = device->CreateVertexBuffer(static_cast<uint32_t>(vertices_.size()) * stride, usage, 0, pool, &buffer_);
    if (Failed(r)) {
        buffer_ = nullptr;
        LogRed("頂点バッファの生成に失敗", r);
        return false;
    }
    void* data = nullptr;
    r = buffer_->Lock(0, 0, &data, 0);
    if (Failed(r)) {
        LogRed("頂点バッファのロックに失敗", r);
        ReleaseDeviceObjects();
        return false;
    }
    auto* out = static_cast<uint8_t*>(data);
    for (const MeshVertex& v : vertices_) {
        PackVertex(v, kind, out);
        out += stride;
    }
    buffer_->Unlock();
    r = device->CreateVertexDeclaration(VertexKindElements(kind), &declaration_);
    // The filled buffer is kept on this failure, but without a declaration IsReady is false and
    // Bind does nothing.
    if (Failed(r)) {
        declaration_ = nullptr;
        LogRed("頂点シェーダ宣言の生成に失敗", r);
        return false;
    }
    return true;
}

void CVertexBuffer::Bind() {
    Device* device = Vela3D::GetDevice();
    if (!device || !IsReady()) return;
    device->SetVertexDeclaration(declaration_);
    device->SetStreamSource(0, buffer_, 0, kVertexKindStride[kind_]);
}

}  // namespace LibModel
