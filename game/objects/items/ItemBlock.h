// The item block: a solid block that opens once, when the staff strikes near it or the heroine bumps
// it from below, and lets out its content (p3): a coin, an extra life, a heart, ten coins, nothing,
// or above 10 the orb of magic p3 − 10.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class ItemBlock : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 207;

    static constexpr int32_t kMakes[] = {ObjectKinds::kOkane, ObjectKinds::kOneupItem, ObjectKinds::kLifeItem,
                                         ObjectKinds::kMagicGet};
    static constexpr ObjectKindFacts kFacts{.name = "ItemBlock", .kinds = {{kKind, kKind}}, .makes = kMakes};

    static constexpr float kStaffReach = 70.0f;
    static constexpr float kBumpBand = 6.0f;

    ItemBlock();
    void Act() override;
    void DrawSprite() override;
    void Open();
};
