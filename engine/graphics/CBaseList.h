// An intrusive list of engine objects, chained through the members' own links (so an object sits in
// at most one list). The list holds no references: destroying or resetting it releases nothing.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseObject.h"

class CBaseList : public CBaseObject {
  public:
    CBaseList() = default;

    // Appends at the tail.
    void Insert(CBaseObject* object);
    // Unlinks a member wherever it stands; an object that is not a member is left alone.
    void Erase(CBaseObject* object);
    // Forgets every member without releasing it.
    void Reset();
    CBaseObject* Top() const { return head_; }
    CBaseObject* Next(const CBaseObject* object) const { return object ? object->next_ : nullptr; }
    uint32_t GetCount() const { return count_; }
    bool Contains(const CBaseObject* object) const;

  protected:
    ~CBaseList() override = default;

  private:
    CBaseObject* head_ = nullptr;
    CBaseObject* tail_ = nullptr;
    uint32_t count_ = 0;
};
