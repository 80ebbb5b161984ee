#include "engine/graphics/CBaseManager2D.h"

#include "engine/graphics/CBasePrimitive2D.h"

namespace {

// Every member of a 2-D manager's list is a 2-D batch: only the batches' own constructors list
// themselves there.
template <class Fn>
void ForEachBatch(const CBaseList& list, Fn fn) {
    for (CBaseObject* o = list.Top(); o; o = list.Next(o)) fn(static_cast<CBasePrimitive2D*>(o));
}

}  // namespace

void CBaseManager2D::SetScissoring(const plat::gpu::Rect* rect) {
    ForEachBatch(*this, [rect](CBasePrimitive2D* b) { b->SetScissoring(rect); });
}

void CBaseManager2D::SetZoom(bool on, float centerX, float centerY, float scale) {
    ForEachBatch(*this, [=](CBasePrimitive2D* b) { b->SetZoom(on, centerX, centerY, scale); });
}

void CBaseManager2D::SetPerspective(bool on, float centerX, float centerY, float strength) {
    ForEachBatch(*this, [=](CBasePrimitive2D* b) { b->SetPerspective(on, centerX, centerY, strength); });
}
