#include "engine/graphics/CBaseList.h"

void CBaseList::Insert(CBaseObject* object) {
    if (!object) return;
    object->prev_ = tail_;
    object->next_ = nullptr;
    if (tail_) {
        tail_->next_ = object;
    } else {
        head_ = object;
    }
    tail_ = object;
    ++count_;
}

bool CBaseList::Contains(const CBaseObject* object) const {
    if (!object) return false;
    // The neighbours must point back at the object, which holds only for a member of this list.
    const bool front = object->prev_ ? object->prev_->next_ == object : head_ == object;
    const bool back = object->next_ ? object->next_->prev_ == object : tail_ == object;
    return front && back;
}

void CBaseList::Erase(CBaseObject* object) {
    // Unlinking an object of another list (or of none) would splice this chain into it.
    if (!Contains(object)) return;
    if (object->prev_) {
        object->prev_->next_ = object->next_;
    } else {
        head_ = object->next_;
    }
    if (object->next_) {
        object->next_->prev_ = object->prev_;
    } else {
        tail_ = object->prev_;
    }
    object->prev_ = object->next_ = nullptr;
    --count_;
}

void CBaseList::Reset() {
    head_ = tail_ = nullptr;
    count_ = 0;
}
