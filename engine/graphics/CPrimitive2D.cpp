#include "engine/graphics/CPrimitive2D.h"

#include <cstring>

#include "engine/core/Vela.h"
#include "platform/gpu/Device.h"
#include "platform/win/TextCodec.h"

namespace {

std::string Sjis(const char* utf8) { return plat::text::Utf8ToSjis(utf8); }

// The pipeline's working storage, shared by every 2-D triangle batch (pushes run on the main thread
// only, one at a time): the transformed triangle, the four clipping stages with the outside flags of
// their input, and the clipped triangle list.
struct Scratch {
    PrimitiveVertex2D triangle[3];
    PrimitiveVertex2D stage[4][CPrimitive2D::kClipStageVertices];
    bool outside[CPrimitive2D::kClipStageVertices];
    PrimitiveVertex2D output[CPrimitive2D::kClipOutputVertices];
};
Scratch scratch;

// One Sutherland-Hodgman pass against a vertical (x) or horizontal (y) edge. `below` says that
// coordinates below the edge are outside (left, top); else those above it are (right, bottom).
uint32_t ClipEdge(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count, bool alongX,
                  bool below, float edge) {
    // Each pass adds at most one vertex to a convex polygon and at most a third more to any other
    // (a vertex is emitted with at most one crossing after it), so 3 -> 4 -> 6 -> 9 -> 12 at worst:
    // the stage buffers never overflow. The cap only makes that certain.
    if (count > CPrimitive2D::kClipStageVertices) count = CPrimitive2D::kClipStageVertices;
    auto coord = [alongX](const PrimitiveVertex2D& v) { return alongX ? v.x : v.y; };
    for (uint32_t i = 0; i < count; ++i) {
        const float c = coord(in[i]);
        scratch.outside[i] = below ? c < edge : c > edge;
    }
    uint32_t n = 0;
    for (uint32_t i = 0; i < count && n < CPrimitive2D::kClipStageVertices; ++i) {
        const uint32_t j = (i + 1 == count) ? 0 : i + 1;
        if (!scratch.outside[i]) out[n++] = in[i];
        if (scratch.outside[i] != scratch.outside[j] && n < CPrimitive2D::kClipStageVertices) {
            const float ci = coord(in[i]);
            const float t = (edge - ci) / (coord(in[j]) - ci);
            CBasePrimitive2D::LerpVertex(in[i], in[j], &out[n++], t);
        }
    }
    return n;
}

}  // namespace

CPrimitive2D::CPrimitive2D(CBaseManager* manager) : CBasePrimitive2D(manager) {}

CPrimitive2D::~CPrimitive2D() { VelaLog::PrintRed("CPrimitive2D Destruct"); }

void CPrimitive2D::LogBufferFailure(plat::gpu::Result r) {
    VelaLog::PrintRed("%s", Sjis("頂点バッファの生成に失敗 [ ").c_str());
    VelaLog::PrintRed("%s ]", GetErrorText(r));
    VelaLog::NewLine();
}

bool CPrimitive2D::AllocateStorage() {
    if (sort_) {
        VelaLog::Print("%s", Sjis("頂点ソート用バッファ生成 : ").c_str());
        const uint64_t recordBytes = static_cast<uint64_t>(capacity_) * kSortRecordBytes / 3;
        store_ = recordBytes <= UINT32_MAX
                     ? static_cast<uint8_t*>(Vela::MemoryAlloc(static_cast<uint32_t>(recordBytes)))
                     : nullptr;
        if (!store_) {
            VelaLog::PrintRed("%s", Sjis("頂点ソート用メモリの確保に失敗").c_str());
            return false;
        }
        VelaLog::Print("%s", Sjis("頂点ソート用リストバッファ生成 : ").c_str());
        bucketHeads_ = static_cast<uint32_t*>(Vela::MemoryAlloc(kBucketCount * sizeof(uint32_t)));
        if (!bucketHeads_) {
            VelaLog::PrintRed("%s", Sjis("頂点ソート用リストメモリの確保に失敗").c_str());
            return false;
        }
        for (uint32_t b = 0; b < kBucketCount; ++b) bucketHeads_[b] = kNoRecord;
        return true;
    }
    VelaLog::Print("%s", Sjis("頂点保存用バッファ生成 : ").c_str());
    store_ = static_cast<uint8_t*>(Vela::MemoryAlloc(bufferBytes_));
    if (!store_) {
        VelaLog::PrintRed("%s", Sjis("頂点用メモリの確保に失敗").c_str());
        return false;
    }
    return true;
}

