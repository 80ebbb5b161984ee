// A ladder piece: the heroine climbs it.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Hasigo : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 120;

    static constexpr ObjectKindFacts kFacts{.name = "Hasigo", .kinds = {{kKind, kKind}}};

    Hasigo();
    void DrawSprite() override;
};
