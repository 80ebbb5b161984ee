/*
 * Creates world-space triangle batches through MakeBatch, which runs each batch's Create with the
 * caller's capacity and stage count.
 */
#include "engine/graphics/CPrimitive3DManager.h"

#include "engine/graphics/BatchFactory.h"

CPrimitive3D* CPrimitive3DManager::Create(uint32_t capacity, uint32_t stages) {
    return MakeBatch<CPrimitive3D>(this, "CPrimitive3D::Create",
                                   [&](CPrimitive3D* b) { return b->Create(capacity, stages); });
}
