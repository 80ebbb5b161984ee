// The darkness of a dark area: a black mask with a small hole over the view, its hole on the heroine.
// While she wears the light magic the black mask fades out and a lighter one with a wide hole fades
// in (2 a frame each way), and sparkles rise round her.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cEnemyObjectBase.h"

class Kurayami : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 225;

    static constexpr ObjectKindFacts kFacts{
        .name = "Kurayami", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kReverseSpr)};

    static constexpr int32_t kLightMagic = 9;
    static constexpr int32_t kMaskSlot = SpriteSlots::kReverseSpr;
    static constexpr int32_t kFadeStep = 2;

    uint8_t dark = 1;  // she does not wear the light magic
    int32_t darkAlpha = 150;
    int32_t lightAlpha = 150;

    Kurayami();
    void DrawSprite() override;

    // The screen y of the mask's top edge for the heroine at map y `playerY`: her screen y - 600,
    // but kept so that the hole never leaves the screen vertically.
    static float MaskTop(float playerY);
};
