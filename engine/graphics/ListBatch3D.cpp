/*
 * Defines the point and line batches, one or two vertices per item, and instantiates both. Push
 * appends whole items until one no longer fits; Begin rewinds, End uploads, and Rendering draws
 * the stored vertices as one list.
 */
#include "engine/graphics/ListBatch3D.h"

template <uint32_t kItemVertices>
bool ListBatch3D<kItemVertices>::Push(const PrimitiveVertex3D* vertices, uint32_t count) {
    if (!vertices || !store_) return false;
    for (uint32_t i = 0; i < count; ++i) {
        // The requested count grows before the test, refused items included.
        requested_ += kItemVertices;
        // Stops at the first item that does not fit, and the earlier ones stay: at capacity 5,
        // lines stored at 0 and 2 fit, and the next (4 + 2 >= 5) is refused.
        if (stored_ + kItemVertices >= capacity_) return false;
        for (uint32_t k = 0; k < kItemVertices; ++k) AppendVertex(vertices[kItemVertices * i + k]);
    }
    return true;
}

template <uint32_t kItemVertices>
void ListBatch3D<kItemVertices>::Begin() {
    stored_ = 0;
    writeOffset_ = 0;
}

template <uint32_t kItemVertices>
void ListBatch3D<kItemVertices>::End() {
    UploadStore();
}

template <uint32_t kItemVertices>
void ListBatch3D<kItemVertices>::Rendering() {
    if (stored_ == 0) return;
    constexpr plat::gpu::PrimitiveType kType =
        kItemVertices == 1 ? plat::gpu::kPtPointList : plat::gpu::kPtLineList;
    // The item count is the number of whole items stored.
    DrawStored(kType, stored_ / kItemVertices);
}

template class ListBatch3D<1>;
template class ListBatch3D<2>;
