/*
 * Makes each 2-D line batch with MakeBatch, whose callback runs the batch's Create.
 */
#include "engine/graphics/CLine2DManager.h"

#include "engine/graphics/BatchFactory.h"

CLine2D* CLine2DManager::Create(uint32_t capacity) {
    return MakeBatch<CLine2D>(this, "CLine2D::Create", [&](CLine2D* b) { return b->Create(capacity); });
}
