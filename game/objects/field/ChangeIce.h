// The ice block an enemy killed by the ice shot turns into (the base's Die makes it; an object file may
// place one too). It is solid and harmless, the ice shot does not touch it, and any other shot that
// comes near breaks it: it is knocked away from the heroine and falls out. Left alone it melts after
// 360 frames.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class ChangeIce : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kChangeIce;

    static constexpr ObjectKindFacts kFacts{
        .name = "ChangeIce", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy)};

    static constexpr int32_t kLifetime = 360;
    static constexpr float kBreakDistance = 40.0f;      // from a shot's centre to the block's
    static constexpr float kFireBreakDistance = 70.0f;  // the same for the fire shot

    ChangeIce();
    void Move() override;
    void Act() override;
    void DrawSprite() override;

  private:
    void TestShots();
};
