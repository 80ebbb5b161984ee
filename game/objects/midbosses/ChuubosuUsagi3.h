// The giant rabbit mid-boss: it bounds about, throwing two rabbits at every landing, and after eight
// bounds stands and summons three more. Map chips only land it and stop it from below: it never
// stops at a wall of chips. Its defeat opens a door into area 5.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/objects/midbosses/ChuubosuBase.h"

class ChuubosuUsagi3 : public ChuubosuBase {
  public:
    static constexpr int32_t kKind = 258;

    static constexpr int32_t kMakes[] = {
        ObjectKinds::kNormalUsagi,  ObjectKinds::kKuroUsagi,     ObjectKinds::kAkaUsagi,
        ObjectKinds::kPinkUsagi,    ObjectKinds::kMurasakiUsagi, ObjectKinds::kAoUsagi,
        ObjectKinds::kRibonUsagi,   ObjectKinds::kMidoriUsagi,   ObjectKinds::kKiUsagi,
        ObjectKinds::kBigBallUsagi, ObjectKinds::kOkane,         ObjectKinds::kMagicGet,
        ObjectKinds::kNormalDoor};
    static constexpr ObjectKindFacts kFacts{
        .name = "ChuubosuUsagi3",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kUsagi, SpriteSlots::kBossSystem),
        .makes = kMakes,
        .flags = KindFlag::kKillable};

    static constexpr int32_t kJumps = 8;

    int32_t jumpCount = 0;
    int32_t summoning = 0;

    ChuubosuUsagi3();
    void Move() override;
    void Act() override;
    void HitMap() override;
    void DrawSprite() override;
};
