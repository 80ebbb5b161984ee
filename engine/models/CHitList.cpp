/*
 * Stores ray-test hits in a vector sized once at construction: Add fills slots in order until the
 * count reaches that size, Clear only resets the count, and Get copies out just the fields whose
 * pointers are given.
 */
#include "engine/models/CHitList.h"

namespace LibModel {

CHitList::CHitList(uint32_t capacity) : hits_(capacity) {}

bool CHitList::Add(const CVector3& localPoint, const CVector3& worldPoint, const CVector3& localNormal,
                   const CVector3& worldNormal) {
    // Full list: the hit is dropped and the count stays as it is, so with capacity 2 and two hits
    // a third Add returns false.
    if (count_ >= hits_.size()) return false;
    hits_[count_++] = Hit{localPoint, worldPoint, localNormal, worldNormal};
    return true;
}

bool CHitList::Get(uint32_t index, CVector3* localPoint, CVector3* worldPoint, CVector3* localNormal,
                   CVector3* worldNormal) const {
    if (index >= count_) return false;
    const Hit& h = hits_[index];
    if (localPoint) *localPoint = h.localPoint;
    if (worldPoint) *worldPoint = h.worldPoint;
    if (localNormal) *localNormal = h.localNormal;
    if (worldNormal) *worldNormal = h.worldNormal;
    return true;
}

}  // namespace LibModel
