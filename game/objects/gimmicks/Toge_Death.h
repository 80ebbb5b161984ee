// Deadly spikes: touching them takes every heart at once (the invincible and the blinking heroine are
// spared). They share the boxes of the ordinary spikes and the kind field the spikes are searched by.
#pragma once

#include "game/objects/gimmicks/Toge_Normal.h"

class Toge_Death : public Toge_Normal {
  public:
    Toge_Death();
    void Act() override;
    void DrawSprite() override;
};
