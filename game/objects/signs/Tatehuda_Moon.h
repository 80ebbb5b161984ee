// The moon-shard hint sign: a hint sign with its own texts that stands only in a world whose secret
// item has been bought; elsewhere it is neither seen nor heard.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/objects/signs/Tatehuda.h"

class Tatehuda_Moon : public Tatehuda {
  public:
    static constexpr ObjectKindFacts kFacts{
        .name = "Tatehuda_Moon", .kinds = {{215, 215}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    static constexpr int32_t kMoonKind = 215;

    Tatehuda_Moon();
    void Act() override;
    void DrawSprite() override;

    // The current world's secret has been bought. A world outside the game data's table counts as not.
    static bool SecretBought();
};
