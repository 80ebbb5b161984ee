// The lift that swings left and right: it carries the heroine along while she stands exactly on its
// top. The up-down lift shares its picture.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Lift_sayuu : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 20;

    // p2 is the top speed of its swing (maxFall, which the swing turns at).
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Lift_sayuu",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .adjust = &Adjust};

    static constexpr float kSwingStep = 0.1f;

    uint8_t standing = 0;  // she stood on it at its last Act

    Lift_sayuu();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
