// The block only the ground strike (magic 24) smashes: its shot within 40 pixels breaks it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/objects/gimmicks/BrakeBlock.h"

class BrakeBlock_acs : public BrakeBlock {
  public:
    static constexpr int32_t kKind = 138;

    static constexpr ObjectKindFacts kFacts{.name = "BrakeBlock_acs", .kinds = {{kKind, kKind}}};

    static constexpr float kReach = 40.0f;

    BrakeBlock_acs();
    void Act() override;
    void DrawSprite() override;
};
