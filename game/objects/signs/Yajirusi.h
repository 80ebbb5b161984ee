// The arrow sign: a picture pointing down, left, right or up (dir 2, 4, 6, 8 as on a keypad; 0 is
// down).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Yajirusi : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 206;

    static constexpr ObjectKindFacts kFacts{
        .name = "Yajirusi", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    Yajirusi();
    void DrawSprite() override;
};
