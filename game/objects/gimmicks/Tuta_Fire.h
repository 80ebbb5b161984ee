// The ivy: a fire shot closer than 60 sets it burning, and it is gone 51 frames later; nothing else
// harms it. The sword obstacle shares its picture. param3 (0-2) picks the picture.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tuta_Fire : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 124;

    static constexpr ObjectKindFacts kFacts{
        .name = "Tuta_Fire", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy)};

    static constexpr int32_t kBurning = 10;  // dir once it has caught

    Tuta_Fire();
    void Act() override;
    void DrawSprite() override;

  protected:
    // The shot kind that removes it, how close it must come, the effect it makes while going (every
    // `every` frames) and the frame after which it is gone.
    struct Weakness {
        int32_t shotKind;
        float reach;
        int32_t effectKind;
        int32_t effectSubKind;
        int32_t every;
        int32_t lastFrame;
    };
    void Give(const Weakness& w);
};
