/*
 * Makes each 2-D point batch with MakeBatch, whose callback runs the batch's Create.
 */
#include "engine/graphics/CPoint2DManager.h"

#include "engine/graphics/BatchFactory.h"

CPoint2D* CPoint2DManager::Create(uint32_t capacity) {
    return MakeBatch<CPoint2D>(this, "CPoint2D::Create", [&](CPoint2D* b) { return b->Create(capacity); });
}
