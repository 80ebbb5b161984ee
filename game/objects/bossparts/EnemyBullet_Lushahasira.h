// The beam of light (kind 416): the pillar laid on its side; it gathers for 80 frames, then shoots
// right (param3 0) or left across the stage and hurts the player within 60 pixels of its centre line.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_Lushahasira : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletLushahasira;

    static constexpr ObjectKindFacts kFacts{.name = "EnemyBullet_Lushahasira", .kinds = {{kKind, kKind}}};

    int32_t alpha = 0;

    EnemyBullet_Lushahasira();
    void Move() override;
    void DrawSprite() override;
};
