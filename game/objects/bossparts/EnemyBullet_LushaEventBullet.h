// The story shot (kind 418): with param4 0 it harms nobody, but while the player is near it plays
// its sound, keeps her invincible and silences the music, every frame; with param4 1 it hurts.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_LushaEventBullet : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletLushaEventBullet;

    static constexpr ObjectKindFacts kFacts{.name = "EnemyBullet_LushaEventBullet",
                                            .kinds = {{kKind, kKind}}};

    int32_t alpha = 255;

    EnemyBullet_LushaEventBullet();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