bool CPrimitive2D::Create(uint32_t capacity, uint32_t stages, bool sort) {
    // A stage count beyond the four pairs of a vertex record, or a capacity whose byte size does not
    // fit the 32-bit sizes of the buffers, would make a store smaller than what pushes write into it.
    if (stages > kMaxStages || static_cast<uint64_t>(capacity) * VertexSizeFor(stages) > UINT32_MAX) {
        VelaLog::PrintRed("%s", Sjis("頂点バッファの生成に失敗 [ ").c_str());
        VelaLog::PrintRed("%u x %u ]", capacity, stages);
        VelaLog::NewLine();
        return false;
    }
    SetLayout(stages, capacity);
    sort_ = sort ? 1 : 0;
    VelaLog::Print("%s", Sjis(" : 描画用頂点バッファ生成 : ").c_str());
    const plat::gpu::Result r = CreateVertexBuffer();
    if (plat::gpu::Failed(r)) {
        vertexBuffer_ = nullptr;
        LogBufferFailure(r);
        return false;
    }
    if (!AllocateStorage()) return false;
    stored_ = 0;
    writeOffset_ = 0;
    VelaLog::Print("VERTEX COUNT [ %4d ] : VERTEX SIZE [ %3dBYTE ] : ", static_cast<int>(capacity_),
                   static_cast<int>(vertexSize_));
    return true;
}

bool CPrimitive2D::Resize(uint32_t capacity) {
    if (vertexSize_ == 0 || static_cast<uint64_t>(capacity) * vertexSize_ > UINT32_MAX) return false;
    ReleaseVertexBuffer();
    FreeStorage();
    stored_ = writeOffset_ = requested_ = 0;
    SetLayout(stages_, capacity);
    const plat::gpu::Result r = CreateVertexBuffer();
    if (plat::gpu::Failed(r)) {
        vertexBuffer_ = nullptr;
        VelaLog::PrintBlue("CPrimitive2D::Resize");
        VelaLog::Print(" : ");
        LogBufferFailure(r);
        return false;
    }
    if (!AllocateStorage()) {
        FreeStorage();  // no store, no pushes
        return false;
    }
    Begin();
    End();
    return true;
}

void CPrimitive2D::Transform(PrimitiveVertex2D* dst, const PrimitiveVertex2D* src) {
    for (int i = 0; i < 3; ++i) {
        dst[i] = src[i];
        TransformVertex(&dst[i]);
    }
}

uint32_t CPrimitive2D::ClipLeft(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count) {
    return ClipEdge(in, out, count, true, true, scissorLeft_);
}

uint32_t CPrimitive2D::ClipTop(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count) {
    return ClipEdge(in, out, count, false, true, scissorTop_);
}

uint32_t CPrimitive2D::ClipRight(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count) {
    return ClipEdge(in, out, count, true, false, scissorRight_);
}

uint32_t CPrimitive2D::ClipBottom(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t count) {
    return ClipEdge(in, out, count, false, false, scissorBottom_);
}

uint32_t CPrimitive2D::Clip(PrimitiveVertex2D* out, const PrimitiveVertex2D* tri) {
    if (!scissor_) {
        out[0] = tri[0];
        out[1] = tri[1];
        out[2] = tri[2];
        return 3;
    }
    auto all = [tri](auto pred) { return pred(tri[0]) && pred(tri[1]) && pred(tri[2]); };
    if (all([this](const PrimitiveVertex2D& v) { return v.x < scissorLeft_; }) ||
        all([this](const PrimitiveVertex2D& v) { return v.x > scissorRight_; }) ||
        all([this](const PrimitiveVertex2D& v) { return v.y < scissorTop_; }) ||
        all([this](const PrimitiveVertex2D& v) { return v.y > scissorBottom_; })) {
        return 0;
    }
    PrimitiveVertex2D(*stage)[kClipStageVertices] = scratch.stage;
    stage[0][0] = tri[0];
    stage[0][1] = tri[1];
    stage[0][2] = tri[2];
    uint32_t n = ClipLeft(stage[0], stage[1], 3);
    n = ClipRight(stage[1], stage[2], n);
    n = ClipTop(stage[2], stage[3], n);
    n = ClipBottom(stage[3], stage[0], n);
    // A polygon of fewer than three vertices (a triangle that only touches the rectangle, or one made
    // of non-numbers) has no area: it yields no triangle rather than a negative count.
    if (n < 3) return 0;
    uint32_t k = 0;
    for (uint32_t i = 1; i + 1 < n && k + 3 <= kClipOutputVertices; ++i) {
        out[k++] = stage[0][0];
        out[k++] = stage[0][i];
        out[k++] = stage[0][i + 1];
    }
    return k;
}

