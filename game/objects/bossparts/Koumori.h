// The bat a boss releases (kind 408): it takes its heading toward the heroine in its first two frames,
// then speeds up to its top speed (the creation speed) and flies straight on, never turning again.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class Koumori : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kKoumori;

    static constexpr ObjectKindFacts kFacts{.name = "Koumori",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .flags = KindFlag::kKillable};

    float speed = 0.0f;  // current speed along angle; vx holds the top speed

    Koumori();
    void Move() override;
    void DrawSprite() override;
};
