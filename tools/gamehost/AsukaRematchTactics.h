// What the fight player is told of Asuka's rematch (kind 304), read from the boss's state, pattern and
// frame as a person who knows her patterns reads them off the screen: when she may strike without
// warning, when her body hurts, when her high jump and her leap come and how high, when her dash runs,
// how fast she moves sideways in each pattern, and how near her blow reaches. Before her first phase
// the hearts hanging in her arena are taken. The arena's fight test and the route's walker set the
// player up with this one class, so the walker fights her as the test does.
#pragma once

#include <cstdint>

#include "tools/gamehost/FightPlayer.h"

class cBossBase;

namespace gamehost {

class AsukaRematchTactics {
  public:
    static constexpr int32_t kKind = 304;

    explicit AsukaRematchTactics(const cBossBase* boss) : boss_(boss) {}

    // Hands all of it to the player; this object must outlive it.
    void Teach(FightPlayer& keys) const;
    // Once a frame, before the player's keys: notes whether she has reached a wall in the pattern under
    // way (her dash hops against it then until it ends, and she may be struck from beside it).
    void See();
    const cBossBase* Boss() const { return boss_; }

    // She may strike without warning.
    bool Risky() const;
    // Her body hurts: in her dashes.
    bool BodyHurts() const;
    // Frames until the high jump of the first phase or the leap before the ice of the last; -1 none due.
    int FramesToLeap() const;
    // Frames until a dash runs at the heroine; -1 none due.
    int FramesToCharge() const;
    // Her sideways speed by the pattern under way; false outside the fighting phases.
    bool Speed(float* vx) const;
    // Before the first phase: toward the nearest heart still hanging; false when none is left or the
    // fight is on.
    bool TakeHearts(uint16_t* buttons) const;

  private:
    const cBossBase* boss_;
    int32_t state_ = -1, pattern_ = -1, frame_ = 0;
    bool atWall_ = false;
};

}  // namespace gamehost
