/*
 * Makes each 2-D triangle batch with MakeBatch; the callback passes the capacity, stage count and
 * sort flag to the batch's Create.
 */
#include "engine/graphics/CPrimitive2DManager.h"

#include "engine/graphics/BatchFactory.h"

CPrimitive2D* CPrimitive2DManager::Create(uint32_t capacity, uint32_t stages, bool sort) {
    return MakeBatch<CPrimitive2D>(this, "CPrimitive2D::Create",
                                   [&](CPrimitive2D* b) { return b->Create(capacity, stages, sort); });
}
