// The rabbit mid-boss: three hops, then a wave of rabbits summoned while fewer than 20 of the kind it
// counts (`param3`, with the same `dir`) are about; its defeat opens a door into area 3.
// ChuubosuUsagi2 is the same rabbit with its own timing and a wave of six.
#pragma once

#include <cstdint>
#include <span>

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/midbosses/ChuubosuBase.h"

class ChuubosuUsagi : public ChuubosuBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kChuubosuUsagi;

    static constexpr int32_t kMakes[] = {
        ObjectKinds::kNormalUsagi, ObjectKinds::kKuroUsagi, ObjectKinds::kPinkUsagi, ObjectKinds::kKiUsagi,
        ObjectKinds::kOkane,       ObjectKinds::kMagicGet,  ObjectKinds::kNormalDoor};
    static constexpr ObjectKindFacts kFacts{
        .name = "ChuubosuUsagi",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kUsagi, SpriteSlots::kBossSystem),
        .makes = kMakes,
        .flags = KindFlag::kKillable};

    static constexpr int32_t kChildCap = 20;
    static constexpr int32_t kJumps = 3;

    int32_t childCount = 0;  // objects counted by the summoning wave
    int32_t jumpCount = 0;
    int32_t summoning = 0;  // 0 hopping, 1 summoning

    // One rabbit of a wave: on `frame`, of `kind`, with p2 = vx + dvx (or the sign of vx when
    // `signOnly`) and `p3`, after the summoning sound when `sound`.
    struct Summon {
        int32_t frame;
        bool sound;
        int32_t kind;
        float dvx;
        bool signOnly;
        int32_t p3;
    };

    ChuubosuUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;

  protected:
    ChuubosuUsagi(int32_t kind, int32_t hp, int32_t magic, int32_t effectFrame, int32_t jumpFrame,
                  std::span<const Summon> wave);

  private:
    int32_t effectFrame_;
    int32_t jumpFrame_;
    std::span<const Summon> wave_;
};

class ChuubosuUsagi2 : public ChuubosuUsagi {
  public:
    static constexpr int32_t kKind = ObjectKinds::kChuubosuUsagi2;

    static constexpr int32_t kMakes[] = {
        ObjectKinds::kNormalUsagi, ObjectKinds::kKuroUsagi,   ObjectKinds::kPinkUsagi,
        ObjectKinds::kAoUsagi,     ObjectKinds::kMidoriUsagi, ObjectKinds::kKiUsagi,
        ObjectKinds::kOkane,       ObjectKinds::kMagicGet,    ObjectKinds::kNormalDoor};
    static constexpr ObjectKindFacts kFacts{
        .name = "ChuubosuUsagi2",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kUsagi, SpriteSlots::kBossSystem),
        .makes = kMakes,
        .flags = KindFlag::kKillable};

    ChuubosuUsagi2();
};
