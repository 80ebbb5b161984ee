// The flying spike ball: it flies straight at its speed (p2), through walls, hurts the heroine closer
// than 18 pixels by its strength (param4: 0 or 1 a heart, 2 every heart, more nothing), and with a
// lifetime (p1, in dir) bursts when it runs out.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class TogeBall : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kTogeBall;

    static constexpr ObjectKindFacts kFacts{
        .name = "TogeBall", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy)};

    TogeBall();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
