// The hits of a mesh's last ray test: points and face normals in model and world space, up to a
// fixed capacity; hits beyond it are dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CVector3.h"
#include "engine/graphics/CBaseObject.h"

namespace LibModel {

class CHitList : public CBaseObject {
  public:
    explicit CHitList(uint32_t capacity);

    virtual void Clear() { count_ = 0; }
    // False (nothing stored) when the list is full.
    virtual bool Add(const CVector3& localPoint, const CVector3& worldPoint, const CVector3& localNormal,
                     const CVector3& worldNormal);
    // False for an index at or above the count; each out pointer may be null.
    virtual bool Get(uint32_t index, CVector3* localPoint, CVector3* worldPoint, CVector3* localNormal,
                     CVector3* worldNormal) const;
    virtual uint32_t GetCount() const { return count_; }
    uint32_t GetCapacity() const { return static_cast<uint32_t>(hits_.size()); }

  protected:
    ~CHitList() override = default;

  private:
    struct Hit {
        CVector3 localPoint, worldPoint, localNormal, worldNormal;
    };
    std::vector<Hit> hits_;
    uint32_t count_ = 0;
};

}  // namespace LibModel
