// The snowball she rolls: harmless and unhurt, it rolls to a stop on the ground (0.05 a frame), falls,
// and turns its picture with the distance rolled (spin). Rolling faster than 1 pixel a frame it leaves
// a player shot every third frame, so a fast ball fells enemies. She stands on it (it rolls toward
// under her feet), pushes it from the side (her speed cut to a fifth above 1), is pushed back out of a
// ball stuck against a wall, and is carried along while the two overlap.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Yukidama : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 110;

    // Its dir is 1, never p1: it has no direction.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Yukidama",
                                            .kinds = {{112, 112}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kYukiEnemy),
                                            .adjust = &Adjust};

    static constexpr int32_t kTrailShot = 55;

    Yukidama();
    void Move() override;
    void Act() override;
    void DrawSprite() override;

  private:
    void MeetPlayer();
    bool Overlaps() const;
};
