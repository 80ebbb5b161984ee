// One animation set of a model file: its children are the AnimasionSet objects of the frames it
// animates, in file order; it knows its last key time.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseObject.h"

namespace LibModel {

class CAnimationGroup : public CBaseObject {
  public:
    CAnimationGroup() = default;
    virtual void SetMaxTime(uint32_t time) { maxTime_ = time; }
    virtual uint32_t GetMaxTime() const { return maxTime_; }

  protected:
    ~CAnimationGroup() override = default;

  private:
    uint32_t maxTime_ = 0;
};

}  // namespace LibModel