bool CPrimitive2D::Push(const PrimitiveVertex2D* triangles, uint32_t count) {
    if (!triangles || !store_) return false;
    for (uint32_t t = 0; t < count; ++t) {
        Transform(scratch.triangle, triangles + 3 * t);
        const uint32_t produced = Clip(scratch.output, scratch.triangle);
        requested_ += produced;
        // A full batch drops the rest of this call; what fitted is still drawn.
        if (stored_ + produced > capacity_) return false;
        if (!sort_) {
            for (uint32_t k = 0; k < produced; ++k) AppendVertex(scratch.output[k]);
            continue;
        }
        for (uint32_t k = 0; k < produced; k += 3) {
            const PrimitiveVertex2D* v = scratch.output + k;
            // The mean depth times 8191: 8191/3 as the float constant. A depth of 1.0 (65535) lands in
            // bucket 8191, beyond the last, and is not drawn.
            const float key = (v[0].z + v[1].z + v[2].z) * 2730.3335f;
            if (!(key > -1.0f && key < static_cast<float>(kBucketCount))) continue;
            const uint32_t bucket = static_cast<uint32_t>(static_cast<int32_t>(key));
            // Records are linked by index, not by address: a record keeps 4 bytes for the link, which
            // holds no 64-bit pointer.
            uint8_t* record = store_ + writeOffset_;
            for (int i = 0; i < 3; ++i) std::memcpy(record + i * vertexSize_, &v[i], vertexSize_);
            const uint32_t next = bucketHeads_[bucket];
            std::memcpy(record + kSortLinkOffset, &next, sizeof next);
            bucketHeads_[bucket] = writeOffset_ / kSortRecordBytes;
            writeOffset_ += kSortRecordBytes;
            stored_ += 3;
        }
    }
    return true;
}

void CPrimitive2D::Begin() {
    stored_ = 0;
    writeOffset_ = 0;
    requested_ = 0;
    if (sort_ && bucketHeads_) {
        for (uint32_t b = 0; b < kBucketCount; ++b) bucketHeads_[b] = kNoRecord;
    }
}

void CPrimitive2D::End() {
    if (stored_ == 0 || !vertexBuffer_ || !store_) return;
    if (!sort_) {
        UploadStore(writeOffset_, writeOffset_);
        return;
    }
    void* data = nullptr;
    if (plat::gpu::Failed(vertexBuffer_->Lock(0, 0, &data, plat::gpu::kLockDiscard))) return;
    // The deepest bucket first, so that the nearest triangles are drawn last, on top; inside a bucket
    // the triangle pushed last comes first.
    uint8_t* dst = static_cast<uint8_t*>(data);
    const uint32_t triangleBytes = 3 * vertexSize_;
    for (uint32_t b = kBucketCount; b-- > 0;) {
        for (uint32_t r = bucketHeads_[b]; r != kNoRecord;) {
            const uint8_t* record = store_ + static_cast<size_t>(r) * kSortRecordBytes;
            std::memcpy(dst, record, triangleBytes);
            dst += triangleBytes;
            std::memcpy(&r, record + kSortLinkOffset, sizeof r);
        }
    }
    vertexBuffer_->Unlock();
}

void CPrimitive2D::Rendering() {
    if (stored_ == 0) return;
    DrawStored(plat::gpu::kPtTriangleList, stored_ / 3);
}
