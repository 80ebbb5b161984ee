// The ice spike (kind 411): waits, fading in, until the player passes within 70 pixels across, then
// shoots upward; unused, it melts away after a second.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_Ice_tubaki02 : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletIceTubaki02;

    static constexpr ObjectKindFacts kFacts{
        .name = "EnemyBullet_Ice_tubaki02", .kinds = {{kKind, kKind}}, .flags = KindFlag::kKillable};

    int32_t alpha = 255;

    EnemyBullet_Ice_tubaki02();
    void Move() override;
    void DrawSprite() override;
};
