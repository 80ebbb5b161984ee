// Deadly spikes: touching them takes every heart at once (the invincible and the blinking heroine are
// spared). They share the boxes of the ordinary spikes and the kind field the spikes are searched by.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/objects/gimmicks/Toge_Normal.h"

class Toge_Death : public Toge_Normal {
  public:
    static constexpr ObjectKindFacts kFacts{
        .name = "Toge_Death", .kinds = {{68, 71}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    Toge_Death();
    void Act() override;
    void DrawSprite() override;
};
