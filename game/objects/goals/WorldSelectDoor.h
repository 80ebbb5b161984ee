// A door to another world (p1, 1-8): once the world is open, UP in front of it leaves the stage for
// that world's map. A door of a world not yet open is neither drawn nor usable.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class WorldSelectDoor : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 221;

    static constexpr ObjectKindFacts kFacts{.name = "WorldSelectDoor", .kinds = {{kKind, kKind}}};

    WorldSelectDoor();
    void Act() override;
    void DrawSprite() override;

    // The progress flag that opens world w; false for any w outside 1-8.
    static bool WorldOpen(int32_t w);
};
