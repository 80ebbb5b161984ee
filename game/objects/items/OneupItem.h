// The extra life.
#pragma once

#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class OneupItem : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kOneupItem;
    static constexpr float kCollectDistance = 40.0f;

    OneupItem();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
