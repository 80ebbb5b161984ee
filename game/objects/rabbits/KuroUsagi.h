// The black rabbit: the plain rabbit that also turns at ledges; its spawn jump comes a frame later.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class KuroUsagi : public cEnemyObjectBase {
  public:
    // The kind its objects carry once made; the factory makes it as ObjectKinds::kKuroUsagi.
    static constexpr int32_t kKind = 2;

    static constexpr ObjectKindFacts kFacts{.name = "KuroUsagi",
                                            .kinds = {{ObjectKinds::kKuroUsagi, ObjectKinds::kKuroUsagi}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable};

    KuroUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
